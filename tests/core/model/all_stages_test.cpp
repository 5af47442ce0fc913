// Generates every stage of normal play and proves each one solvable: the real pieces are connected and tile
// the open cells exactly, and every piece lies in the tray in its own shape. One digest fixes all boards.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "base/hash.h"
#include "base/log.h"
#include "core/model/chapter_list.h"
#include "core/model/map_creator.h"
#include "core/model/stage_dump.h"

namespace sixfold {
namespace {
using Cell = std::pair<int32_t, int32_t>;

// Axial hex coordinates of the odd-columns-lower layout, so that a shape moved anywhere differs by a shift.
Cell Axial(Cell c) { return {c.first, c.second - (c.first - (c.first & 1)) / 2}; }

// Turns both sides of a comparison into one form: axial coordinates, sorted, then shifted so that
// the first cell is (0, 0). For example {(1,0), (2,1)} and {(2,0), (3,0)} both become {(0,0),
// (1,0)}, though their raw offsets differ because the column parity differs. The list must not be
// empty, since the first sorted cell is the origin.
std::vector<Cell> Shape(std::vector<Cell> cells) {
  for (Cell& c : cells) c = Axial(c);
  std::sort(cells.begin(), cells.end());
  const Cell origin = cells.front();
  for (Cell& c : cells) c = {c.first - origin.first, c.second - origin.second};
  return cells;
}

std::vector<Cell> PieceCells(const PieceData& piece) {
  std::vector<Cell> cells;
  for (const PositionData& p : piece.PositionList()) cells.emplace_back(p.x(), p.y());
  return cells;
}

std::vector<Cell> TrayCells(const MapData& map, int32_t id) {
  std::vector<Cell> cells;
  for (int32_t x = 0; x < map.TrayWidth(); ++x)
    for (int32_t y = 0; y < map.TrayHeight(); ++y)
      if (map.TrayAt(x, y) == id) cells.emplace_back(x, y);
  return cells;
}

// Flood fill from the first cell over the piece's own cells, so the list must not be empty. Using
// sets means a cell listed twice does not upset the final size comparison.
bool Connected(const std::vector<Cell>& cells) {
  const std::set<Cell> all(cells.begin(), cells.end());
  std::set<Cell> seen = {cells.front()};
  std::vector<Cell> todo = {cells.front()};
  while (!todo.empty()) {
    const Cell c = todo.back();
    todo.pop_back();
    for (GlobalDefine::Direction d : GlobalDefine::kSixNeighbourOrder) {
      Cell n = c;
      GlobalDefine::MakePosToDirection(n.first, n.second, d);
      // Only a first insertion into the seen set queues a cell, so no cell is queued twice and the
      // loop ends.
      if (all.count(n) && seen.insert(n).second) todo.push_back(n);
    }
  }
  return seen.size() == all.size();
}

// Every open cell holds a real piece's id, and the piece's own cells are exactly the cells of its id.
void ExpectSolvable(const MapData& map, const std::string& where) {
  // Ids found on the board. Values below 1 are not piece ids and are not collected.
  std::set<int32_t> onBoard;
  for (int32_t x = 0; x < map.MapWidth(); ++x)
    for (int32_t y = 0; y < map.MapHeight(); ++y) {
      const int32_t v = map.GetAt(x, y);
      ASSERT_NE(v, MapData::Base) << where << ": an open cell no piece covers at " << x << "," << y;
      if (v >= 1) onBoard.insert(v);
    }
  ASSERT_FALSE(onBoard.empty()) << where;
  ASSERT_LE(map.Pieces().size(), 9u) << where << ": more pieces than colours";
  for (const PieceData& piece : map.Pieces()) {
    const bool decoy = piece.Id() == map.FakePieceId();
    // The decoy has a piece entry but no board cell, so its expected count is 0 where a real piece
    // has 1.
    ASSERT_EQ(onBoard.count(piece.Id()), decoy ? 0u : 1u) << where << ": piece " << piece.Id();
    std::vector<Cell> cells = PieceCells(piece);
    ASSERT_FALSE(cells.empty()) << where;
    ASSERT_TRUE(Connected(cells)) << where << ": piece " << piece.Id() << " falls apart";
    if (!decoy) {
      std::vector<Cell> board;
      for (const PositionData& p : map.GetPosListWithTarget(piece.Id())) board.emplace_back(p.x(), p.y());
      // The board list comes column by column with rising y, which is the order that sorting pairs
      // gives. After the sort a plain vector comparison also reveals a missing, extra or repeated
      // cell.
      std::sort(cells.begin(), cells.end());
      ASSERT_EQ(cells, board) << where << ": piece " << piece.Id() << " is not its board cells";
    }
    ASSERT_EQ(Shape(PieceCells(piece)), Shape(TrayCells(map, piece.Id())))
        << where << ": piece " << piece.Id() << " lies in the tray in another shape";
  }
  // Catches an id on the board that has no piece entry: three real pieces and a decoy need 3 + 1 =
  // 4 entries.
  ASSERT_EQ(onBoard.size() + (map.HasFakePiece() ? 1 : 0), map.Pieces().size()) << where;
}

TEST(AllStages, EveryStageIsSolvableAndTheBoardsStayTheSame) {
  SetLogQuietBelow(LogLevel::Exception);  // the generator's own notices are expected here
  const auto& catalogue = ChapterList::Get();
  ASSERT_EQ(catalogue.size(), 80u);
  MapCreator creator;
  uint32_t digest = 2166136261u;
  int stages = 0;
  for (const auto& chapter : catalogue)
    for (int32_t stage = 1; stage <= chapter->AllStageCount(); ++stage) {
      const MapData map = creator.CreateStage(*chapter, stage);
      const std::string where =
          "chapter " + std::to_string(chapter->m_Id) + " stage " + std::to_string(stage);
      ExpectSolvable(map, where);
      // A failed ASSERT inside ExpectSolvable returns only from that helper, so the test has to
      // ask for the failure itself before it goes on.
      if (HasFatalFailure()) return;
      // The newline ends each stage's text before the next begins. Each byte is mixed in by xor
      // and a multiplication that wraps at 32 bits, so the digest depends on the order of stages
      // as well as on their content.
      for (unsigned char c : StageJsonLine(chapter->m_Id, stage, map) + "\n")
        digest = (digest ^ c) * 16777619u;
      ++stages;
    }
  SetLogQuietBelow(LogLevel::Info);
  EXPECT_EQ(stages, 6400);
  EXPECT_EQ(digest, 3409372481u) << "the boards changed";
}

TEST(AllStages, TheFirstStageIsSmallWithThreePieces) {
  const ChapterList::Chapter* first = ChapterList::GetChapter(1);
  ASSERT_NE(first, nullptr);
  const MapData map = MapCreator().CreateStage(*first, 1);
  EXPECT_EQ(map.Pieces().size(), 3u);
  EXPECT_FALSE(map.HasFakePiece());
  EXPECT_LE(map.GetPosListWithTarget(MapData::AnyPieceBlocks).size(), 16u);
}

}  // namespace
}  // namespace sixfold
