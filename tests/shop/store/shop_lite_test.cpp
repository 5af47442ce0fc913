// The game-screen shop against the stand-in server and the billing stand-in: star packs credit once and only
// when paid, hint packs spend exactly their price, and nothing closes or starts while a payment runs.
#include <gtest/gtest.h>

#include "device/payment_sheet.h"
#include "net/client/client_fixture.h"
#include "net/client/net_event.h"
#include "net/client/net_st.h"
#include "platform/g.h"
#include "platform/store/install_stores.h"
#include "shop/store/popup_shop_lite.h"
#include "ui/hub/input_events.h"
#include "ui/options/stored_options.h"

namespace sixfold::testing {
namespace {

Net_ST& Net() { return Net_ST::I(); }

class ShopLiteTest : public ClientFixture {
 protected:
  void SetUp() override {
    G::hooks().edition = PublisherType::Plessimar;
    InstallStores();
    StoreManager::Hooks::openCover = [](GameObject*) { return [] {}; };
    ClientFixture::SetUp();
    STD::I().SetOPTION_FX(false);  // no speakers left playing when the test ends
    ASSERT_TRUE(Until([] { return Net().Get_State() == SOCKET_STATE::MSGREADY; }));
    Net_Result joined, logged;
    ASSERT_TRUE(Run(Net().QUICK_JOIN([&](Net_Result r) { joined = r; })));
    ASSERT_TRUE(Run(Net().QUICK_LOGIN([&](Net_Result r) { logged = r; })));
    ASSERT_TRUE(joined.IsSuccess && logged.IsSuccess);
    m_shop = m_owner->gameObject()->AddChild("Shop")->AddComponent<ScriptPopupShopLite>();
    // The shop's requests at opening: packages, catalogue, inventory, packages again, and so on.
    ASSERT_TRUE(Until([&] { return m_shop->Ready() && m_shop->m_tempVal_Package; }));
  }
  void TearDown() override {
    PaymentSheet::answer = StandInPayment::Sheet;
    ClientFixture::TearDown();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  void Answer(const std::string& key) { m_shop->OnMessage("CallBack", key); }

  ScriptPopupShopLite* m_shop = nullptr;
};

TEST_F(ShopLiteTest, AStarPackCreditsOnceWhenPaidAndTheShopWaitsForIt) {
  EXPECT_FALSE(GlobalInputManager::Get().AppPauseCheck) << "the stage stands still while the shop is open";
  PaymentSheet::answer = StandInPayment::Cancel;
  m_shop->ShopDetail_BuyStar_1();
  ASSERT_TRUE(Until([&] { return !m_shop->Busy(); }));
  EXPECT_EQ(Net().INVEN_GEM, 0);

  PaymentSheet::answer = StandInPayment::Buy;
  m_shop->ShopDetail_BuyStar_0();
  ASSERT_TRUE(m_shop->Busy());
  m_shop->ShopDetail_BuyStar_2();  // a second tap while the first payment runs
  m_shop->Close();
  EXPECT_TRUE(m_shop->Ready()) << "the shop does not close under a running payment";
  ASSERT_TRUE(Until([&] { return !m_shop->Busy(); }));
  Frames(30);
  EXPECT_EQ(Net().INVEN_GEM, 100);
  EXPECT_TRUE(GlobalInputManager::Get().AppPauseCheck);

  GlobalInputManager::Get().AppPauseCheck = false;
  m_shop->Close();
  ASSERT_TRUE(Until([&] { return m_owner->gameObject()->ChildCount() == 0; }));
  EXPECT_TRUE(GlobalInputManager::Get().AppPauseCheck)
      << "closing the shop lets the stage's timers run again";
}

TEST_F(ShopLiteTest, AStarPackPaidAfterTheShopHasGoneIsStillCredited) {
  PaymentSheet::answer = StandInPayment::Buy;
  m_shop->ShopDetail_BuyStar_1();
  m_shop->gameObject()->Destroy();  // a scene switch takes the shop away under the payment
  ASSERT_TRUE(Until([] { return Net().INVEN_GEM == 550; }));
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_EQ(Net().INVEN_GEM, 550);
  EXPECT_TRUE(GlobalInputManager::Get().AppPauseCheck);
}

TEST_F(ShopLiteTest, AHintPackSpendsItsPriceOnceAndIsTestedAgainWhenApplied) {
  Net().INVEN_GEM = 999;
  Net().INVEN_HINT = 3;
  m_shop->Shop_BuyHint_1();
  Answer("ok_아이템구입_힌트");
  Frames(5);
  EXPECT_EQ(Net().INVEN_HINT, 3) << "999 stars do not buy the 1000-star pack";

  Net().INVEN_GEM = 1000;
  m_shop->Shop_BuyHint_1();
  Answer("ok_아이템구입_힌트");
  Answer("ok_아이템구입_힌트");  // the question answered twice
  EXPECT_EQ(Net().INVEN_GEM, 0);
  EXPECT_EQ(Net().INVEN_HINT, 123);
  ASSERT_TRUE(Until([&] { return !m_shop->Busy(); }));

  Net().INVEN_GEM = 100;
  m_shop->Shop_BuyHint_3();
  Net().INVEN_GEM = 40;  // spent elsewhere while the question was open
  Answer("ok_아이템구입_힌트");
  EXPECT_EQ(Net().INVEN_GEM, 40);
  EXPECT_EQ(Net().INVEN_HINT, 123);
  EXPECT_GE(Net().INVEN_GEM, 0);
}

TEST_F(ShopLiteTest, ABoughtPackageReachesTheWalletAfterItsAskerHasGone) {
  PaymentSheet::answer = StandInPayment::Buy;
  m_shop->ShopDetail_BuyStar_0();
  ASSERT_TRUE(Until([&] { return !m_shop->Busy(); }));
  ASSERT_EQ(Net().INVEN_GEM, 100);
  Frames(60);  // the stars are uploaded

  auto* asker = new ScriptNet();
  Net().Call_PakageBuy(asker, "rainbow");
  delete asker;
  ASSERT_TRUE(Until([] { return Net().INVEN_GEM == 80; }));
  EXPECT_NE(Net().JSON_INVEN_NOW.find("105"), std::string::npos);
}

}  // namespace
}  // namespace sixfold::testing
