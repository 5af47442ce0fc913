#include "engine/random_source.h"

#include "base/fresh_state.h"

namespace sixfold {

Random& EngineRandom() {
  static Random random(20261229u);
  return random;
}

namespace {
// A fresh start draws the same chances again.
[[maybe_unused]] const bool kFresh = (KeepInitialValues(EngineRandom()), true);
}  // namespace

}  // namespace sixfold
