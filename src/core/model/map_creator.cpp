/*
 * Builds a whole stage from a seeded random source: a start run of cells grows into a board shape,
 * some cells become blocked, pieces divide the open cells, and the tray is packed. The steps share
 * one grid, whose cells turn from empty to open and then to blocked or a piece id. Each draw
 * depends on the ones before it, so adding, dropping or reordering a draw, or reordering a list it
 * indexes, changes the boards of existing stages. The colour pools also carry over between steps
 * and are refilled for each generation.
 */
#include "core/model/map_creator.h"

#include <array>

#include "base/hash.h"
#include "base/log.h"

namespace sixfold {
namespace {
using D = GlobalDefine::Direction;
constexpr int32_t kBase = MapData::Base;
constexpr int32_t kEmpty = MapData::Empty;

// The weights of the shape growth: a cell in the upper half leans down, one in the lower half leans up.
constexpr std::array<D, 6> kRightUpper = {D::RightUp,   D::RightDown, D::RightDown,
                                          D::RightDown, D::RightDown, D::RightDown};
constexpr std::array<D, 6> kRightLower = {D::RightUp, D::RightUp, D::RightUp,
                                          D::RightUp, D::RightUp, D::RightDown};
constexpr std::array<D, 6> kLeftUpper = {D::LeftUp,   D::LeftDown, D::LeftDown,
                                         D::LeftDown, D::LeftDown, D::LeftDown};
constexpr std::array<D, 6> kLeftLower = {D::LeftUp, D::LeftUp, D::LeftUp, D::LeftUp, D::LeftUp, D::LeftDown};
constexpr std::array<D, 2> kRightPair = {D::RightUp, D::RightDown};
constexpr std::array<D, 2> kLeftPair = {D::LeftUp, D::LeftDown};
constexpr std::array<D, 2> kUpDown = {D::Up, D::Down};
constexpr std::array<D, 1> kUpOnly = {D::Up};
constexpr std::array<D, 1> kDownOnly = {D::Down};
constexpr auto& kSix = GlobalDefine::kSixNeighbourOrder;

// The lists repeat a direction to weight it, and the filter keeps repeats: with both ways open the
// favoured one has 5 chances in 6, with one way open that one is certain. For height 7, rows 0 to
// 2 count as upper.
std::span<const D> Weights(const MapData& map, int32_t y, bool rightward) {
  const bool upper = y < map.MapHeight() / 2;
  if (rightward) return upper ? std::span<const D>(kRightUpper) : std::span<const D>(kRightLower);
  return upper ? std::span<const D>(kLeftUpper) : std::span<const D>(kLeftLower);
}

void WriteStartRun(MapData& map, int32_t column, int32_t length) {
  const int32_t top = (map.MapHeight() - length) / 2;
  for (int32_t i = 0; i < length; ++i) map.SetAt(column, top + i, kBase);
}

// Stops a sweep that could never add a cell (a full grid would otherwise loop for ever); it takes no draw.
bool AnyCellTouches(const MapData& map, int32_t cellType, std::span<const D> directions,
                    int32_t neighbourType) {
  for (int32_t x = 0; x < map.MapWidth(); ++x)
    for (int32_t y = 0; y < map.MapHeight(); ++y) {
      const int32_t v = map.GetAt(x, y);
      const bool isCell = cellType == MapData::AnyPieceBlocks ? v >= 1 : v == cellType;
      if (isCell && !map.GetAllDirectionWithType(x, y, directions, neighbourType).empty()) return true;
    }
  return false;
}

// The give-up rule of the centre shapes: after two sweeps in a row without a new cell, the count drops to 0.
void AfterCenterSweep(bool added, bool& createCheck, int32_t& count) {
  // The first dry sweep may be the coins' doing, so it only sets createCheck, which makes the next
  // sweep try each cell without a coin. A second dry sweep then proves that no cell can grow; a
  // gain brings the coins back.
  if (createCheck && !added) {
    count = 0;
    createCheck = false;
  } else {
    createCheck = !added;
  }
}

// A centre cell whose weighted directions are full may still grow up or down, toward its neighbours behind.
DirectionList CenterFallback(const MapData& map, int32_t x, int32_t y, bool rightward) {
  // Behind is the side the sweep came from, the left for the rightward half. Growing up needs an
  // open cell at the upper rear, growing down one at the lower rear, so the new cell also touches
  // the column behind.
  const bool up = map.CheckDirectionIsType(x, y, rightward ? D::LeftUp : D::RightUp, kBase) ==
                  MapData::CheckReturnType::Checked;
  const bool down = map.CheckDirectionIsType(x, y, rightward ? D::LeftDown : D::RightDown, kBase) ==
                    MapData::CheckReturnType::Checked;
  std::span<const D> list;
  if (up && down)
    list = kUpDown;
  else if (up)
    list = kUpOnly;
  else if (down)
    list = kDownOnly;
  return map.GetAllDirectionWithType(x, y, list, kEmpty);
}

void SetCells(MapData& map, const std::vector<PositionData>& cells, int32_t value) {
  for (const PositionData& p : cells) map.SetAt(p.x(), p.y(), value);
}

// A good seed touches no other piece and has at least two open neighbours, which keeps pieces
// apart at the start and leaves room to grow.
bool IsGoodSeed(const MapData& map, const PositionData& p) {
  if (!map.GetAllDirectionWithType(p.x(), p.y(), kSix, MapData::AnyPieceBlocks).empty()) return false;
  return map.GetAllDirectionWithType(p.x(), p.y(), kSix, kBase).size() >= 2;
}

// Erasing in place keeps the order of the rest; moving the last element into the gap would make
// later draws pick other cells.
PositionData TakeAt(std::vector<PositionData>& list, int32_t i) {
  const PositionData taken = list[size_t(i)];
  list.erase(list.begin() + i);
  return taken;
}
}  // namespace

std::string MapCreator::SeedText(const ChapterList::Chapter& chapter, int32_t stageIndex) {
  return std::to_string(chapter.m_Id) + ":" +
         std::string(ChapterList::ChapterClassToString(chapter.m_ChapterClass)) + "_" +
         chapter.m_ChapterName + "+" + std::to_string(stageIndex);
}

// The range is looked up by the 0-based index, but the seed and the stage thresholds get the
// 1-based number: stage 1 uses range 0 and a seed text ending in +1.
MapData MapCreator::CreateStage(const ChapterList::Chapter& chapter, int32_t stageNumber) {
  return CreateMapByData(*chapter.GetMapData(stageNumber - 1), stageNumber);
}

MapData MapCreator::CreateMapByData(const ChapterList::ChapterMapData& data, int32_t stageIndex) {
  m_random.Seed(uint32_t(StringHash(SeedText(*data.m_ParentChapter, stageIndex))));
  // The + 1 makes the maximum reachable, since Range for integers leaves its upper bound out.
  const int32_t blockCount = m_random.Range(data.m_MinBlock, data.m_MaxBlock + 1);
  int32_t blankCount = 0;
  // Below the threshold no chance is drawn at all. With m_BlankBlockStage 10 the draw is taken
  // from stageIndex 9 on, and the count is drawn only if it succeeds.
  if (stageIndex >= data.m_BlankBlockStage - 1 && m_random.Range(0.f, 100.f) <= data.m_BlankBlockPercent)
    blankCount = m_random.Range(1, data.m_BlankBlockMaxCount + 1);
  const int32_t centerCount = m_random.Range(data.m_MinCenterSize, data.m_MapMaxHeight + 1);
  MapData map;
  map.InitData(data.m_MapMaxWidth, data.m_MapMaxHeight);
  map.SetMapCenterSize(centerCount);
  InitPieceColorList();
  const int32_t type = m_random.Range(0, 4);
  // Blanks are added to the size because they are cut out of the shape afterwards: 20 blocks and 2
  // blanks ask for 22 cells, and blocking 2 leaves 20.
  CreateMapBaseByType(map, type, blockCount + blankCount, centerCount);
  CreateBlockedBlockInMap(map, blankCount);
  const int32_t pieceCount = m_random.Range(data.m_MinPiece, data.m_MaxPiece + 1);
  int32_t decoySize = 0;
  if (stageIndex >= data.m_FakePieceStage - 1 && m_random.Range(0.f, 100.f) <= data.m_FakePiecePercent)
    decoySize = m_random.Range(1, data.m_FakePieceMaxBlock + 1);
  CreatePieceInMap(map, pieceCount, decoySize);
  AfterMapSetting(map);
  return map;
}

// AddPieceInData empties the first pool before it touches the second, so nine pieces, the decoy
// included, get distinct colours before one repeats.
void MapCreator::InitPieceColorList() {
  pieceMustFrontColorList = {GlobalDefine::Color_1, GlobalDefine::Color_2, GlobalDefine::Color_6,
                             GlobalDefine::Color_8};
  pieceColorList = {GlobalDefine::Color_0, GlobalDefine::Color_3, GlobalDefine::Color_4,
                    GlobalDefine::Color_5, GlobalDefine::Color_7};
}

// An empty list fails without a draw. Otherwise the cell written is the neighbour in the drawn
// direction, not (x, y) itself.
bool MapCreator::GrowCell(MapData& map, int32_t x, int32_t y, const DirectionList& kept) {
  if (kept.empty()) return false;
  return map.SetAt(x, y, kBase, kept[size_t(m_random.Range(0, int32_t(kept.size())))]);
}

void MapCreator::CreateMapBaseByType(MapData& map, int32_t type, int32_t createBlockCount,
                                     int32_t centerBlockCount) {
  const auto shape = MapCreateType_Base(type);
  map.SetMapCreateType(shape);
  // The start run already counts toward the total; at zero or below, no growth sweep runs.
  const int32_t lastBlocksCount = createBlockCount - centerBlockCount;
  const int32_t w = map.MapWidth();
  switch (shape) {
    case MapCreateType_Base::LeftStart:
      WriteStartRun(map, 0, centerBlockCount);
      return GrowSideways(map, true, lastBlocksCount);
    case MapCreateType_Base::RightStart:
      WriteStartRun(map, w - 1, centerBlockCount);
      return GrowSideways(map, false, lastBlocksCount);
    case MapCreateType_Base::CenterStart:
      WriteStartRun(map, (w - 1) / 2, centerBlockCount);
      return GrowCenter(map, lastBlocksCount);
    case MapCreateType_Base::Decalcomanie_CenterLine:
      WriteStartRun(map, (w - 1) / 2, centerBlockCount);
      return GrowDecalcomanie(map, lastBlocksCount);
    case MapCreateType_Base::Max: return;
  }
}

// LeftStart and RightStart: sweeps away from the start column; the start column grows always, others on a
// coin.
void MapCreator::GrowSideways(MapData& map, bool rightward, int32_t lastBlocksCount) {
  const int32_t w = map.MapWidth(), h = map.MapHeight();
  const int32_t start = rightward ? 0 : w - 1, step = rightward ? 1 : -1;
  const std::span<const D> growth =
      rightward ? std::span<const D>(kRightPair) : std::span<const D>(kLeftPair);
  // Coins can leave a sweep without gain, so the loop ends on the count or when no cell has a way
  // out. The pair holds the same two directions as the weighted lists, so this test matches what a
  // sweep can do.
  while (lastBlocksCount > 0 && AnyCellTouches(map, kBase, growth, kEmpty)) {
    // Walking outward lets a cell added in this sweep grow again in the next column. The count is
    // tested between sweeps only, so the last one may add more cells than asked.
    for (int32_t x = start; x >= 0 && x < w; x += step)
      for (int32_t y = 0; y < h; ++y) {
        if (map.GetAt(x, y) != kBase) continue;
        if (x != start && m_random.Range(0, 2) != 1) continue;
        if (GrowCell(map, x, y, map.GetAllDirectionWithType(x, y, Weights(map, y, rightward), kEmpty)))
          --lastBlocksCount;
      }
  }
}

void MapCreator::GrowCenter(MapData& map, int32_t lastBlocksCount) {
  const int32_t w = map.MapWidth(), h = map.MapHeight(), center = (w - 1) / 2;
  for (const bool rightward : {false, true}) {
    // Each half has its own share and give-up state. The division drops an odd cell: 7 gives 3 to
    // the left and 3 to the right.
    int32_t count = lastBlocksCount / 2;
    bool createCheck = false;
    const int32_t step = rightward ? 1 : -1;
    while (count > 0) {
      bool added = false;
      for (int32_t x = center; x >= 0 && x < w; x += step)
        for (int32_t y = 0; y < h; ++y) {
          if (map.GetAt(x, y) != kBase) continue;
          if (!createCheck && m_random.Range(0, 2) != 1) continue;
          DirectionList kept = map.GetAllDirectionWithType(x, y, Weights(map, y, rightward), kEmpty);
          if (kept.empty() && x != center) kept = CenterFallback(map, x, y, rightward);
          if (GrowCell(map, x, y, kept)) --count, added = true;
        }
      AfterCenterSweep(added, createCheck, count);
    }
  }
}

void MapCreator::GrowDecalcomanie(MapData& map, int32_t lastBlocksCount) {
  const int32_t h = map.MapHeight(), m = (map.MapWidth() - 1) / 2;
  // Half the count suffices, because the mirror copy repeats each cell grown to the right.
  int32_t count = lastBlocksCount / 2;
  bool createCheck = false;
  while (count > 0) {
    bool added = false;
    // Stopping before 2m keeps growth within column 2m, so each grown cell has a mirror column.
    // For width 8, m is 3, columns 3 to 6 can hold grown cells and column 7 stays empty.
    for (int32_t x = m; x < 2 * m; ++x)
      for (int32_t y = 0; y < h; ++y) {
        if (map.GetAt(x, y) != kBase) continue;
        if (!createCheck && m_random.Range(0, 2) != 1) continue;
        DirectionList kept = map.GetAllDirectionWithType(x, y, kRightPair, kEmpty);
        if (kept.empty() && x != m) kept = map.GetAllDirectionWithType(x, y, kUpDown, kEmpty);
        if (GrowCell(map, x, y, kept)) --count, added = true;
      }
    AfterCenterSweep(added, createCheck, count);
  }
  // Columns x and 2m - x share their parity, so the copy is the exact hex mirror about column m.
  for (int32_t x = 0; x < m; ++x)
    for (int32_t y = 0; y < h; ++y) map.SetAt(x, y, map.GetAt(2 * m - x, y));
}

void MapCreator::CreateBlockedBlockInMap(MapData& map, int32_t blockCount) {
  std::vector<PositionData> blockList = map.GetPosListWithTarget(kBase);
  while (blockCount > 0) {
    if (blockList.empty()) {
      LogError("All Blocks Cant Make any Blocked Block!!");
      break;
    }
    // Candidates are drawn without return, so the loop ends even if too few cells qualify.
    const PositionData target = TakeAt(blockList, m_random.Range(0, int32_t(blockList.size())));
    const DirectionList directionList = map.GetAllDirectionWithType(target.x(), target.y(), kSix, kBase);
    // Blocking must leave every open neighbour with more than two open neighbours, so no cell is cut off.
    bool ok = directionList.size() > 2;
    // Counts are taken while the target is still open: a neighbour with 3 keeps 2 after the block,
    // and one with 2 refuses it.
    for (size_t i = 0; ok && i < directionList.size(); ++i) {
      int32_t nx = target.x(), ny = target.y();
      GlobalDefine::MakePosToDirection(nx, ny, directionList[i]);
      ok = map.GetAllDirectionWithType(nx, ny, kSix, kBase).size() > 2;
    }
    if (ok) map.SetAt(target.x(), target.y(), MapData::Blocked), --blockCount;
  }
  // An empty cell ringed by six open ones becomes blocked too, whatever blockCount was. Cells on
  // the rim never reach six, since directions off the board do not count.
  for (int32_t x = 0; x < map.MapWidth(); ++x)
    for (int32_t y = 0; y < map.MapHeight(); ++y)
      if (map.GetAt(x, y) == kEmpty && map.GetAllDirectionWithType(x, y, kSix, kBase).size() == 6)
        map.SetAt(x, y, MapData::Blocked);
}

void MapCreator::CreatePieceInMap(MapData& map, int32_t pieceCreateCount, int32_t createFakePieceSize) {
  std::vector<int32_t> pieceIdList;
  for (int32_t id = 1; id <= pieceCreateCount; ++id) pieceIdList.push_back(id);
  // The decoy is cut while the board holds no piece. Its id leaves pieceIdList, so it gets neither
  // a seed nor a second record; -1 stands for no decoy.
  map.SetFakePieceId(createFakePieceSize >= 1 ? CutDecoy(map, pieceIdList, createFakePieceSize) : -1);
  PlaceSeeds(map, pieceIdList);
  GrowPieces(map);
  // A region that got no seed could never be covered, and the stage never cleared: it becomes blocked.
  for (const PositionData& p : map.GetPosListWithTarget(kBase)) map.SetAt(p.x(), p.y(), MapData::Blocked);
  // Recording comes last because it copies the cells from the finished grid.
  for (const int32_t id : pieceIdList) AddPieceInData(map, id);
}

// The decoy grows from one random cell, is recorded as a piece, and its cells are open again afterwards.
int32_t MapCreator::CutDecoy(MapData& map, std::vector<int32_t>& pieceIdList, int32_t createFakePieceSize) {
  const std::vector<PositionData> blockList = map.GetPosListWithTarget(kBase);
  if (blockList.empty()) return -1;  // no open cell at all; catalogue data never asks for this
  // One id is added and a random one taken, so the number of real pieces stands: 5 pieces give ids
  // 1 to 6, and if 3 is drawn, 1, 2, 4, 5 and 6 remain.
  pieceIdList.push_back(int32_t(pieceIdList.size()) + 1);
  const int32_t drawn = m_random.Range(0, int32_t(pieceIdList.size()));
  const int32_t fakePieceId = pieceIdList[size_t(drawn)];
  pieceIdList.erase(pieceIdList.begin() + drawn);
  const PositionData& first = blockList[size_t(m_random.Range(0, int32_t(blockList.size())))];
  map.SetAt(first.x(), first.y(), fakePieceId);
  // The first cell is not counted, so a size of 3 aims at 4 cells or more. No other piece exists
  // yet, so a value of 1 or above is the decoy's.
  while (createFakePieceSize > 0 && AnyCellTouches(map, MapData::AnyPieceBlocks, kSix, kBase)) {
    for (int32_t x = 0; x < map.MapWidth(); ++x)
      for (int32_t y = 0; y < map.MapHeight(); ++y) {
        // Here the coin falls for each board cell before its value is read; swapping the two tests
        // would change the number of draws.
        if (m_random.Range(0, 2) != 1 || map.GetAt(x, y) < 1) continue;
        const DirectionList kept = map.GetAllDirectionWithType(x, y, kSix, kBase);
        if (kept.empty()) continue;
        if (map.SetAt(x, y, fakePieceId, kept[size_t(m_random.Range(0, int32_t(kept.size())))]))
          --createFakePieceSize;
      }
  }
  AddPieceInData(map, fakePieceId);
  SetCells(map, map.GetPosListWithTarget(fakePieceId), kBase);
  return fakePieceId;
}

void MapCreator::PlaceSeeds(MapData& map, std::vector<int32_t>& pieceIdList) {
  std::vector<PositionData> blockList = map.GetPosListWithTarget(kBase);
  bool cannotCreateMorePieceStartPoint = false;
  for (size_t n = 0; n < pieceIdList.size(); ++n) {
    while (true) {
      // The list runs dry once each candidate was taken or refused. It is refilled with the cells
      // still open, and from then on IsGoodSeed is waived for this seed and the later ones.
      if (blockList.empty()) {
        LogError("Cannot Create More Piece!!!!");
        blockList = map.GetPosListWithTarget(kBase);
        cannotCreateMorePieceStartPoint = true;
        if (blockList.empty()) {  // no open cell is left for this seed or the ones after it
          // Ids without a seed are dropped, so no piece without cells is recorded later.
          pieceIdList.resize(n);
          return;
        }
      }
      const PositionData targetPos = TakeAt(blockList, m_random.Range(0, int32_t(blockList.size())));
      if (cannotCreateMorePieceStartPoint || IsGoodSeed(map, targetPos)) {
        map.SetAt(targetPos.x(), targetPos.y(), pieceIdList[n]);
        break;
      }
    }
  }
}

// Every frontier cell extends its piece by at most one cell a pass, so the pieces grow in turns.
void MapCreator::GrowPieces(MapData& map) {
  std::vector<PositionData> blockList = map.GetPosListWithTarget(MapData::AnyPieceBlocks);
  std::vector<PositionData> nextLoopList;
  while (!blockList.empty()) {
    for (const PositionData& c : blockList) {
      const DirectionList kept = map.GetAllDirectionWithType(c.x(), c.y(), kSix, kBase);
      if (kept.empty()) continue;
      const D d = kept[size_t(m_random.Range(0, int32_t(kept.size())))];
      if (!map.SetAt(c.x(), c.y(), map.GetAt(c.x(), c.y()), d)) continue;
      int32_t nx = c.x(), ny = c.y();
      GlobalDefine::MakePosToDirection(nx, ny, d);
      nextLoopList.emplace_back(nx, ny);
      // The drawn neighbour used up one way out, so c returns only if it had another.
      if (kept.size() > 1) nextLoopList.push_back(c);
    }
    blockList.swap(nextLoopList);
    nextLoopList.clear();
  }
}

void MapCreator::AddPieceInData(MapData& map, int32_t pieceId) {
  if (pieceMustFrontColorList.empty() && pieceColorList.empty()) {
    LogError("Piece Count >> Color Count !! Check Colors");
    InitPieceColorList();
  }
  std::vector<int32_t>& pool = pieceMustFrontColorList.empty() ? pieceColorList : pieceMustFrontColorList;
  const int32_t i = m_random.Range(0, int32_t(pool.size()));
  PieceData piece(pieceId, pool[size_t(i)]);
  pool.erase(pool.begin() + i);
  piece.SetPosition(map.GetPosListWithTarget(pieceId));
  map.AddPieceInfo(pieceId, std::move(piece));
}

void MapCreator::AfterMapSetting(MapData& map) {
  map.CalcMapCenterPos();
  // Normalizing must come before the tray is packed, because the fit search reads each cell's
  // offset from the reference point.
  for (PieceData& piece : map.Pieces()) piece.MakeAllPositionNormalize();
  map.MakeBottomPiecePlate(m_random);
}

}  // namespace sixfold
