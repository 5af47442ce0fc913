/*
 * Gathers the scene's widgets into a sorted list and draws them under the clip and alpha of their
 * panels. Panel lookups and the draw list are cached against GameObject::StructureStamp, so their
 * raw pointers are used only while the structure stays as it was when they were found. Alpha and
 * clip are worked out afresh through the chain of parent panels. RasterPolicy and PictureBudget
 * decide when a picture is made: the first by size, the second by the time left in the frame.
 */
#include "widgets/widget.h"

#include <algorithm>
#include <chrono>
#include <tuple>
#include <vector>

#include "base/fresh_state.h"
#include "engine/engine.h"
#include "engine/screen.h"

namespace sixfold {

const bool PictureBudget::s_fresh = [] {
  KeepInitialValues(s_end, s_limited, s_made);
  return true;
}();

// The mark bit stands in for a dynamic_cast, so a component that is not a Panel must never set
// kPanelMark.
Panel* PanelOf(const GameObject* object) {
  for (const auto& c : object->components())
    if (c->marks() & kPanelMark) return static_cast<Panel*>(c.get());
  return nullptr;
}

Panel* PanelAbove(GameObject* object) {
  for (; object; object = object->parent())
    if (Panel* p = PanelOf(object)) return p;
  return nullptr;
}

Panel* Panel::ParentPanel() const {
  if (m_parent_stamp != GameObject::StructureStamp()) {
    // The search starts one object higher, since PanelAbove would otherwise find this panel
    // itself.
    GameObject* above = gameObject()->parent();
    m_parent_panel = above ? PanelAbove(above) : nullptr;
    m_parent_stamp = GameObject::StructureStamp();
  }
  return m_parent_panel;
}

// Multiplies up the chain: alpha 0.5 under a parent of 0.5 gives 0.25.
float Panel::FinalAlpha() const {
  const Panel* parent = ParentPanel();
  return alpha * (parent ? parent->FinalAlpha() : 1.f);
}

std::optional<Rect> Panel::WindowClip() const {
  const Panel* parent = ParentPanel();
  std::optional<Rect> outer = parent ? parent->WindowClip() : std::nullopt;
  if (!clipping) return outer;
  const Mat4 m = gameObject()->WorldMatrix();
  const Rect r{clipRect.x + clipOffset.x, clipRect.y + clipOffset.y, clipRect.w, clipRect.h};
  const Vec2 a = Screen::WorldToScreen(Vec3(m * glm::vec4(r.x, r.y, 0, 1)));
  const Vec2 b = Screen::WorldToScreen(Vec3(m * glm::vec4(r.x + r.w, r.y + r.h, 0, 1)));
  // Either corner may come out smaller in window pixels, so the rectangle is put together from
  // minimum and absolute difference.
  const Rect own{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  return outer ? own.Intersect(*outer) : own;
}

bool Panel::Visible(Vec3 world) const {
  const auto clip = WindowClip();
  return !clip || clip->Contains(Screen::WorldToScreen(world));
}

Panel* Widget::panel() {
  if (m_panel_stamp != GameObject::StructureStamp()) {
    m_panel = PanelAbove(gameObject());
    m_panel_stamp = GameObject::StructureStamp();
  }
  return m_panel;
}

// The local origin is the pivot and y grows upwards: a 100 x 40 widget gives {-50, -20, 100, 40}
// for Center and {0, -40, 100, 40} for TopLeft. The first switch settles x, the second y, and an
// axis the pivot does not name stays centred.
Rect Widget::LocalRect() const {
  float x = -size.x / 2, y = -size.y / 2;
  switch (pivot) {
    case Pivot::Left:
    case Pivot::TopLeft:
    case Pivot::BottomLeft: x = 0; break;
    case Pivot::Right:
    case Pivot::TopRight:
    case Pivot::BottomRight: x = -size.x; break;
    default: break;
  }
  switch (pivot) {
    case Pivot::Top:
    case Pivot::TopLeft:
    case Pivot::TopRight: y = -size.y; break;
    case Pivot::Bottom:
    case Pivot::BottomLeft:
    case Pivot::BottomRight: y = 0; break;
    default: break;
  }
  return {x, y, size.x, size.y};
}

void Widget::WindowCorners(Vec2 out[4]) const {
  const Rect r = LocalRect();
  const Mat4 m = gameObject()->WorldMatrix();
  const Vec2 local[4] = {{r.x, r.y}, {r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}, {r.x + r.w, r.y}};
  for (int i = 0; i < 4; ++i) out[i] = Screen::WorldToScreen(Vec3(m * glm::vec4(local[i], 0, 1)));
}

namespace {
double Seconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace

void PictureBudget::StartFrame(double shareMs) {
  s_limited = shareMs > 0;
  // Cleared each frame so that the first Take succeeds even if the share has already run out.
  s_made = false;
  s_end = Seconds() + shareMs / 1000.0;
}

bool PictureBudget::Take() {
  if (s_limited && s_made && Seconds() >= s_end) return false;
  s_made = true;
  return true;
}

// For a picture made at 100 x 40, a need of 130 x 52 remakes it at once (1.3 is over 1.25). A need
// of 110 x 44 waits until the width has held for three further calls. The stillness count is kept
// before the early returns, so it has to be called once per drawn frame to count frames.
bool RasterPolicy::Remake(Vec2 needed, Vec2 made) {
  const bool still = m_last > 0 && std::abs(needed.x - m_last) <= m_last * 0.002f;
  m_still = still ? m_still + 1 : 0;
  m_last = needed.x;
  // Also keeps the divisions below from a zero size.
  if (made.x <= 0 || made.y <= 0) return true;
  const float rx = needed.x / made.x, ry = needed.y / made.y;
  if (std::abs(rx - ry) > 0.02f * std::max(rx, ry)) return true;
  if (rx > 1.25f || rx < 0.5f) return true;
  return m_still >= 3 && std::abs(rx - 1) > 0.002f;
}

// Relies on the corner order of WindowCorners: 1 to 2 is the top edge, 0 to 1 the left one.
// Lengths are taken, so a turned widget keeps its size.
Vec2 Widget::PixelSize() const {
  Vec2 c[4];
  WindowCorners(c);
  return {glm::length(c[2] - c[1]), glm::length(c[1] - c[0])};
}

bool Widget::ContainsWorld(Vec3 world) const {
  const Vec3 local = gameObject()->WorldToLocal(world);
  return LocalRect().Contains({local.x, local.y});
}

float Widget::FinalAlpha() {
  Panel* p = panel();
  return color.a * (p ? p->FinalAlpha() : 1.f);
}

namespace {

// One widget in the draw list. panelSeq keeps panels of equal depth apart, and order is the place
// in the scene walk, which settles the remaining ties.
struct DrawItem {
  int panelDepth;
  size_t panelSeq;
  int widgetDepth;
  size_t order;
  Widget* widget;
  Panel* panel;
};

// Panel and seq go down by value, so a panel found here holds for this subtree and not for
// siblings; panels is shared, so each panel gets its own number. An inactive object ends the walk
// for its whole subtree, while a disabled panel leaves the one above in charge.
void Collect(GameObject* object, Panel* panel, size_t seq, size_t& panels, std::vector<DrawItem>& out) {
  if (!object->activeSelf()) return;
  if (Panel* own = PanelOf(object); own && own->enabled()) panel = own, seq = ++panels;
  for (const auto& c : object->components())
    if ((c->marks() & kWidgetMark) && c->enabled()) {
      auto* w = static_cast<Widget*>(c.get());
      out.push_back({panel ? panel->depth : 0, seq, w->depth, out.size(), w, panel});
    }
  for (const auto& child : object->children()) Collect(child.get(), panel, seq, panels, out);
}

}  // namespace

void DrawWidgets(Renderer& renderer) {
  // The widgets are gathered again only when what is live has changed; their depths are read every frame,
  // and the list sorted again only when they have changed its order.
  static std::vector<DrawItem> items;
  static uint64_t gathered = 0;
  if (gathered != GameObject::StructureStamp()) {
    items.clear();
    size_t panels = 0;
    for (const auto& root : Engine::Get().Roots()) Collect(root.get(), nullptr, 0, panels, items);
    gathered = GameObject::StructureStamp();
  } else {
    for (DrawItem& item : items)
      item.panelDepth = item.panel ? item.panel->depth : 0, item.widgetDepth = item.widget->depth;
  }
  // With two panels of depth 0, a widget of depth 50 in the first still comes before one of depth
  // 1 in the second.
  const auto before = [](const DrawItem& a, const DrawItem& b) {
    return std::tie(a.panelDepth, a.panelSeq, a.widgetDepth, a.order) <
           std::tie(b.panelDepth, b.panelSeq, b.widgetDepth, b.order);
  };
  if (!std::is_sorted(items.begin(), items.end(), before)) std::sort(items.begin(), items.end(), before);
  // An address no panel has, so that the first item sets the clip even when its panel is null.
  Panel* current = reinterpret_cast<Panel*>(~uintptr_t(0));
  for (const DrawItem& item : items) {
    if (item.panel != current) {
      current = item.panel;
      renderer.SetClip(current ? current->WindowClip() : std::nullopt);
    }
    if (item.widget->FinalAlpha() <= 0.001f) continue;
    Engine::Guard("Draw", [&] { item.widget->Draw(renderer); });
  }
  // Leaves no clip behind for whatever is drawn next.
  renderer.SetClip(std::nullopt);
}

std::pair<int, int> DepthOf(GameObject* object) {
  Panel* panel = PanelAbove(object);
  // An object without a widget on it or below sorts under the widgets of its panel depth.
  int widgetDepth = std::numeric_limits<int>::min();
  if (Widget* w = object->GetComponent<Widget>())
    widgetDepth = w->depth;
  else if (Widget* child = object->GetComponentInChildren<Widget>())
    widgetDepth = child->depth;
  return {panel ? panel->depth : 0, widgetDepth};
}

}  // namespace sixfold
