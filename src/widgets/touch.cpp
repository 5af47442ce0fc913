/*
 * Turns pointer states into press, drag, click and wheel events for the PointerTarget components
 * of an object. A press picks the object under the pointer and stores it in a Touch by pointer id;
 * that touch's later events go to the stored object wherever the pointer moves, unless
 * RedirectCurrentTouch replaces it. On release OnPress(false) comes first, then either OnDragEnd
 * or OnClick.
 */
#include "widgets/touch.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "engine/screen.h"
#include "widgets/widget.h"

namespace sixfold {
namespace {

std::vector<PointerTarget*> TargetsOf(GameObject* object) {
  std::vector<PointerTarget*> out;
  for (const auto& c : object->components())
    if (auto* t = dynamic_cast<PointerTarget*>(c.get()); t && c->enabled()) out.push_back(t);
  return out;
}

Vec2 LayoutDelta(Vec2 from, Vec2 to) {
  const float k = Screen::PixelsPerLayoutUnit();
  // Window y runs down and layout y up, hence the sign: 20 pixels down at 2 pixels per unit is
  // -10.
  return {(to.x - from.x) / k, -(to.y - from.y) / k};
}

}  // namespace

void TouchInput::OnDestroy() {
  if (s_instance == this) s_instance = nullptr;
}

GameObject* TouchInput::Pick(Vec2 windowPixel) {
  const Vec3 world = Screen::ScreenToWorld(windowPixel);
  const Ray ray{{world.x, world.y, -10.f}, {0, 0, 1}};
  GameObject* best = nullptr;
  std::pair<int, int> bestDepth{0, 0};
  for (const RaycastHit& hit : Physics::RaycastAll(ray, std::numeric_limits<float>::max(), kTouchLayer)) {
    GameObject* o = hit.object;
    // A hit outside its panel's visible area is skipped, so clipped list items cannot be picked.
    if (Panel* p = o->GetComponentInParent<Panel>(); p && !p->Visible(hit.point)) continue;
    const auto depth = DepthOf(o);
    if (!best || depth > bestDepth)
      best = o, bestDepth = depth;  // hits come nearest first: ties keep the nearer
  }
  return best;
}

void TouchInput::Send(GameObject* object, void (*event)(PointerTarget*)) {
  if (!object) return;
  // A handler may destroy the object, so the weak reference is checked before each target.
  Weak<GameObject> alive(object);
  for (PointerTarget* t : TargetsOf(object)) {
    if (!alive.Get()) return;
    Engine::Guard("touch", [&] { event(t); });
  }
}

TouchInput::Touch* TouchInput::Find(int id) {
  for (auto& t : m_touches)
    if (t.id == id) return &t;
  return nullptr;
}

void TouchInput::RedirectCurrentTouch(GameObject* target) {
  Touch* t = Find(m_current);
  if (t) t->pressed = Weak<GameObject>(target);
}

GameObject* TouchInput::PressedObject() const {
  for (const auto& t : m_touches)
    if (t.id == m_current) return t.pressed.Get();
  return nullptr;
}

bool TouchInput::Dragging() const {
  for (const auto& t : m_touches)
    if (t.dragging) return true;
  return false;
}

void TouchInput::Update() {
  for (const Pointer& p : Input::Pointers()) {
    if (p.pressed) {
      // A repeated press of the same id replaces its old touch, keeping ids unique for Find.
      std::erase_if(m_touches, [&](const Touch& t) { return t.id == p.id; });
      m_touches.push_back({p.id, Weak<GameObject>(Pick(p.position)), p.position, p.position, false});
      m_current = p.id;
      Send(m_touches.back().pressed.Get(), [](PointerTarget* t) { t->OnPress(true); });
    }
    Touch* touch = Find(p.id);
    if (!touch) continue;
    m_current = p.id;
    if (p.position != touch->last) {
      const Vec2 total = LayoutDelta(touch->start, p.position);
      // Measured from the start, so small jitter still ends as a click.
      if (!touch->dragging && glm::length(total) > kDragThreshold) {
        touch->dragging = true;
        Send(touch->pressed.Get(), [](PointerTarget* t) { t->OnDragStart(); });
      }
      if (touch->dragging) {
        // Static because the event is a plain function pointer, and its lambda cannot capture a
        // local.
        static Vec2 delta;
        delta = LayoutDelta(touch->last, p.position);
        Send(touch->pressed.Get(), [](PointerTarget* t) { t->OnDrag(delta); });
      }
      touch->last = p.position;
    }
    if (p.released) {
      // Copied because the erase below invalidates the pointer.
      const Touch done = *touch;
      std::erase_if(m_touches, [&](const Touch& t) { return t.id == p.id; });
      GameObject* pressed = done.pressed.Get();
      Send(pressed, [](PointerTarget* t) { t->OnPress(false); });
      if (done.dragging)
        Send(done.pressed.Get(), [](PointerTarget* t) { t->OnDragEnd(); });
      else if (done.pressed.Get() && Pick(p.position) == done.pressed.Get())
        Send(done.pressed.Get(), [](PointerTarget* t) { t->OnClick(); });
    }
  }
  if (const float wheel = Input::WheelDelta(); wheel != 0) {
    for (GameObject* o = Pick(Input::PointerPosition()); o; o = o->parent()) {
      bool used = false;
      // The call stands before the ||, so every target on the object gets the wheel even after one
      // has used it.
      for (PointerTarget* t : TargetsOf(o)) used = t->OnScroll(wheel) || used;
      if (used) break;
    }
  }
}

}  // namespace sixfold
