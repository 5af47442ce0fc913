// The chapter and stage panel's widgets: a chapter card (name, piece sizes, progress or price) and a stage
// button (open, cleared or locked; normal, gift or final; its stars). Each reports its click to the panel
// and decides nothing itself.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/game_object.h"

namespace sixfold {

class Label;
class Sprite;
class Widget;

// A chapter's name as the player's language shows it (Japanese spells the level words in katakana).
std::string ChapterDisplayName(const std::string& name, const std::string& language);

class ChapterButton : public Component {
 public:
  using Callback = std::function<void(ChapterButton*)>;
  void InitializeChapterButton(int32_t chapterId, Callback callback, int32_t index);
  void UpdateButton(int32_t chapterId);
  void ChapterButtonClick();
  void RefreshString();
  int32_t m_Index() const { return m_index; }

  GameObject* m_NormalObject = nullptr;
  GameObject* m_LockObject = nullptr;
  Sprite* m_Background = nullptr;
  Label* m_ChapterName = nullptr;
  Label* m_ChapterExplain = nullptr;
  Label* m_ChapterClearCount = nullptr;
  Label* m_OpenPriceText = nullptr;
  GameObject* m_PriceTable = nullptr;
  GameObject* m_CrownImg = nullptr;
  GameObject* m_StarImg = nullptr;
  std::vector<Label*> m_LabelRefreshList;

 private:
  Callback m_callback;
  int32_t m_index = -1;
};

class StageButton : public Component {
 public:
  enum class StageOpenState { Normal = 0, Locked = 1, Cleard = 2 };
  enum class StageType { Normal = 0, Gift = 1, Final = 2 };
  using Callback = std::function<void(int32_t)>;

  void InitializeStageButton(int32_t chapterId, int32_t stageNum, StageOpenState state, StageType type,
                             Callback callback, int32_t index);
  void SetState(StageOpenState state, StageType type);
  void SetStageOpenState(StageOpenState state, bool refresh);
  void SetStageType(StageType type, bool refresh);
  void SetStageRewardText(int32_t reward);
  void SetStarOnCount(int32_t count);
  void OnClicked();
  // Leaves the button without a stage: hidden, and a click does nothing.
  void Clear();

  StageOpenState m_currentOpenState = StageOpenState::Locked;
  StageType m_currentStageType = StageType::Normal;
  int32_t m_currentChapterId = -1, m_currentStageNum = -1, m_index = -1;

  Sprite* m_BackgroundImg = nullptr;
  Label* m_StageNumberText = nullptr;
  Label* m_StageFinalRewardText = nullptr;
  GameObject* m_LockImgObj = nullptr;
  GameObject* m_GiftImgObj = nullptr;
  GameObject* m_LastStageInfoObj = nullptr;
  GameObject* m_LastStageCrownObj = nullptr;
  GameObject* m_StarBox = nullptr;
  std::vector<Sprite*> m_StarList;

 private:
  void ApplyLook();
  Callback m_callback;
};

inline constexpr const char* kChapterCardTemplate = "Prefabs/Selection/ChapterCard";
inline constexpr const char* kStageButtonTemplate = "Prefabs/Selection/StageButton";
void RegisterChapterWidgetTemplates();

}  // namespace sixfold
