/*
 * Drives the board generator both through CreateMapByData and through its single steps, on small
 * hand-made boards and chapters. A chapter's seed text fixes the random draws, so tests can replay
 * them with a second generator or compare two runs. Tests that call a single step seed the
 * creator's generator themselves where the outcome could depend on the draws. Chapters used with
 * CreateMapByData are bound to their ranges first.
 */
#include "core/model/map_creator.h"

#include <gtest/gtest.h>

#include <set>

#include "base/hash.h"
#include "core/model/shared_random.h"
#include "net/store/test_support.h"

namespace sixfold {
namespace {

// Builds a chapter with one range of 10 stages on a 7 by 7 grid. The decoy and blank stages are
// 999, far beyond those 10, so neither feature starts unless a test lowers the number.
ChapterList::Chapter MakeChapter(int32_t id, ChapterClassType type, std::string name) {
  ChapterList::Chapter chapter;
  chapter.m_Id = id;
  chapter.m_ChapterClass = type;
  chapter.m_ChapterName = std::move(name);
  ChapterList::ChapterMapData d;
  d.m_MaxStage = 10, d.m_MinBlock = 20, d.m_MaxBlock = 24, d.m_MinCenterSize = 3;
  d.m_MapMaxWidth = 7, d.m_MapMaxHeight = 7, d.m_MinPiece = 4, d.m_MaxPiece = 5;
  d.m_FakePieceStage = 999, d.m_FakePieceMaxBlock = 2, d.m_BlankBlockStage = 999, d.m_BlankBlockMaxCount = 2;
  chapter.m_MapData.push_back(d);
  return chapter;
}

// Rebinds the ranges to the chapter after it was copied or moved.
void Bind(ChapterList::Chapter& chapter) {
  // The range stores the chapter's address, and that address is settled only once the chapter
  // rests in the test's own variable. Copying or moving the chapter later would leave the pointer
  // aimed at the old object.
  for (auto& d : chapter.m_MapData) d.m_ParentChapter = &chapter;
}

int32_t Count(const MapData& map, int32_t type) { return int32_t(map.GetPosListWithTarget(type).size()); }

MapData Board(int32_t w, int32_t h, std::initializer_list<std::pair<int32_t, int32_t>> base) {
  MapData map;
  map.InitData(w, h);
  for (const auto& [x, y] : base) map.SetAt(x, y, MapData::Base);
  return map;
}

TEST(MapCreator, SeedTextNamesChapterClassAndStage) {
  // The class None has an empty text, yet the underscore after it stays, giving "7:_Sea+1".
  EXPECT_EQ(MapCreator::SeedText(MakeChapter(7, ChapterClassType::Basic, "Sea"), 1), "7:Class_Basic_Sea+1");
  EXPECT_EQ(MapCreator::SeedText(MakeChapter(7, ChapterClassType::None, "Sea"), 1), "7:_Sea+1");
  EXPECT_EQ(MapCreator::SeedText(MakeChapter(3, ChapterClassType::Difficult, "Forest"), 12),
            "3:Class_Difficult_Forest+12");
}

// The first draws follow the Part: block count, the blank test only from BlankBlockStage - 1, then the run.
TEST(MapCreator, TheBlankTestTakesADrawOnlyFromItsStage) {
  ChapterList::Chapter chapter = MakeChapter(5, ChapterClassType::Expert, "Draws");
  chapter.m_MapData[0].m_BlankBlockStage = 6;
  Bind(chapter);
  // With m_BlankBlockStage at 6 the test begins at stage 6 - 1 = 5, so 4 and 5 are the stages on
  // either side of the border.
  for (const int32_t stage : {4, 5}) {
    // A second generator with the same seed repeats the creator's draws in the same order. One
    // draw too many or too few before the run would shift the sequence, and the run length would
    // come from another number.
    Random reference(uint32_t(StringHash(MapCreator::SeedText(chapter, stage))));
    reference.Range(20, 25);                      // block count
    if (stage == 5) reference.Range(0.f, 100.f);  // the float of the blank test; percent 0 refuses
    const int32_t run = reference.Range(3, 8);
    EXPECT_EQ(MapCreator().CreateMapByData(chapter.m_MapData[0], stage).MapCenterSize(), run) << stage;
  }
}

TEST(MapCreator, DecalcomanieIsMirroredAboutItsCentreColumn) {
  MapCreator creator;
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    MapData map = Board(7, 7, {});
    creator.GenerationRandom().Seed(seed);
    creator.CreateMapBaseByType(map, 3, 25, 3);
    // On width 7 column x mirrors column 6 - x: 0 with 6, 1 with 5, 2 with 4, and column 3 with
    // itself.
    for (int32_t x = 0; x <= 3; ++x)
      for (int32_t y = 0; y < 7; ++y) ASSERT_EQ(map.GetAt(x, y), map.GetAt(6 - x, y)) << seed;
  }
  for (const int32_t width : {1, 2}) {
    MapData narrow = Board(width, 7, {});
    creator.CreateMapBaseByType(narrow, 3, 10, 3);
    EXPECT_EQ(Count(narrow, MapData::Base), 3) << "only the start run on width " << width;
  }
}

TEST(MapCreator, AnEnclosedHoleIsBlockedEvenWithoutBlankCells) {
  // Column 2 is even, so its side neighbours lie in rows 1 and 2 of columns 1 and 3; with (2,1)
  // and (2,3) the ring is closed. The allowance of blank cells is 0, yet the hole is blocked. The
  // count of 1 shows that the empty cells outside the ring stay as they are.
  MapData map = Board(5, 5, {{2, 1}, {2, 3}, {1, 1}, {1, 2}, {3, 1}, {3, 2}});  // the six around (2, 2)
  MapCreator().CreateBlockedBlockInMap(map, 0);
  EXPECT_EQ(map.GetAt(2, 2), MapData::Blocked);
  EXPECT_EQ(Count(map, MapData::Blocked), 1);
}

// Degenerate inputs end, and no open cell is left without a piece.
TEST(MapCreator, DegenerateBoardsEndWithEveryOpenCellCoveredOrBlocked) {
  struct Case {
    const char* what;
    MapData map;
    int32_t pieces, decoy;
    int32_t pieceCells;
  };
  Case cases[] = {
      {"a region without a seed", Board(5, 3, {{0, 0}, {0, 1}, {0, 2}, {4, 0}, {4, 1}, {4, 2}}), 1, 0, 3},
      {"a decoy that cannot grow", Board(3, 3, {{1, 1}}), 1, 4, 1},
      {"more pieces than cells", Board(3, 3, {{0, 0}, {0, 1}, {1, 1}}), 5, 0, 3},
  };
  for (Case& c : cases) {
    MapCreator creator;
    creator.GenerationRandom().Seed(7);
    // CreatePieceInMap is called directly here, so the colour list is prepared by hand first.
    creator.InitPieceColorList();
    creator.CreatePieceInMap(c.map, c.pieces, c.decoy);
    // Cells that no piece can reach must not stay open. In the first case two columns of 3 cells
    // lie apart and a single piece covers one of them, so 3 cells carry a piece and the other 3
    // are no longer Base.
    EXPECT_EQ(Count(c.map, MapData::Base), 0) << c.what;
    EXPECT_EQ(Count(c.map, MapData::AnyPieceBlocks), c.pieceCells) << c.what;
  }
}

TEST(MapCreator, SidewaysGrowthStopsWhenTheConeIsFull) {
  for (const int32_t type : {0, 1}) {
    MapData map = Board(7, 7, {});
    MapCreator creator;
    creator.GenerationRandom().Seed(3);
    // Asks for all 49 cells of the 7 by 7 grid from a start run of one cell. Growth has to give up
    // short of that number instead of looping for cells it cannot reach.
    creator.CreateMapBaseByType(map, type, 49, 1);
    EXPECT_LT(Count(map, MapData::Base), 49) << "a run of one cell cannot reach the far corners";
  }
}

TEST(MapCreator, ADecoyTakesOneIdAndComesFirst) {
  ChapterList::Chapter chapter = MakeChapter(9, ChapterClassType::Challenge, "Decoy");
  auto& d = chapter.m_MapData[0];
  // Equal limits fix the real pieces at 3, and a decoy from stage 1 at 100 percent joins them on
  // all ten stages, hence the ids 1 to 4 and four different colours below.
  d.m_MinPiece = d.m_MaxPiece = 3, d.m_FakePieceStage = 1, d.m_FakePiecePercent = 100.f;
  Bind(chapter);
  for (int32_t stage = 1; stage <= 10; ++stage) {
    const MapData map = MapCreator().CreateMapByData(d, stage);
    ASSERT_TRUE(map.HasFakePiece());
    const std::vector<int32_t> ids = map.GetPieceIdList();
    EXPECT_EQ(std::set<int32_t>(ids.begin(), ids.end()), (std::set<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(ids.front(), map.FakePieceId());
    EXPECT_EQ(Count(map, map.FakePieceId()), 0) << "the decoy is not on the board";
    EXPECT_GE(map.GetPieceInfo(map.FakePieceId())->PositionList().size(), 2u);
    const int32_t first = map.Pieces().front().PieceColor();
    EXPECT_TRUE(first == 1 || first == 2 || first == 6 || first == 8);
    std::set<int32_t> colours;
    for (const PieceData& piece : map.Pieces()) colours.insert(piece.PieceColor());
    EXPECT_EQ(colours.size(), 4u);
  }
}

TEST(MapCreator, TheTrayIsTrimmedToItsPieces) {
  ChapterList::Chapter chapter = MakeChapter(2, ChapterClassType::Basic, "Tray");
  Bind(chapter);
  const MapData map = MapCreator().CreateMapByData(chapter.m_MapData[0], 3);
  bool lastColumn = false, lastRow = false;
  // Trimming is tight when the last column and the last row each hold at least one piece cell; a
  // wholly empty edge would leave its flag false.
  for (int32_t y = 0; y < map.TrayHeight(); ++y) lastColumn |= map.TrayAt(map.TrayWidth() - 1, y) != 0;
  for (int32_t x = 0; x < map.TrayWidth(); ++x) lastRow |= map.TrayAt(x, map.TrayHeight() - 1) != 0;
  EXPECT_TRUE(lastColumn && lastRow);
}

TEST(MapCreator, OtherDrawsOfTheProgramChangeNoBoard) {
  ChapterList::Chapter chapter = MakeChapter(4, ChapterClassType::Basic, "Own");
  Bind(chapter);
  MapCreator creator;
  const MapData first = creator.CreateMapByData(chapter.m_MapData[0], 8);
  // Draws from the shared generator between two runs. Equal boards from the used creator and from
  // a fresh one show that generation relies on neither the shared sequence nor earlier work.
  for (int i = 0; i < 17; ++i) SharedRandom().Next();
  const MapData again = MapCreator().CreateMapByData(chapter.m_MapData[0], 8);
  EXPECT_EQ(first.GetPosListWithTarget(1), again.GetPosListWithTarget(1));
  EXPECT_EQ(first.GetPieceIdList(), again.GetPieceIdList());
}

}  // namespace
}  // namespace sixfold
