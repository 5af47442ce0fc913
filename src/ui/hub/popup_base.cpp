/*
 * A popup's state moves from created through ready and closing to closed, and each step checks the
 * state before it acts. Update makes the popup ready, Close starts the tweens and Closed destroys
 * the object.
 */
#include "ui/hub/popup_base.h"

#include "engine/engine.h"
#include "ui/hub/stm.h"
#include "widgets/sprite.h"

namespace sixfold {

void PopupReply::Deliver(const std::string& key) const {
  if (method.empty()) return;
  if (Component* target = sender.Get()) Engine::Guard("reply", [&] { target->OnMessage(method, key); });
}

bool PopupStands(const GameObject& popup) {
  if (popup.Destroying()) return false;
  const auto* controller = popup.GetComponent<PopupController>();
  return !controller || !controller->Leaving();
}

std::vector<GameObject*> StandingPopups(const GameObject* parent) {
  std::vector<GameObject*> standing;
  if (!parent) return standing;
  for (const auto& child : parent->children())
    if (PopupStands(*child)) standing.push_back(child.get());
  return standing;
}

void PopupController::Update() {
  if (m_UI_SATATE == StateCreated()) {
    // A missing fade counts as a finished one. The return below leaves the back key until the next
    // frame.
    if (!m_shadeFadeIn || !m_shadeFadeIn->enabled()) m_UI_SATATE = StateReady();
    return;
  }
  if (m_UI_SATATE == StateReady() && STM::I().Is_PRESS_BACK(this)) OnBack();
}

void PopupController::Close() {
  if (m_UI_SATATE != StateReady()) return;
  // Set before any tween starts, so a second Close during the animation stops at the check above.
  m_UI_SATATE = StateClosing();
  if (!m_closeAnimation) return Closed();
  std::vector<Tweener*> closing;
  m_closeAnimation->GetComponentsInChildren<Tweener>(closing, true);
  bool any = false;
  for (Tweener* t : closing) {
    if (t->group != 1) continue;
    // Only the first tween of group 1 carries the callback, so several closing tweens do not each
    // call Closed.
    if (!any) t->onFinished.push_back(Delegate::Bound("Closed", this, [this] { Closed(); }));
    any = true;
    t->ResetToBeginning();
    t->PlayForward();
  }
  if (!any) Closed();
}

void PopupController::Closed() {
  if (m_sprite_shadow && m_sprite_shadow->FinalAlpha() >= 0.1f) return;
  if (m_UI_SATATE == StateClosed()) return;
  // Set before the hook runs, so a Close or Closed called from OnClosingEnded does nothing.
  m_UI_SATATE = StateClosed();
  OnClosingEnded();
  gameObject()->Destroy();
}

}  // namespace sixfold
