// The wall clock: the system's, moved by an offset that tests and playtest set.
#pragma once

#include <chrono>

namespace sixfold {

struct WallClock {
  using Point = std::chrono::system_clock::time_point;
  static Point Now() { return std::chrono::system_clock::now() + s_offset; }
  static void Move(std::chrono::seconds by) { s_offset += by; }
  static std::chrono::seconds Offset() { return s_offset; }

 private:
  static inline std::chrono::seconds s_offset{0};
  static const bool s_fresh;  // puts these back for a fresh start
};

}  // namespace sixfold
