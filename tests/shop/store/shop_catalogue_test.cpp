// The shops' reading of the server's catalogue rows, inventory and packages.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "shop/store/shop_catalogue.h"

namespace sixfold {
namespace {

TEST(ShopCatalogue, ThePriceIsTheFirstCurrencyAskedForInGemGoldHeartOrder) {
  // An amount of 0, below 0 or missing passes the choice on to the next currency: -1 gems and 30
  // gold cost 30 gold, while 3 gems win over 100 gold.
  struct Case {
    const char* row;
    std::optional<std::pair<TABLE_ITEM_Y, int32_t>> price;
  };
  const Case cases[] = {
      {R"({"buy_gem":0,"buy_gold":0,"buy_heart":5})", std::make_pair(TABLE_ITEM_Y::HEART, 5)},
      {R"({"buy_gem":3,"buy_gold":100,"buy_heart":0})", std::make_pair(TABLE_ITEM_Y::GEM, 3)},
      {R"({"buy_gem":-1,"buy_gold":30})", std::make_pair(TABLE_ITEM_Y::GOLD, 30)},
      {R"({"buy_gem":0,"buy_gold":0,"buy_heart":0})", std::nullopt},
      {R"({})", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto price = PriceOf(nlohmann::json::parse(c.row));
    // An ASSERT, because the comparison below reads the expected price and must not run when just
    // one side has a value.
    ASSERT_EQ(price.has_value(), c.price.has_value()) << c.row;
    if (price) EXPECT_EQ(std::make_pair(price->currency, price->amount), *c.price) << c.row;
  }
  EXPECT_THROW(PriceOf(nlohmann::json::parse(R"({"buy_gem":"3"})")), std::exception)
      << "the types are strict";
}

TEST(ShopCatalogue, OwnedCountsAddUpEveryEntryOfTheItem) {
  const std::string inventory =
      R"({"max":30,"item_list":[{"id":7,"count":2},{"id":8,"count":9},{"id":7,"count":3}]})";
  // Id 7 stands in two entries, 2 + 3 = 5; the 9 of id 8 stays out.
  EXPECT_EQ(OwnedCount(inventory, 7), 5);
  EXPECT_EQ(OwnedCount(inventory, 9), 0);
  EXPECT_EQ(OwnedCount("", 7), 0);
  // A count that is no number costs its own entry and not the whole inventory, so 4 remains.
  EXPECT_EQ(OwnedCount(R"({"item_list":[{"id":7,"count":"x"},{"id":7,"count":4}]})", 7), 4);
}

TEST(ShopCatalogue, PackageContentsSkipEmptyEntriesAndKeepTheFirstOfAnId) {
  using Contents = std::vector<std::pair<std::string, std::string>>;
  // The later 101:5 neither replaces nor adds to 101:2, and the order is that of the text.
  EXPECT_EQ(PackageContents(",101:2,,102:1,101:5,"), (Contents{{"101", "2"}, {"102", "1"}}));
  EXPECT_EQ(PackageContents(" 105 : 3 ,nonsense"), (Contents{{"105", "3"}}));
  EXPECT_TRUE(PackageContents("").empty());
}

TEST(ShopCatalogue, TheSaleEndTakesOnlyTheExactForm) {
  const auto end = ParseSaleEnd("2024-05-31[23]");
  ASSERT_TRUE(end);
  EXPECT_EQ(end->month, 5);
  EXPECT_EQ(end->day, 31);
  EXPECT_EQ(end->hour, 23);
  EXPECT_TRUE(ParseSaleEnd("2024-02-29[00]")) << "a leap day";
  // The date must exist and not just look right: 2023 has no 29 February, April no 31st, and hours
  // end at 23. A trailing blank or a one-digit month fails too.
  for (const char* bad : {"2024-05-31 23", "2024-05-31", "2024-5-31[23]", "2024-05-31[24]", "2023-02-29[10]",
                          "2024-13-01[00]", "2024-04-31[00]", "abcd-05-31[23]", "2024-05-31[23] "})
    EXPECT_FALSE(ParseSaleEnd(bad)) << bad;
}

}  // namespace
}  // namespace sixfold
