/*
 * Sets up the next daily quest or ranking game in GameInfo's static fields: the play type and the
 * mode's own values first, then a random stage of the wanted class.
 */
#include "core/model/game_info.h"

#include "base/fresh_state.h"

namespace sixfold {

namespace {
// What this part keeps for the program's life, put back for a fresh start.
[[maybe_unused]] const bool kFreshValues = [] {
  // Registered during static setup, before play can change the values.
  KeepInitialValues(GameInfo::CurrentPlayGameType, GameInfo::CurrentChapter, GameInfo::CurrentBaseData,
                    GameInfo::CurrentStageNum, GameInfo::CurrentMapData, GameInfo::DailyRewardCount,
                    GameInfo::DailyQuestId, GameInfo::RankingStageClass, GameInfo::RankMapIndex);
  return true;
}();
}  // namespace

namespace {
bool ChooseRandomStage(std::string_view classText) {
  const ChapterList::ChapterMapData* data = nullptr;
  int32_t index = 0;
  if (!ChapterList::GetRandomMapDataByClassType(ChapterList::StringToChapterClass(classText), data, index))
    return false;
  // Points into the loaded chapter catalogue, so it must not be used after that is dropped.
  GameInfo::CurrentBaseData = data;
  GameInfo::CurrentStageNum = index;
  return true;
}
}  // namespace

// The type and Id are set even when the draw fails; on false, the stage fields still hold the
// previous choice.
bool GameInfo::ChooseDailyQuest(int32_t questId, std::string_view questClass) {
  CurrentPlayGameType = GamePlayType::DailyQuest;
  DailyRewardCount = questId;
  DailyQuestId = questId;
  return ChooseRandomStage(questClass);
}

bool GameInfo::ChooseRankingRung(int32_t rankMapIndex, std::string_view rungClass) {
  CurrentPlayGameType = GamePlayType::Ranking;
  RankingStageClass = std::string(rungClass);
  RankMapIndex = rankMapIndex;
  return ChooseRandomStage(rungClass);
}

}  // namespace sixfold
