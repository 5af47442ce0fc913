/*
 * Checks how the menu turns ranks, switches, skin lists and the player's saved values into
 * something it can use, without building the menu itself. Most cases feed in short, long, missing
 * or malformed text and expect a default or an empty result. The last one sends a whole set of
 * values through a temporary store and reads the outcome from the shared player state.
 */
#include <gtest/gtest.h>

#include "net/client/net_st.h"
#include "net/store/guarded_store.h"
#include "screens/menu/menu_switches.h"
#include "screens/menu/player_data.h"
#include "screens/menu/scene_main.h"
#include "ui/options/stored_options.h"

namespace sixfold {
namespace {

// The last digit picks the ending, except after 11, 12 and 13: 111 takes "th" while 123 takes
// "rd".
TEST(MainMenu, RanksTakeTheirEnglishEndings) {
  const std::pair<int32_t, const char*> cases[] = {
      {1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},     {11, "11th"},   {12, "12th"},
      {13, "13th"}, {21, "21st"}, {22, "22nd"}, {111, "111th"}, {112, "112th"}, {123, "123rd"}};
  for (const auto& [rank, text] : cases) EXPECT_EQ(SceneMain::RankText(rank), text) << rank;
}

TEST(MainMenu, SwitchesReadOnlyBooleans) {
  EXPECT_EQ(ReadSwitch(R"({"a":true,"b":"true"})", "a"), true);
  EXPECT_EQ(ReadSwitch(R"({"a":true,"b":"true"})", "b"), std::nullopt);
  EXPECT_EQ(ReadSwitch(R"({"a":true})", "c"), std::nullopt);
  EXPECT_EQ(ReadSwitch("", "a"), std::nullopt);
  EXPECT_EQ(ReadSwitch("1013|oops", "a"), std::nullopt);
}

TEST(MainMenu, OwnedSkinsArePaddedOrCutAndTheWornOneChecked) {
  EXPECT_EQ(ReadBlockBuy("").size(), size_t(kSkinCount));
  EXPECT_EQ(ReadBlockBuy("")[0], 1);
  const auto few = ReadBlockBuy(R"({"m_blockbuy":[1,0,1]})");
  EXPECT_EQ(few.size(), size_t(kSkinCount));
  EXPECT_EQ(few[2], 1);
  std::string many = R"({"m_blockbuy":[1)";
  // With the entry already written this makes 40, more than the list holds.
  for (int i = 1; i < 40; ++i) many += ",1";
  EXPECT_EQ(ReadBlockBuy(many + "]}").size(), size_t(kSkinCount));
  // Empty text means the default list, but an object without the list is an error.
  EXPECT_THROW(ReadBlockBuy("{}"), std::exception);
  EXPECT_EQ(ReadSkinIndex(29), 29);
  EXPECT_EQ(ReadSkinIndex(30), 0);
  EXPECT_EQ(ReadSkinIndex(-1), 0);
}

TEST(MainMenu, AnUnreadableValueIsSkippedAndTheRestApplied) {
  auto settings = SettingsStore::InMemory();
  GuardedStore store(*settings, "device");
  GuardedStore::SetCurrent(&store);
  auto values = PlayerDataKeys();
  (*values)["nick"] = "Mira";
  (*values)["gem"] = "lots";
  (*values)["hint"] = "4";
  (*values)["chapter_info"] = "{broken";
  (*values)["gold"] = "12";
  // The result counts the values skipped: `gem` and `chapter_info`. The three good ones set here
  // are not in it.
  EXPECT_EQ(ApplyPlayerData(*values), 2);
  EXPECT_EQ(STD::I().m_myNick, "Mira");
  EXPECT_EQ(Net_ST::I().INVEN_HINT, 4);
  EXPECT_EQ(Net_ST::I().INVEN_GOLD, 12) << "keys after a bad one still apply";
  EXPECT_EQ(Net_ST::I().INVEN_BLOCK.m_blockbuy.size(), size_t(kSkinCount));
  // The store is a local, so the global pointer to it must be cleared before the test returns.
  GuardedStore::SetCurrent(nullptr);
}

}  // namespace
}  // namespace sixfold
