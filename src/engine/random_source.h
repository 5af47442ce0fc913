// The engine's own random generator (scene decoration, effects), seeded by the host; the stage generator and
// every other user of chance keep sources of their own.
#pragma once

#include "base/random.h"

namespace sixfold {

Random& EngineRandom();

}  // namespace sixfold
