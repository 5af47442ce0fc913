// Every stage of normal play fits the stage's screen: the board inside its area, the tray inside its panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/model/chapter_list.h"
#include "core/model/map_creator.h"
#include "core/stage/stage_layout.h"

namespace sixfold {
namespace {

using namespace stage_layout;

// The bounding box of the blocks added so far. It starts inverted, so the first Add sets all four
// sides; with nothing added, Inside answers true for any rectangle of ordinary size.
struct Extent {
  float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
  void Add(Vec2 centre, Vec2 half) {
    left = std::min(left, centre.x - half.x), right = std::max(right, centre.x + half.x);
    bottom = std::min(bottom, centre.y - half.y), top = std::max(top, centre.y + half.y);
  }
  bool Inside(const Rect& r) const {
    // A Rect's y is its bottom edge and y grows upwards. Touching an edge counts as inside.
    return left >= r.x && right <= r.x + r.w && bottom >= r.y && top <= r.y + r.h;
  }
};

TEST(StageLayout, EveryBoardAndTrayFitsItsArea) {
  // The panel less a margin of 8 on every side, hence 16 off each dimension.
  const Rect tray{kTrayCentre.x - kTraySize.x / 2 + 8, kTrayCentre.y - kTraySize.y / 2 + 8, kTraySize.x - 16,
                  kTraySize.y - 16};
  int checked = 0;
  for (int id : ChapterList::GetChapterIdList()) {
    const ChapterList::Chapter* chapter = ChapterList::GetChapter(id);
    for (int i = 0; i < chapter->AllStageCount(); ++i) {
      MapCreator creator;
      // Map data is indexed from 0, while stage numbers start at 1.
      const MapData map = creator.CreateMapByData(*chapter->GetMapData(i), i + 1);
      // The side with the smaller excess over 7 cells decides, at 0.075 per cell: a 9 x 11 map
      // gives 1 - 2 * 0.075 = 0.85, and a map with one side of 7 and the other longer keeps 1.
      const float scale = 1 + float(std::min(map.MapWidth() - 7, map.MapHeight() - 7)) * -0.5f * 0.14999998f;
      Extent board, pieces;
      for (int x = 0; x < map.MapWidth(); ++x)
        for (int y = 0; y < map.MapHeight(); ++y) {
          if (map.GetAt(x, y) == 0) continue;
          // Columns stand 67.5 apart and rows 76, with odd columns half a row lower. The row
          // factor is negative because rows count downwards while y grows upwards.
          const Vec2 local{(float(x) - map.MapCenterX()) * 67.5f,
                           (float(y) - map.MapCenterY()) * -76.f - (x % 2 ? 38.f : 0.f)};
          board.Add(kBoardCentre + local * scale, kBoardBlockHalf * scale);
        }
      for (int x = 0; x < map.TrayWidth(); ++x)
        for (int y = 0; y < map.TrayHeight(); ++y) {
          if (map.TrayAt(x, y) < 1) continue;
          // Half the height of a hexagon of side 15, about 12.99 (0.866 is half the root of 3).
          // Rows are twice that apart, and columns 1.5 * 15 = 22.5.
          const float in = 15 * 0.86602545f;
          const Vec2 local{(float(x) - float(map.TrayWidth()) * 0.5f) * 22.5f,
                           (float(y) - float(map.TrayHeight()) * 0.5f) * -2 * in - (x % 2 ? in : 0.f)};
          pieces.Add(local, kTrayBlockHalf);
        }
      // ASSERT ends the test at the first stage that does not fit, so one wrong constant does not
      // print thousands of messages.
      ASSERT_TRUE(board.Inside(kBoardArea))
          << "chapter " << id << " stage " << i + 1 << ": board " << board.left << ".." << board.right
          << " x " << board.bottom << ".." << board.top;
      const TrayPlacement fit =
          FitTray({pieces.left, pieces.bottom, pieces.right - pieces.left, pieces.top - pieces.bottom});
      Extent placed;
      // Moves two opposite corners by the placement. Their half size is zero because the extent of
      // the pieces already includes the blocks' own size.
      placed.Add(fit.position + Vec2(pieces.left, pieces.bottom) * fit.scale, {0, 0});
      placed.Add(fit.position + Vec2(pieces.right, pieces.top) * fit.scale, {0, 0});
      ASSERT_GE(fit.scale, 0.9f) << "chapter " << id << " stage " << i + 1
                                 << ": tray pieces too small to grab";
      pieces = placed;
      ASSERT_TRUE(pieces.Inside(tray))
          << "chapter " << id << " stage " << i + 1 << ": tray " << pieces.left << ".." << pieces.right
          << " x " << pieces.bottom << ".." << pieces.top;
      ++checked;
    }
  }
  // Without this total, an empty or shortened catalogue would pass with little or nothing checked.
  EXPECT_EQ(checked, 6400);
}

}  // namespace
}  // namespace sixfold
