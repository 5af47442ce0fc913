// The promotion widgets that the selection screen carries, set by the ads layer above it: the strip of event
// banners under the chapter list and the list of other games under the stage list. Unset, the screen shows
// neither.
#pragma once

#include <functional>

#include "engine/game_object.h"

namespace sixfold {

struct PromoHooks {
  static inline std::function<void(GameObject* parent, Vec2 at, Vec2 size, int depth)> addEventStrip;
  static inline std::function<void(GameObject* parent, Vec2 at, int depth)> addMoreGameList;
};

}  // namespace sixfold
