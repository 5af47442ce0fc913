// Lists: grids and tables that place their children, scroll views that move their content under a clipping
// panel with inertia and the mouse wheel, and a pager that centres the nearest child when a drag ends. Items
// pass their drags to the nearest scroll view that moves that way, so a vertical list can sit inside a pager.
#pragma once

#include <vector>

#include "widgets/delegate.h"
#include "widgets/touch.h"

namespace sixfold {

class Panel;

// Places the active children in rows (or columns) of fixed cells, in child order.
class Grid : public Component {
 public:
  enum class Arrangement { Horizontal, Vertical };
  Arrangement arrangement = Arrangement::Horizontal;
  Vec2 cell{100, 100};
  int maxPerLine = 0;  // 0: one line
  bool centred = false;
  void Start() override { Reposition(); }
  void Reposition();
};

class ScrollView : public Component, public PointerTarget {
 public:
  enum class Movement { Horizontal, Vertical };
  Movement movement = Movement::Vertical;
  float momentumDecay = 4.f;  // per second
  float wheelStep = 60.f;
  Vec2 contentSize{0, 0};  // layout units of what scrolls; the clip is the panel's
  std::vector<Delegate> onDragFinished;

  void Awake() override;
  void Update() override;
  void OnDragStart() override { Begin(); }
  void OnDrag(Vec2 delta) override { Move(delta); }
  void OnDragEnd() override { End(); }
  bool OnScroll(float delta) override;

  void Begin();
  void Move(Vec2 delta);
  void End();
  // Moves the content so that a local point of the content lies in the middle of the view.
  void CentreOn(Vec2 contentPoint, bool animate = true);
  void ResetPosition();
  float Offset() const;
  bool Dragging() const { return m_dragging; }
  Panel* panel() const { return m_panel; }
  GameObject* content() const;

 private:
  void SetOffset(float offset);
  float MaxOffset() const;
  Panel* m_panel = nullptr;
  bool m_dragging = false;
  float m_velocity = 0;
  bool m_springing = false;
  float m_spring_target = 0;
};

// Put on an item of a list: its drags move the list (or, for the other direction, a list around it).
class DragScrollView : public Component, public PointerTarget {
 public:
  void OnDragStart() override;
  void OnDrag(Vec2 delta) override;
  void OnDragEnd() override;
  bool OnScroll(float delta) override;

 private:
  Weak<ScrollView> m_target;
  bool m_decided = false;
};

// A pager: after a drag, the child nearest the middle springs into place.
class CenterOnChild : public Component {
 public:
  std::vector<Delegate> onCenter;
  // Screen pixels a drag must cover to turn to the neighbouring child although the centred one is still the
  // nearest; 0 leaves the nearest.
  float nextPageThreshold = 0;
  void Start() override;
  void Recenter();
  GameObject* Centered() const { return m_centered.Get(); }
  void CenterOn(GameObject* child);

 private:
  Weak<GameObject> m_centered;
};

}  // namespace sixfold
