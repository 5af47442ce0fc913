// Random bytes into the text-table reader: it must never read out of bounds, and must keep its limits.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "ui/text/csv_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto table = sixfold::ParseCsvTable(std::string_view(reinterpret_cast<const char*>(data), size));
  for (const auto& row : table) {
    if (row.size() > sixfold::kMaxCellsPerRow) std::abort();
    for (const auto& cell : row)
      if (cell.size() > size * 2) std::abort();  // a line end grows to CR LF at most
  }
  return 0;
}
