// The daily quest panel of the Selection root: four quest cards. A quest opens once the player's total
// clears reach its price and can be played once a local day; a played quest counts down to the next local
// midnight. Playing one puts a random stage of its chapter class into GameInfo and switches to the stage.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "core/model/local_time.h"
#include "screens/selection/main_scene_manager.h"

namespace sixfold {

class Button;
class Label;
class UIMessageEvent;

// The local wall clock now, as the quests count it.
LocalTime LocalNow();
// The name that the daily quest table gives the quest of card index i, in the player's language where the
// text table holds it (a name it lacks shows as written).
std::string QuestDisplayName(int32_t index);
// "hh : mm : ss" of the time left; the hours run past 24 when the clock stands more than a day away.
std::string CountdownText(std::chrono::seconds left);

// One quest card, in one of three looks: normal (playable), waiting for midnight, locked.
class DailyQuestItem : public Component {
 public:
  void SetInitializeItem(int32_t index, const std::string& name, int32_t rewardCount);
  void SetCountText(int32_t count);
  // The normal look; with no explanation the piece sizes of the quest.
  void SetNormalMode(const std::string* explanation = nullptr);
  void SetWaitMode();
  void SetUnlockMode(const std::string& explanation);
  void SetButtonEnable(bool on);
  void OnPlayClicked();

  GameObject* m_NormalObj = nullptr;
  GameObject* m_LockObj = nullptr;
  GameObject* m_WaitObj = nullptr;
  Button* m_ButtonObj = nullptr;
  Label* m_StageName = nullptr;
  Label* m_Explain = nullptr;
  Label* m_Count = nullptr;
  Label* m_UnlockText = nullptr;
  Label* m_piececount = nullptr;
  Label* m_Counter = nullptr;
  Label* questtitle = nullptr;
  Label* locktitle = nullptr;
  int32_t m_idx = -1;
  UIMessageEvent* m_message = nullptr;  // passes the card's quest on when it is played

 private:
  friend Task QuestCountdown(Weak<DailyQuestItem> item);
  void ShowLook(GameObject* shown);
  std::string PieceSizes() const;
  TaskRef m_timer;
};

class DailyQuestManager : public SubSceneManagerBase {
 public:
  SIXFOLD_CONTROLLER(DailyQuestManager)
  static constexpr int32_t kQuestCount = 4;

  void InitializeManager(MainSceneManager* root, std::function<void()> done) override;
  void GoBackButtonClicked() override;
  void OpenStarShop() override;
  bool OnBackKey() override;
  void DailyQuestClicked(int32_t index);

  std::array<DailyQuestItem*, kQuestCount> m_DailyQuestObjList{};
  GameObject* m_PopupParent = nullptr;
  GameObject* tempLoadingObj = nullptr;
  MainSceneManager* m_mainSceneManager = nullptr;

 private:
  friend Task PlayQuest(Weak<DailyQuestManager> self, int32_t index);
  TaskRef m_playTask;
};

// Builds the panel's cards under the panel object.
DailyQuestManager* BuildDailyQuestPanel(GameObject* panelObject, GameObject* popupParent);

}  // namespace sixfold
