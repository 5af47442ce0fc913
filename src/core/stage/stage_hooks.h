// What the stage asks of the screens above it, set by them: the scene switch, the shop and the developer
// preview.
#pragma once

#include <functional>
#include <string>

#include "engine/game_object.h"

namespace sixfold {

struct StageHooks {
  // SceneController::SwitchSceneWithEyeCatch from the popup parent to the Selection root.
  static inline std::function<void(GameObject* popupParent)> switchToSelection;
  // The game-screen shop, opened when the player has no hint left.
  static inline std::function<void(GameObject* popupParent)> showShopPopup;
  // The achievements' record: a hint was used (ScriptPopupAchievement::AddValue_NoSendServer(UseHintItem,
  // 1)), and the record's text for saving (ScriptPopupAchievement::ToJsonString).
  static inline std::function<void()> onHintUsed;
  static inline std::function<std::string()> achievementsJson;
};

}  // namespace sixfold
