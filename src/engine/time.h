// The frame clock: game time (scaled, stops while paused) and real time, both from the host.
#pragma once

#include <cstdint>

namespace sixfold {

struct Time {
  static inline double time = 0;              // game seconds since start
  static inline double realtime = 0;          // real seconds since start
  static inline float deltaTime = 0;          // game seconds of this frame
  static inline float unscaledDeltaTime = 0;  // real seconds of this frame
  static inline float timeScale = 1;
  static inline int64_t frameCount = 0;
};

}  // namespace sixfold
