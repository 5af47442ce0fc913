// One generated stage: the board grid with the solution written into it, its pieces and the tray below it.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/random.h"
#include "core/model/global_define.h"

namespace sixfold {

class MapData;

// One cell of a piece, in board coordinates, with the reference cell it is drawn around.
class PositionData {
 public:
  PositionData(int32_t x, int32_t y) : m_x(x), m_y(y), m_xIsSingle((x < 0 ? -x : x) % 2 == 1) {}

  int32_t x() const { return m_x; }
  void set_x(int32_t x) { *this = PositionData(x, m_y); }
  int32_t y() const { return m_y; }
  void set_y(int32_t y) { m_y = y; }
  bool IsXSingle() const { return m_xIsSingle; }

  void SetNormalizeValue(int32_t valueX, int32_t valueY);
  int32_t GetNormalizedX() const { return m_isNormalized ? m_x - m_normalizeXValue : m_x; }
  int32_t GetNormalizedY() const { return m_isNormalized ? m_y - m_normalizeYValue : m_y; }
  int32_t GetNormalizeValueX() const { return m_normalizeXValue; }
  int32_t GetNormalizeValueY() const { return m_normalizeYValue; }

  bool operator==(const PositionData& other) const { return m_x == other.m_x && m_y == other.m_y; }

 private:
  int32_t m_x;
  int32_t m_y;
  bool m_xIsSingle;
  bool m_isNormalized = false;
  int32_t m_normalizeXValue = 0;
  int32_t m_normalizeYValue = 0;
};

// One piece: its id, its colour (a GlobalDefine::BlockColor) and its cells.
class PieceData {
 public:
  PieceData() = default;
  PieceData(int32_t id, int32_t color) : m_id(id), m_color(color) {}

  int32_t Id() const { return m_id; }
  void SetId(int32_t id) { m_id = id; }
  int32_t PieceColor() const { return m_color; }
  void SetPieceColor(int32_t color) { m_color = color; }
  std::vector<PositionData>& PositionList() { return m_positionList; }
  const std::vector<PositionData>& PositionList() const { return m_positionList; }

  // Cells are values here, so "the very same object" of the Part is the same cell.
  void AddPosition(const PositionData& position);
  void AddPosition(const std::vector<PositionData>& positions);
  void SetPosition(const std::vector<PositionData>& positions) { m_positionList = positions; }
  // Every cell stores the middle of the piece's bounding box as its reference cell.
  void MakeAllPositionNormalize();
  // The piece lies wholly inside the tray at the target, one free cell away from every other piece.
  bool IsCanPieceInsertHere(const MapData& map, int32_t xTarget, int32_t yTarget) const;

 private:
  int32_t m_id = -1;
  std::vector<PositionData> m_positionList;
  int32_t m_color = -1;
};

// Where a normalised piece cell lands in the tray when the piece is placed at the target.
struct TrayCell {
  int32_t x;
  int32_t y;
};
TrayCell MapCellToTray(const PositionData& cell, int32_t xTarget, int32_t yTarget);

// A short list of directions, kept without allocating: the generator asks for thousands of them.
class DirectionList {
 public:
  using Direction = GlobalDefine::Direction;
  void push_back(Direction d) { m_items[m_size++] = d; }
  size_t size() const { return m_size; }
  bool empty() const { return m_size == 0; }
  Direction operator[](size_t i) const { return m_items[i]; }
  const Direction* begin() const { return m_items; }
  const Direction* end() const { return m_items + m_size; }

 private:
  Direction m_items[8] = {};
  size_t m_size = 0;
};

class MapData {
 public:
  using Direction = GlobalDefine::Direction;
  enum MapBlockType : int32_t { Empty = 0, Base = -1, Blocked = -2, AnyPieceBlocks = -3 };
  enum class CheckReturnType : int32_t { Limit = 0, Checked = 1, Empty = 2 };
  enum class MapCreateType_Base : int32_t {
    LeftStart = 0,
    RightStart = 1,
    CenterStart = 2,
    Decalcomanie_CenterLine = 3,
    Max = 4,
  };
  static constexpr int32_t kTrayWidth = 20;
  static constexpr int32_t kTrayHeight = 9;

  void InitData(int32_t mapWidth, int32_t mapHeight);

  int32_t MapWidth() const { return m_width; }
  int32_t MapHeight() const { return m_height; }
  float MapCenterX() const { return m_centerX; }
  float MapCenterY() const { return m_centerY; }
  int32_t MapCenterSize() const { return m_mapCenterSize; }
  void SetMapCenterSize(int32_t size) { m_mapCenterSize = size; }
  int32_t FakePieceId() const { return m_fakePieceId; }
  void SetFakePieceId(int32_t id) { m_fakePieceId = id; }
  bool HasFakePiece() const { return m_fakePieceId != -1; }
  MapCreateType_Base MapCreateType() const { return m_mapCreateType; }
  void SetMapCreateType(MapCreateType_Base type) { m_mapCreateType = type; }

  bool IsInside(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
  // No bounds test: callers pass cells inside the grid.
  int32_t GetAt(int32_t x, int32_t y, Direction direction = Direction::This) const;
  bool SetAt(int32_t x, int32_t y, int32_t value, Direction direction = Direction::This);
  CheckReturnType CheckDirectionIsType(int32_t x, int32_t y, Direction direction, int32_t type) const;
  // The directions whose cell matches, in array order with repeats kept (the weighted growth needs them).
  DirectionList GetAllDirectionWithType(int32_t x, int32_t y, std::span<const Direction> directions,
                                        int32_t type) const;
  std::vector<PositionData> GetPosListWithTarget(int32_t type) const;
  std::vector<PositionData> GetPosListWithOutTarget(int32_t type) const;

  void AddPieceInfo(int32_t id, PieceData piece);
  const PieceData* GetPieceInfo(int32_t id) const;
  PieceData* GetPieceInfo(int32_t id);
  std::vector<int32_t> GetPieceIdList() const { return m_pieceIds; }
  // The pieces in the order of GetPieceIdList.
  const std::vector<PieceData>& Pieces() const { return m_pieceDic; }
  std::vector<PieceData>& Pieces() { return m_pieceDic; }

  void CalcMapCenterPos();
  // Packs every piece, the decoy included, into the tray in a random order, then trims the tray.
  void MakeBottomPiecePlate(Random& random);

  // The tray grid, indexed [x][y] through these: 0 is free, otherwise the piece drawn there.
  int32_t TrayWidth() const { return m_trayWidth; }
  int32_t TrayHeight() const { return m_trayHeight; }
  int32_t TrayAt(int32_t x, int32_t y) const { return m_bottomPiecePlate[size_t(x * m_trayHeight + y)]; }
  void ResizeTray(int32_t width, int32_t height);
  void SetTrayAt(int32_t x, int32_t y, int32_t value) {
    m_bottomPiecePlate[size_t(x * m_trayHeight + y)] = value;
  }
  bool IsInsideTray(int32_t x, int32_t y) const {
    return x >= 0 && y >= 0 && x < m_trayWidth && y < m_trayHeight;
  }

 private:
  static bool Matches(int32_t value, int32_t type) {
    return type == AnyPieceBlocks ? value >= 1 : value == type;
  }
  int32_t& Cell(int32_t x, int32_t y) { return m_mapArray[size_t(x * m_height + y)]; }
  int32_t Cell(int32_t x, int32_t y) const { return m_mapArray[size_t(x * m_height + y)]; }

  std::vector<int32_t> m_mapArray;
  int32_t m_width = -1;
  int32_t m_height = -1;
  float m_centerX = 0.f;
  float m_centerY = 0.f;
  // The dictionary of the Part, kept in insertion order; boards hold at most a dozen pieces.
  std::vector<int32_t> m_pieceIds;
  std::vector<PieceData> m_pieceDic;
  std::vector<int32_t> m_bottomPiecePlate;
  int32_t m_trayWidth = 0;
  int32_t m_trayHeight = 0;
  int32_t m_mapCenterSize = 0;
  int32_t m_fakePieceId = -1;
  MapCreateType_Base m_mapCreateType = MapCreateType_Base::Max;
};

}  // namespace sixfold
