/*
 * Checks the field descriptions that papers keep for their members: looked up by member pointer,
 * each gives a name and limits, and tests or clamps a value. The same list drives saving, copying
 * and the range check of a whole paper, so its order is also the order of the bytes in the stream.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/FieldList.h"
#include "model/Stream.h"
#include "designs/patterns/TrianglePatternPaper.h"
#include "designs/shapes/StarPaper.h"

TEST(FieldList, EachFieldFoundByItsMember) {
  constexpr auto points = FieldOf<&StarPaper::PointCount>();
  EXPECT_STREQ(points.Name, "PointCount");
  EXPECT_EQ(points.Least, 4);
  EXPECT_EQ(points.Most, 100);
  // Two fields of one type are told apart by their member, not their type.
  constexpr auto heart = FieldOf<&StarPaper::HeartSize>();
  EXPECT_STREQ(heart.Name, "HeartSize");
  EXPECT_EQ(heart.Most, 20);
  EXPECT_STREQ(FieldOf<&StarPaper::SingleStar>().Name, "SingleStar");
}

TEST(FieldList, RangeAndClamp) {
  constexpr auto points = FieldOf<&StarPaper::PointCount>();
  const struct {
    int32_t v, clamped;
    bool in;
  } cases[] = {{4, 4, true}, {100, 100, true}, {3, 4, false}, {101, 100, false},
               {std::numeric_limits<int32_t>::min(), 4, false}, {std::numeric_limits<int32_t>::max(), 100, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(points.InRange(c.v), c.in) << c.v;
    EXPECT_EQ(points.Clamp(c.v), c.clamped) << c.v;
  }
}

TEST(FieldList, ComputedLengthsTakeTheSlack) {
  constexpr auto width = FieldOf<&TrianglePatternPaper::Width>();
  // The slack must let 4e-9 through and still stop 1e-6, so it lies between the two. NaN and
  // infinity must fail whatever the slack.
  EXPECT_TRUE(width.InRange(5.0L + 4e-9L));   // an inch entry a hair beyond 5 cm
  EXPECT_FALSE(width.InRange(5.0L + 1e-6L));
  EXPECT_FALSE(width.InRange(std::nanl("")));
  EXPECT_FALSE(width.InRange(std::numeric_limits<Extended>::infinity()));
}

TEST(FieldList, StreamAndCopyInListOrder) {
  StarPaper a;
  a.Create();
  a.PointCount = 7, a.HeartSize = 3, a.DoubleSize = 21, a.SingleStar = true;
  StreamWriter base, w;
  a.Design::SaveToStream(base);
  a.SaveToStream(w);
  // The base class writes its part first, so skipping as many bytes as it writes alone leaves the
  // fields of StarPaper.
  const std::vector<uint8_t> own(w.Bytes.begin() + static_cast<std::ptrdiff_t>(base.Bytes.size()), w.Bytes.end());
  // Three 32-bit integers, low byte first, then one byte for the flag: 13 bytes with no padding.
  EXPECT_EQ(own, (std::vector<uint8_t>{7, 0, 0, 0, 3, 0, 0, 0, 21, 0, 0, 0, 1}));
  StarPaper b;
  b.Create();
  b.Assign(a);
  EXPECT_EQ(b.PointCount, 7);
  EXPECT_EQ(b.DoubleSize, 21);
  EXPECT_TRUE(b.SingleStar);
  // One above the maximum of 100, with the other fields still in range, must be enough to fail the
  // whole paper.
  b.PointCount = 101;
  EXPECT_FALSE(b.ValuesInRange());
}
