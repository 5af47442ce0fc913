// The game data tables outside the catalogue: a damaged copy in the data folder gives way to the built-in
// table, and a table whose rows stand alone keeps its good rows.
#include <gtest/gtest.h>

#include <functional>

#include "base/fresh_state.h"
#include "core/records/achievements.h"
#include "net/store/test_support.h"
#include "platform/files/path_helper.h"
#include "shop/roulette/popup_roulette.h"
#include "shop/store/purchase_price_setter.h"
#include "ui/hub/stm.h"
#include "ui/sound/sound_manager.h"

namespace sixfold {
namespace {
using testing::LogCapture;
using testing::TempFolder;

// What the built-in copy of each table serves, seen from the game's side.
struct Table {
  const char* name;
  std::function<bool()> builtInServes;
};

const Table kTables[] = {
    {"SoundList", [] { return SoundManager::GetSoundClip(SoundList::Sound_Effect_Rullet_spin) != nullptr; }},
    {"Roulette",
     [] {
       ScriptPopupRoulette::LoadJson();
       return ScriptPopupRoulette::m_percentList.size() == 8u &&
              ScriptPopupRoulette::m_percentFullValue == 100;
     }},
    {"InAppPrice",
     [] { return PurchasePriceSetter::PriceText(2, int32_t(TABLE_LANG_X::EN)) == std::string("$ 9.99"); }},
    {"Achievement", [] { return ScriptPopupAchievement::Items().size() == 10u; }},
};

class GameDataTables : public ::testing::Test {
 protected:
  void TearDown() override {
    RestoreFreshState();
    PathHelper::SetDataFolder({});
  }
  // A fresh start on a data folder that holds this copy of the table.
  void StartWith(const std::string& name, const std::string& text) {
    RestoreFreshState();
    m_folder.Write("GameData/" + name + ".json", text);
    PathHelper::SetDataFolder(m_folder.Path());
  }
  TempFolder m_folder;
};

TEST_F(GameDataTables, ADamagedCopyGivesWayToTheBuiltInTable) {
  const std::pair<const char*, const char*> damages[] = {
      {"", "the text is not JSON"},
      {"[{\"Id\": 1,", "the text is not JSON"},
      {"{\"Id\": 1}", "the text is not a list of rows"},
      {"[7]", "row 1: is not an object"},
      {"[]", ""},  // an empty table serves nothing
  };
  for (const Table& table : kTables)
    for (const auto& [text, reason] : damages) {
      StartWith(table.name, text);
      LogCapture log;
      EXPECT_TRUE(table.builtInServes()) << table.name << " with " << text;
      EXPECT_TRUE(log.Contains(std::string(table.name) + ".json: " + reason))
          << table.name << " with " << text;
      EXPECT_TRUE(log.Contains("; the built-in table serves")) << table.name << " with " << text;
    }
}

// Rows whose place matters (a sector of the wheel, a product's index) refuse the copy as a whole; so do
// weights that leave nothing to draw.
TEST_F(GameDataTables, ARowThatCannotServeRefusesATableOfPlaces) {
  const std::pair<const char*, const char*> cases[] = {
      {"Roulette", R"([{"Id":1,"Reward":1,"Reward1":0,"Probability":5},{"Id":2,"Reward":"x"}])"},
      {"Roulette", R"([{"Id":1,"Reward":1,"Reward1":0,"Probability":5},{"Id":2,"Reward1":-20}])"},
      {"Roulette", R"([{"Id":1,"Reward":1,"Reward1":0,"Probability":0}])"},
      {"InAppPrice", R"([{"Price_USD":"0.99"},{"Price_USD":["4.99"]}])"},
  };
  for (const auto& [name, text] : cases) {
    StartWith(name, text);
    LogCapture log;
    const Table& table = *std::find_if(std::begin(kTables), std::end(kTables),
                                       [&](const Table& t) { return std::string(t.name) == name; });
    EXPECT_TRUE(table.builtInServes()) << text;
    EXPECT_TRUE(log.Contains("; the built-in table serves")) << text;
  }
}

TEST_F(GameDataTables, TablesOfRowsThatStandAloneKeepTheirGoodRows) {
  StartWith("SoundList", R"([{"Id":5,"SoundName":"button"},{"Id":99,"SoundName":"coin"},
                             {"Id":6,"SoundName":"no_such_sound"},{"Id":5,"SoundName":"clear"},{"Id":8}])");
  LogCapture log;
  EXPECT_NE(SoundManager::GetSoundClip(SoundList::Sound_Effect_Button), nullptr);
  EXPECT_EQ(SoundManager::GetSoundClip(SoundList::Sound_Effect_Coin), nullptr) << "the copy alone serves";
  for (const char* line :
       {"row 2: the Id 99 is no sound", "row 3: the sound \"no_such_sound\" cannot be read",
        "row 4: the Id 5 is there twice", "row 5: the sound \"\" cannot be read"})
    EXPECT_TRUE(log.Contains(std::string(line) + "; the row is left out")) << line;

  StartWith("Achievement", R"([{"Id":1,"MaxLevel":1,"AchCount":[10],"AchReward":[5]},
                               {"Id":2,"MaxLevel":1,"AchCount":["ten"],"AchReward":[5]},
                               {"Id":1,"MaxLevel":1,"AchCount":[20],"AchReward":[5]}])");
  ASSERT_EQ(ScriptPopupAchievement::Items().size(), 1u);
  EXPECT_EQ(ScriptPopupAchievement::Items()[0].AchiCounts, std::vector<int32_t>{10});
  EXPECT_TRUE(
      log.Contains("row 2: AchCount holds something that is not a whole number; the row is left out"));
  EXPECT_TRUE(log.Contains("row 3: the Id 1 is there twice; the row is left out"));
}

}  // namespace
}  // namespace sixfold
