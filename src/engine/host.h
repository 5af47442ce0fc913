// The host: the window (or an offscreen one), the event pump that feeds the input, the clock and the
// drawing of a frame. A real window runs in real time; the headless host has a virtual clock and draws only
// the frames that are looked at.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/math.h"

#include "engine/renderer.h"

struct SDL_Window;
struct SDL_Renderer;

namespace sixfold {
namespace window {
struct Early;
}

struct HostConfig {
  bool headless = false;
  int width = 0, height = 0;  // window pixels; 0 fits the desktop
  std::string title = "Sixfold";
  // A window shows this colour at once, as a phone shows its launch screen while the app starts.
  Color launchColor = Color::Black();
};

class Host {
 public:
  // Opens the window, or takes over the one the launcher handed over; on failure answers none and one clear
  // line in error.
  static std::unique_ptr<Host> Open(const HostConfig& config, std::string* error);
  // The launcher's window, for the next Open that has a window.
  static void HandOver(const window::Early& early);
  ~Host();

  // Reads the window's events into the input; answers false once the window was closed.
  bool PumpEvents();
  bool Focused() const { return m_focused; }
  // The wall-clock millisecond at which the window first showed a picture (its launch colour); 0 headless.
  int64_t launchShownMs() const { return m_launch_shown_ms; }
  // Advances the clock by one frame: real time in a window, 1/60 s in the headless host.
  void Tick(double virtualSeconds = 1.0 / 60.0);
  // Draws a frame with the given painter and shows it.
  void Draw(const std::function<void(Renderer&)>& paint);
  // The processor seconds of the last Draw's parts, when it was asked to time them: the painter (gathering
  // the draws), handing them to the driver, and the hand-over of the picture to the display. Reading a
  // thread's processor time is a call to the system, so a draw is timed only when asked.
  struct DrawCost {
    bool timed = false;
    double paint = 0, driver = 0, present = 0;
  };
  void TimeNextDraw() { m_time_draw = true; }
  const DrawCost& lastDrawCost() const { return m_draw_cost; }
  // Saves the last drawn frame as PNG.
  bool SavePng(const std::string& path);
  // Waits until the next frame is due (60 a second), or sleeps while paused or hidden.
  void WaitForNextFrame(bool sleeping);
  void Resize(int width, int height);
  Renderer& renderer() { return *m_renderer; }
  bool headless() const { return m_config.headless; }

 private:
  Host() = default;
  HostConfig m_config;
  SDL_Window* m_window = nullptr;
  SDL_Renderer* m_sdl_renderer = nullptr;
  std::unique_ptr<Renderer> m_renderer;
  int64_t m_launch_shown_ms = 0;
  bool m_focused = true;
  uint64_t m_last_counter = 0;
  double m_frame_start = 0;
  DrawCost m_draw_cost;
  bool m_time_draw = false;
};

}  // namespace sixfold
