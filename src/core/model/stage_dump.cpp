/*
 * Builds the line by appending text, with board and tray passing through one grid writer that
 * reads cells by a callable.
 */
#include "core/model/stage_dump.h"

#include <algorithm>

namespace sixfold {
namespace {
// The outer array runs over x and the inner one over y: a grid 2 wide and 3 high holding zeros
// gives [[0,0,0],[0,0,0]].
template <typename At>
void AppendGrid(std::string& out, int32_t width, int32_t height, At at) {
  out += '[';
  for (int32_t x = 0; x < width; ++x) {
    out += x ? ",[" : "[";
    for (int32_t y = 0; y < height; ++y) {
      if (y) out += ',';
      out += std::to_string(at(x, y));
    }
    out += ']';
  }
  out += ']';
}
}  // namespace

std::string StageJsonLine(int32_t chapterId, int32_t stage, const MapData& map) {
  std::string out;
  out.reserve(1024);
  out += "{\"chapter\":" + std::to_string(chapterId) + ",\"stage\":" + std::to_string(stage) + ",\"board\":";
  AppendGrid(out, map.MapWidth(), map.MapHeight(), [&](int32_t x, int32_t y) { return map.GetAt(x, y); });
  out += ",\"tray\":";
  AppendGrid(out, map.TrayWidth(), map.TrayHeight(), [&](int32_t x, int32_t y) { return map.TrayAt(x, y); });
  // Pieces() follows insertion order, so the pairs are sorted first to make the id order of the
  // output independent of it.
  std::vector<std::pair<int32_t, int32_t>> colours;
  for (const PieceData& piece : map.Pieces()) colours.emplace_back(piece.Id(), piece.PieceColor());
  std::sort(colours.begin(), colours.end());
  out += ",\"colours\":{";
  for (size_t i = 0; i < colours.size(); ++i)
    out += (i ? ",\"" : "\"") + std::to_string(colours[i].first) + "\":" + std::to_string(colours[i].second);
  out += "},\"decoy\":" + std::to_string(map.FakePieceId()) + "}";
  return out;
}

}  // namespace sixfold
