// The screen: always 9:16, laid out at 720 x 1280 layout units, letterboxed in the window. The camera is
// orthographic and 2 world units high, so one world unit is 640 layout units; layout y points up.
#pragma once

#include "engine/math.h"

namespace sixfold {

struct Screen {
  static constexpr float kLayoutWidth = 720;
  static constexpr float kLayoutHeight = 1280;
  static constexpr float kLayoutPerWorld = 640;

  static inline int windowWidth = 720;  // pixels
  static inline int windowHeight = 1280;
  static inline float dpi = 320;

  // The letterboxed 9:16 area in window pixels (origin top left).
  static Rect Viewport();
  static float PixelsPerLayoutUnit() { return Viewport().h / kLayoutHeight; }
  // Window pixels (top left, y down) to world units (centre, y up), and back.
  static Vec3 ScreenToWorld(Vec2 pixel);
  static Vec2 WorldToScreen(Vec3 world);
  // Pixels of the 720 x 1280 reference screen, from the top left, to window pixels.
  static Vec2 ReferenceToWindow(Vec2 reference);
};

}  // namespace sixfold
