#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "canvas/TextPlace.h"

TEST(TextScale, EmHeightOfAnyNegativeValue) {
  // The most negative height is the largest em, not an overflow.
  EXPECT_DOUBLE_EQ(TextScale(std::numeric_limits<int32_t>::min(), 800, 200, 1000), 2147483648.0 / 1000);
  EXPECT_DOUBLE_EQ(TextScale(-500, 800, 200, 1000), 0.5);
}

TEST(TextScale, CellHeight) {
  EXPECT_DOUBLE_EQ(TextScale(500, 800, 200, 1000), 0.5);
  EXPECT_DOUBLE_EQ(TextScale(500, 0, 0, 1000), 0.0);
}
