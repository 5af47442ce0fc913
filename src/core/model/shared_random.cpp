/*
 * Builds one Random on the first call and hands out that same object, so callers share a single
 * sequence.
 */
#include "core/model/shared_random.h"

#include <chrono>
#include <random>

namespace sixfold {

Random& SharedRandom() {
  static Random random([] {
    std::random_device device;
    const auto now = uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    return uint32_t(device() ^ uint32_t(now) ^ uint32_t(now >> 32));
  }());
  return random;
}

}  // namespace sixfold
