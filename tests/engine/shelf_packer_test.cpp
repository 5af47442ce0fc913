#include "engine/shelf_packer.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace sixfold {
namespace {

using Place = ShelfPacker::Place;

TEST(ShelfPacker, RowsFillFromTheLeftAndShareOneHeight) {
  ShelfPacker packer(64);
  const auto a = packer.Add(20, 10), b = packer.Add(20, 12), c = packer.Add(30, 20);
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(a->x, 0);
  EXPECT_EQ(a->y, 0);
  EXPECT_EQ(b->x, 20);
  EXPECT_EQ(b->y, 0);  // 10 and 12 both take a row of 16
  EXPECT_EQ(c->x, 0);
  EXPECT_EQ(c->y, 16);  // too tall for it: a row of its own
  EXPECT_EQ(packer.top(), 40);
  EXPECT_FALSE(packer.Add(65, 1));
  EXPECT_FALSE(packer.Add(0, 4));
}

TEST(ShelfPacker, FreedSpansMergeAndEmptyRowsGiveTheirHeightBack) {
  ShelfPacker packer(64);
  const auto a = packer.Add(20, 8), b = packer.Add(20, 8), c = packer.Add(20, 8), tall = packer.Add(10, 30);
  ASSERT_TRUE(a && b && c && tall);
  packer.Remove(*a), packer.Remove(*b);
  // The two freed spans are one now: a place of 40 fits where each was 20.
  const auto wide = packer.Add(40, 8);
  ASSERT_TRUE(wide);
  EXPECT_EQ(wide->x, 0);
  EXPECT_EQ(wide->y, 0);
  packer.Remove(*wide), packer.Remove(*c);
  // The first row is empty: a row of 8 under a row of 32 does not fit a place of 24 rows high...
  ASSERT_EQ(packer.top(), 40);
  packer.Remove(*tall);
  // ...but once both are empty their height is given back.
  EXPECT_TRUE(packer.Empty());
  EXPECT_EQ(packer.top(), 0);
  const auto big = packer.Add(64, 64);
  ASSERT_TRUE(big);
  EXPECT_EQ(big->y, 0);
}

TEST(ShelfPacker, AnEmptyRowInTheMiddleIsCutToSize) {
  ShelfPacker packer(64);
  const auto low = packer.Add(10, 24), high = packer.Add(64, 8);
  ASSERT_TRUE(low && high);
  packer.Remove(*low);  // rows 0..24 empty, 24..32 in use
  const auto a = packer.Add(50, 8), b = packer.Add(50, 16);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->y, 0);
  EXPECT_EQ(b->y, 8);
  EXPECT_EQ(packer.top(), 32);
}

// Many rasters come and go, as labels and sprites do: no two places ever overlap, each lies on the page, and
// a page emptied is whole again.
TEST(ShelfPacker, PlacesNeverOverlapThroughManyAddsAndRemoves) {
  constexpr int kWidth = 256, kHeight = 384;  // a page taller than wide, as the renderer's are
  ShelfPacker packer(kWidth, kHeight);
  std::vector<int> owner(kWidth * kHeight, -1);
  std::vector<Place> live;
  std::mt19937 random(7);
  int added = 0, refused = 0;
  for (int step = 0; step < 4000; ++step) {
    if (!live.empty() && (random() % 3 == 0 || live.size() > 40)) {
      const size_t i = random() % live.size();
      const Place p = live[i];
      for (int y = p.y; y < p.y + p.h; ++y)
        for (int x = p.x; x < p.x + p.w; ++x) owner[size_t(y * kWidth + x)] = -1;
      packer.Remove(p);
      live.erase(live.begin() + std::ptrdiff_t(i));
      continue;
    }
    const int w = 1 + int(random() % 90), h = 1 + int(random() % 60);
    const auto p = packer.Add(w, h);
    if (!p) {
      ++refused;
      continue;
    }
    ASSERT_GE(p->x, 0);
    ASSERT_GE(p->y, 0);
    ASSERT_LE(p->x + w, kWidth);
    ASSERT_LE(p->y + h, kHeight);
    for (int y = p->y; y < p->y + h; ++y)
      for (int x = p->x; x < p->x + w; ++x) {
        ASSERT_EQ(owner[size_t(y * kWidth + x)], -1) << "overlap at " << x << "," << y;
        owner[size_t(y * kWidth + x)] = step;
      }
    live.push_back(*p);
    ++added;
  }
  EXPECT_GT(added, 1000);
  EXPECT_GT(refused, 0);  // the page did fill up at times
  for (const Place& p : live) packer.Remove(p);
  EXPECT_TRUE(packer.Empty());
  EXPECT_EQ(packer.top(), 0);
  EXPECT_FALSE(packer.Add(kWidth + 1, 1));
  EXPECT_FALSE(packer.Add(1, kHeight + 1));
  EXPECT_TRUE(packer.Add(kWidth, kHeight));
}

}  // namespace
}  // namespace sixfold
