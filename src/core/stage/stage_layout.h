// Where the stage's parts stand, in layout units: the board and the tray have areas of their own that no
// stage may leave (a test checks every stage against them).
#pragma once

#include <algorithm>

#include "engine/math.h"

namespace sixfold::stage_layout {

inline constexpr Vec2 kBoardCentre{0, 182};
inline constexpr Rect kBoardArea{-360, -142, 720, 620};  // between the tray and the countdown
// The tray and the button row stand above the advertising banner's strip (theme::kBannerHeight).
inline constexpr Vec2 kTrayCentre{0, -294};
inline constexpr Vec2 kTraySize{684, 300};
inline constexpr float kTrayMargin = 14;
inline constexpr float kTrayMaxScale = 2.0f;
// The half size of one hexagon's picture, on the board and in the tray (before their holders' scale).
inline constexpr Vec2 kBoardBlockHalf{45, 39};
inline constexpr Vec2 kTrayBlockHalf{15, 13};

// How the tray's holder is scaled and placed so that the packed pieces, whose blocks span `content` in the
// holder's own units, stand in the middle of the tray panel as large as fits.
struct TrayPlacement {
  float scale;
  Vec2 position;
};
inline TrayPlacement FitTray(const Rect& content) {
  const float w = std::max(content.w, 1.f), h = std::max(content.h, 1.f);
  const float scale =
      std::min({kTrayMaxScale, (kTraySize.x - 2 * kTrayMargin) / w, (kTraySize.y - 2 * kTrayMargin) / h});
  const Vec2 middle{content.x + content.w / 2, content.y + content.h / 2};
  return {scale, kTrayCentre - middle * scale};
}

}  // namespace sixfold::stage_layout
