// The program-wide input events: the back key for the screen under every popup, and the return of the app
// from a pause. The persistent input object asks for the back key every frame, so a press goes to one popup
// or to the screen below, never both.
#pragma once

#include <functional>
#include <vector>

#include "engine/game_object.h"

namespace sixfold {

// A list of listeners without arguments.
class InputEvent {
 public:
  void Add(std::function<void()> listener) { m_listeners.push_back(std::move(listener)); }
  void RemoveAll() { m_listeners.clear(); }
  void Raise();
  size_t Count() const { return m_listeners.size(); }

 private:
  std::vector<std::function<void()>> m_listeners;
};

class GlobalInputManager {
 public:
  // The first use makes the persistent input object.
  static GlobalInputManager& Get();
  InputEvent BackKeyEvent;
  InputEvent AppResumeEvent;
  bool IsAppPaused = false;
  bool AppPauseCheck = true;

 private:
  GlobalInputManager() = default;
};

class IOSlave : public Component {
 public:
  SIXFOLD_CONTROLLER(IOSlave)
  void Update() override;
  void OnPause() override { Report(true); }
  void OnResume() override { Report(false); }

 private:
  void Report(bool paused);
};

}  // namespace sixfold
