// The economy's popups on the headless frame loop: the roulette's draw, wheel and grants; the skin gacha's
// spending and its win; wearing a skin; the inventory's counts; the prize list; the wallet display.
#include <gtest/gtest.h>

#include <map>

#include "base/random.h"
#include "core/model/global_define.h"
#include "core/stage/stage_hooks.h"
#include "net/wire/msg_paser.h"
#include "screens/screen_fixture.h"
#include "shop/economy_setup.h"
#include "shop/gacha/popup_gacha.h"
#include "shop/inventory/popup_inven.h"
#include "shop/reward/fly_item.h"
#include "shop/reward/popup_money.h"
#include "shop/reward/popup_reward.h"
#include "shop/roulette/popup_roulette.h"
#include "shop/skins/block_select.h"
#include "shop/skins/block_skins.h"
#include "shop/skins/gacha_ui.h"
#include "ui/hub/shop_popups.h"
#include "ui/hub/stm.h"
#include "ui/options/stored_options.h"
#include "ui/popups/popup_ok.h"
#include "ui/wallet/wallet_display.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/layout.h"

namespace sixfold {
namespace {

// The popups work on shared objects that outlive a test, so SetUp puts back the state they read:
// only skin 0 owned and worn, no roulette spin today and no video to show.
struct EconomyTest : ScreenFixture {
  void SetUp() override {
    ScreenFixture::SetUp();
    RegisterRewardTemplate();
    InstallShopEconomy();
    Net_ST& net = Net_ST::I();
    // One flag per skin, indexed by the skin's number.
    net.INVEN_BLOCK.m_blockbuy.assign(size_t(kSkins), 0);
    net.INVEN_BLOCK.m_blockbuy[0] = 1;
    net.INVEN_SELECT = 0;
    net.Daily_Roulette = 0;
    // Reset because a test below installs a hook of its own.
    StageHooks::showRewardVideo = nullptr;
  }
  // Runs 30 frames so that the popup is ready for touches before it is used. The result is null
  // when there is no popup or it lacks the component, so callers check it with ASSERT_TRUE.
  template <typename T>
  T* Open(GameObject* popup) {
    EXPECT_TRUE(popup);
    Frames(30);
    return popup ? popup->GetComponent<T>() : nullptr;
  }
};

// The weights 1, 1 and 2 sum to 4: draw 0 falls to the first entry, 1 to the second, 2 and 3 to
// the third, and 4 lies past the end and gives -1.
TEST_F(EconomyTest, RouletteWalksTheWeightsAndStopsEachSectorUnderThePin) {
  ScriptPopupRoulette::LoadJsonText(R"([{"Id":1,"Reward":1,"Reward1":0,"Probability":1},
      {"Id":2,"Reward":0,"Reward1":5,"Probability":1},{"Id":3,"Reward":2,"Reward1":5,"Probability":2}])");
  EXPECT_EQ(ScriptPopupRoulette::m_percentFullValue, 4);
  for (const auto& [draw, entry] : std::map<int, int>{{0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, -1}})
    EXPECT_EQ(ScriptPopupRoulette::EntryForDraw(draw), entry) << draw;
  // Sector i's middle lies at 112.5 - 45 i degrees on the wheel; at the target angle it stands at the top.
  for (int i = 0; i < ScriptPopupRoulette::kSectors; ++i) {
    // For sector 0 the target has to equal -22.5 degrees up to whole turns, since 112.5 - 22.5 =
    // 90. The ten times 1080 added degrees keep the sum positive, because fmod keeps the sign of
    // its argument.
    const float top =
        std::fmod(112.5f - 45.f * float(i) + ScriptPopupRoulette::TargetAngle(i) + 3600.f * 3, 360.f);
    EXPECT_NEAR(top, 90.f, 1e-3f) << i;
  }
  // A broken file, or weights that sum to nothing, leave nothing to draw.
  ScriptPopupRoulette::LoadJsonText("[{\"Id\":1}]");
  EXPECT_EQ(ScriptPopupRoulette::m_percentFullValue, 0);
  EXPECT_EQ(ScriptPopupRoulette::EntryForDraw(0), -1);
  // The list is static and now empty; clearing the flag marks it as not loaded for whatever uses
  // it next.
  ScriptPopupRoulette::m_loaded = false;
}

TEST_F(EconomyTest, ASpinGrantsItsSectorUsesTheGaugeAndTheNextNeedsAVideo) {
  // Starts above zero so that using up the gauge can be seen.
  PlayerInfo::SetRouletteValue(12);
  auto* roulette = Open<ScriptPopupRoulette>(PopupRoulette(nullptr, uiRoot));
  ASSERT_TRUE(roulette);
  roulette->StartRoulette();
  roulette->StartRoulette();  // a second press while the wheel turns changes nothing
  ASSERT_TRUE(roulette->m_isRunning);
  // Refused while the wheel turns: the popup stays and its state does not change.
  roulette->Close();
  EXPECT_EQ(roulette->m_UI_SATATE, ScriptPopupRoulette::READY_TOUCH);
  // The goods, the gauge, the daily count and the saved values are all checked before any further
  // frame runs. The grant therefore belongs to the press, and the wheel only shows a result
  // already drawn.
  const auto& won = ScriptPopupRoulette::m_percentList.at(size_t(roulette->m_targetPercent));
  Net_ST& net = Net_ST::I();
  EXPECT_EQ(net.INVEN_HINT, won.Reward);
  EXPECT_EQ(net.INVEN_GOLD, won.Reward1);
  EXPECT_EQ(PlayerInfo::RouletteValue(), 0);
  EXPECT_EQ(net.Daily_Roulette, 1);
  EXPECT_EQ(Saved("daily_roulette"), "1");
  EXPECT_EQ(Saved("gold"), std::to_string(won.Reward1));
  // Nine seconds at 60 frames each, enough for the turn and the pause after it.
  Frames(60 * 9);
  EXPECT_FALSE(roulette->m_isRunning);
  EXPECT_EQ(roulette->m_UI_SATATE, ScriptPopupRoulette::READY_TOUCH);
  // A sector's middle under the pin, however many turns the wheel made in either direction.
  const float inSector = std::fmod(std::fmod(roulette->m_Spiner->localRotation(), 45.f) + 45.f, 45.f);
  EXPECT_NEAR(inSector, 22.5f, 1e-2f);
  // No video to be had: the second spin draws nothing and the roulette stays as it was.
  ASSERT_TRUE(roulette->isSecond);
  roulette->StartRoulette();
  Frames(10);
  EXPECT_FALSE(roulette->m_isRunning);
  EXPECT_EQ(net.Daily_Roulette, 1);
}

TEST_F(EconomyTest, AVideoSpinClosesTheRouletteOnceItsRewardIsConfirmed) {
  // Answers at once, as though the video had been watched to its end.
  StageHooks::showRewardVideo = [](const std::string&, std::function<void(bool)> answered) {
    answered(true);
  };
  auto* roulette = Open<ScriptPopupRoulette>(PopupRoulette(nullptr, uiRoot));
  ASSERT_TRUE(roulette);
  // Set by hand to skip the free first spin.
  roulette->isSecond = true;
  roulette->StartRoulette();
  ASSERT_TRUE(roulette->m_isRunning);
  Frames(60 * 6);
  // The reward comes during the pause after the wheel stops; confirming it then closes the roulette when the
  // pause is over.
  ASSERT_EQ(roulette->m_UI_SATATE, ScriptPopupRoulette::SHOW);
  // The confirmation is only remembered: the state stays SHOW until the pause has run out.
  roulette->CallBack("ok_종료");
  EXPECT_EQ(roulette->m_UI_SATATE, ScriptPopupRoulette::SHOW);
  // The popup is destroyed during the next frames, so the raw pointer must not be used after them;
  // Weak turns null instead.
  Weak<ScriptPopupRoulette> alive(roulette);
  Frames(60 * 3);
  EXPECT_FALSE(alive.Get());
}

TEST_F(EconomyTest, ASaleWaitsForItsAnswerNotForALinkNotice) {
  // Two stacks of the same item, 2 + 3, make the 5 owned that the detail popup is given.
  Net_ST::I().JSON_INVEN_NOW = R"({"max":30,"item_list":[{"id":101,"count":2},{"id":101,"count":3}]})";
  GameObject* made = STM::I().PlacePopup(ScriptPopupInvenDetail::kTemplate, uiRoot, {0, 0, -1}, 10, nullptr);
  auto* detail = made->GetComponent<ScriptPopupInvenDetail>();
  ASSERT_TRUE(detail->InvenDetail_Init(uiRoot, 101, 5, R"({"uid":101,"is_sell":true,"sell_gold":10})"));
  Frames(30);
  ASSERT_EQ(detail->m_UI_SATATE, ScriptPopupInvenDetail::READY_TOUCH);
  detail->Click_Sell();  // shows the controls
  // One step up from a single item; at 10 gold each the label shows 2 * 10 = 20.
  detail->Click_Right();
  EXPECT_EQ(detail->m_sell_count, 2);
  EXPECT_EQ(detail->m_sell_money.at(1)->GetComponentInChildren<Label>(true)->text(), "20");
  EXPECT_EQ(detail->m_sell_money.at(0), nullptr) << "a currency the sale does not pay in takes no room";
  detail->Click_Sell();
  ASSERT_EQ(detail->m_UI_SATATE, ScriptPopupInvenDetail::CALL_INVEN_SELL);
  detail->Click_Sell();  // nothing more is sent while the sale is out
  // An event that is not the sale's answer. Neither this nor Close may end the wait, or a second
  // sale could go out before the first is settled.
  detail->Event(int32_t(MSG_TYPE::SOCKET_DISCONNECT) + 1, nullptr);
  detail->Close();
  EXPECT_EQ(detail->m_UI_SATATE, ScriptPopupInvenDetail::CALL_INVEN_SELL);
  // A refusal ends the wait as well: the popup takes touches again and a notice opens.
  MSG_paser refused("fail");
  detail->Event(int32_t(MSG_TYPE::INVEN_SELL), &refused);
  EXPECT_EQ(detail->m_UI_SATATE, ScriptPopupInvenDetail::READY_TOUCH);
  EXPECT_TRUE(Engine::Get().FindComponent<ScriptPopupOk>());
}

TEST_F(EconomyTest, TheGoldDrawSpendsOnceAndWinsASkinThatIsKept) {
  Net_ST& net = Net_ST::I();
  // One draw costs 15, leaving 5. Both the gold in memory and the saved gold are checked right
  // after the press, before the capsule has come.
  net.INVEN_GOLD = 20;
  auto* panel = Open<ScriptGachaUI>(ShopPopups::blockGacha(uiRoot));
  ASSERT_TRUE(panel);
  panel->StartGacha();
  panel->StartGacha();  // a double tap
  EXPECT_EQ(net.INVEN_GOLD, 5);
  EXPECT_EQ(Saved("gold"), "5");
  panel->Close();  // no closing while a capsule comes
  EXPECT_EQ(panel->m_UI_SATATE, ScriptGachaUI::READY_TOUCH);
  // Three seconds for the capsule to arrive and the win popup to open.
  Frames(60 * 3);
  auto* win = Engine::Get().FindComponent<ScriptPopupBlockReward>();
  ASSERT_TRUE(win);
  EXPECT_TRUE(SkinOwned(win->m_skin));
  // The saved text must match the ownership in memory, so the won skin is still there at the next
  // start.
  EXPECT_EQ(Saved("block_buy"), BlockBuyJson());
  // Skin 0 was owned from the start, so winning it is nothing new.
  EXPECT_EQ(win->m_new->activeSelf(), win->m_skin != 0);
  // Offline no video is offered; the gold button comes back, greyed out below the price.
  EXPECT_FALSE(panel->m_goldrewardbtn->activeSelf());
  ASSERT_TRUE(panel->m_btnStart->activeSelf());
  // The 5 gold left are below the price of 15.
  EXPECT_FALSE(panel->m_btnStart->GetComponentInChildren<Button>()->isEnabled);
}

TEST_F(EconomyTest, DrawsFollowTheGradeChancesAndReachEverySkin) {
  // A fixed seed makes the run repeatable. With 30000 draws the tolerances are about five standard
  // deviations wide, so they leave room for chance but not for a wrong grade table.
  Random random(7);
  std::map<int32_t, int> seen;
  int grades[3] = {0, 0, 0};
  constexpr int kDraws = 30000;
  for (int i = 0; i < kDraws; ++i) {
    const int32_t skin = DrawSkin(random);
    ++seen[skin];
    ++grades[int(GradeOf(skin))];
  }
  // The map has one key per skin drawn, so this size means none was missed.
  EXPECT_EQ(seen.size(), size_t(kSkins));
  EXPECT_NEAR(grades[0] / double(kDraws), 0.60, 0.015);
  EXPECT_NEAR(grades[1] / double(kDraws), 0.37, 0.015);
  EXPECT_NEAR(grades[2] / double(kDraws), 0.03, 0.005);
  // The first number in a sprite's name is not the skin's own: skin 16 uses 7.
  EXPECT_EQ(BlockSprite(16, 9), "block_7_9");
  // Still only skin 0: DrawSkin picks a skin without marking it as owned.
  EXPECT_EQ(BlockBuyJson().substr(0, 19), "{\"m_blockbuy\":[1,0,");
}

TEST_F(EconomyTest, WearingASkinMovesTheMarkAndIsKeptOnTheDevice) {
  // Done before opening, so page 5 shows its select button from the start.
  MarkSkinOwned(5);
  auto* selector = Open<ScriptPopupBlockSelect>(ScriptGachaUI::PopupBlockSelect(0, uiRoot));
  ASSERT_TRUE(selector);
  EXPECT_EQ(selector->m_indextext->text(), "1 / 30");
  EXPECT_FALSE(selector->m_LeftArrow->activeSelf());
  EXPECT_TRUE(selector->m_RightArrow->activeSelf());
  // Each pair is the select button and the worn mark: the worn skin shows only the mark, an owned
  // one only the button, and one not owned shows neither.
  const auto marks = [&](int32_t i) {
    const BlockSelectPage* page = selector->m_pages.at(size_t(i));
    return std::make_pair(page->m_select->activeSelf(), page->m_used->activeSelf());
  };
  EXPECT_EQ(marks(0), std::make_pair(false, true));
  EXPECT_EQ(marks(5), std::make_pair(true, false));
  EXPECT_EQ(marks(6), std::make_pair(false, false));
  selector->SelectClicked(5);
  selector->SelectClicked(6);  // not owned: refused
  EXPECT_EQ(Net_ST::I().INVEN_SELECT, 5);
  // The default of -1 tells a missing value from a stored one.
  EXPECT_EQ(settings->GetInt("block_select", -1), 5);
  EXPECT_EQ(marks(0), std::make_pair(true, false));
  EXPECT_EQ(marks(5), std::make_pair(false, true));
  // More presses than the 29 steps there are; the selector must stop at the last page.
  for (int i = 0; i < 40; ++i) selector->RightArrowClicked();
  Frames(2);
  EXPECT_EQ(selector->m_indextext->text(), "30 / 30");
  EXPECT_FALSE(selector->m_RightArrow->activeSelf());
}

// The gauge cuts fractions off, 440 * 7 / 30 = 102.67 giving 102, and a maximum of 0 gives an
// empty gauge instead of a division by zero. The slider's counts follow 1 + value * (owned - 1):
// 0.375 of 5 is 2.5 and becomes 2, while 0.625 of 5 is 3.5 and becomes 4.
TEST_F(EconomyTest, InventoryCountsAndGauge) {
  EXPECT_EQ(ScriptPopupInven::GaugeWidth(7, 30, 440), 102);
  EXPECT_EQ(ScriptPopupInven::GaugeWidth(7, 0, 440), 0);
  // The slider's steps: the nearest count, an exact half to the even one.
  for (const auto& [value, owned, count] : std::vector<std::tuple<float, int, int>>{{0.f, 5, 1},
                                                                                    {1.f, 5, 5},
                                                                                    {0.375f, 5, 2},
                                                                                    {0.625f, 5, 4},
                                                                                    {0.5f, 4, 2},
                                                                                    {0.75f, 4, 3},
                                                                                    {0.9f, 1, 1}})
    EXPECT_EQ(ScriptPopupInvenDetail::CountFor(value, owned), count) << value << " of " << owned;
  const InvenRecord record =
      InvenRecord::Parse(R"({"max":30,"item_list":[{"id":101,"count":2},{"id":101,"count":3}]})");
  EXPECT_EQ(record.max, 30);
  // Stacks of the same item stay separate entries.
  ASSERT_EQ(record.items.size(), 2u);
  EXPECT_TRUE(InvenRecord::Parse(R"({"max":"x"})").items.empty());
}

TEST_F(EconomyTest, PrizeListShowsNamesAndChances) {
  // A row count, then for each row its goods as id:count pairs and its weight.
  MSG_paser reply("3|0:30,101:2|1|999:1|3|3:1|x");
  std::vector<ScriptPopupGacha::GachaListInfo> rows;
  EXPECT_FALSE(ScriptPopupGacha::ReadPrizes(reply, rows));  // the third weight is no number
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]._ItemText, STM::I().Trans("골드") + " x30, " + STM::I().Trans("네잎 클로버") + " x2");
  // A weight of 1 in a sum of 1 + 3. The unreadable third row adds nothing to the sum.
  EXPECT_EQ(rows[0]._Percent, "25.0%");
  EXPECT_EQ(rows[1]._ItemText, "");  // an item the table lacks is left out, its row stays
  EXPECT_EQ(rows[1]._Percent, "75.0%");
}

TEST_F(EconomyTest, APaidDrawSpendsItsPointsOnce) {
  // The draw costs 100, so 50 must remain after both presses.
  STD::I().SetPLAYING_POINT(150);
  auto* gacha = Open<ScriptPopupGacha>(ShopPopups::serverGacha(uiRoot, "Box", "normal"));
  ASSERT_TRUE(gacha);
  gacha->OpenGacha();
  gacha->OpenGacha();
  EXPECT_EQ(STD::I().PLAYING_POINT(), 50);
  gacha->Close();  // the draw is under way
  EXPECT_EQ(gacha->m_UI_SATATE, ScriptPopupGacha::READY_TOUCH);
}

TEST_F(EconomyTest, WalletWritesEveryPresentElementOnItsFirstFrame) {
  GameObject* bar = uiRoot->AddChild("Bar");
  auto* wallet = bar->AddComponent<ScriptwidgetMoney>();
  // The labels start as "-", so a zero that is never written would show. Elements left unset on
  // the wallet must be passed over.
  wallet->m_Label_Gem = AddLabel(bar, "Gem", "-", 30, Color::White(), {100, 40}, 1);
  wallet->m_Label_Gold = AddLabel(bar, "Gold", "-", 30, Color::White(), {100, 40}, 1);
  wallet->m_DailyRoulettebtn = bar->AddChild("Daily");
  STD::I().SetPLAYING_POINT(0);
  Frames(1);
  EXPECT_EQ(wallet->m_Label_Gem->text(), "0");
  EXPECT_EQ(wallet->m_Label_Gold->text(), "0");
  // The button shows while the day's roulette count is 0 and goes once it is 1.
  EXPECT_TRUE(wallet->m_DailyRoulettebtn->activeSelf());
  Net_ST::I().INVEN_GOLD = 42;
  Net_ST::I().Daily_Roulette = 1;
  Frames(1);
  EXPECT_EQ(wallet->m_Label_Gold->text(), "42");
  EXPECT_FALSE(wallet->m_DailyRoulettebtn->activeSelf());
  // A decimal appears only where it is needed: 12.5% keeps it and 30% has none.
  EXPECT_EQ(ScriptwidgetMoney::PercentText(0.125f), "12.5%");
  EXPECT_EQ(ScriptwidgetMoney::PercentText(0.3f), "30%");
}

// One coin for each full ten, at most 15, and none for a negative amount: 9 gives 0, 150 gives 15,
// and so does 1000.
TEST_F(EconomyTest, EffectsCountTheirCoinsAndReachTheirEnd) {
  for (const auto& [amount, coins] : std::map<int, int>{{9, 0}, {10, 1}, {150, 15}, {1000, 15}, {-5, 0}})
    EXPECT_EQ(ScriptPopupMoney::CoinCount(amount), coins) << amount;
  Vec3 p{0, 0, 0};
  // Repeated steps must settle on the target, not stop short of it or swing around it.
  for (int i = 0; i < 2000; ++i) p = ScriptFlyItem::Step(p, {1, -1, 0});
  EXPECT_NEAR(p.x, 1, 1e-3f);
  EXPECT_NEAR(p.y, -1, 1e-3f);
}

}  // namespace
}  // namespace sixfold
