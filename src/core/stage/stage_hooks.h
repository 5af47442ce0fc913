// What the stage asks of the screens above it, set by them: the scene switch, the shop, the rewarded
// video and the developer preview.
#pragma once

#include <functional>
#include <string>

#include "engine/game_object.h"

namespace sixfold {

struct StageHooks {
  // SceneController::SwitchSceneWithEyeCatch from the popup parent to the Selection root.
  static inline std::function<void(GameObject* popupParent)> switchToSelection;
  // The game-screen shop, opened when the player has no hint left; bought items fly to `flyTo`.
  static inline std::function<void(GameObject* popupParent, GameObject* flyTo)> showShopPopup;
  // A rewarded video with its placement label; the answer, exactly once, says whether the reward was earned.
  // Unset (no ads in this program), every request fails.
  static inline std::function<void(const std::string& place, std::function<void(bool earned)> answered)>
      showRewardVideo;
  // The reward popup of the shop: a title, a reward type ("star") and an amount.
  static inline std::function<void(GameObject* parent, const std::string& title, const std::string& type,
                                   int amount)>
      showRewardPopup;
  // SceneController::SwitchSceneWithEyeCatch from the popup parent to the main menu.
  static inline std::function<void(GameObject* popupParent)> switchToMainMenu;
  // Whether a scene switch is running, and whether the shown root is the stage's.
  static inline std::function<bool()> isSceneSwitching, isStageShown;
};

}  // namespace sixfold
