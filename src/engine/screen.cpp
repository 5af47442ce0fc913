/*
 * Converts points between window pixels, the layout and world units; the viewport is worked out
 * again in each conversion, so a resized window counts from the next call.
 */
#include "engine/screen.h"

namespace sixfold {

Rect Screen::Viewport() {
  const float w = float(windowWidth), h = float(windowHeight);
  const float aspect = kLayoutWidth / kLayoutHeight;
  // A window wider than 9:16 gets bars at its sides, a narrower one above and below: 1000 x 1000
  // gives an area 562.5 wide, starting at x 218.75.
  if (w / h > aspect) {
    const float vw = h * aspect;
    return {(w - vw) * 0.5f, 0, vw, h};
  }
  const float vh = w / aspect;
  return {0, (h - vh) * 0.5f, w, vh};
}

Vec3 Screen::ScreenToWorld(Vec2 pixel) {
  const Rect v = Viewport();
  const float x = (pixel.x - v.x) / v.w * kLayoutWidth - kLayoutWidth / 2;
  const float y = kLayoutHeight / 2 - (pixel.y - v.y) / v.h * kLayoutHeight;
  return {x / kLayoutPerWorld, y / kLayoutPerWorld, 0};
}

Vec2 Screen::WorldToScreen(Vec3 world) {
  const Rect v = Viewport();
  const float x = world.x * kLayoutPerWorld + kLayoutWidth / 2;
  const float y = kLayoutHeight / 2 - world.y * kLayoutPerWorld;
  return {v.x + x / kLayoutWidth * v.w, v.y + y / kLayoutHeight * v.h};
}

Vec2 Screen::ReferenceToWindow(Vec2 reference) {
  const Rect v = Viewport();
  return {v.x + reference.x / kLayoutWidth * v.w, v.y + reference.y / kLayoutHeight * v.h};
}

}  // namespace sixfold
