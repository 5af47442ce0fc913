// The two clocks. The wall clock gives dates: the system's, moved by an offset that tests and playtest set,
// as a player sets the phone's date. The steady clock measures waits and time-outs: it never goes back,
// whatever is done to the wall clock; tests only move it on.
#pragma once

#include <algorithm>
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

struct SteadyClock {
  using Point = std::chrono::steady_clock::time_point;
  static Point Now() { return std::chrono::steady_clock::now() + s_offset; }
  static void Advance(std::chrono::seconds by) { s_offset += std::max(by, std::chrono::seconds(0)); }
  static double SecondsUntil(Point later) { return std::chrono::duration<double>(later - Now()).count(); }

 private:
  static inline std::chrono::seconds s_offset{0};
  static const bool s_fresh;
};

}  // namespace sixfold
