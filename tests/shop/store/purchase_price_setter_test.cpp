/*
 * Checks the price texts of the star packs by row and language column. PriceList is static and
 * shared: the first test puts its own row there, the second empties it so that PriceText loads the
 * shipped file.
 */
#include <gtest/gtest.h>

#include "shop/store/purchase_price_setter.h"
#include "ui/hub/stm.h"

namespace sixfold {
namespace {

TEST(PurchasePriceSetter, ThePriceFollowsTheLanguageColumnAndAnIndexOutsideIsLeftAlone) {
  PurchasePriceSetter::PriceList =
      std::vector<PurchasePriceSetter::PriceBox>{{"1,100", "0.99", "1,000", "120"}};
  EXPECT_EQ(PurchasePriceSetter::PriceText(0, int32_t(TABLE_LANG_X::KO)), "1,100원");
  EXPECT_EQ(PurchasePriceSetter::PriceText(0, int32_t(TABLE_LANG_X::JA)), "120円");
  // Russian takes the dollar amount, the row's second field.
  EXPECT_EQ(PurchasePriceSetter::PriceText(0, int32_t(TABLE_LANG_X::RU)), "$ 0.99");
  EXPECT_EQ(PurchasePriceSetter::PriceText(1, 0), std::nullopt);
  EXPECT_EQ(PurchasePriceSetter::PriceText(-1, 0), std::nullopt);
}

TEST(PurchasePriceSetter, TheShippedFileListsTheThreeStarPacks) {
  PurchasePriceSetter::PriceList.reset();
  EXPECT_EQ(PurchasePriceSetter::PriceText(2, int32_t(TABLE_LANG_X::EN)), "$ 9.99");
  EXPECT_EQ(PurchasePriceSetter::PriceList->size(), 3u);
}

}  // namespace
}  // namespace sixfold
