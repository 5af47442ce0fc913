// The flying item of the reward effects, as the shops call it: an item's icon that glides from the bought
// row to its target. The reward effects provide it; until they do, nothing flies.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/game_object.h"

namespace sixfold {

GameObject* FlyItem(Component* sender, float sx, float sy, float sz, float ex, float ey, float ez,
                    int32_t itemId, std::function<void()> onEnd);

}  // namespace sixfold
