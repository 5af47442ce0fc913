/*
 * Places grid children in cells, scrolls content by moving an object, and turns a pager to one of
 * its children. A ScrollView's position is the local position of its first child; Offset and
 * SetOffset translate it, so drags, wheel steps, springs and inertia share one value. A drag runs
 * Begin, Move, End, directly or through a DragScrollView on an item, and Update continues the
 * motion afterwards. End invokes onDragFinished, where CenterOnChild has hooked Recenter, which
 * picks a child and starts the spring through CentreOn.
 */
#include "widgets/scroll.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/screen.h"
#include "engine/time.h"
#include "widgets/widget.h"

namespace sixfold {

// --- Grid

void Grid::Reposition() {
  std::vector<GameObject*> items;
  for (const auto& child : gameObject()->children())
    if (child->activeSelf() && !child->Destroying()) items.push_back(child.get());
  // With no limit and no items this is 0, hence the guards against dividing by zero below.
  const int perLine = maxPerLine > 0 ? maxPerLine : int(items.size());
  // Rounds up: 7 items at 3 per line give (7 + 2) / 3 = 3 lines.
  const int lines = perLine > 0 ? (int(items.size()) + perLine - 1) / perLine : 0;
  for (size_t i = 0; i < items.size(); ++i) {
    // a counts along a line and b counts lines: item 4 at 3 per line has a = 1, b = 1, so 100-unit
    // cells in a Horizontal grid put it at (100, -100).
    const int a = int(i) % std::max(1, perLine), b = int(i) / std::max(1, perLine);
    float x, y;
    if (arrangement == Arrangement::Horizontal)
      x = float(a) * cell.x, y = -float(b) * cell.y;
    else
      x = float(b) * cell.x, y = -float(a) * cell.y;
    // Shifts by half the span between the outer cells: three columns of 100 land at -100, 0 and
    // 100. A short last line gets the same shift, so it still starts level with the others.
    if (centred) {
      const int across = std::min(perLine, int(items.size()));
      if (arrangement == Arrangement::Horizontal)
        x -= float(across - 1) * cell.x / 2, y += float(lines - 1) * cell.y / 2;
      else
        x -= float(lines - 1) * cell.x / 2, y += float(across - 1) * cell.y / 2;
    }
    Vec3 p = items[i]->localPosition();
    items[i]->SetLocalPosition({x, y, p.z});
  }
}

// --- ScrollView

void ScrollView::Awake() { m_panel = gameObject()->GetComponent<Panel>(); }

GameObject* ScrollView::content() const {
  return gameObject()->ChildCount() ? gameObject()->Child(0) : nullptr;
}

// Content shorter than the view gives 0 rather than a negative range, so it has nowhere to scroll.
float ScrollView::MaxOffset() const {
  if (!m_panel) return 0;
  const float view = movement == Movement::Vertical ? m_panel->clipRect.h : m_panel->clipRect.w;
  const float length = movement == Movement::Vertical ? contentSize.y : contentSize.x;
  return std::max(0.f, length - view);
}

// The offset is how far the content has moved: up for a vertical list, left for a horizontal one.
float ScrollView::Offset() const {
  GameObject* c = content();
  if (!c) return 0;
  return movement == Movement::Vertical ? c->localPosition().y : -c->localPosition().x;
}

void ScrollView::SetOffset(float offset) {
  GameObject* c = content();
  if (!c) return;
  Vec3 p = c->localPosition();
  if (movement == Movement::Vertical)
    p.y = offset;
  else
    p.x = -offset;
  c->SetLocalPosition(p);
}

void ScrollView::Begin() {
  m_dragging = true;
  m_springing = false;
  m_velocity = 0;
}

// Half pace applies to the whole step that would cross an end: at offset 0, d = -10 would reach
// -10, so the content moves to -5 instead.
void ScrollView::Move(Vec2 delta) {
  const float d = movement == Movement::Vertical ? delta.y : -delta.x;
  float offset = Offset() + d;
  // Past either end the content follows at half the pace, then springs back.
  if (offset < 0 || offset > MaxOffset()) offset = Offset() + d * 0.5f;
  SetOffset(offset);
  // The floor keeps a zero or tiny frame time from blowing up the velocity, which averages the old
  // value with this move's speed to smooth jitter.
  const float dt = std::max(Time::unscaledDeltaTime, 1.f / 120.f);
  m_velocity = m_velocity * 0.5f + (d / dt) * 0.5f;
}

void ScrollView::End() {
  m_dragging = false;
  // The velocity is left as it is, so Update glides on with it unless a callback starts a spring,
  // which zeroes it.
  Invoke(onDragFinished);
}

bool ScrollView::OnScroll(float delta) {
  m_springing = false;
  SetOffset(std::clamp(Offset() - delta * wheelStep, 0.f, MaxOffset()));
  m_velocity = 0;
  // Answers true even when already at an end, so TouchInput does not pass the wheel on to an outer
  // object.
  return true;
}

void ScrollView::CentreOn(Vec2 point, bool animate) {
  // Negated for vertical lists to match Offset: a child at y = -300 needs the content moved up by
  // 300.
  const float along = movement == Movement::Vertical ? -point.y : point.x;
  const float target = along;
  if (!animate) {
    SetOffset(target);
    m_springing = false;
    return;
  }
  m_spring_target = target;
  m_springing = true;
  m_velocity = 0;
}

void ScrollView::ResetPosition() {
  SetOffset(0);
  m_velocity = 0;
  m_springing = false;
}

void ScrollView::Update() {
  if (m_dragging) return;
  const float dt = Time::unscaledDeltaTime;
  float offset = Offset();
  if (m_springing) {
    // The exponential makes the pace independent of frame rate: at 1/60 s it covers about 18% of
    // the remaining way.
    const float step = 1 - std::exp(-12 * dt);
    offset += (m_spring_target - offset) * step;
    // An exponential approach never quite arrives, so the last half unit is jumped and the spring
    // ends.
    if (std::abs(m_spring_target - offset) < 0.5f) offset = m_spring_target, m_springing = false;
    SetOffset(offset);
    return;
  }
  if (std::abs(m_velocity) > 1) {
    offset += m_velocity * dt;
    m_velocity *= std::exp(-momentumDecay * dt);
  } else {
    m_velocity = 0;
  }
  const float max = MaxOffset();
  // Past an end the content is pulled back while the velocity is halved each frame, so a fast
  // fling overshoots briefly and returns.
  if (offset < 0 || offset > max) {
    const float edge = offset < 0 ? 0 : max;
    offset += (edge - offset) * (1 - std::exp(-14 * dt));
    if (std::abs(edge - offset) < 0.5f) offset = edge;
    m_velocity *= 0.5f;
  }
  SetOffset(offset);
}

// --- DragScrollView

void DragScrollView::OnDragStart() {
  // The list is chosen in OnDrag, because only there is a direction known.
  m_decided = false;
  m_target.Reset();
}

void DragScrollView::OnDrag(Vec2 delta) {
  if (!m_decided) {
    // The first move chooses the list: the nearest one that moves the way the finger went.
    m_decided = true;
    // An exact diagonal counts as vertical.
    const bool vertical = std::abs(delta.y) >= std::abs(delta.x);
    ScrollView* fallback = nullptr;
    for (GameObject* o = gameObject(); o; o = o->parent()) {
      auto* view = o->GetComponent<ScrollView>();
      if (!view) continue;
      if (!fallback) fallback = view;
      if ((view->movement == ScrollView::Movement::Vertical) == vertical) {
        m_target = Weak<ScrollView>(view);
        break;
      }
    }
    // With no view for this direction, the nearest one of the other direction takes the drag.
    if (!m_target.Get() && fallback) m_target = Weak<ScrollView>(fallback);
    if (ScrollView* v = m_target.Get()) v->Begin();
  }
  if (ScrollView* v = m_target.Get()) v->Move(delta);
}

void DragScrollView::OnDragEnd() {
  if (ScrollView* v = m_target.Get()) v->End();
  m_target.Reset();
}

bool DragScrollView::OnScroll(float delta) {
  // The wheel drives vertical lists only; horizontal views on the way up are passed over.
  for (GameObject* o = gameObject(); o; o = o->parent())
    if (auto* view = o->GetComponent<ScrollView>(); view && view->movement == ScrollView::Movement::Vertical)
      return view->OnScroll(delta);
  return false;
}

// --- CenterOnChild

void CenterOnChild::Start() {
  if (auto* view = gameObject()->GetComponentInParent<ScrollView>())
    view->onDragFinished.push_back(Delegate::Bound("Recenter", this, [this] { Recenter(); }));
}

void CenterOnChild::Recenter() {
  auto* view = gameObject()->GetComponentInParent<ScrollView>();
  if (!view) return;
  // Gives a child's place in the same terms as Offset, so their difference is its distance from
  // the centred position.
  const auto along = [view](GameObject* child) {
    const Vec3 p = child->localPosition();
    return view->movement == ScrollView::Movement::Vertical ? -p.y : p.x;
  };
  GameObject* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (const auto& child : gameObject()->children()) {
    if (!child->activeSelf()) continue;
    const float d = std::abs(along(child.get()) - view->Offset());
    if (d < bestDistance) bestDistance = d, best = child.get();
  }
  // A drag past the threshold turns to the neighbour on its side, however short of half the way it is.
  GameObject* current = m_centered.Get();
  // Pages at 0 and 600, offset 100: page 0 is still nearest, but at 2 pixels per unit the drag
  // covered 200 pixels, so a threshold of 150 turns to page 600.
  if (nextPageThreshold > 0 && best && best == current && current->parent() == gameObject()) {
    const float moved = view->Offset() - along(current);
    if (std::abs(moved) * Screen::PixelsPerLayoutUnit() >= nextPageThreshold) {
      GameObject* next = nullptr;
      for (const auto& child : gameObject()->children()) {
        if (!child->activeSelf() || child.get() == current) continue;
        const float step = along(child.get()) - along(current);
        // A product of zero or less means the child lies on the other side or at the same place.
        if (step * moved <= 0) continue;
        if (!next || std::abs(step) < std::abs(along(next) - along(current))) next = child.get();
      }
      if (next) best = next;
    }
  }
  if (best) CenterOn(best);
}

void CenterOnChild::CenterOn(GameObject* child) {
  auto* view = gameObject()->GetComponentInParent<ScrollView>();
  if (!view || !child) return;
  const Vec3 p = child->localPosition();
  view->CentreOn({p.x, p.y});
  // Compared before m_centered is overwritten; onCenter runs only for a new child, and as the
  // spring starts, not when it arrives.
  const bool changed = m_centered.Get() != child;
  m_centered = Weak<GameObject>(child);
  if (changed) Invoke(onCenter);
}

}  // namespace sixfold
