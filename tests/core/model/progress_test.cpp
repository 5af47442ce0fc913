// The player's progress kept in the guarded store: daily quests and the star record.
#include <gtest/gtest.h>

#include "core/model/chapter_list.h"
#include "core/model/daily_quest.h"
#include "core/model/stage_info.h"
#include "net/store/test_support.h"
#include "platform/files/path_helper.h"

namespace sixfold {
namespace {
using testing::LogCapture;
using testing::StoreScope;

// Star texts and the quest table are held statically and would outlast a test, so the fixture
// drops them. The store scope is a member: it exists before SetUp and is destroyed after TearDown,
// so it is still there while the caches are cleared.
class ProgressTest : public ::testing::Test {
 protected:
  void SetUp() override { StageInfo::ClearCache(); }
  void TearDown() override {
    StageInfo::ClearCache();
    DailyQuestInfoList::Unload();
    PathHelper::SetDataFolder({});
  }
  StoreScope m_store;
};

TEST_F(ProgressTest, LocalTimes) {
  EXPECT_EQ(FormatLocalTime(EarliestLocalTime()), "0001-01-01 00:00:00");
  // The next midnight is later than the given time even when that time is a midnight itself. The
  // 28 February case relies on 2024 being a leap year.
  EXPECT_EQ(FormatLocalTime(NextMidnight(EarliestLocalTime())), "0001-01-02 00:00:00");
  EXPECT_EQ(FormatLocalTime(NextMidnight(*ParseLocalTime("2024-03-05 23:59:10"))), "2024-03-06 00:00:00");
  EXPECT_EQ(FormatLocalTime(NextMidnight(*ParseLocalTime("2024-02-28 08:00:00"))), "2024-02-29 00:00:00");
  // Fields need their full width, the date must exist in the calendar and the hour must stay below
  // 24. Anything else yields an empty result instead of a corrected time.
  for (const char* bad :
       {"2024-3-05 23:59:10", "2024-02-30 10:00:00", "2024-03-05 24:00:00", "", "yesterday"})
    EXPECT_FALSE(ParseLocalTime(bad)) << bad;
}

TEST_F(ProgressTest, QuestsOfOneClassShareTheirClearCount) {
  testing::TempFolder folder;
  folder.Write("GameData/QuestGame.json", R"([{"Id":1,"QuestName":"A","QuestClass":"Class_Basic"},
      {"Id":2,"QuestName":"B","QuestClass":"Class_Basic"},{"Id":3,"QuestName":"C","QuestClass":"Class_Expert"}])");
  PathHelper::SetDataFolder(folder.Path());
  const auto& one = *DailyQuestInfoList::GetInfo(1);
  EXPECT_EQ(FormatLocalTime(one.LastPlayTime()), "0001-01-01 00:00:00");
  EXPECT_EQ(FormatLocalTime(one.CanPlayTime()), "0001-01-02 00:00:00");
  // The count belongs to the class, so raising it through quest 1 also shows in quest 2, while
  // quest 3 of another class stays at 0. The last play time belongs to the single quest, as the
  // JSON below shows.
  one.SetClearCount(one.ClearCount() + 1);
  EXPECT_EQ(DailyQuestInfoList::GetInfo(2)->ClearCount(), 1);
  EXPECT_EQ(DailyQuestInfoList::GetInfo(3)->ClearCount(), 0);
  one.SetLastPlayTime(*ParseLocalTime("2024-03-05 23:59:10"));
  EXPECT_EQ(DailyQuestInfoList::ToJsonString(),
            R"({"QuestInfos":[{"Key":"1","ClearCount":"1","LastTime":"2024-03-05 23:59:10"},)"
            R"({"Key":"2","ClearCount":"1","LastTime":"0001-01-01 00:00:00"},)"
            R"({"Key":"3","ClearCount":"0","LastTime":"0001-01-01 00:00:00"}]})");
}

TEST_F(ProgressTest, RestoringQuestsSkipsWhatCannotBeRead) {
  const auto& quest = *DailyQuestInfoList::GetInfo(1);
  quest.SetClearCount(4);
  quest.SetLastPlayTime(*ParseLocalTime("2024-01-01 10:00:00"));
  struct Case {
    const char* text;
    int32_t count;
    const char* time;
    const char* logged;
  };
  // The cases build on each other, as the same quest is restored three times. An unknown key
  // changes nothing. An unreadable count leaves 4 but the time beside it is still taken, and an
  // unreadable time leaves that time while the count moves on to 7.
  const Case cases[] = {
      {R"({"QuestInfos":[{"Key":9,"ClearCount":1,"LastTime":"2024-05-05 10:00:00"}]})", 4,
       "2024-01-01 10:00:00", "Has No Key!! Ingored."},
      {R"({"QuestInfos":[{"Key":"1","ClearCount":"x","LastTime":"2024-05-05 10:00:00"}]})", 4,
       "2024-05-05 10:00:00", "clear count of quest 1"},
      {R"({"QuestInfos":[{"Key":"1","ClearCount":7,"LastTime":"05/05/2024"}]})", 7, "2024-05-05 10:00:00",
       "last play time of quest 1"},
  };
  for (const Case& c : cases) {
    LogCapture log;
    DailyQuestInfoList::Parse(c.text);
    EXPECT_EQ(quest.ClearCount(), c.count) << c.text;
    EXPECT_EQ(FormatLocalTime(quest.LastPlayTime()), c.time) << c.text;
    EXPECT_TRUE(log.Contains(c.logged)) << c.text;
  }
  // A stored text that is no number reads as the default, with a log line.
  m_store.Guarded().SaveText("DailyQuest_Class_Basic_ClearCount", "many");
  LogCapture log;
  EXPECT_EQ(quest.ClearCount(), 0);
  EXPECT_TRUE(log.Contains("not a number"));
}

TEST_F(ProgressTest, StarTexts) {
  struct Case {
    const char* before;
    int32_t stage, stars;
    const char* after;
  };
  // One digit per stage, with stage 1 first. Setting stage 5 in an empty text pads stages 1 to 4
  // with zeros, and a lower value replaces a higher one, so "333" becomes "233".
  for (const Case& c : {Case{"", 5, 3, "00003"}, Case{"3", 2, 1, "31"}, Case{"333", 1, 2, "233"}}) {
    StageInfo::SetStarCountFullData(1, c.before);
    StageInfo::SetStarCount(1, c.stage, c.stars);
    EXPECT_EQ(StageInfo::GetStarCountFullData(1), c.after);
  }
  // Stage 4 holds a character that is no digit, and stages 0 and 5 lie outside the text; they read
  // as 0 stars.
  StageInfo::SetStarCountFullData(2, "303x");
  for (const auto& [stage, stars] : {std::pair{0, 0}, {1, 3}, {2, 0}, {3, 3}, {4, 0}, {5, 0}})
    EXPECT_EQ(StageInfo::GetStarCount(2, stage), stars) << stage;
  // Emptying the cache forces the next read to come from the store, which keeps the text
  // unchanged, odd character included.
  StageInfo::ClearCache();
  EXPECT_EQ(StageInfo::GetStarCountFullData(2), "303x") << "kept in the store";
}

TEST_F(ProgressTest, StageInfoTextInCatalogueOrder) {
  EXPECT_EQ(StageInfo::ToJsonString(), R"({"version":"1"})");
  // Chapter 5 is written before chapter 2 but listed after it. Chapters without stars do not
  // appear, and with no stars at all the StarCount member is absent.
  StageInfo::SetStarCount(5, 1, 2);
  StageInfo::SetStarCount(2, 2, 3);
  EXPECT_EQ(StageInfo::ToJsonString(),
            R"({"version":"1","StarCount":[{"ChapterId":"2","Data":"03"},{"ChapterId":"5","Data":"2"}]})");
}

TEST_F(ProgressTest, RestoringStarsInBothForms) {
  // Reading a star loads chapter 3 into the cache, so the restore must replace a cached text as
  // well as one not yet loaded.
  StageInfo::GetStarCount(3, 1);  // chapter 3 is cached, chapter 4 is not
  StageInfo::Parse(
      R"({"version":"1","StarCount":[{"ChapterId":"3","Data":"123"},{"ChapterId":"4","Data":"3"}]})");
  EXPECT_EQ(StageInfo::GetStarCount(3, 3), 3);
  EXPECT_EQ(StageInfo::GetStarCount(4, 1), 3);
  LogCapture log;
  // The list form names stage and stars. Stage 3 gets 2 and stage 1 gets 3; stages 81 and 0 and
  // the values 4 and -1 are refused, which leaves stage 2 at 0 and gives "302". Chapter 999 is not
  // in the catalogue and stores nothing.
  StageInfo::Parse(R"({"StarCount":[{"ChapterId":6,"CountList":[{"Num":3,"Val":2},{"Num":1,"Val":3},
      {"Num":81,"Val":1},{"Num":0,"Val":1},{"Num":2,"Val":4},{"Num":2,"Val":-1}]},
      {"ChapterId":999,"CountList":[{"Num":1,"Val":1}]}]})");
  EXPECT_EQ(StageInfo::GetStarCountFullData(6), "302") << "entries outside the chapter or 0..3 are skipped";
  EXPECT_EQ(StageInfo::GetStarCountFullData(999), "");
  EXPECT_TRUE(log.Contains("out of range"));
}

}  // namespace
}  // namespace sixfold
