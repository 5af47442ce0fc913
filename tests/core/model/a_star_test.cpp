#include "core/model/a_star.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sixfold {
namespace {
using P = A_STAR::Point;

A_STAR::SearchParameters Open(int w, int h, P start, P end) {
  A_STAR::SearchParameters p;
  p.StartLocation = start;
  p.EndLocation = end;
  p.Map.assign(size_t(w), std::vector<bool>(size_t(h), true));
  return p;
}

TEST(A_STAR, TheSampleFindsTheGapInTheWall) {
  const std::string text = A_STAR::RunSample();
  EXPECT_EQ(text.substr(0, text.find('\n')), "길찾기[뚫렸음]:");
  EXPECT_NE(text.find("\t.\t.\t.\t*"), std::string::npos) << "the route passes (3, 0)\n" << text;
}

TEST(A_STAR, Routes) {
  EXPECT_TRUE(A_STAR(Open(3, 3, {1, 1}, {1, 1})).FindPath().empty());
  EXPECT_EQ(A_STAR(Open(5, 1, {0, 0}, {4, 0})).FindPath(), (std::vector<P>{{1, 0}, {2, 0}, {3, 0}, {4, 0}}));
  auto walled = Open(3, 3, {0, 0}, {2, 2});
  walled.Map[2][2] = false;
  A_STAR blocked(walled);
  EXPECT_FALSE(blocked.Search());
  EXPECT_TRUE(blocked.FindPath().empty());
  // A straight route beats a zigzag of the same length; equal keys go in insertion order.
  EXPECT_EQ(A_STAR(Open(4, 3, {0, 1}, {3, 1})).FindPath(), (std::vector<P>{{1, 1}, {2, 1}, {3, 1}}));
  EXPECT_FLOAT_EQ(A_STAR::Node::GetTraversalCost({0, 0}, {1, 1}), std::sqrt(2.f));
}

TEST(A_STAR, LargeKeysEnd) {  // a float key of a big grid could not be nudged apart
  auto big = Open(400, 400, {0, 0}, {399, 399});
  EXPECT_EQ(A_STAR(big).FindPath().size(), 399u);
}

}  // namespace
}  // namespace sixfold
