// The main menu on the real frame loop, offline: its table of entries, the "more" sheet, the nickname the
// ranking game asks for, the rating counter, the media link and the twice-weekly reward.
#include <set>
#include <type_traits>

#include "base/clock.h"
#include "core/model/daily_quest.h"
#include "core/model/global_define.h"
#include "core/records/player_info.h"
#include "core/stage/stage_hooks.h"
#include "engine/device.h"
#include "net/client/net_st.h"
#include "platform/device.h"
#include "screens/menu/menu_entries.h"
#include "screens/menu/menu_sheet.h"
#include "screens/menu/menu_widgets.h"
#include "screens/menu/scene_main.h"
#include "screens/screen_fixture.h"
#include "ui/hub/stm.h"
#include "ui/options/stored_options.h"
#include "ui/popups/popup_five_star.h"
#include "ui/popups/popup_language.h"
#include "ui/popups/popup_ok.h"
#include "ui/popups/popup_text.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace sixfold {
namespace {

// Builds a fresh menu for each test and collects the links it would open, so no browser is needed.
struct MenuTest : ScreenFixture {
  SceneMain* menu = nullptr;
  std::vector<std::string> opened;

  void SetUp() override {
    ScreenFixture::SetUp();
    Device::services().openUrl = [this](const std::string& url) { opened.push_back(url); };
    // The weekly check keeps its state outside the menu object, so it is reset before the menu is
    // built and runs its first check.
    SceneMain::ResetWeeklyCheck();
    Build();
  }
  void TearDown() override {
    Device::services().openUrl = nullptr;
    DeviceFacts::buildType = BuildType::Public;
    ScreenFixture::TearDown();
  }
  void Build() {
    menu = BuildMainMenu(uiRoot);
    menu->gameObject()->SetActive(true);
    // The ready state alone is not enough: a popup shown on entry would still be in the way of the
    // test's first tap.
    for (int i = 0; i < 600 && !(menu->m_UI_SATATE == SceneMain::READY_TOUCH && !menu->PopupOpen()); ++i)
      Frames(1);
    // A failure here also fails `SetUp`, and the test body is then skipped.
    ASSERT_EQ(menu->m_UI_SATATE, SceneMain::READY_TOUCH);
  }
  // Looks through the popup holder, inactive objects included, and gives the last match, or null
  // when there is none.
  template <typename Popup>
  Popup* Open() {
    std::vector<Popup*> found;
    menu->m_PopupParent->GetComponentsInChildren<Popup>(found, true);
    return found.empty() ? nullptr : found.back();
  }
  // An empty string stands for no message popup, so a comparison with an expected text fails
  // without a crash.
  std::string Message() {
    auto* popup = Open<ScriptPopupOk>();
    if (!popup || !popup->m_textLabel) return "";
    return popup->m_textLabel->GetComponent<Label>()->text();
  }
};

TEST_F(MenuTest, EveryEntryHasItsOwnOperationAndTestControlsShowInTestBuildsOnly) {
  std::set<std::string> handlers;
  for (const MenuEntry& entry : MenuEntries()) {
    // `insert` reports false for a name already in the set, which is how a duplicate handler is
    // found.
    EXPECT_TRUE(handlers.insert(entry.handler).second) << entry.handler << " twice";
    EXPECT_NE(entry.action, nullptr) << entry.handler;
  }
  // A lower bound only: a missing name fails, while further entries may be added to the table
  // freely.
  for (const char* needed :
       {"Show_Tutorial",    "GotoDailyQuest",  "Show_Ranking", "Show_Mail",      "Show_Inven",
        "Show_Coupon",      "Show_Shop",       "Show_Option",  "Show_AchiPopup", "OpenGachaPopup",
        "Show_Gacha_Per",   "Show_Gacha_Time", "Show_Gacha",   "Show_Social",    "Show_LeaveAccount",
        "Show_SandMail",    "Show_Message",    "Click_Media",  "Show_Back",      "Show_BigBanner_reset",
        "Show_OffLine_SET", "popuptest",       "Show_Test",    "Call_NickFind",  "Call_NickChange",
        "Show_RankTabs",    "Show_Flag"})
    EXPECT_TRUE(handlers.count(needed)) << needed;
  // The roulette opens only from the wallet's daily button.
  EXPECT_FALSE(handlers.count("Show_Roulette"));
  const MenuEntry* test = nullptr;
  const MenuEntry* mail = nullptr;
  for (const MenuEntry& entry : MenuEntries()) {
    if (std::string_view(entry.handler) == "popuptest") test = &entry;
    if (std::string_view(entry.handler) == "Show_Mail") mail = &entry;
  }
  // The last argument says whether this is a test build. It reveals the test entry but cannot
  // bring back one whose popup is absent.
  EXPECT_FALSE(MenuEntryShown(*test, *menu, false));
  EXPECT_TRUE(MenuEntryShown(*test, *menu, true));
  EXPECT_FALSE(MenuEntryShown(*mail, *menu, true)) << "a popup this build lacks has no button";
  EXPECT_FALSE(uiRoot->FindDeep("popuptest")) << "a public build shows no test control";
}

TEST_F(MenuTest, AnEntryOfTheSheetClosesTheSheetAndOpensItsPopup) {
  Tap(uiRoot->FindDeep("More"));
  ASSERT_TRUE(menu->m_sheet->IsOpen());
  Tap(uiRoot->FindDeep("Show_Flag"));
  Frames(30);
  EXPECT_FALSE(menu->m_sheet->IsOpen());
  EXPECT_TRUE(Open<ScriptPopupFlag>()) << "the sheet does not count as an open popup";
}

TEST_F(MenuTest, TheBackKeyClosesTheSheetAndNotTheGame) {
  menu->ShowMore();
  Frames(2);
  Input::BackKey();
  Frames(3);
  EXPECT_FALSE(menu->m_sheet->IsOpen());
  EXPECT_FALSE(Open<ScriptPopupOk>()) << "no exit question";
}

// The lengths tried are 0, 1 and 9, just outside the allowed 2 to 8. In the last case the name
// itself holds the separator: cut at that bar it would be "a" and get the length message, so the
// forbidden-word message shows that the whole name was checked.
TEST_F(MenuTest, ANicknameOfTheWrongLengthOrWithAForbiddenWordIsAskedForAgain) {
  STM& hub = STM::I();
  const std::pair<const char*, const char*> cases[] = {
      {"", "잘못된 닉네임입니다. (2~8 글자)"},          {"a", "잘못된 닉네임입니다. (2~8 글자)"},
      {"abcdefghi", "잘못된 닉네임입니다. (2~8 글자)"}, {"운영자님", "금지된 단어를 사용한 닉네임입니다."},
      {"a|b", "금지된 단어를 사용한 닉네임입니다."},
  };
  for (const auto& [name, error] : cases) {
    menu->CallBack(std::string("ok_닉네임변경|") + name);
    Frames(40);
    EXPECT_EQ(Message(), hub.Trans(error)) << name;
    Open<ScriptPopupOk>()->ClickOk();
    Frames(40);
    EXPECT_TRUE(Open<ScriptPopupText>()) << "the answer asks for a name again: " << name;
    // Removed so that the next case finds its own name popup and not this one.
    Open<ScriptPopupText>()->gameObject()->Destroy();
    Frames(40);
  }
}

// "Mira" passes the length and word checks, so the attempt goes on to the sending, which fails
// offline. The stored nickname must then stay empty.
TEST_F(MenuTest, AWellFormedNicknameThatCannotBeSentLeavesTheMenuReadyWithoutAPopup) {
  menu->CallBack("ok_닉네임변경|Mira");
  for (int i = 0; i < 400; ++i) Frames(1);
  EXPECT_EQ(menu->m_UI_SATATE, SceneMain::READY_TOUCH);
  EXPECT_FALSE(Open<ScriptPopupOk>());
  EXPECT_EQ(STD::I().m_myNick, "");
}

// The count is kept as text and runs from 0 to 5. Going from 4 to 5 opens the prompt and 5 wraps
// to 0 without one, so it comes once in six calls. Text that is no number turns into "end", and
// "end" stays as it is.
TEST_F(MenuTest, TheRatingPromptComesEverySixthCallUntilItEnds) {
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"5", "0", false}, {"4", "5", true}, {"abc", "end", false}, {"end", "end", false}};
  for (const auto& [before, after, opens] : cases) {
    Net_ST::SAVETEXT("FIVE_STAR_VIEW", before);
    menu->Show_FiveStar();
    Frames(2);
    EXPECT_EQ(Net_ST::LOADTEXT("FIVE_STAR_VIEW", ""), after) << before;
    auto* prompt = Open<ScriptPopupFiveStar>();
    EXPECT_EQ(prompt != nullptr, opens) << before;
    if (prompt) prompt->gameObject()->Destroy();
    Frames(2);
  }
}

TEST_F(MenuTest, TheRankShowsADashOfflineAndARankReadByTheRankingPopupsAtOnce) {
  ASSERT_FALSE(Net_ST::I().IsConnect());
  Frames(3);
  EXPECT_EQ(menu->m_rank_now->text(), "-");
  EXPECT_TRUE(menu->m_rank_now->gameObject()->parent()->activeSelf()) << "the pill shows the dash";
  // Stands for the ranking popup storing a rank: the menu is told nothing and must pick up the new
  // value in its own frames.
  STD::I().SetPLAYING_RANK(22);
  Frames(2);
  EXPECT_EQ(menu->m_rank_now->text(), "22nd");
  EXPECT_TRUE(menu->m_rank_now->gameObject()->parent()->activeSelf());
  // The rank lives in shared state, so it is put back for later users.
  STD::I().SetPLAYING_RANK(0);
}

TEST_F(MenuTest, TheStoreRatingIsAskedForOnceADeviceHasTenClears) {
  // Enters the menu again, waits until it is ready and allows two more frames for the prompt. The
  // result is null when no prompt came.
  const auto enter = [this] {
    menu->SceneInit();
    for (int i = 0; i < 600 && menu->m_UI_SATATE != SceneMain::READY_TOUCH; ++i) Frames(1);
    Frames(2);
    return Open<ScriptPopupOk>();
  };
  PlayerInfo::SetAllClearCount(9);
  EXPECT_FALSE(enter());
  PlayerInfo::SetAllClearCount(10);
  ScriptPopupOk* prompt = enter();
  ASSERT_TRUE(prompt);
  const std::string title = prompt->m_titleLabel->GetComponent<Label>()->text();
  EXPECT_TRUE(title == "별점 평가" || title == STM::I().Trans("별점 평가")) << title;
  // The mark is already saved while the prompt is open and unanswered, so closing it without a
  // choice still counts as having asked.
  EXPECT_EQ(Net_ST::LOADTEXT("GIVE_ME_FIVE_STAR", ""), "true");
  prompt->gameObject()->Destroy();
  Frames(2);
  EXPECT_FALSE(enter()) << "once per device";
}

// Either link may be chosen first, so the expectations follow `m_MEDIA` instead of assuming one.
// The first press only chooses; the second opens the chosen link and flips the choice.
TEST_F(MenuTest, TheMediaButtonFirstChoosesALinkThenOpensItAndShowsTheOther) {
  menu->Click_Media();
  EXPECT_TRUE(opened.empty());
  const bool facebook = menu->m_MEDIA == SceneMain::FACEBOOK;
  EXPECT_EQ(menu->m_Media_FB->activeSelf(), facebook);
  EXPECT_EQ(menu->m_Media_YT->activeSelf(), !facebook);
  menu->Click_Media();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_NE(opened[0].find(facebook ? "community" : "videos"), std::string::npos);
  EXPECT_EQ(menu->m_MEDIA, facebook ? SceneMain::YOUTUBE : SceneMain::FACEBOOK);
}

TEST_F(MenuTest, TheDailyQuestBadgeCountsTheOpenQuestsThatCanBePlayedAgain) {
  // Gives the badge time to refresh, then reads its number, or "hidden" when the counter is
  // switched off.
  const auto badge = [&] {
    Frames(70);
    const bool shown = menu->m_dailyQuestCounter->activeSelf();
    return shown ? menu->m_dailyQuestCounter->Child(0)->GetComponent<Label>()->text() : std::string("hidden");
  };
  EXPECT_EQ(badge(), "1") << "only the first quest is open with no clears";
  PlayerInfo::SetAllClearCount(300);
  EXPECT_EQ(badge(), "3");
  // Play times are kept in local time, so the zone's offset is added to the clock's whole seconds.
  const auto now = std::chrono::floor<std::chrono::seconds>(WallClock::Now()) +
                   std::chrono::seconds(DateTime::LocalOffsetSeconds());
  for (int32_t id = 1; id <= 4; ++id) DailyQuestInfoList::GetInfo(id)->SetLastPlayTime(now);
  EXPECT_EQ(badge(), "hidden") << "every open quest was played today";
  EXPECT_FLOAT_EQ(menu->m_btnQuest->color.r, 0.5f);
  // A full day always lands on the next local date, whatever time the test runs at.
  WallClock::Move(std::chrono::hours(24));
  EXPECT_EQ(badge(), "3") << "after local midnight they can be played again";
  EXPECT_FLOAT_EQ(menu->m_btnQuest->color.r, 1.f);
  // Set back to the day they were played, or before it, the date opens none of them again.
  WallClock::Move(-std::chrono::hours(24));
  EXPECT_EQ(badge(), "hidden");
  WallClock::Move(-std::chrono::hours(24));
  EXPECT_EQ(badge(), "hidden");
  // The four moves add up to zero, which leaves the shared clock where it was.
  WallClock::Move(std::chrono::hours(24));
}

// The result is strictly later than the given time: at 12:29 on Wednesday it is one minute away,
// but at 12:30 exactly it is already Saturday, 2 January. Late on that Saturday it moves on to
// Wednesday the 6th, and from a Monday it is the Wednesday of the same week.
TEST(MainMenuWeeklyReward, TheNextRewardIsTheNearerWednesdayOrSaturdayAtHalfPastTwelve) {
  // 2026-12-30 is a Wednesday.
  const std::pair<DateTime, DateTime> cases[] = {
      {DateTime::FromParts(2026, 12, 30, 12, 29), DateTime::FromParts(2026, 12, 30, 12, 30)},
      {DateTime::FromParts(2026, 12, 30, 12, 30), DateTime::FromParts(2027, 1, 2, 12, 30)},
      {DateTime::FromParts(2027, 1, 2, 23, 0), DateTime::FromParts(2027, 1, 6, 12, 30)},
      {DateTime::FromParts(2026, 12, 28, 8, 0), DateTime::FromParts(2026, 12, 30, 12, 30)},
  };
  for (const auto& [now, next] : cases)
    EXPECT_EQ(SceneMain::NextWeeklyReward(now).Readable(), next.Readable()) << now.Readable();
}

TEST_F(MenuTest, TheWeeklyRewardIsGivenOnceItsTimeHasComeAndNotOnTheFirstCheck) {
  Frames(10);
  const std::string first = Saved("last_week");
  ASSERT_FALSE(first.empty()) << "the first check sets the time of the next reward";
  EXPECT_EQ(Net_ST::I().INVEN_GEM, 0);
  // The longest gap between two rewards is the four days from Saturday to Wednesday, so this move
  // reaches the next one whatever day the test runs on.
  WallClock::Move(std::chrono::hours(24 * 4));
  SceneMain::ResetWeeklyCheck();
  menu->StartTask(menu->WeekAttendCheck());
  Frames(30);
  EXPECT_EQ(Net_ST::I().INVEN_GEM, GlobalDefine::Public_Push_Reward());
  EXPECT_GT(std::stoll(Saved("last_week")), std::stoll(first));
  // Clears only the state in memory. What prevents a second payment is the saved time, which has
  // moved past the one just paid.
  SceneMain::ResetWeeklyCheck();
  menu->StartTask(menu->WeekAttendCheck());
  Frames(30);
  EXPECT_EQ(Net_ST::I().INVEN_GEM, GlobalDefine::Public_Push_Reward()) << "once";
  // The phone's date set back and then on again to the day already paid pays nothing more.
  for (const auto move : {-std::chrono::hours(24 * 4), std::chrono::hours(24 * 4)}) {
    WallClock::Move(move);
    SceneMain::ResetWeeklyCheck();
    menu->StartTask(menu->WeekAttendCheck());
    Frames(30);
    EXPECT_EQ(Net_ST::I().INVEN_GEM, GlobalDefine::Public_Push_Reward()) << move.count();
  }
  // Undoes the first move; the two in the loop cancel each other.
  WallClock::Move(-std::chrono::hours(24 * 4));
}

// Both free boxes hold the loading cover from the video's start until the claim has ended, however it ends,
// and take it away before a popup of the claim opens.
TEST_F(MenuTest, AFreeBoxHoldsTheLoadingCoverWhileItIsClaimed) {
  // Holds the game's callback, so the test decides when the video ends and whether it was earned.
  std::function<void(bool)> answer;
  StageHooks::showRewardVideo = [&](const std::string&, std::function<void(bool)> answered) {
    answer = std::move(answered);
  };
  ASSERT_NE(menu->m_RewardBox_Time, nullptr);
  auto cover = [&] { return menu->m_PopupParent->Find("PopupLoading"); };
  auto closePopups = [&] {
    for (const auto& popup : menu->m_PopupParent->children()) popup->Destroy();
    Frames(2);
  };
  // Both boxes run with the video refused and with it earned, four passes in all.
  for (auto open : {&SceneMain::Show_Gacha_Time, &SceneMain::Show_Gacha}) {
    for (bool earned : {false, true}) {
      Net_ST::I().INVEN_HEART2 = 1;
      // A callback left over from the pass before would satisfy the check below although no new
      // video had started.
      answer = nullptr;
      (menu->*open)();
      Frames(2);
      ASSERT_TRUE(answer);
      EXPECT_NE(cover(), nullptr) << "while the video plays";
      EXPECT_TRUE(menu->PopupOpen()) << "the back key waits too";
      answer(earned);
      // Offline the spend is refused: either way the claim ends and its popup is not under the cover.
      for (int i = 0; i < 600 && cover(); ++i) Frames(1);
      EXPECT_EQ(cover(), nullptr) << earned;
      std::vector<ScriptPopupOk*> failures;
      // Searches from the menu and takes active popups only, so a failure message hidden from the
      // player is not counted.
      menu->gameObject()->GetComponentsInChildren<ScriptPopupOk>(failures, false);
      if (!earned) EXPECT_EQ(failures.size(), 1u) << "the failure is said, in sight";
      for (ScriptPopupOk* popup : failures) popup->gameObject()->Destroy();
      closePopups();
      // The next pass opens a box again, so the menu must first be ready for touch.
      for (int i = 0; i < 600 && menu->m_UI_SATATE != SceneMain::READY_TOUCH; ++i) Frames(1);
    }
  }
  // A claim stopped half way, with the menu, takes its cover with it.
  menu->Show_Gacha_Time();
  Frames(2);
  ASSERT_NE(cover(), nullptr);
  // The video is not answered this time, so the claim is still waiting when the menu is switched
  // off. Its cover must go although the normal end of the claim is never reached.
  menu->gameObject()->SetActive(false);
  Frames(2);
  menu->gameObject()->SetActive(true);
  Frames(2);
  EXPECT_EQ(cover(), nullptr);
  // The hook refers to a local of this test and must not outlive it.
  StageHooks::showRewardVideo = nullptr;
}

// The menu's effects sit where a player sees them: the free box's icon hops, the title glints, the shop's
// button sparkles.
TEST_F(MenuTest, TheEffectsSitOnTheFreeBoxTheTitleAndTheShop) {
  // The null pointer only carries the component type and is never followed. From each effect
  // found, the walk goes up through its parents and succeeds when the effect sits on or under an
  // object of the given name.
  auto on = [&](auto* none, const char* holder) {
    std::vector<std::remove_pointer_t<decltype(none)>*> found;
    uiRoot->GetComponentsInChildren(found, true);
    for (auto* effect : found)
      for (GameObject* o = effect->gameObject(); o; o = o->parent())
        if (o->name() == holder) return true;
    return false;
  };
  EXPECT_TRUE(on(static_cast<GameAdGiftBox*>(nullptr), "Show_Gacha_Time"));
  EXPECT_TRUE(on(static_cast<titleani*>(nullptr), "Title"));
  // The shop's entry shows where the shop is built in (not in this fixture).
  EXPECT_EQ(on(static_cast<shopani*>(nullptr), "Show_Shop"), uiRoot->FindDeep("Show_Shop") != nullptr);
  EXPECT_EQ(menu->m_RewardBox_Time->atlas(), "fx");
}

}  // namespace
}  // namespace sixfold
