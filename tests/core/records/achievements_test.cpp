/*
 * Checks the static achievement records against a catalogue of two entries: writing progress to
 * text and reading it back, coping with malformed text, and counting what can be claimed. The
 * fixture lays a GuardedStore over in-memory settings, makes it current and then loads the
 * catalogue, so progress starts empty for its tests. The last test does without the fixture and
 * reads the catalogue through LoadJson. The current store is a shared pointer to an object the
 * test owns, so it is reset at the end.
 */
#include "core/records/achievements.h"

#include <gtest/gtest.h>

#include "net/store/guarded_store.h"

namespace sixfold {
namespace {

using Achievements = ScriptPopupAchievement;
using Type = ScriptPopupAchievement::AchievementType;

// AchCount holds one threshold per level, so its length matches MaxLevel. StageClear feeds Id 1
// and UseHintItem feeds Id 7.
constexpr const char* kCatalogue = R"([
  {"Id": 1, "MaxLevel": 2, "AchEx_kr": "a", "AchCount": [100, 200], "AchReward": [5, 10]},
  {"Id": 7, "MaxLevel": 1, "AchEx_kr": "b", "AchCount": [3], "AchReward": [20]}
])";

struct AchievementsTest : testing::Test {
  // Declared before the store because members are destroyed in reverse order: the store goes
  // before the settings it was built on.
  std::unique_ptr<SettingsStore> settings = SettingsStore::InMemory();
  std::unique_ptr<GuardedStore> store;
  void SetUp() override {
    store = std::make_unique<GuardedStore>(*settings, "device");
    GuardedStore::SetCurrent(store.get());
    Achievements::LoadFromText(kCatalogue);
  }
  void TearDown() override { GuardedStore::SetCurrent(nullptr); }
};

TEST_F(AchievementsTest, TheTextRoundTripsInTheWritersShape) {
  Achievements::SetValue_NoSendServer(Type::StageClear, 120);
  Achievements::AddValue_NoSendServer(Type::UseHintItem, 2);
  const std::string text = Achievements::ToJsonString();
  // Each Data entry reads id#level#value, so 120 on achievement 1 at level 0 becomes 1#0#120. The
  // comparison is exact, spaces included.
  EXPECT_EQ(text, R"({"version":"1", "AchiInfo":[ {"Data":"1#0#120"}, {"Data":"7#0#2"} ]})");
  // Wipes the value first; otherwise the round trip would pass even if Parse changed nothing.
  Achievements::SetValue_NoSendServer(Type::StageClear, 0);
  Achievements::Parse(text);
  EXPECT_EQ(Achievements::ToJsonString(), text);
}

TEST_F(AchievementsTest, ParseSkipsBadElementsAndClampsLevels) {
  Achievements::SetValue_NoSendServer(Type::UseHintItem, 9);
  // Four cases in one text: an id that is no number, a level of 99 where the last is 2, an entry
  // without its value, and id 42, which the catalogue lacks.
  Achievements::Parse(
      R"({"AchiInfo":[{"Data":"x#1#1"}, {"Data":"1#99#5"}, {"Data":"7#1"}, {"Data":"42#1#1"}]})");
  EXPECT_EQ(Achievements::Find(1)->NowLevel(), 2) << "a level past the last is clamped";
  EXPECT_EQ(Achievements::Find(1)->NowValue(), 5);
  EXPECT_EQ(Achievements::Find(7)->NowLevel(), 1);
  EXPECT_EQ(Achievements::Find(7)->NowValue(), 9) << "a missing value keeps the stored one";
  Achievements::Parse("not json");
  EXPECT_EQ(Achievements::Find(1)->NowValue(), 5);
}

TEST_F(AchievementsTest, ClaimableLevelsAreCounted) {
  EXPECT_EQ(Achievements::GetClearCount(), 0);
  Achievements::SetValue_NoSendServer(Type::StageClear, 250);
  Achievements::SetValue_NoSendServer(Type::UseHintItem, 3);
  // Counts achievements, not levels: 250 covers both thresholds of achievement 1 (100 and 200) yet
  // adds one, and 3 just meets the threshold of achievement 7.
  EXPECT_EQ(Achievements::GetClearCount(), 2);
  Achievements::Find(1)->SetNowLevel(1);
  EXPECT_TRUE(Achievements::Find(1)->Claimable()) << "the value still covers the next level";
  // Level 1 is the last for achievement 7, which leaves achievement 1, whose 250 still covers 200.
  Achievements::Find(7)->SetNowLevel(1);
  EXPECT_EQ(Achievements::GetClearCount(), 1) << "a finished achievement never counts";
  Achievements::AddValue_NoSendServer(Type::SeeAds, 1);  // not in this catalogue: logged, nothing happens
  EXPECT_EQ(Achievements::Find(8), nullptr);
}

TEST(AchievementCatalogue, ShipsTenAchievementsOfFiveLevels) {
  auto settings = SettingsStore::InMemory();
  GuardedStore store(*settings, "device");
  GuardedStore::SetCurrent(&store);
  Achievements::LoadJson();
  ASSERT_EQ(Achievements::Items().size(), 10u);
  for (int32_t id = 1; id <= 10; ++id) {
    ASSERT_NE(Achievements::Find(id), nullptr) << id;
    EXPECT_EQ(Achievements::Find(id)->MaxLevel, 5) << id;
  }
  GuardedStore::SetCurrent(nullptr);
}

}  // namespace
}  // namespace sixfold
