// The root of a screen's widgets: it turns layout units into world units (640 a unit) and carries the base
// panel.
#pragma once

#include <string>

#include "engine/game_object.h"

namespace sixfold {

GameObject* MakeUiRoot(const std::string& name, int panelDepth = 0);

}  // namespace sixfold
