/*
 * Checks the string hash against known FNV-1a values and the random ranges against the standard
 * Mersenne Twister, draw by draw.
 */
#include <gtest/gtest.h>

#include "base/hash.h"
#include "base/random.h"

namespace sixfold {

TEST(StringHash, MatchesFnv1aWithTheSignBitCleared) {
  EXPECT_EQ(Fnv1a32(""), 2166136261u);
  EXPECT_EQ(Fnv1a32("a"), 0xE40C292Cu);
  EXPECT_EQ(StringHash("a"), int32_t(0xE40C292Cu & 0x7FFFFFFF));
  EXPECT_EQ(Fnv1a32("foobar"), 0xBF9CF968u);
}

TEST(Random, RangesUseOneDrawEach) {
  Random a(42), b(42);
  std::mt19937 reference(42);
  for (int i = 0; i < 100; ++i) {
    const uint32_t v = uint32_t(reference());
    // The width is 7, so results run from 3 to 9: v = 2^31 gives 3 + 3 = 6.
    ASSERT_EQ(a.Range(3, 10), int32_t(3 + ((uint64_t(v) * 7) >> 32)));
    ASSERT_EQ(b.Next(), v);
  }
  Random c(1);
  EXPECT_EQ(c.Range(5, 5), 5);
  EXPECT_EQ(c.Range(5, 2), 5);
  const float f = c.Range(0.25f, 1.5f);
  EXPECT_GE(f, 0.25f);
  EXPECT_LE(f, 1.5f);
}

}  // namespace sixfold
