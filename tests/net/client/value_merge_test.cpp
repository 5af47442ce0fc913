// Progress records meeting the server's on upload: nothing that either side reached is lost.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "net/client/value_merge.h"

namespace sixfold {
namespace {

nlohmann::json J(const std::string& text) { return nlohmann::json::parse(text); }

TEST(ValueMerge, RecordsKeepTheBestOfBothAndCountersAddThisDevicesProgress) {
  struct Case {
    const char* name;
    std::string base, server, local, merged;
  };
  const std::vector<Case> cases = {
      // Stars per stage, one digit each: the higher, and the longer row.
      {"stage_info", "", R"({"version":"2","StarCount":[{"ChapterId":"1","Data":"0332"}]})",
       R"({"version":"2","StarCount":[{"ChapterId":"1","Data":"3"}]})",
       R"({"version":"2","StarCount":[{"ChapterId":"1","Data":"3332"}]})"},
      // A chapter only the server knows (bought on the other phone) stays; counts take the higher.
      {"chapter_info", "",
       R"({"version":"1","ChapterInfo":[{"Id":"1","Count":"3"},{"Id":"10","Count":"0"}]})",
       R"({"version":"1","ChapterInfo":[{"Id":"1","Count":"1"},{"Id":"2","Count":"4"}]})",
       R"({"version":"1","ChapterInfo":[{"Id":"1","Count":"3"},{"Id":"2","Count":"4"},{"Id":"10","Count":"0"}]})"},
      // A quest of a later day wins whole; on one day the more clears.
      {"dailyQuest_info", "",
       R"({"QuestInfos":[{"Key":"1","ClearCount":"2","LastTime":"2026-12-30 10:00:00"},{"Key":"2","ClearCount":"5","LastTime":"2026-12-29 09:00:00"}]})",
       R"({"QuestInfos":[{"Key":"1","ClearCount":"1","LastTime":"2026-12-30 11:00:00"},{"Key":"2","ClearCount":"1","LastTime":"2026-12-30 08:00:00"}]})",
       R"({"QuestInfos":[{"Key":"1","ClearCount":"2","LastTime":"2026-12-30 11:00:00"},{"Key":"2","ClearCount":"1","LastTime":"2026-12-30 08:00:00"}]})"},
      // The level is the higher; the value adds what this device did since the base to the server's.
      {"achiev_info", R"({"version":"1","AchiInfo":[{"Data":"7#0#4"}]})",
       R"({"version":"1","AchiInfo":[{"Data":"7#1#6"}]})", R"({"version":"1","AchiInfo":[{"Data":"7#0#5"}]})",
       R"({"version":"1","AchiInfo":[{"Data":"7#1#7"}]})"},
      // Without a base, the higher value.
      {"achiev_info", "", R"({"version":"1","AchiInfo":[{"Data":"7#1#6"}]})",
       R"({"version":"1","AchiInfo":[{"Data":"7#0#5"}]})",
       R"({"version":"1","AchiInfo":[{"Data":"7#1#6"}]})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(J(MergeRecord(c.name, c.base, c.server, c.local)), J(c.merged));
  }
}

TEST(ValueMerge, AnUnreadableSideGivesWayAndOtherValuesStandAsSaved) {
  const std::string record = R"({"version":"1","ChapterInfo":[{"Id":"1","Count":"3"}]})";
  EXPECT_EQ(MergeRecord("chapter_info", "", "", record), record) << "nothing on the server yet";
  EXPECT_EQ(MergeRecord("chapter_info", "", record, ""), record) << "nothing on this device";
  EXPECT_EQ(MergeRecord("chapter_info", "", record, "not json"), record);
  EXPECT_EQ(MergeRecord("chapter_info", "", "not json", record), record);
  EXPECT_EQ(MergeRecord("chapter_info", "", record, record), record)
      << "equal records are sent as they stand";
  EXPECT_EQ(MergeRecord("nick", "", "other", "mine"), "mine");
  EXPECT_FALSE(IsMergedRecord("nick"));
  EXPECT_TRUE(IsCountedValue("gold"));
  EXPECT_FALSE(IsCountedValue("stage_info"));
}

}  // namespace
}  // namespace sixfold
