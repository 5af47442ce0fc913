// What the main menu asks of the promotion screens above it, set by them: the exit confirmation, the
// more-games popup and the notice banner. Unset, the menu does without them.
#pragma once

#include <functional>
#include <string>

#include "engine/game_object.h"

namespace sixfold {

struct MenuHooks {
  // The exit confirmation with the other games and the rectangle ad; answers the menu's "CallBack".
  static inline std::function<GameObject*(Component* menu, GameObject* parent)> openExit;
  // The more-games popup; answers "ok_추천게임창닫음" when it closes.
  static inline std::function<GameObject*(Component* menu, GameObject* parent)> openMoreGames;
  // The full-screen notice banner; answers "ok_전면팝업종료" when it closes.
  static inline std::function<GameObject*(Component* menu, GameObject* parent)> openNotice;
};

}  // namespace sixfold
