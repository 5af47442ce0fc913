/*
 * Covers the board and tray grids of a map together with the pieces that are placed in them. Cell
 * tests tell a position outside the grid from one that does not match, and cell lists come back in
 * a fixed order that other code can rely on. Pieces are filled with cells first and normalised
 * afterwards, and only then tested against the tray.
 */
#include "core/model/map_data.h"

#include <gtest/gtest.h>

#include "net/store/test_support.h"

namespace sixfold {
namespace {
using D = GlobalDefine::Direction;
using R = MapData::CheckReturnType;

MapData Grid(int32_t w, int32_t h) {
  MapData map;
  map.InitData(w, h);
  return map;
}

TEST(MapData, StartsUnsetAndInitsGrids) {
  MapData fresh;
  EXPECT_EQ(fresh.MapWidth(), -1);
  EXPECT_EQ(fresh.MapCreateType(), MapData::MapCreateType_Base::Max);
  EXPECT_FALSE(fresh.HasFakePiece());
  const MapData map = Grid(4, 3);
  EXPECT_EQ(map.TrayWidth(), 20);
  EXPECT_EQ(map.TrayHeight(), 9);
  EXPECT_EQ(map.GetPosListWithOutTarget(MapData::Empty).size(), 0u);
  EXPECT_EQ(map.GetPosListWithTarget(MapData::Empty).size(), 12u);
}

TEST(MapData, CellTests) {
  MapData map = Grid(3, 3);
  map.SetAt(1, 0, 5);
  map.SetAt(1, 1, MapData::Blocked);
  // Up from row 0 leaves the grid, which is reported as Limit and not as Empty.
  EXPECT_EQ(map.CheckDirectionIsType(0, 0, D::Up, MapData::Empty), R::Limit);
  EXPECT_EQ(map.CheckDirectionIsType(0, 0, D::RightDown, 5), R::Checked);  // tests (1, 0)
  EXPECT_EQ(map.CheckDirectionIsType(0, 0, D::RightDown, MapData::AnyPieceBlocks), R::Checked);
  // This tests the cell itself. A blocked cell is no piece, so the answer is Empty although the
  // cell is not free.
  EXPECT_EQ(map.CheckDirectionIsType(1, 1, D::This, MapData::AnyPieceBlocks), R::Empty);
  EXPECT_FALSE(map.SetAt(0, 0, 1, D::Up));
  EXPECT_TRUE(map.SetAt(0, 0, 1, D::Down));
  EXPECT_EQ(map.GetAt(0, 1), 1);
}

TEST(MapData, DirectionListsKeepOrderAndRepeats) {
  MapData map = Grid(3, 3);
  map.SetAt(1, 0, MapData::Base);
  map.SetAt(1, 1, MapData::Base);
  // The result filters the request and is not a set: RightDown is asked twice and comes back
  // twice, in the order asked.
  const D asked[] = {D::RightUp, D::RightDown, D::RightDown};
  const DirectionList kept = map.GetAllDirectionWithType(0, 1, asked, MapData::Base);  // (1,0) and (1,1)
  EXPECT_EQ(std::vector<D>(kept.begin(), kept.end()),
            (std::vector<D>{D::RightUp, D::RightDown, D::RightDown}));
}

TEST(MapData, PositionListsRunDownEachColumn) {
  MapData map = Grid(3, 3);
  // Cell (2,0) is set first but listed last, since the scan goes by column and then by row. Of the
  // 9 cells, the other 7 include the base and the blocked one.
  map.SetAt(2, 0, 1), map.SetAt(0, 2, 2), map.SetAt(0, 1, MapData::Base), map.SetAt(1, 1, MapData::Blocked);
  const auto pieces = map.GetPosListWithTarget(MapData::AnyPieceBlocks);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(std::pair(pieces[0].x(), pieces[0].y()), std::pair(0, 2));
  EXPECT_EQ(std::pair(pieces[1].x(), pieces[1].y()), std::pair(2, 0));
  EXPECT_EQ(map.GetPosListWithOutTarget(MapData::AnyPieceBlocks).size(), 7u);
}

TEST(MapData, PiecesKeepTheirFirstEntryAndOrder) {
  MapData map = Grid(3, 3);
  map.AddPieceInfo(3, PieceData(3, 1));
  map.AddPieceInfo(1, PieceData(1, 2));
  // A second entry for id 3 is ignored: its colour stays 1, not 7, and the id keeps its first
  // place.
  map.AddPieceInfo(3, PieceData(3, 7));
  EXPECT_EQ(map.GetPieceIdList(), (std::vector<int32_t>{3, 1}));
  EXPECT_EQ(map.GetPieceInfo(3)->PieceColor(), 1);
  testing::LogCapture log;
  EXPECT_EQ(map.GetPieceInfo(9), nullptr);
  EXPECT_TRUE(log.Contains("Nowhere ID!!"));
}

TEST(MapData, CentreCountsEveryBoardCell) {
  MapData map = Grid(6, 5);
  map.SetAt(2, 1, MapData::Blocked);
  map.SetAt(4, 3, MapData::Base);
  map.CalcMapCenterPos();
  EXPECT_FLOAT_EQ(map.MapCenterX(), 3.0f);
  EXPECT_FLOAT_EQ(map.MapCenterY(), 2.0f);
}

// Normalisation runs after the last cell is added because its values depend on the whole piece.
PieceData Piece(int32_t id, std::initializer_list<std::pair<int32_t, int32_t>> cells) {
  PieceData piece(id, 0);
  for (const auto& [x, y] : cells) piece.AddPosition(PositionData(x, y));
  piece.MakeAllPositionNormalize();
  return piece;
}

TEST(PieceData, NormalisationAndTrayFit) {
  // The normalising values sit in the middle of the extent: 4 for columns 3 to 5, 3 for rows 2 to
  // 4, and 1 for the columns 1 to 2 of the pair below.
  const PieceData wide = Piece(1, {{3, 2}, {5, 4}, {4, 3}});
  EXPECT_EQ(wide.PositionList()[0].GetNormalizeValueX(), 4);
  EXPECT_EQ(wide.PositionList()[0].GetNormalizeValueY(), 3);

  MapData map = Grid(3, 3);
  // The second cell is one RightUp step from the first. From odd column 1 that keeps the row, but
  // from even column 0 it loses one, so placing at (0,0) gives (1,-1) and placing at (0,1) gives
  // (1,0).
  const PieceData pair = Piece(1, {{1, 0}, {2, 0}});
  EXPECT_EQ(pair.PositionList()[0].GetNormalizeValueX(), 1);
  EXPECT_FALSE(pair.IsCanPieceInsertHere(map, 0, 0));  // the second cell would land at (1, -1)
  EXPECT_TRUE(pair.IsCanPieceInsertHere(map, 0, 1));
  const TrayCell second = MapCellToTray(pair.PositionList()[1], 0, 1);
  EXPECT_EQ(std::pair(second.x, second.y), std::pair(1, 0));

  const PieceData single = Piece(2, {{0, 0}});
  EXPECT_TRUE(single.IsCanPieceInsertHere(map, 0, 0));
  // Cell (0,0) is itself free, but its neighbour (1,0) is taken and that is enough to refuse the
  // piece. (2,2) does not touch (1,0) and is accepted.
  map.SetTrayAt(1, 0, 7);
  EXPECT_FALSE(single.IsCanPieceInsertHere(map, 0, 0));
  EXPECT_TRUE(single.IsCanPieceInsertHere(map, 2, 2));
}

TEST(PieceData, AddPositionSkipsACellAlreadyThere) {
  PieceData piece(1, 0);
  piece.AddPosition(std::vector<PositionData>{{1, 1}, {1, 2}, {1, 1}});
  EXPECT_EQ(piece.PositionList().size(), 2u);
  PositionData p(3, 0);
  EXPECT_TRUE(p.IsXSingle());
  p.set_x(-2);
  EXPECT_FALSE(p.IsXSingle());
}

}  // namespace
}  // namespace sixfold
