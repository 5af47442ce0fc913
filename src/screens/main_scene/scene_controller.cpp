/*
 * Shows one of three roots by switching their active flags, then calls SceneInit on the first
 * handler found under the chosen root. A covered switch takes the static m_isLoading lock, leaves
 * SwitchScene to the cover's callback, and has WaitEyeCatch run the end action and free the lock
 * once the cover is gone. SwitchScene can also be called directly, and it neither checks nor takes
 * the lock.
 */
#include "screens/main_scene/scene_controller.h"

#include "base/fresh_state.h"
#include "base/log.h"
#include "core/stage/scene_handler.h"
#include "engine/engine.h"
#include "ui/hub/stm.h"

namespace sixfold {

const bool SceneController::s_fresh = [] {
  KeepInitialValues(m_isLoading);
  return true;
}();

// Depth-first search: an object's own components come before its children, and a null root gives
// null. Active flags are not looked at.
ISceneHandler* FindSceneHandler(GameObject* root) {
  if (!root) return nullptr;
  for (const auto& component : root->components())
    if (auto* handler = dynamic_cast<ISceneHandler*>(component.get())) return handler;
  for (const auto& child : root->children())
    if (auto* handler = FindSceneHandler(child.get())) return handler;
  return nullptr;
}

SceneController* SceneController::GetInstance() {
  if (SceneController* found = m_instance.Get()) return found;
  SceneController* found = Engine::Get().FindComponent<SceneController>();
  m_instance = Weak<SceneController>(found);
  return found;
}

// A switch left running by a previous main scene must not lock this one out.
void SceneController::Awake() {
  m_isLoading = false;
  m_instance = Weak<SceneController>(this);
}

void SceneController::OnDestroy() {
  // Cleared only if it still points here, because the Awake of a newer controller may have
  // replaced it already.
  if (m_instance.Get() == this) m_instance = {};
}

bool SceneController::SwitchSceneWithEyeCatch(GameObject* popupParent, SceneList target,
                                              std::function<void()> endAction) {
  if (m_isLoading) return false;
  m_isLoading = true;
  GameObject* cover = STM::I().PopupEyecatch(popupParent, true, [self = Weak<SceneController>(this), target] {
    if (SceneController* controller = self.Get()) controller->SwitchScene(target);
  });
  if (!cover) {
    // Without a cover the switch happens at once, so that the game cannot stay locked.
    LogWarning("SceneController: no transition cover; switching at once");
    SwitchScene(target);
  }
  // With no cover the weak reference is empty, so the wait loop ends at its first check and the
  // end action still runs.
  StartTask(WaitEyeCatch(Weak<GameObject>(cover), std::move(endAction)));
  return true;
}

Task SceneController::WaitEyeCatch(Weak<GameObject> cover, std::function<void()> endAction) {
  while (cover.Get() && !cover.Get()->Destroying()) co_await WaitFrame{};
  // The lock is still held here, so a covered switch requested from inside the end action is
  // refused.
  if (endAction) Engine::Guard("scene switch end", endAction);
  m_isLoading = false;
}

GameObject* SceneController::RootOf(SceneList scene) const {
  switch (scene) {
    case SceneList::MainMenu: return m_MainSceneUIRoot;
    case SceneList::Selection: return m_SelectionSceneUIRoot;
    case SceneList::InGame: return m_InGameSceneUIRoot;
  }
  return nullptr;
}

void SceneController::SwitchScene(SceneList target) {
  m_currentScene = target;
  if (m_MainSceneUIRoot) m_MainSceneUIRoot->SetActive(target == SceneList::MainMenu);
  if (m_SelectionSceneUIRoot) m_SelectionSceneUIRoot->SetActive(target == SceneList::Selection);
  if (m_SelectionSceneManagerParentObject)
    m_SelectionSceneManagerParentObject->SetActive(target == SceneList::Selection);
  if (m_InGameSceneUIRoot) m_InGameSceneUIRoot->SetActive(target == SceneList::InGame);
  // The handler is entered after the flags are set, so its root is already switched on when
  // SceneInit runs.
  if (ISceneHandler* handler = FindSceneHandler(RootOf(target)))
    Engine::Guard("SceneInit", [handler] { handler->SceneInit(); });
  else
    LogWarning("SceneController: root {} has no entry", int(target));
}

}  // namespace sixfold
