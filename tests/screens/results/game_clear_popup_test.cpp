// The clear results: the stars against the clock, what a first clear and a better replay save, and that
// the result is left once, and only after it has settled.
#include "screens/results/game_clear_popup.h"

#include <set>

#include "core/model/game_info.h"
#include "core/model/stage_timer.h"
#include "core/records/achievements.h"
#include "core/stage/game_manager.h"
#include "platform/device.h"
#include "platform/g.h"
#include "screens/results/stage_bonus_popup.h"
#include "screens/screen_fixture.h"
#include "ui/hub/stm.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace sixfold {
namespace {

// Builds the popup from its template, picks a stage through GameInfo, calls ShowResult and lets
// frames pass until the result settles. The outcome is then read from the popup's labels, from the
// PlayerInfo, StageInfo and Net_ST values, and from what was saved. The stage has to be chosen
// before ShowResult, which receives only the seconds left. Leaving the popup goes through the
// static answerStage, which the fixture turns into a list of recorded answers. The closing tests
// check the stage bonus popup, once without any fixture and once on screen.
struct GameClearPopupTest : ScreenFixture {
  GameClearPopup* popup = nullptr;
  // Grows over the whole test and is not cleared between results. Next records 0 and Retry records
  // 1.
  std::vector<int> answers;
  const ChapterList::Chapter* chapter = nullptr;
  // Copied from the timer data of the chapter's class, so the tests express times relative to the
  // thresholds and keep working when the data changes.
  std::vector<int32_t> thresholds;

  void SetUp() override {
    ScreenFixture::SetUp();
    GameObject* o = uiRoot->AdoptChild(Engine::Get().Instantiate(kGameClearPopupTemplate));
    o->SetActive(true);
    popup = o->GetComponent<GameClearPopup>();
    // The callback captures this fixture, so it is set afresh for every test.
    GameClearPopup::answerStage = [this](int action) { answers.push_back(action); };
    chapter = ChapterList::GetChapter(1);
    ASSERT_TRUE(chapter);
    thresholds = StageTimerDataList::GetTimerData(ChapterList::ChapterClassToString(chapter->m_ChapterClass))
                     ->m_TimeCount;
    // The tests read entries 0 and 1, the limits for two and three stars.
    ASSERT_GE(thresholds.size(), 2u);
  }
  // Shows the result of the 0-based stage with the seconds left, and lets it settle.
  void Clear(int32_t index, float remaining) {
    // The index counts from 0 while saved stars and clears count stages from 1: Clear(0, ...)
    // fills GetStarCount(1, 1).
    GameInfo::ChooseNormalStage(*chapter, index);
    popup->ShowResult(remaining);
    Frames(100);
  }
  int LitStars() const {
    int lit = 0;
    // The first child of each slot is the lit star, so its active flag tells whether the star was
    // won.
    for (GameObject* slot : popup->m_StarList) lit += slot->Child(0)->activeSelf() ? 1 : 0;
    return lit;
  }
};

TEST_F(GameClearPopupTest, StarsFollowTheRemainingTimeWithEqualityCounting) {
  // StarsForRemaining takes only the seconds, so the chapter whose thresholds apply has to be
  // current beforehand.
  GameInfo::CurrentChapter = chapter;
  const float a = float(thresholds[0]), b = float(thresholds[1]);
  // A threshold must be passed, not just reached: exactly a seconds still gives one star and half
  // a second more gives two. Having no time left still earns one star.
  const std::pair<float, int> cases[] = {{0, 1}, {a, 1}, {a + 0.5f, 2}, {b, 2}, {b + 0.5f, 3}, {999, 3}};
  for (const auto& [remaining, stars] : cases)
    EXPECT_EQ(GameClearPopup::StarsForRemaining(remaining), stars) << remaining << " s left";
}

TEST_F(GameClearPopupTest, AFirstClearSavesTheCountTheStarsTheGemsTheGoldAndTheGauge) {
  // Five seconds above the upper threshold earns three stars. None were held before, so all three
  // are new, and the gauge, the gems and the gold each rise by 3.
  Clear(0, float(thresholds[1] + 5));
  EXPECT_TRUE(popup->m_status_ok);
  EXPECT_EQ(LitStars(), 3);
  EXPECT_EQ(PlayerInfo::GetClearCount(1), 1);
  EXPECT_EQ(PlayerInfo::AllClearCount(), 1);
  EXPECT_EQ(StageInfo::GetStarCount(1, 1), 3);
  EXPECT_EQ(PlayerInfo::RouletteValue(), 3);
  EXPECT_EQ(Net_ST::I().INVEN_GEM, 3);
  EXPECT_EQ(Net_ST::I().INVEN_GOLD, 3);
  EXPECT_EQ(Saved("gem"), "3");
  EXPECT_EQ(Saved("gold"), "3");
  EXPECT_EQ(Saved("roulette_value"), "3");
  // The count is written as a quoted string inside the JSON, not as a bare number.
  EXPECT_NE(Saved("chapter_info").find("\"Count\":\"1\""), std::string::npos) << Saved("chapter_info");
  EXPECT_EQ(Saved("stage_info"), StageInfo::ToJsonString());
  EXPECT_EQ(popup->m_BonusStarCountText->text(), "+3");
  EXPECT_EQ(popup->m_StageCount->text(), "1 / 80");
  Shot("game_clear_popup_en.png");
}

TEST_F(GameClearPopupTest, AReplayAwardsOnlyTheStarsItImproves) {
  PlayerInfo::SetClearCount(1, 1);
  StageInfo::SetStarCount(1, 1, 2);
  Clear(0, 0);  // one star: worse than before
  EXPECT_EQ(popup->m_BonusStarCountText->text(), "+0");
  EXPECT_EQ(StageInfo::GetStarCount(1, 1), 2);
  EXPECT_EQ(Net_ST::I().INVEN_GEM, 0);
  EXPECT_EQ(Saved("gem"), "") << "a worse replay saves nothing but the trace";
  EXPECT_EQ(Saved("cs_msg"), "Etd");

  // With two stars on record, a three-star replay improves by one, so the gauge goes from 29 to 30
  // and the gems and gold from 0 to 1.
  PlayerInfo::SetRouletteValue(29);
  Clear(0, float(thresholds[1] + 1));  // three stars: one better
  EXPECT_EQ(StageInfo::GetStarCount(1, 1), 3);
  EXPECT_EQ(Net_ST::I().INVEN_GEM, 1);
  EXPECT_EQ(Net_ST::I().INVEN_GOLD, 1);
  EXPECT_EQ(PlayerInfo::RouletteValue(), 30);
  EXPECT_EQ(PlayerInfo::GetClearCount(1), 1) << "no first-clear bookkeeping on a replay";
  // SetClearCount above left this total at 0, so a replay wrongly treated as a first clear would
  // show up here as 1.
  EXPECT_EQ(PlayerInfo::AllClearCount(), 0);
}

TEST_F(GameClearPopupTest, TheLastStageAddsTheChapterReward) {
  const int32_t last = chapter->AllStageCount() - 1;
  // Every stage but the last counts as cleared, which makes the next result a first clear that
  // completes the chapter.
  PlayerInfo::SetClearCount(1, last);
  Clear(last, float(thresholds[1] + 1));
  EXPECT_TRUE(popup->m_AllClearObj->activeSelf());
  EXPECT_FALSE(popup->m_NormalClearObj->activeSelf());
  EXPECT_EQ(Net_ST::I().INVEN_GEM, chapter->m_ChapterClearReward + 3);
  EXPECT_EQ(popup->m_RewardValueText->text(), "+" + std::to_string(chapter->m_ChapterClearReward + 3));
  EXPECT_EQ(PlayerInfo::GetClearCount(1), last + 1);
  EXPECT_FALSE(popup->m_NextButton->activeSelf()) << "there is no next stage after the last";
  // Hiding the button does not stop a direct call, so the handler itself has to refuse when no
  // stage follows.
  popup->OnNextButton();
  Frames(2);
  EXPECT_TRUE(answers.empty());
  const float apart = popup->m_buttonsRow->localPosition().x;
  // The same popup is reused for an ordinary stage, so whatever the chapter's end hid must come
  // back. With Next shown again the row holds more controls and starts further left.
  Clear(0, 0);
  EXPECT_TRUE(popup->m_NextButton->activeSelf());
  EXPECT_LT(popup->m_buttonsRow->localPosition().x, apart) << "the row is centred on the controls it shows";
}

TEST_F(GameClearPopupTest, ADailyQuestHasNoNextStageAndCountsTowardsItsGoal) {
  ScriptPopupAchievement::LoadJson();
  const auto* goal =
      ScriptPopupAchievement::Find(int32_t(ScriptPopupAchievement::AchievementType::DailyQuestClear));
  ASSERT_TRUE(goal);
  // A marker text: if ShowResult left the praise label untouched for a daily quest, this would
  // still be there at the end.
  popup->m_clearcelebrationimg->SetText("left from an earlier result");
  // Two rounds show that the goal adds up, 1 and then 2, and that the quest can be chosen again
  // after a clear.
  for (int clear = 1; clear <= 2; ++clear) {
    ASSERT_TRUE(GameInfo::ChooseDailyQuest(2, "Class_Difficult"));
    popup->ShowResult(0);
    Frames(100);
    EXPECT_TRUE(popup->m_DailyQuestClearObj->activeSelf());
    EXPECT_FALSE(popup->m_NextButton->activeSelf());
    EXPECT_EQ(goal->NowValue(), clear);
    EXPECT_EQ(Saved("achiev_info"), ScriptPopupAchievement::ToJsonString()) << "the goal's progress is saved";
  }
  EXPECT_NE(popup->m_clearcelebrationimg->text(), "left from an earlier result");
}

TEST_F(GameClearPopupTest, TheResultsPraiseWithTheBoardsWordForEveryGrade) {
  auto* board = uiRoot->AdoptChild(std::make_unique<GameObject>("Board"))->AddComponent<GameManager>();
  // The popup is never handed the board, so the instance found through GameManager has to be this
  // one.
  ASSERT_EQ(GameManager::GetInstance(), board);
  std::set<std::string> words;
  for (int grade = 1; grade <= 5; ++grade) {
    board->m_Feedbackindex = grade;
    Clear(0, 0);
    const std::string word = STM::I().Trans(GameManager::PraiseWord(grade));
    EXPECT_EQ(popup->m_clearcelebrationimg->text(), word) << "grade " << grade;
    words.insert(word);
  }
  EXPECT_EQ(words.size(), 5u) << "each grade has its own word";
  // A daily quest is not graded on the board: it keeps no grade of a stage before.
  board->m_Feedbackindex = 0;
  // With the board's grade at 0 the quest still gets a word, the one for grade 5.
  ASSERT_TRUE(GameInfo::ChooseDailyQuest(1, "Class_Basic"));
  popup->ShowResult(0);
  Frames(100);
  EXPECT_EQ(popup->m_clearcelebrationimg->text(), STM::I().Trans(GameManager::PraiseWord(5)));
}

TEST_F(GameClearPopupTest, NextAndRetryWaitForTheResultAndActOnce) {
  PlayerInfo::SetClearCount(1, 4);
  GameInfo::ChooseNormalStage(*chapter, 4);
  popup->ShowResult(0);
  // No frame has run since ShowResult, so these presses must be dropped. They are not queued
  // either: the list checked further down holds only the later Next.
  popup->OnNextButton();
  popup->OnRetryButton();
  popup->OnGoToListButton();
  Frames(2);
  EXPECT_TRUE(answers.empty()) << "nothing before the result has settled";
  Frames(100);
  ASSERT_TRUE(popup->m_status_ok);
  EXPECT_EQ(PlayerInfo::GetClearCount(1), 5) << "the stars and the clear were saved first";
  // The first press takes the result's single exit, and the second Next and the Retry find it
  // used. A second Next that acted would move on to stage 7.
  popup->OnNextButton();
  popup->OnNextButton();
  popup->OnRetryButton();
  Frames(2);
  EXPECT_EQ(answers, std::vector<int>{0});
  EXPECT_EQ(GameInfo::CurrentStageNum, 6) << "one stage on, not two";
  // Map data is indexed from 0, so stage 6 is entry 5.
  EXPECT_EQ(GameInfo::CurrentBaseData, chapter->GetMapData(5));

  Clear(5, 0);
  popup->OnRetryButton();
  popup->OnGoToListButton();
  Frames(2);
  // The 0 comes from the earlier result. Retry adds the 1, and the list button after it adds
  // nothing.
  EXPECT_EQ(answers, (std::vector<int>{0, 1})) << "a new result may be left again, once";
}

TEST_F(GameClearPopupTest, OfflineLeavingsNeverTryAnAdNorCountTowardsOne) {
  ASSERT_FALSE(Net_ST::I().IsConnect());
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(GameClearPopup::CheckAdShow());
  EXPECT_EQ(GameClearPopup::blockAdCount, -1);
}

TEST_F(GameClearPopupTest, TheShareButtonSharesTheGamesNameAndItsPage) {
  std::vector<std::string> shared;
  // Stands in for the device's share service and records the text instead of opening anything.
  Device::services().share = [&](const std::string& text) { shared.push_back(text); };
  Clear(0, float(thresholds[0] + 1));
  GameObject* share = nullptr;
  std::vector<Button*> buttons;
  popup->gameObject()->GetComponentsInChildren<Button>(buttons);
  // The button is found by the name of its click delegate, so the tap runs the template's own
  // wiring and not a handler called directly.
  for (Button* b : buttons)
    for (const Delegate& d : b->onClick)
      if (d.name == "Show_Message") share = b->gameObject();
  ASSERT_TRUE(share);
  Tap(share);
  // The recorder refers to a local vector, so it must be gone before the test returns.
  Device::services().share = nullptr;
  ASSERT_EQ(shared.size(), 1u);
  const BuildSettings* build = G::BuildSettings();
  // rfind with position 0 matches only at the start, so the text has to begin with the product's
  // name and a line break.
  EXPECT_EQ(shared[0].rfind(build->ProductName + "\r\n", 0), 0u) << shared[0];
  EXPECT_NE(shared[0].find("\r\n" + build->ShareLink), std::string::npos) << shared[0];
}

TEST_F(GameClearPopupTest, KoreanLooksRight) {
  // The language is set before a second popup is built, because the one from SetUp was made under
  // the earlier language.
  STM::I().SetLang_X(int32_t(TABLE_LANG_X::KO));
  Label::language = "ko";
  GameObject* o = uiRoot->AdoptChild(Engine::Get().Instantiate(kGameClearPopupTemplate));
  o->SetActive(true);
  popup->gameObject()->SetActive(false);
  // Clear and LitStars work through this pointer, so it has to name the Korean popup before they
  // are used.
  popup = o->GetComponent<GameClearPopup>();
  Clear(2, float(thresholds[0] + 1));
  EXPECT_EQ(popup->m_titleimg_normal->text(), "클리어!");
  EXPECT_EQ(LitStars(), 2);
  Shot("game_clear_popup_ko.png");
}

TEST(StageBonusPopupTest, JapaneseNamesAreNeverDoubledAndTheCountReads) {
  // The returned object owns the popup and has to outlive the raw pointer taken from it.
  auto made = BuildStageBonusPopup();
  auto* popup = made->GetComponent<StageBonusPopup>();
  Net_ST::I().m_LANG = "en";
  popup->SetBonusCountText(1);
  EXPECT_EQ(popup->m_RewardItemText->text(), "Bonus 1 Hint!");
  Net_ST::I().m_LANG = "ja";
  popup->SetBonusCountText(1);
  EXPECT_EQ(popup->m_RewardItemText->text(), "賞与金 1ヒント");
  const std::string title = "Gift Stage Bonus!";
  // Initialised three times on purpose: a suffix added to the name already showing, instead of to
  // m_bonusBase, would pile up into "_jp_jp".
  for (int i = 0; i < 3; ++i) popup->PopupInitialize(&title);
  EXPECT_EQ(popup->m_bonusimg->spriteName().rfind(popup->m_bonusBase, 0), 0u);
  EXPECT_EQ(popup->m_bonusimg->spriteName().find("_jp_jp"), std::string::npos);
  // The art has no Japanese bonus pictures: the plain ones show, never an empty square.
  EXPECT_TRUE(popup->m_bonusimg->Exists()) << popup->m_bonusimg->spriteName();
  EXPECT_TRUE(popup->m_title->GetComponent<Sprite>()->Exists());
  EXPECT_EQ(popup->m_BonusText->text(), title);
  int closed = 0;
  popup->Callback_OnClose = [&closed] { ++closed; };
  popup->OnClose();
  popup->OnClose();
  EXPECT_EQ(closed, 1) << "a hidden popup does not close again";
  Net_ST::I().m_LANG = "en";
}

}  // namespace
}  // namespace sixfold

namespace sixfold {
namespace {

TEST_F(ScreenFixture, TheBonusPopupLooksRight) {
  GameObject* o = uiRoot->AdoptChild(Engine::Get().Instantiate(kStageBonusPopupTemplate));
  o->SetActive(true);
  auto* popup = o->GetComponent<StageBonusPopup>();
  const std::string title = "Gift Stage Bonus!";
  popup->PopupInitialize(&title);
  popup->IsFreeAdBonus(true);
  popup->SetBonusCountText(1);
  Frames(2);
  Shot("stage_bonus_popup.png");
  // Checked after the count has been filled in, so a label too narrow for the finished sentence
  // fails here.
  EXPECT_FALSE(popup->m_RewardItemText->overflows());
}

}  // namespace
}  // namespace sixfold
