// The reader of the game's text tables: UTF-8 comma-separated rows with quoted cells that may hold commas,
// quote characters and line breaks.
#pragma once

#include <string_view>

#include "ui/hub/stm.h"

namespace sixfold {

// Cells a row keeps; the rest of a longer row is read past and dropped.
inline constexpr size_t kMaxCellsPerRow = 1000;

// Parses a whole table. Lines end at LF, CR or CR LF; an empty line is a row without cells; a line break
// inside a quoted cell is kept as CR LF. Never fails: every input gives some table.
TextTable ParseCsvTable(std::string_view text);

}  // namespace sixfold
