// What the measuring script reads off a real run, when the environment variable SIXFOLD_TIMINGS names a file:
// the wall-clock moments of the first picture and of the menu's first readiness for a touch, the resident
// memory on the menu, and the game's own work in each frame (the engine's step and the drawing, not the wait
// for the display). Written as one JSON object when the game ends.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sixfold {

class Timings {
 public:
  // Null unless SIXFOLD_TIMINGS is set.
  static std::unique_ptr<Timings> FromEnvironment();

  void FramePresented();
  // The seconds of the frame's own work, and its overdraw (the pixels covered over the window's pixels).
  void FrameWork(double seconds, double overdraw);
  // Called each frame: notes the menu's first readiness and, two seconds later, the memory on it.
  void Poll(bool menuReady);
  void Write() const;

  // Milliseconds of the wall clock, as the script's own `date +%s%3N`.
  static int64_t WallMs();
  static int64_t ResidentKiB();

 private:
  explicit Timings(std::string path) : m_path(std::move(path)) {}
  std::string m_path;
  int64_t m_firstPicture = 0, m_menuReady = 0, m_menuRss = 0, m_peakRss = 0;
  std::vector<float> m_work;  // milliseconds
  std::vector<float> m_overdraw;
};

}  // namespace sixfold
