/*
 * The persistent object's frame, pause and resume calls become events here, which listeners
 * receive through the shared manager.
 */
#include "ui/hub/input_events.h"

#include "base/fresh_state.h"
#include "engine/engine.h"
#include "ui/hub/stm.h"

namespace sixfold {

void InputEvent::Raise() {
  // Iterating over a copy lets a listener add or remove listeners; such changes count from the
  // next raise.
  const auto listeners = m_listeners;
  for (const auto& l : listeners) Engine::Guard("input event", l);
}

GlobalInputManager& GlobalInputManager::Get() {
  static auto* one = new Renewed<GlobalInputManager>();
  return one->Get([] {
    std::unique_ptr<GlobalInputManager> made(new GlobalInputManager());
    auto slave = std::make_unique<GameObject>("GlobalInputManagerSlave");
    slave->KeepAcrossScenes();
    Engine::Get().AdoptRoot(std::move(slave))->AddComponent<IOSlave>();
    return made;
  });
}

void IOSlave::Update() {
  if (STM::I().Is_PRESS_BACK(this)) GlobalInputManager::Get().BackKeyEvent.Raise();
}

void IOSlave::Report(bool paused) {
  GlobalInputManager& hub = GlobalInputManager::Get();
  // Worked out before IsAppPaused is overwritten, so a resume without a reported pause raises
  // nothing.
  const bool resumed = hub.AppPauseCheck && hub.IsAppPaused && !paused;
  hub.IsAppPaused = paused;
  if (resumed) hub.AppResumeEvent.Raise();
}

}  // namespace sixfold
