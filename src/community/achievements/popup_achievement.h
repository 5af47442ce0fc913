// The achievement popup: every achievement with its level pips and gauge, and a claim button for each level
// that is ready; a claim grants the level's stars, saves them with the progress and shows the reward.
#pragma once

#include <vector>

#include "core/records/achievements.h"
#include "ui/hub/popup_base.h"

namespace sixfold {

class AchievementPopup : public PopupController, public ScriptPopupAchievement {
 public:
  // Tools know the popup by the model's name.
  SIXFOLD_CONTROLLER(ScriptPopupAchievement)
  static constexpr const char* kTemplate = "Prefabs/Popup/PopupAchievement";

  void Init(bool isPopup);
  // Opened by a screen below this floor, which cannot call Init: it sets itself up as a popup.
  void Start() override {
    if (!itemContainerTS) Init(true);
  }
  void OnGetRewardButton(int32_t id);
  void ClickClose() { Close(); }
  bool OnMessage(std::string_view method, std::string_view argument) override;

  bool m_is_popup = true;
  GameObject* itemContainerTS = nullptr;

 protected:
  void OnBack() override {
    if (m_is_popup) Close();
  }

 private:
  void ResetItem();
};

void RegisterAchievementTemplate();

}  // namespace sixfold
