/*
 * Gives buttons their press and click behaviour. A press scales the object down from its
 * remembered rest scale, and a click plays the shared sound before running the button's own list.
 */
#include "widgets/button.h"

#include "base/fresh_state.h"
#include "widgets/widget.h"

namespace sixfold {

namespace {
// What this part keeps for the program's life, put back for a fresh start.
[[maybe_unused]] const bool kFreshValues = [] {
  KeepInitialValues(Button::clickSound);
  return true;
}();
}  // namespace

// An object that already has a collider keeps it and its layer; only the size changes.
BoxCollider* AddTouchArea(GameObject* object, Vec2 size) {
  if (auto* existing = object->GetComponent<BoxCollider>()) {
    existing->size = {size.x, size.y, 1};
    return existing;
  }
  auto* box = object->AddComponent<BoxCollider>(Vec3(size.x, size.y, 1));
  box->layerMask = kTouchLayer;
  return box;
}

void Button::Awake() { m_rest = gameObject()->localScale(); }

// A button hidden while held would otherwise come back still sunk.
void Button::OnDisable() {
  if (m_held) gameObject()->SetLocalScale(m_rest);
  m_held = false;
}

void Button::SetEnabledLook(bool enabled) {
  isEnabled = enabled;
  if (tint) tint->color = enabled ? Color::White() : Color{0.6f, 0.6f, 0.65f, tint->color.a};
}

void Button::OnPress(bool down) {
  if (!isEnabled) return;
  // The rest scale is read only when a hold begins; a repeated press would take the sunk scale for
  // it.
  if (down && !m_held) m_rest = gameObject()->localScale();
  m_held = down;
  gameObject()->SetLocalScale(down ? m_rest * Vec3(pressedScale, pressedScale, 1) : m_rest);
}

void Button::OnClick() {
  if (!isEnabled || !ActiveAndEnabled()) return;
  if (playsSound && clickSound) clickSound();
  Invoke(onClick);
}

}  // namespace sixfold
