// Registers the stage's templates: the InGame root ("Roots/InGame"), its blocks and its ticks.
#pragma once

namespace sixfold {

inline constexpr const char* kInGameRootTemplate = "Roots/InGame";
void RegisterStageTemplates();

}  // namespace sixfold
