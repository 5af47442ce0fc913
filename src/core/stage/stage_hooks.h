// What the stage asks of the screens above it, set by them: the scene switch, the shop and the developer
// preview.
#pragma once

#include <functional>

#include "engine/game_object.h"

namespace sixfold {

struct StageHooks {
  // SceneController::SwitchSceneWithEyeCatch from the popup parent to the Selection root.
  static inline std::function<void(GameObject* popupParent)> switchToSelection;
  // The game-screen shop, opened when the player has no hint left.
  static inline std::function<void(GameObject* popupParent)> showShopPopup;
};

}  // namespace sixfold
