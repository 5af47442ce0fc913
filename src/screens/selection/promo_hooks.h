// The promotion that the selection screen carries, supplied by the ads layer above it: the strip of event
// banners under the chapter list, the list of other games' long banners under the stage pages' dots, and the
// templates of the strip of other games that every full chapter page and every full stage page holds. Unset
// or unregistered, the screen shows none of them.
#pragma once

#include <functional>

#include "engine/game_object.h"

namespace sixfold {

// A card among a chapter page's cards, and a frame as wide as a row of a stage page.
inline constexpr const char* kChapterBannerTemplate = "Prefabs/Selection/ChapterBanner";
inline constexpr const char* kStageBannerTemplate = "Prefabs/Selection/StageBanner";

struct PromoHooks {
  static inline std::function<void(GameObject* parent, Vec2 at, Vec2 size, int depth)> addEventStrip;
  static inline std::function<void(GameObject* parent, Vec2 at, int depth)> addMoreGameList;
};

}  // namespace sixfold
