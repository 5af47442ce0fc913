// The main scene "MainScene_guide": the shared background, the scene switch, and its three roots.
#pragma once

namespace sixfold {

inline constexpr const char* kMainSceneName = "MainScene_guide";
void BuildMainScene();

}  // namespace sixfold
