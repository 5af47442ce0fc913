/*
 * Holds a stage's grid, its pieces and the tray they are laid out in, and answers the cell queries
 * of the generator. InitData sizes everything first; pieces are then recorded, given a reference
 * point, and packed into the tray relative to it. Position lists are built column by column in a
 * fixed order, which matters because random draws index into them.
 */
#include "core/model/map_data.h"

#include <algorithm>

#include "base/log.h"

namespace sixfold {

void PositionData::SetNormalizeValue(int32_t valueX, int32_t valueY) {
  m_normalizeXValue = valueX;
  m_normalizeYValue = valueY;
  m_isNormalized = true;
}

void PieceData::AddPosition(const PositionData& position) {
  if (std::find(m_positionList.begin(), m_positionList.end(), position) == m_positionList.end())
    m_positionList.push_back(position);
}

void PieceData::AddPosition(const std::vector<PositionData>& positions) {
  for (const PositionData& p : positions) AddPosition(p);
}

void PieceData::MakeAllPositionNormalize() {
  if (m_positionList.empty()) return;
  int32_t minX = m_positionList[0].x(), maxX = minX, minY = m_positionList[0].y(), maxY = minY;
  for (const PositionData& p : m_positionList) {
    minX = std::min(minX, p.x()), maxX = std::max(maxX, p.x());
    minY = std::min(minY, p.y()), maxY = std::max(maxY, p.y());
  }
  // Whole-number division rounds the middle down: columns 2 to 5 give 3. The reference is the
  // middle of the bounding box and need not be a cell of the piece.
  const int32_t refX = minX + (maxX - minX) / 2, refY = minY + (maxY - minY) / 2;
  for (PositionData& p : m_positionList) p.SetNormalizeValue(refX, refY);
}

// With an even dx, cell and reference share parity and need no correction. A reference at (2, 2)
// with a cell at (3, 2), put down at (1, 0), gives b 2 and a 0; the cell moved from an odd to an
// even column, so a rises to 1.
TrayCell MapCellToTray(const PositionData& cell, int32_t xTarget, int32_t yTarget) {
  const int32_t dx = cell.GetNormalizedX(), dy = cell.GetNormalizedY();
  const int32_t b = xTarget + dx;
  int32_t a = yTarget + dy;
  // An odd step flips the column parity; the row is corrected so that the shape stays the same.
  if (dx % 2 != 0) {
    const bool bOdd = (b < 0 ? -b : b) % 2 == 1;
    if (cell.IsXSingle() && !bOdd) ++a;
    if (!cell.IsXSingle() && bOdd) --a;
  }
  return {b, a};
}

// Each cell must lie in the tray, and it and its neighbours must be free, so pieces placed this
// way never touch. Neighbours off the tray are passed over, which lets a piece sit at the border.
bool PieceData::IsCanPieceInsertHere(const MapData& map, int32_t xTarget, int32_t yTarget) const {
  for (const PositionData& cell : m_positionList) {
    const TrayCell t = MapCellToTray(cell, xTarget, yTarget);
    for (GlobalDefine::Direction d : GlobalDefine::kCellAndNeighbourOrder) {
      int32_t x = t.x, y = t.y;
      GlobalDefine::MakePosToDirection(x, y, d);
      if (!map.IsInsideTray(x, y)) {
        if (d == GlobalDefine::Direction::This) return false;
        continue;
      }
      if (map.TrayAt(x, y) != 0) return false;
    }
  }
  return true;
}

void MapData::InitData(int32_t mapWidth, int32_t mapHeight) {
  m_width = mapWidth;
  m_height = mapHeight;
  m_mapArray.assign(size_t(mapWidth) * size_t(mapHeight), Empty);
  m_pieceDic.clear();
  m_pieceIds.clear();
  m_trayWidth = kTrayWidth;
  m_trayHeight = kTrayHeight;
  m_bottomPiecePlate.assign(size_t(kTrayWidth * kTrayHeight), 0);
}

int32_t MapData::GetAt(int32_t x, int32_t y, Direction direction) const {
  GlobalDefine::MakePosToDirection(x, y, direction);
  return Cell(x, y);
}

bool MapData::SetAt(int32_t x, int32_t y, int32_t value, Direction direction) {
  GlobalDefine::MakePosToDirection(x, y, direction);
  // A step off the board writes nothing and answers false, so the growth loops count only cells
  // really written.
  if (!IsInside(x, y)) return false;
  Cell(x, y) = value;
  return true;
}

MapData::CheckReturnType MapData::CheckDirectionIsType(int32_t x, int32_t y, Direction direction,
                                                       int32_t type) const {
  GlobalDefine::MakePosToDirection(x, y, direction);
  if (!IsInside(x, y)) return CheckReturnType::Limit;
  return Matches(Cell(x, y), type) ? CheckReturnType::Checked : CheckReturnType::Empty;
}

DirectionList MapData::GetAllDirectionWithType(int32_t x, int32_t y, std::span<const Direction> directions,
                                               int32_t type) const {
  // Order and repeats of directions survive, so a direction listed five times stays five times as
  // likely in a draw.
  DirectionList kept;
  for (Direction d : directions)
    if (CheckDirectionIsType(x, y, d, type) == CheckReturnType::Checked) kept.push_back(d);
  return kept;
}

std::vector<PositionData> MapData::GetPosListWithTarget(int32_t type) const {
  std::vector<PositionData> list;
  for (int32_t x = 0; x < m_width; ++x)
    for (int32_t y = 0; y < m_height; ++y)
      if (Matches(Cell(x, y), type)) list.emplace_back(x, y);
  return list;
}

std::vector<PositionData> MapData::GetPosListWithOutTarget(int32_t type) const {
  std::vector<PositionData> list;
  for (int32_t x = 0; x < m_width; ++x)
    for (int32_t y = 0; y < m_height; ++y)
      if (!Matches(Cell(x, y), type)) list.emplace_back(x, y);
  return list;
}

void MapData::AddPieceInfo(int32_t id, PieceData piece) {
  // The first record of an id wins. Ids and pieces are appended together, so an index in one list
  // fits the other.
  if (std::find(m_pieceIds.begin(), m_pieceIds.end(), id) != m_pieceIds.end()) return;
  m_pieceIds.push_back(id);
  m_pieceDic.push_back(std::move(piece));
}

const PieceData* MapData::GetPieceInfo(int32_t id) const {
  const auto found = std::find(m_pieceIds.begin(), m_pieceIds.end(), id);
  if (found != m_pieceIds.end()) return &m_pieceDic[size_t(found - m_pieceIds.begin())];
  LogError("Nowhere ID!!");
  return nullptr;
}

PieceData* MapData::GetPieceInfo(int32_t id) {
  return const_cast<PieceData*>(static_cast<const MapData*>(this)->GetPieceInfo(id));
}

void MapData::CalcMapCenterPos() {
  int32_t minX = m_width, minY = m_height, maxX = 0, maxY = 0;
  for (int32_t x = 0; x < m_width; ++x)
    for (int32_t y = 0; y < m_height; ++y) {
      // Blocked cells count as occupied. Columns 1 to 4 give centre 2.5; a wholly empty board
      // gives half the width and height.
      if (Cell(x, y) == Empty) continue;
      minX = std::min(minX, x), minY = std::min(minY, y);
      maxX = std::max(maxX, x), maxY = std::max(maxY, y);
    }
  m_centerX = float(minX + maxX) * 0.5f;
  m_centerY = float(minY + maxY) * 0.5f;
}

void MapData::ResizeTray(int32_t width, int32_t height) {
  // Cells are stored column after column, so a new height shifts the indexes and cells are copied
  // by coordinates. Shrinking cuts off what lies beyond.
  std::vector<int32_t> grown(size_t(width * height), 0);
  for (int32_t x = 0; x < std::min(width, m_trayWidth); ++x)
    for (int32_t y = 0; y < std::min(height, m_trayHeight); ++y) grown[size_t(x * height + y)] = TrayAt(x, y);
  m_bottomPiecePlate = std::move(grown);
  m_trayWidth = width;
  m_trayHeight = height;
}

namespace {
// The first position, row by row from the top, at which the piece fits.
bool FindTrayPlace(const MapData& map, const PieceData& piece, TrayCell& place) {
  for (int32_t y = 0; y < map.TrayHeight(); ++y)
    for (int32_t x = 0; x < map.TrayWidth(); ++x)
      if (piece.IsCanPieceInsertHere(map, x, y)) {
        // The place is where the reference point goes, not the piece's top left corner.
        place = {x, y};
        return true;
      }
  return false;
}
}  // namespace

void MapData::MakeBottomPiecePlate(Random& random) {
  std::fill(m_bottomPiecePlate.begin(), m_bottomPiecePlate.end(), 0);
  std::vector<int32_t> pieceIdList = GetPieceIdList();
  while (!pieceIdList.empty()) {
    const int32_t i = random.Range(0, int32_t(pieceIdList.size()));
    const int32_t targetPieceId = pieceIdList[size_t(i)];
    pieceIdList.erase(pieceIdList.begin() + i);
    const PieceData& targetPiece = *GetPieceInfo(targetPieceId);
    // A failed search adds a column and a row, then starts over until the piece fits.
    TrayCell place{};
    while (!FindTrayPlace(*this, targetPiece, place)) ResizeTray(m_trayWidth + 1, m_trayHeight + 1);
    for (const PositionData& cell : targetPiece.PositionList()) {
      const TrayCell t = MapCellToTray(cell, place.x, place.y);
      SetTrayAt(t.x, t.y, targetPieceId);
    }
  }
  // Only the right and bottom are trimmed. The + 1 turns the highest used index into a size: 9
  // gives 10, and without pieces the tray is 1 by 1.
  int32_t maxX = 0, maxY = 0;
  for (int32_t x = 0; x < m_trayWidth; ++x)
    for (int32_t y = 0; y < m_trayHeight; ++y)
      if (TrayAt(x, y) != 0) maxX = std::max(maxX, x), maxY = std::max(maxY, y);
  ResizeTray(maxX + 1, maxY + 1);
}

}  // namespace sixfold
