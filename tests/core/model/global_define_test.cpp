/*
 * Exercises movement on the hex grid, the neighbour lists of a direction, range mapping and the
 * stored pacing values. Steps change a position in place and depend on whether its column is odd
 * or even, which the first two tests probe from both sides of zero. The pacing test reads defaults
 * first, then saved values, then an unreadable text, all within one store scope.
 */
#include "core/model/global_define.h"

#include <gtest/gtest.h>

#include "net/store/test_support.h"

namespace sixfold {
namespace {
using D = GlobalDefine::Direction;

// From an even column RightUp loses a row, (0,0) to (1,-1); from an odd one it keeps the row,
// (1,0) to (2,0). Column -1 must count as odd, although -1 % 2 is -1 in C++. A direction outside
// the enumeration, here 7, leaves the position as it was.
TEST(GlobalDefine, StepsFollowTheColumnParity) {
  struct Case {
    int32_t x, y;
    D d;
    int32_t toX, toY;
  };
  const Case cases[] = {
      {0, 0, D::RightUp, 1, -1},  {0, 0, D::RightDown, 1, 0},  {1, 0, D::RightUp, 2, 0},
      {1, 0, D::RightDown, 2, 1}, {-1, 3, D::LeftDown, -2, 4}, {-1, 3, D::LeftUp, -2, 3},
      {2, 2, D::Up, 2, 1},        {2, 2, D::Down, 2, 3},       {2, 2, D::This, 2, 2},
      {2, 2, D(7), 2, 2},         {0, 0, D::LeftUp, -1, -1},   {3, 5, D::LeftDown, 2, 6},
  };
  for (const Case& c : cases) {
    int32_t x = c.x, y = c.y;
    GlobalDefine::MakePosToDirection(x, y, c.d);
    EXPECT_EQ(std::pair(x, y), std::pair(c.toX, c.toY)) << c.x << "," << c.y << " dir " << int(c.d);
  }
}

TEST(GlobalDefine, OppositeStepsReturnFromEitherParity) {
  const std::pair<D, D> opposite[] = {{D::RightUp, D::LeftDown}, {D::RightDown, D::LeftUp}, {D::Up, D::Down}};
  for (int32_t startX : {0, 1, -1, 4})
    for (const auto& [there, back] : opposite) {
      int32_t x = startX, y = 3;
      GlobalDefine::MakePosToDirection(x, y, there);
      GlobalDefine::MakePosToDirection(x, y, back);
      EXPECT_EQ(std::pair(x, y), std::pair(startX, 3));
    }
}

TEST(GlobalDefine, NearDirections) {
  EXPECT_EQ(GlobalDefine::GetNearDirectionValue(D::This),
            (std::vector<D>{D::Up, D::Down, D::LeftUp, D::LeftDown, D::RightUp, D::RightDown}));
  EXPECT_EQ(GlobalDefine::GetNearDirectionValue(D::Up), (std::vector<D>{D::LeftUp, D::RightUp}));
  EXPECT_EQ(GlobalDefine::GetNearDirectionValue(D::RightDown), (std::vector<D>{D::RightUp, D::Down}));
  EXPECT_EQ(GlobalDefine::GetNearDirectionValue(D::LeftDown), (std::vector<D>{D::LeftUp, D::Down}));
  EXPECT_TRUE(GlobalDefine::GetNearDirectionValue(D(9)).empty());
}

TEST(GlobalDefine, LerpValues) {
  // 5 of 0..10 mapped to 0..3 is 1.5, which integers cut to 1. The input -5 lies below the range
  // and is not clamped: -1.5 becomes -1.
  EXPECT_EQ(GlobalDefine::LerpValue(5, 0, 10, 0, 3), 1);
  EXPECT_FLOAT_EQ(GlobalDefine::LerpValue(5.f, 0.f, 10.f, 0.f, 3.f), 1.5f);
  EXPECT_EQ(GlobalDefine::LerpValue(-5, 0, 10, 0, 3), -1);  // toward zero
}

TEST(GlobalDefine, PacingValuesAreStoredWithDefaults) {
  testing::StoreScope scope;
  EXPECT_EQ(GlobalDefine::Public_Ad_Round(), 3);
  EXPECT_EQ(GlobalDefine::Public_Ad_Second(), 120);
  EXPECT_EQ(GlobalDefine::Public_Push_Reward(), 30);
  GlobalDefine::SetPublic_Ad_Round(5);
  GlobalDefine::SetPublic_Push_Reward(0);
  EXPECT_EQ(GlobalDefine::Public_Ad_Round(), 5);
  EXPECT_EQ(GlobalDefine::Public_Push_Reward(), 0);
  // An unreadable text is logged and the default serves.
  scope.Guarded().SaveText("Public_Ad_Second", "soon");
  testing::LogCapture log;
  EXPECT_EQ(GlobalDefine::Public_Ad_Second(), 120);
  EXPECT_TRUE(log.Contains("Public_Ad_Second"));
}

}  // namespace
}  // namespace sixfold
