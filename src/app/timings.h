// What the measuring script reads off a real run, when the environment variable SIXFOLD_TIMINGS names a file:
// the wall-clock moments of the first picture (the launch colour), of the first drawn frame and of the menu's
// first readiness for a touch, the resident memory on the menu, and each frame's cost: the processor time of
// the main thread over the whole frame (the events, the engine's step, the drawing and the hand-over to the
// display, not the wait for the next frame) with its parts, and its wall time. The frames on the menu once it
// takes a touch give the medians and percentiles; every frame counts for the longest. The measuring script
// takes the bare program's frame from the first to find the whole frame's cost beyond it; our own code's
// share (the engine's step and the widgets' drawing, without the driver's work on the triangles and the
// hand-over) is summed frame by frame. Written as one JSON object when the game ends.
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
  // One frame's figures.
  struct Frame {
    double cpuSeconds = 0, wallSeconds = 0;
    // The processor seconds of its parts, in the frames whose parts were timed: the engine's step (events,
    // updates, tasks), the widgets' drawing, handing the draws to the driver, and the hand-over to the
    // display.
    bool timed = false;
    double update = 0, paint = 0, driver = 0, present = 0;
    double overdraw = 0;  // the pixels covered over the window's pixels
    int driverCalls = 0, texturePages = 0;
    bool onMenu = false;  // the menu had taken its first touch: a steady frame
    bool built = false;   // it built a scene (and drew none)
  };
  void FrameWork(const Frame& frame);
  // Called each frame: notes the menu's first readiness and, two seconds later, the memory on it.
  void Poll(bool menuReady);
  // The menu has not yet taken a touch.
  bool WaitsForMenu() const { return m_menuReady == 0; }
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
  std::vector<Frame> m_frames;
};

}  // namespace sixfold
