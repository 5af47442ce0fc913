#include "engine/random_source.h"

namespace sixfold {

Random& EngineRandom() {
  static Random random(20261229u);
  return random;
}

}  // namespace sixfold
