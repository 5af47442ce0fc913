// The achievement model: the catalogue read from the "Achievement" game data file, each achievement's level
// and cumulative value in the guarded stored settings, the "achiev_info" text that carries them to the server
// and back, and the count of levels ready to claim. The achievement popup shows and claims them; the board,
// the results and the shops only add to the values and save "achiev_info" themselves.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/game_table.h"

namespace sixfold {

class Component;

class ScriptPopupAchievement {
 public:
  enum class AchievementType : int32_t {
    StageClear = 1,
    PackageClear_Basic = 2,
    PackageClear_Difficult = 3,
    PackageClear_Expert = 4,
    PackageClear_Challenge = 5,
    DailyQuestClear = 6,
    UseHintItem = 7,
    SeeAds = 8,
    GetRankReward = 9,
    PlayRankGame = 10,
  };

  // One catalogue entry; its level and value live in the stored settings and are read on every ask.
  struct AchiItemValue {
    int32_t Id = 0;
    int32_t MaxLevel = 0;
    std::string AchiName_kr;
    std::vector<int32_t> AchiCounts;
    std::vector<int32_t> AchiRewards;
    int32_t NowLevel() const;
    void SetNowLevel(int32_t level) const;
    int32_t NowValue() const;
    void SetNowValue(int32_t value) const;
    // The value needed to finish the current level; 0 once every level is claimed.
    int32_t Need() const;
    int32_t Reward() const;
    bool Claimable() const;
  };

  static void LoadJson();
  // The entries in the file's order.
  static const std::vector<AchiItemValue>& Items();
  static const AchiItemValue* Find(int32_t id);

  static void AddValue_NoSendServer(AchievementType type, int32_t amount);
  static void SetValue_NoSendServer(AchievementType type, int32_t value);
  static std::string ToJsonString();
  // Restores levels and values from an "achiev_info" text; a bad element is skipped, never the whole.
  static void Parse(std::string_view achievInfo);
  // Sets the clear-based achievements from the progress record and saves "achiev_info" on the host.
  static void ReloadCheckAchievements(Component* host);
  static int32_t GetClearCount();
  // The catalogue as parsed from a text (tests give their own).
  static void LoadFromText(std::string_view text);
  // A row that cannot be read, or a second row of an id, is left out; the others serve.
  static std::optional<std::vector<AchiItemValue>> ParseTable(std::string_view text, TableProblem& problem);

 private:
  static std::vector<AchiItemValue>& Catalogue();
  static bool& Loaded();
  static const bool s_fresh;  // puts the two above back for a fresh start
};

}  // namespace sixfold
