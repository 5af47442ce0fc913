// The start-up scene "CiScene": the logo over the drifting background, the version, and its controller.
#pragma once

namespace sixfold {

void BuildStartupScene();

}  // namespace sixfold
