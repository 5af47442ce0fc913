// What the measuring script reads off a real run, when the environment variable SIXFOLD_TIMINGS names a file:
// the wall-clock moments of the first picture (the launch colour), of the first drawn frame and of the menu's
// first readiness for a touch, the resident
// memory on the menu, and each frame's cost: the processor time of the main thread over the whole frame (the
// events, the engine's step, the drawing and the hand-over to the display, not the wait for the next frame)
// and its wall time. The measuring script takes the bare program's frame from the first to find the game's
// own work. Written as one JSON object when the game ends.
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

  // The first drawn frame; `launchShownMs` is when the window showed its launch colour, the first picture.
  void FramePresented(int64_t launchShownMs);
  // One frame's processor and wall seconds, its overdraw (the pixels covered over the window's pixels), the
  // calls that carried its triangles to the driver and the texture pages in use.
  void FrameWork(double cpuSeconds, double wallSeconds, double overdraw, int driverCalls, int texturePages);
  // Called each frame: notes the menu's first readiness and, two seconds later, the memory on it.
  void Poll(bool menuReady);
  void Write() const;

  // Milliseconds of the wall clock, as the script's own `date +%s%3N`.
  static int64_t WallMs();
  static int64_t ResidentKiB();
  // The processor seconds the calling thread has used.
  static double ThreadCpuSeconds();

 private:
  explicit Timings(std::string path) : m_path(std::move(path)) {}
  std::string m_path;
  int64_t m_firstPicture = 0, m_firstFrame = 0, m_menuReady = 0, m_menuRss = 0, m_peakRss = 0;
  std::vector<float> m_cpu, m_wall;  // milliseconds
  std::vector<float> m_overdraw, m_driverCalls;
  int m_texturePages = 0;
};

}  // namespace sixfold
