// The loading cover: a shade that takes every touch and a turning spinner, above a parent, until it is
// closed. Purchases and videos hold one while they wait for an answer.
#pragma once

#include <functional>

#include "engine/game_object.h"

namespace sixfold {

// Opens the cover under the parent and answers what closes it (safe to call once the cover is gone).
std::function<void()> PopupLoading(GameObject* parent);

}  // namespace sixfold
