// The services below the screens that start with the game: the service locator and its managers, the
// built-in stand-in server and the game-server client.
#pragma once

#include "app/options.h"

namespace sixfold {

// Before the first scene loads; answers false with one clear line in error when the game cannot start.
bool StartServices(const Options& options, bool headless, std::string* error);
// Once a frame, before the engine's frame (the headless host steps the stand-in server here).
void StepServices();
void StopServices();

}  // namespace sixfold
