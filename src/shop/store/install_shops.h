// Registers the shops' templates and opens the game-screen shop for the selection screen and the stage.
#pragma once

namespace sixfold {

void InstallShops();

}  // namespace sixfold
