/*
 * Checks how a chapter's clear count is derived, cached, stored and exchanged as text, and how the
 * roulette value is held in range. A count of -1 means the chapter is closed; 0 or more means it
 * is open with that many clears. PlayerInfo's cache outlives a single test's store, so SetUp
 * clears it once the new store is current.
 */
#include "core/records/player_info.h"

#include <gtest/gtest.h>

#include "core/model/chapter_list.h"
#include "net/store/guarded_store.h"

namespace sixfold {
namespace {

struct PlayerInfoTest : testing::Test {
  std::unique_ptr<SettingsStore> settings = SettingsStore::InMemory();
  std::unique_ptr<GuardedStore> store;
  void SetUp() override {
    store = std::make_unique<GuardedStore>(*settings, "device");
    GuardedStore::SetCurrent(store.get());
    PlayerInfo::ClearCache();
  }
  void TearDown() override { GuardedStore::SetCurrent(nullptr); }
  // The first chapters of the catalogue with each open type.
  static int32_t FirstWithOpenType(int32_t type) {
    for (int32_t id : ChapterList::GetChapterIdList())
      if (ChapterList::GetChapter(id)->m_OpenType == type) return id;
    return -1;
  }
};

TEST_F(PlayerInfoTest, TheOpenRuleDecidesAFreshChapterAndIsStored) {
  const int32_t free = FirstWithOpenType(0), byClears = FirstWithOpenType(1), bought = FirstWithOpenType(2);
  // An id of -1 would mean no chapter has this open type, and the chapter is dereferenced below.
  ASSERT_GT(byClears, 0);
  EXPECT_EQ(PlayerInfo::GetClearCount(free), 0);
  EXPECT_EQ(PlayerInfo::GetClearCount(bought), -1);
  const int32_t price = ChapterList::GetChapter(byClears)->m_OpenPrice;
  // This read also puts -1 in the cache, which the check after SetAllClearCount relies on.
  EXPECT_EQ(PlayerInfo::GetClearCount(byClears), -1);
  // Exactly the price, so reaching it is enough to open the chapter.
  PlayerInfo::SetAllClearCount(price);
  EXPECT_EQ(PlayerInfo::GetClearCount(byClears), -1) << "the cached answer stands in this process";
  PlayerInfo::ClearCache();
  EXPECT_EQ(PlayerInfo::GetClearCount(byClears), 0) << "the next read derives it again";
  // The derived 0 was also written to the store; the default "x" would show that nothing was
  // saved.
  EXPECT_EQ(store->LoadText("Player_ClearCount_" + std::to_string(byClears), "x"), "0");
}

TEST_F(PlayerInfoTest, ChapterInfoListsOpenChaptersAndParsesBothForms) {
  const auto ids = ChapterList::GetChapterIdList();
  // Id and Count are accepted both as strings and as numbers.
  PlayerInfo::Parse(
      R"({"version":"1","ChapterInfo":[{"Id":"1","Count":"5"},{"Id":"2","Count":-1},{"Id":3,"Count":"3"}]})");
  EXPECT_EQ(PlayerInfo::GetClearCount(1), 5);
  EXPECT_EQ(PlayerInfo::GetClearCount(2), -1);
  EXPECT_EQ(PlayerInfo::GetClearCount(3), 3);
  // 5 + 3 = 8: the -1 of the closed chapter 2 is not subtracted.
  EXPECT_EQ(PlayerInfo::AllClearCount(), 8);
  const std::string text = PlayerInfo::ToJsonString();
  // Compares just the start, as the chapters after 3 depend on the catalogue. Chapter 2 is left
  // out because it is closed.
  EXPECT_EQ(text.rfind(R"({"version":"1","ChapterInfo":[{"Id":"1","Count":"5"},{"Id":"3","Count":"3"})", 0),
            0u)
      << text;
  // The older form has no ids, so position decides the chapter: the first entry is chapter 1. Its
  // AllClearCount of 99 is ignored in favour of the sum 4 + 2 = 6.
  PlayerInfo::Parse(R"({"ChapterInfo":[{"ClearCount":4},{"ClearCount":2}],"AllClearCount":99})");
  EXPECT_EQ(PlayerInfo::GetClearCount(1), 4);
  // Uses the number of chapters as the last id, which holds while ids run from 1 without gaps.
  EXPECT_EQ(PlayerInfo::GetClearCount(int32_t(ids.size())), 0) << "a chapter the old text lacks reads 0";
  EXPECT_EQ(PlayerInfo::AllClearCount(), 6);
}

TEST_F(PlayerInfoTest, TheRouletteGaugeIsClamped) {
  PlayerInfo::SetRouletteValue(-4);
  EXPECT_EQ(PlayerInfo::RouletteValue(), 0);
  PlayerInfo::SetRouletteValue(31);
  EXPECT_EQ(PlayerInfo::RouletteValue(), 30);
}

}  // namespace
}  // namespace sixfold
