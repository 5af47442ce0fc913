// The daily quests: their catalogue ("QuestGame") and each quest's progress in the guarded stored settings.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/local_time.h"
#include "platform/files/game_table.h"

namespace sixfold {

class DailyQuestInfoList {
 public:
  struct DailyQuestInfo {
    int32_t m_Id = -1;
    std::string m_QuestName;
    std::string m_QuestClass;
    int32_t m_OpenPrice = 0;
    int32_t m_MinBlock = 0;
    int32_t m_MaxBlock = 0;
    int32_t m_CountTime = 0;

    // Read and written on every access; an unreadable stored text is logged and reads as the default.
    int32_t ClearCount() const;  // shared by the quests of one class text
    void SetClearCount(int32_t count) const;
    LocalTime LastPlayTime() const;
    void SetLastPlayTime(LocalTime time) const;
    LocalTime CanPlayTime() const { return NextMidnight(LastPlayTime()); }
  };
  using Table = std::vector<DailyQuestInfo>;

  static const DailyQuestInfo* GetInfo(int32_t id);
  // The "dailyQuest_info" text: every quest's key, clear count and last play time, all as JSON strings.
  static std::string ToJsonString();
  // Restores a "dailyQuest_info" text; unknown keys are logged and skipped, unreadable values keep the old.
  static void Parse(std::string_view text);

  // Checks: no duplicate Id, and every QuestClass has chapters.
  static std::optional<Table> ParseTable(std::string_view text, TableProblem& problem);
  static const Table& Get();
  static void Unload();
};

}  // namespace sixfold
