// Panels and widgets: panels give depth, alpha and nested clipping to the widgets below them; widgets have a
// depth, a size, a pivot and a colour, and draw themselves in the order of panel depth, then widget depth.
#pragma once

#include <optional>

#include "engine/game_object.h"
#include "engine/renderer.h"

namespace sixfold {

enum class Pivot { Center, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight };

// The component marks of panels and widgets: the drawing walks every component of the scene each frame.
inline constexpr uint8_t kPanelMark = 1, kWidgetMark = 2;

class Panel : public Component {
 public:
  Panel() { m_marks |= kPanelMark; }
  int depth = 0;
  float alpha = 1;
  bool clipping = false;
  Rect clipRect{-360, -640, 720, 1280};  // local layout units
  Vec2 clipOffset{0, 0};                 // moved by scroll views

  // The nearest panel above this one's object (found again once the scene's structure changes).
  Panel* ParentPanel() const;
  float FinalAlpha() const;
  // The clip in window pixels, intersected with every clipping panel above; none when nothing clips.
  std::optional<Rect> WindowClip() const;
  // Whether a world point is visible through this panel's clips.
  bool Visible(Vec3 world) const;

 private:
  mutable Panel* m_parent_panel = nullptr;
  mutable uint64_t m_parent_stamp = 0;
};

// When a picture that is drawn at a changing size (a popup scaling in, a pulse) is made again: at once when
// there is none or it would be stretched too far, otherwise only once its size has held still for a few
// frames. Meanwhile the picture made before is drawn stretched: text and art are rasterised a few times per
// animation, not every frame.
class RasterPolicy {
 public:
  // The pixel size that is needed now and the one the picture was made at (0 x 0 when there is none). A
  // change of shape, not only of scale, remakes the picture at once.
  bool Remake(Vec2 needed, Vec2 made);

 private:
  float m_last = 0;
  int m_still = 0;
};

// Making the pictures of text is the dearest part of a screen's first frames. A frame makes them until its
// share of time is spent (at least one), and the rest wait for the frames after, so that a screen opening
// with a hundred labels fills in over a few frames instead of stalling one. Without a share (the headless
// host, which draws only the frames that are looked at) every picture is made at once.
class PictureBudget {
 public:
  // Starts a frame that may make pictures for `shareMs` milliseconds from now; 0: without limit.
  static void StartFrame(double shareMs);
  // Whether a picture may be made now; making one is then counted.
  static bool Take();

 private:
  static inline double s_end = 0;  // seconds of the steady clock
  static inline bool s_limited = false;
  static inline bool s_made = false;
  static const bool s_fresh;  // puts these back for a fresh start
};

class Widget : public Component {
 public:
  Widget() { m_marks |= kWidgetMark; }
  int depth = 0;
  Vec2 size{100, 100};  // layout units
  Pivot pivot = Pivot::Center;
  Color color = Color::White();

  // The nearest panel on its object or above (found again once the scene's structure changes).
  Panel* panel();
  float alpha() const { return color.a; }
  void SetAlpha(float a) { color.a = a; }
  // The widget's rectangle in its local space.
  Rect LocalRect() const;
  // Its four corners in window pixels: bottom left, top left, top right, bottom right.
  void WindowCorners(Vec2 out[4]) const;
  Vec2 PixelSize() const;
  bool ContainsWorld(Vec3 world) const;
  float FinalAlpha();
  Color FinalColor() { return color.WithAlpha(FinalAlpha()); }

  // Draws the widget; the panel's clip is already set.
  virtual void Draw(Renderer& renderer) = 0;
  // The size the content wants (labels, sprites at their own size).
  virtual Vec2 ContentSize() { return size; }

 private:
  Panel* m_panel = nullptr;
  uint64_t m_panel_stamp = 0;
};

// The object's first panel, or none.
Panel* PanelOf(const GameObject* object);
// The nearest panel on the object or above it.
Panel* PanelAbove(GameObject* object);

// Draws every visible widget of the scene, panel by panel and depth by depth.
void DrawWidgets(Renderer& renderer);
// The panel depth and widget depth that order an object for drawing and picking.
std::pair<int, int> DepthOf(GameObject* object);

}  // namespace sixfold
