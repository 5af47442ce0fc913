// The daily quest panel, the ranking page's ladder and reward mail, and the ranking result's points.
#include "base/files.h"
#include "community/ranking/popup_ranking.h"
#include "core/model/daily_quest.h"
#include "core/model/game_info.h"
#include "core/model/stage_timer.h"
#include "platform/files/path_helper.h"
#include "screens/results/game_clear_popup.h"
#include "screens/screen_fixture.h"
#include "screens/selection/daily_quest_manager.h"
#include "screens/selection/main_scene_manager.h"
#include "screens/selection/ranking_manager.h"
#include "screens/selection/select_scene_info.h"
#include "screens/selection/selection_templates.h"
#include "widgets/button.h"
#include "widgets/label.h"

#include <unistd.h>

namespace sixfold {
namespace {

// LadderRow is checked at the edges of the running sums 100, 250, 450, 700, 1000, 1350, 1750 and
// 2200. A row counts as passed once the score reaches its sum, so 250 = 100 + 150 already stands
// on row 2.
TEST(RankingLadder, EachRowPassedTakesItsPointsAndTheLadderStartsAgain) {
  // The shipped ladder: 100, 150, 200, 250, 300, 350, 400, 450 (2200 in all).
  ASSERT_EQ(RankGameStageSelectInfoList::InfoList().size(), 8u);
  // 2199 is one point short of the full ladder and stays on row 7. 2200 wraps to row 0, and 2300
  // leaves 100 after the wrap, which passes row 0 again. A negative score is held at row 0.
  const std::vector<std::pair<int64_t, int32_t>> cases = {{0, 0},    {99, 0},   {100, 1},  {249, 1}, {250, 2},
                                                          {2199, 7}, {2200, 0}, {2300, 1}, {-5, 0}};
  for (const auto& [score, row] : cases) EXPECT_EQ(RankingManager::LadderRow(score), row) << score;
}

// RewardOfAttachment gives an optional number, and BandText is asked with the reward's amount, not
// with the rank. The trailing comma in the first text must not count as an empty last entry, and
// the blanks around "gem:60" must not spoil the number.
TEST(RankingRewardMail, TheLastEntryIsTheRewardAndNamesItsBand) {
  EXPECT_EQ(RankingManager::RewardOfAttachment(",rank:3,week_gem:300,"), 300);
  EXPECT_EQ(RankingManager::BandText(300), "No.3");
  EXPECT_EQ(RankingManager::RewardOfAttachment(" gem:60 "), 60);
  // An amount that belongs to no band gives an empty text, not an error.
  EXPECT_EQ(RankingManager::BandText(60), "");
  EXPECT_EQ(RankingManager::BandText(25), "In 11nd~10%");
  // A last entry without a number gives no reward at all; it must not fall back to the 3 of the
  // entry before it.
  EXPECT_FALSE(RankingManager::RewardOfAttachment("rank:3,week_gem:lots"));
  EXPECT_FALSE(RankingManager::RewardOfAttachment("nothing"));
}

TEST(RankingResult, TheRemainingTimeChoosesTheStepOfTheRowsLadder) {
  // Row 0: thresholds 20, 45, 70 seconds for 5, 10, 15 points.
  EXPECT_EQ(GameClearPopup::RankPoints(0, 20), 5);  // a threshold reached exactly
  // Just over the first threshold, 20.5 falls to the second step, which runs up to 45.
  EXPECT_EQ(GameClearPopup::RankPoints(0, 20.5f), 10);
  EXPECT_EQ(GameClearPopup::RankPoints(0, 80), 15);  // past every threshold: the last step
  // A negative remaining time still earns the first step's 5 points; 0 points is the answer for a
  // row that does not exist.
  EXPECT_EQ(GameClearPopup::RankPoints(0, -1), 5);
  EXPECT_EQ(GameClearPopup::RankPoints(99, 10), 0);  // no such row
}

// Hours are not folded into days: 30 * 3600 seconds show as 30 hours, not as 6.
TEST(DailyQuestCountdown, ShowsHoursMinutesAndSecondsAsTwoDigits) {
  EXPECT_EQ(CountdownText(std::chrono::seconds(30)), "00 : 00 : 30");
  EXPECT_EQ(CountdownText(std::chrono::seconds(3 * 3600 + 4 * 60 + 5)), "03 : 04 : 05");
  EXPECT_EQ(CountdownText(std::chrono::seconds(30 * 3600)), "30 : 00 : 00");
}

// Opening the panel is left to the tests, because the cards take their look from the clears, play
// times and quest table found when it is built. A test prepares those first and then calls Open.
struct DailyQuestTest : ScreenFixture {
  DailyQuestManager* panel = nullptr;
  std::vector<SceneRoot> switches;

  // Returns void because gtest's ASSERT macros need it. The select type is set after Reset and
  // before SceneInit, which picks the panel to show by it.
  void Open() {
    SelectSceneInfo::Reset();
    SelectSceneInfo::CurrentSelectType = SelectSceneInfo::DailyQuest;
    // Stands in for the scene change: it notes the target, answers that the switch was taken and
    // loads nothing, so the test can go on looking at the panel.
    SelectionHooks::switchScene = [this](GameObject*, SceneRoot target, std::function<void()>) {
      switches.push_back(target);
      return true;
    };
    GameObject* o = uiRoot->AdoptChild(Engine::Get().Instantiate(kSelectionRootTemplate));
    o->SetActive(true);
    auto* root = o->GetComponent<MainSceneManager>();
    panel = dynamic_cast<DailyQuestManager*>(root->m_DailyQuestManager);
    ASSERT_TRUE(panel);
    root->SceneInit();
    Frames(5);
  }
  // Cards count from 0 and quests from 1: Card(0) shows quest 1.
  DailyQuestItem* Card(int i) { return panel->m_DailyQuestObjList[size_t(i)]; }
  // The first active object names the look, asked in the order normal, wait, lock; "none" means
  // that the three are hidden.
  std::string Look(int i) {
    DailyQuestItem* c = Card(i);
    if (c->m_NormalObj->activeSelf()) return "normal";
    if (c->m_WaitObj->activeSelf()) return "wait";
    return c->m_LockObj->activeSelf() ? "locked" : "none";
  }
};

TEST_F(DailyQuestTest, CardsOpenByClearsAndWaitForMidnightAfterAPlay) {
  // Quest 2 costs 100 clears: a price equal to the clears is open. Quest 1 was played a moment ago; a quest
  // played yesterday at any hour is open today.
  PlayerInfo::SetAllClearCount(100);
  DailyQuestInfoList::GetInfo(1)->SetLastPlayTime(LocalNow());
  // The last second of yesterday: at 15:00 on the 10th the next midnight is the 11th at 00:00, a
  // day less is the 10th at 00:00, and one second less is the 9th at 23:59:59.
  DailyQuestInfoList::GetInfo(2)->SetLastPlayTime(NextMidnight(LocalNow()) - std::chrono::hours(24) -
                                                  std::chrono::seconds(1));
  Open();
  EXPECT_EQ(Look(0), "wait");
  EXPECT_EQ(Look(1), "normal");
  EXPECT_EQ(Look(2), "locked");
  EXPECT_EQ(Card(2)->m_UnlockText->text(), "100/300");
  EXPECT_FALSE(Card(0)->m_ButtonObj->isEnabled);
  // 70 frames of 1/60 second are about 1.17 seconds, enough for one tick.
  Frames(70);  // the countdown ticks once a second
  EXPECT_NE(Card(0)->m_Counter->text(), "00 : 00 : 00");

  Card(2)->OnPlayClicked();  // a locked card plays nothing
  Card(1)->OnPlayClicked();
  Frames(3);
  // One entry for two clicks: had the locked card started a game, there would be two.
  EXPECT_EQ(switches, std::vector<SceneRoot>{SceneRoot::InGame});
  EXPECT_EQ(GameInfo::CurrentPlayGameType, GameInfo::GamePlayType::DailyQuest);
  EXPECT_EQ(GameInfo::DailyRewardCount, 2);
  EXPECT_EQ(GameInfo::DailyQuestId, 2);
  ASSERT_TRUE(GameInfo::CurrentBaseData);
  EXPECT_EQ(GameInfo::CurrentBaseData->m_ParentChapter->m_ChapterClass, ChapterClassType::Difficult);
}

TEST_F(DailyQuestTest, AQuestTheTableDoesNotHoldHasNoCardAndTheTablesNamesShow) {
  // The process id keeps test programs running side by side out of each other's folder.
  const fs::path folder = fs::temp_directory_path() / ("sixfold-quests-" + std::to_string(::getpid()));
  fs::create_directories(folder / "GameData");
  ASSERT_TRUE(WriteFileAtomic(folder / "GameData/QuestGame.json",
                              R"([{"Id":1,"QuestName":"Night Quest","QuestClass":"Class_Basic"},)"
                              R"({"Id":3,"QuestName":"고급 퀘스트","QuestClass":"Class_Expert"}])"));
  PathHelper::SetDataFolder(folder);
  // Drops the table already in memory, so that Open reads the one in the new folder.
  DailyQuestInfoList::Unload();
  Open();
  // The cards are built by now, so the shipped table can come back before the checks. Without the
  // second Unload the two-row table would stay in memory for later tests.
  PathHelper::SetDataFolder({});
  DailyQuestInfoList::Unload();
  fs::remove_all(folder);
  EXPECT_TRUE(Card(0)->gameObject()->activeSelf());
  EXPECT_FALSE(Card(1)->gameObject()->activeSelf());
  EXPECT_TRUE(Card(2)->gameObject()->activeSelf());
  EXPECT_FALSE(Card(3)->gameObject()->activeSelf());
  // The row gives no price, so the quest is open with no clears.
  EXPECT_EQ(Look(0), "normal");
  // A name the text table lacks shows as written; one it holds, in the player's language.
  EXPECT_EQ(Card(0)->m_StageName->text(), "Night Quest");
  EXPECT_EQ(Card(2)->m_StageName->text(), "Expert Quest");
}

TEST_F(DailyQuestTest, TheRankingPageOfflineShowsTheOwnLineWithTheOfflinePoints) {
  PlayerInfo::SetOfflineRankScore(15);
  // Registered before the root is made and started. This test builds the root itself because Open
  // would choose the daily panel.
  RegisterRankingTemplates();
  SelectSceneInfo::Reset();
  SelectSceneInfo::CurrentSelectType = SelectSceneInfo::Ranking;
  GameObject* o = uiRoot->AdoptChild(Engine::Get().Instantiate(kSelectionRootTemplate));
  o->SetActive(true);
  auto* root = o->GetComponent<MainSceneManager>();
  root->SceneInit();
  Frames(5);
  auto* page = dynamic_cast<RankingManager*>(root->m_RankingManager);
  ASSERT_TRUE(page && page->m_board);
  std::vector<std::string> texts;
  std::vector<Label*> labels;
  page->m_RankingPanel->GetComponentsInChildren<Label>(labels, false);
  for (Label* l : labels) texts.push_back(l->text());
  // The sign is the full-width plus, not the ASCII one.
  EXPECT_NE(std::find(texts.begin(), texts.end(), "＋15"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "My"), texts.end());
  // Offline the ladder climbs with the offline points.
  ASSERT_TRUE(RankingManager::LoadStage());
  // 15 points are under the first row's 100, so the ladder still stands at its start.
  EXPECT_EQ(GameInfo::CurrentPlayGameType, GameInfo::GamePlayType::Ranking);
  EXPECT_EQ(GameInfo::RankMapIndex, 0);
  EXPECT_EQ(GameInfo::RankingStageClass, "Class_Basic");
}

}  // namespace
}  // namespace sixfold
