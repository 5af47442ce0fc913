// The hand-off of the chosen stage: the selection screens fill it, the stage and the clear results read it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/model/chapter_list.h"
#include "core/model/map_data.h"

namespace sixfold {

class GameInfo {
 public:
  enum class GamePlayType : int32_t { None = 0, NormalGame = 1, DailyQuest = 2, Ranking = 3 };

  static inline GamePlayType CurrentPlayGameType = GamePlayType::None;
  static inline const ChapterList::Chapter* CurrentChapter = nullptr;
  static inline const ChapterList::ChapterMapData* CurrentBaseData = nullptr;
  // Normal play: the 1-based stage number; daily quests and ranking: the 0-based drawn index.
  static inline int32_t CurrentStageNum = 0;
  static inline std::shared_ptr<const MapData> CurrentMapData;
  static inline int32_t DailyRewardCount = 0;
  static inline int32_t DailyQuestId = -1;
  static inline std::string RankingStageClass;
  static inline int32_t RankMapIndex = -1;

  static bool IsFinalStage() {
    return CurrentBaseData && CurrentStageNum >= CurrentBaseData->m_ParentChapter->AllStageCount();
  }
  // Normal play of the 0-based list index i of the chapter, as the stage button sets it.
  static void ChooseNormalStage(const ChapterList::Chapter& chapter, int32_t index) {
    CurrentPlayGameType = GamePlayType::NormalGame;
    CurrentChapter = &chapter;
    CurrentStageNum = index + 1;
    CurrentBaseData = chapter.GetMapData(index);
  }
  // A daily quest: a random stage (0-based index) of a chapter of the quest's class. False for a class
  // without chapters.
  static bool ChooseDailyQuest(int32_t questId, std::string_view questClass);
  // The ranking game: a random stage of the rung's class (the rung from RankGameStageSelectInfoList).
  static bool ChooseRankingRung(int32_t rankMapIndex, std::string_view rungClass);
};

}  // namespace sixfold
