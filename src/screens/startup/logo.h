// The game's logo: six blocks in a ring over a soft shadow, the name and a line under it.
#pragma once

#include <string>

#include "engine/game_object.h"

namespace sixfold {

class Label;

// Builds the logo under a parent, centred at the parent's origin; answers the line under the name.
Label* BuildLogo(GameObject* parent, int depth, const std::string& subtitle);

}  // namespace sixfold
