// The game's random source: a Mersenne twister whose every draw takes exactly one value, so that a seed means
// the same sequence in any implementation.
#pragma once

#include <cstdint>
#include <random>

namespace sixfold {

class Random {
 public:
  explicit Random(uint32_t seed = 5489u) : m_engine(seed) {}

  void Seed(uint32_t seed) { m_engine.seed(seed); }
  uint32_t Next() { return uint32_t(m_engine()); }

  // An integer in [min, max); max <= min gives min.
  int32_t Range(int32_t min, int32_t max) {
    const uint64_t v = Next();
    const int64_t span = max > min ? int64_t(max) - int64_t(min) : 0;
    return int32_t(min + int64_t((v * uint64_t(span)) >> 32));
  }

  // A float in [min, max], from the top 24 bits of one draw.
  float Range(float min, float max) {
    const uint32_t v = Next();
    return min + (max - min) * (float(v >> 8) / 16777215.0f);
  }

 private:
  std::mt19937 m_engine;
};

}  // namespace sixfold
