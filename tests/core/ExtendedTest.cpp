#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include "model/Extended.h"

TEST(Extended, KnownEncodings) {
  uint8_t b[10];
  EncodeExtended(1.0L, b);
  const uint8_t one[10] = {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F};
  EXPECT_EQ(0, std::memcmp(b, one, 10));
  EncodeExtended(-2.0L, b);
  const uint8_t minusTwo[10] = {0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0xC0};
  EXPECT_EQ(0, std::memcmp(b, minusTwo, 10));
  EXPECT_EQ(DecodeExtended(one), 1.0L);
}

TEST(Extended, EveryBitPatternComesBack) {
  std::mt19937_64 rng(42);
  for (int i = 0; i < 20000; ++i) {
    uint8_t in[10], out[10];
    for (auto& c : in) c = static_cast<uint8_t>(rng());
    if (i % 7 == 0) in[9] = 0x7F, in[8] = 0xFF;  // NaN and infinity patterns
    if (i % 11 == 0) in[9] &= 0x80, in[8] = 0;   // denormals
    EncodeExtended(DecodeExtended(in), out);
    ASSERT_EQ(0, std::memcmp(in, out, 10)) << "pattern " << i;
  }
}

TEST(Extended, NearestRoundsHalvesToEven) {
  const struct {
    long double v;
    int32_t want;
  } cases[] = {{0.5L, 0}, {1.5L, 2}, {2.5L, 2}, {-0.5L, 0}, {-1.5L, -2}, {2.4999L, 2}, {-2.6L, -3}, {1e12L, INT32_MAX}};
  for (const auto& c : cases) EXPECT_EQ(Nearest(c.v), c.want) << static_cast<double>(c.v);
  EXPECT_EQ(Nearest(std::nanl("")), 0);
  EXPECT_EQ(TruncInt(-2.9L), -2);
  EXPECT_EQ(TruncInt(2.9L), 2);
}
