// One stage as one JSON line, the form of `dump-stages` (DESIGN section 7), shared by the tool and the tests.
#pragma once

#include <cstdint>
#include <string>

#include "core/model/map_data.h"

namespace sixfold {

// {"chapter":1,"stage":1,"board":[[..],..],"tray":[[..],..],"colours":{"1":6,..},"decoy":-1}
// Both grids are indexed [x][y]; the colours are listed by rising piece id, the decoy's included.
std::string StageJsonLine(int32_t chapterId, int32_t stage, const MapData& map);

}  // namespace sixfold
