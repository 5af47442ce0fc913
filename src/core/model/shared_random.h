// The program's shared random source, for draws that need not repeat (daily quest and ranking stage choice).
#pragma once

#include "base/random.h"

namespace sixfold {

// Seeded differently on each run; a generation never draws from it, it has a source of its own.
Random& SharedRandom();

}  // namespace sixfold
