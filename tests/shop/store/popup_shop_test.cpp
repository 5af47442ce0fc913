// The item shop against the stand-in server: the packages are asked for once, a purchase confirmed twice
// buys once, a refusal changes nothing, and the package detail reads its record.
#include <gtest/gtest.h>

#include "net/client/client_fixture.h"
#include "net/client/net_st.h"
#include "platform/g.h"
#include "shop/store/popup_shop.h"
#include "shop/store/shop_catalogue.h"
#include "ui/options/stored_options.h"

namespace sixfold::testing {
namespace {

Net_ST& Net() { return Net_ST::I(); }

class PopupShopTest : public ClientFixture {
 protected:
  void SetUp() override {
    ClientFixture::SetUp();
    STD::I().SetOPTION_FX(false);  // no speakers left playing when the test ends
    ASSERT_TRUE(Until([] { return Net().Get_State() == SOCKET_STATE::MSGREADY; }));
    Net_Result joined, logged;
    ASSERT_TRUE(Run(Net().QUICK_JOIN([&](Net_Result r) { joined = r; })));
    ASSERT_TRUE(Run(Net().QUICK_LOGIN([&](Net_Result r) { logged = r; })));
    ASSERT_TRUE(joined.IsSuccess && logged.IsSuccess);
    m_shop = m_owner->gameObject()->AddChild("Shop")->AddComponent<ScriptPopupShop>();
    ASSERT_TRUE(Until([&] { return m_shop->Ready() && !Net().DIC_JSON_PRICE_DB.empty(); }));
    for (int i = 0; i < 30; ++i) Frame();
  }
  int32_t Owned(int32_t uid) { return OwnedCount(Net().JSON_INVEN_NOW, uid); }

  ScriptPopupShop* m_shop = nullptr;
};

TEST_F(PopupShopTest, AConfirmedPurchaseBuysOneUnitOnceAndARefusalNothing) {
  // Without gold the server refuses: the wallet and the inventory stay. (The day's login reward is spent
  // first.)
  ASSERT_TRUE(Run(Net().OFF_Save(std::make_shared<ValueMap>(ValueMap{{"gold", "0"}}), nullptr, true)));
  const int32_t owned = Owned(101);  // a new account's start items
  m_shop->ShopDetail(101, "clover", {0, 0, 0});
  m_shop->CallBack("ok_아이템구입");
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_EQ(Owned(101), owned);
  EXPECT_EQ(Net().INVEN_GOLD, 0);

  ASSERT_TRUE(Run(Net().OFF_Save(std::make_shared<ValueMap>(ValueMap{{"gold", "100"}}), nullptr, true)));
  m_shop->ShopDetail(101, "clover", {0, 0, 0});
  m_shop->CallBack("ok_아이템구입");
  m_shop->CallBack("ok_아이템구입");             // the question answered twice
  m_shop->ShopDetail(101, "clover", {0, 0, 0});  // and the row pressed again meanwhile
  m_shop->CallBack("ok_아이템구입");
  ASSERT_TRUE(Until([&] { return Owned(101) > owned; }));
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_EQ(Owned(101), owned + 1);
  EXPECT_EQ(Net().INVEN_GOLD, 70);
}

TEST_F(PopupShopTest, ThePackagesAreAskedForOnceAndTheDetailShowsTheirPrice) {
  EXPECT_FALSE(m_shop->DIC_JSON_PAKAGE_DB);
  m_shop->ToggleChange(2);
  ASSERT_TRUE(Until([&] { return m_shop->DIC_JSON_PAKAGE_DB && !m_shop->DIC_JSON_PAKAGE_DB->empty(); }));
  const auto first = *m_shop->DIC_JSON_PAKAGE_DB;
  m_shop->ToggleChange(0);
  m_shop->ToggleChange(2);
  EXPECT_EQ(*m_shop->DIC_JSON_PAKAGE_DB, first) << "switching the tab again asks for nothing";

  GameObject* holder = m_owner->gameObject()->AddChild("Detail");
  auto* detail = holder->AddComponent<ScriptPopupShopDetail>();
  ASSERT_TRUE(detail->InvenDetail_Init(m_shop, first.at(0).second));
  EXPECT_EQ(detail->m_pid, "starter");
  EXPECT_EQ(detail->m_price, 300);
  EXPECT_EQ(detail->m_fullPrice, 375) << "the price before its 20% discount";
  EXPECT_EQ(detail->m_dicAttach,
            (std::vector<std::pair<std::string, std::string>>{{"101", "5"}, {"102", "3"}}));

  auto* broken = m_owner->gameObject()->AddChild("Broken")->AddComponent<ScriptPopupShopDetail>();
  EXPECT_FALSE(broken->InvenDetail_Init(m_shop, R"({"pid":"x","name":3})"));
}

}  // namespace
}  // namespace sixfold::testing
