// Touches: the pointer picks the object under it by panel depth, then widget depth, then nearness; a press,
// drags and the release go to the pressed object, and a click follows when the release lands where the press
// began. A shade or a cover with a touch area swallows what lies below it.
#pragma once

#include <vector>

#include "engine/game_object.h"

namespace sixfold {

// The touch events a component receives on an object with a touch area (a collider).
class PointerTarget {
 public:
  virtual ~PointerTarget() = default;
  virtual void OnPress(bool down) {}
  virtual void OnClick() {}
  virtual void OnDragStart() {}
  virtual void OnDrag(Vec2 deltaLayout) {}
  virtual void OnDragEnd() {}
  // Answers whether the wheel was used; otherwise it goes on to the objects above.
  virtual bool OnScroll(float delta) { return false; }
};

inline constexpr int kTouchLayer = 1;  // colliders that take touches
inline constexpr int kProbeLayer = 2;  // colliders only rays of the game see

class TouchInput : public Component {
 public:
  static TouchInput* Instance() { return s_instance; }
  void Awake() override { s_instance = this; }
  void OnDestroy() override;
  void Update() override;

  // The object a finger at that window pixel would touch, if any.
  static GameObject* Pick(Vec2 windowPixel);
  // Gives the touch being pressed now to another object: its drags and release go there.
  void RedirectCurrentTouch(GameObject* target);
  GameObject* PressedObject() const;
  bool Dragging() const;
  // Drags shorter than this many layout units are still taps.
  static constexpr float kDragThreshold = 12;

 private:
  struct Touch {
    int id = 0;
    Weak<GameObject> pressed;
    Vec2 start{0, 0};
    Vec2 last{0, 0};
    bool dragging = false;
  };
  static void Send(GameObject* object, void (*event)(PointerTarget*));
  Touch* Find(int id);
  static inline TouchInput* s_instance = nullptr;
  std::vector<Touch> m_touches;
  int m_current = -1;
};

}  // namespace sixfold
