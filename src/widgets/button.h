// A button: a touch area that runs its click list. Pressing it sinks it a little; a disabled button is dimmed
// and delivers nothing.
#pragma once

#include <vector>

#include "engine/physics.h"
#include "widgets/delegate.h"
#include "widgets/touch.h"

namespace sixfold {

class Widget;

class Button : public Component, public PointerTarget {
 public:
  std::vector<Delegate> onClick;
  bool isEnabled = true;
  Widget* tint = nullptr;      // dimmed while disabled
  float pressedScale = 0.94f;  // of the object, while held
  bool playsSound = true;

  void Awake() override;
  void OnDisable() override;
  void SetEnabledLook(bool enabled);
  void OnPress(bool down) override;
  void OnClick() override;
  // The sound every button makes when clicked; set by the sound manager.
  static inline std::function<void()> clickSound;

 private:
  Vec3 m_rest{1, 1, 1};
  bool m_held = false;
};

// Gives an object a touch area the size of its widget (or the given size, in layout units).
BoxCollider* AddTouchArea(GameObject* object, Vec2 size);

}  // namespace sixfold
