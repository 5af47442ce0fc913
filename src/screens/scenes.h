// The game's scenes and object templates, registered with the engine at start-up.
#pragma once

namespace sixfold {

void RegisterScenes();

}  // namespace sixfold
