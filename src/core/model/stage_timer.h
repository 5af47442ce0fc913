// The countdowns of the stages: per chapter class for normal play, and the weekly ranking game's ladder.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/game_table.h"

namespace sixfold {

class StageTimerDataList {
 public:
  struct StageTimerData {
    std::string m_QuestClass;
    int32_t m_MaxTime = 0;
    std::vector<int32_t> m_TimeCount;  // remaining-time thresholds in seconds, rising

    // 1 star at or below TimeCount[0], 2 at or below TimeCount[1], else 3.
    int32_t StarsFor(float remainingSeconds) const;
  };
  using Table = std::vector<StageTimerData>;

  // The first entry of the class text; none when there is none.
  static const StageTimerData* GetTimerData(std::string_view chapterClass);
  // A row that cannot be read or whose MaxTime is not above 0 is left out; the table is refused when it has
  // no entry for a class that the chapter catalogue plays.
  static std::optional<Table> Parse(std::string_view text, TableProblem& problem);
  static const Table& Get();
  static void Unload();
};

class RankGameStageSelectInfoList {
 public:
  struct RankGameStageSelectInfo {
    int32_t m_ScorePoint = 0;
    std::string m_QuestClass;
    int32_t m_MaxTime = 0;
    std::vector<int32_t> m_TimeCount;
    std::vector<int32_t> m_TimeReward;
  };
  using Table = std::vector<RankGameStageSelectInfo>;

  static const Table& InfoList();
  // The rung the ranking screen plays for a score: from rung 0, while the score reaches the rung's
  // ScorePoint, take it off and move on, back to rung 0 after the last (700 on 100, 200, 300 gives
  // 1).
  static int32_t SelectRung(int64_t score);
  // Checks: a rung at least, ScorePoint and MaxTime above 0, TimeReward as long as TimeCount, classes with
  // chapters.
  static std::optional<Table> Parse(std::string_view text, TableProblem& problem);
  static void Unload();
};

}  // namespace sixfold
