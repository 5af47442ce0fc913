// The game's wiring: the data folder and its settings, the device's facts, the window (or the headless host),
// the engine's persistent objects and the scenes; then the frame loop.
#pragma once

#include <memory>
#include <string>

#include "app/options.h"
#include "base/settings_store.h"
#include "engine/host.h"
#include "net/store/guarded_store.h"
#include "platform/web_picture.h"

namespace sixfold {

class Game {
 public:
  // The program: parses the options, opens the window and plays until it is closed. Answers the exit code.
  static int Main(int argc, char** argv);

  // Everything before the first frame; on failure answers false with one clear line in error.
  bool Boot(const Options& options, bool headless, std::string* error);
  // One frame: the window's events (a window only), the clock, the engine, and the end of the frame's input.
  // Answers false once the window was closed.
  bool Frame(double virtualSeconds = 1.0 / 60.0);
  // Draws the frame and hands it to the display.
  void Draw();
  void SetPaused(bool paused);
  bool Paused() const;
  Host& host() { return *m_host; }
  SettingsStore& settings() { return *m_settings; }
  // Saves and tells every component that the game quits.
  void Shutdown();
  ~Game();

 private:
  void Save(bool includeLazy);
  // The screen as drawn last, for a share of a region of it.
  std::shared_ptr<WebPicture> CaptureScreen();
  std::unique_ptr<SettingsStore> m_settings;
  std::unique_ptr<GuardedStore> m_guarded;
  std::unique_ptr<Host> m_host;
  double m_last_lazy_save = 0;
  double m_last_save_try = 0;
  bool m_save_failing = false;
  bool m_shut = false;
};

}  // namespace sixfold
