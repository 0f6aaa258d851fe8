/*
 * Tests the ten-byte encoding of the extended type, its conversions to integers and its combined
 * sine and cosine. The encoding is compared with hand-written bytes, then random patterns are
 * decoded and encoded again. The tests share no state, and their fixed seeds make each run draw
 * the same values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "model/Extended.h"

TEST(Extended, KnownEncodings) {
  uint8_t b[10];
  EncodeExtended(1.0L, b);
  const uint8_t one[10] = {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F};
  EXPECT_EQ(0, std::memcmp(b, one, 10));
  EncodeExtended(-2.0L, b);
  // The last two bytes hold sign and exponent, low byte first: exponent 0x4000 with sign bit
  // 0x8000 gives 0xC000, stored as 00 C0.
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
    // At i = 77 both adjustments apply, and this later one wins: 0x7F & 0x80 is 0, leaving a zero
    // exponent.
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

// The fast reduction agrees with the library to the last bits, on the angles
// drawings use (multiples of small fractions of pi, a few turns either way),
// on random ones, and hands the rest to the library.
TEST(Extended, SinCosAgreesWithTheLibrary) {
  const Extended pi = 3.14159265358979323846264338327950288L;
  std::vector<Extended> angles = {0, -0.0L, 1e-30L, pi / 4, pi / 2, pi, 3 * pi / 2, 2 * pi, -pi / 2, 999999, -999999};
  for (int k = -400; k <= 400; ++k) angles.push_back(k * pi / 180);
  for (int k = -200; k <= 200; ++k) angles.push_back(k * pi / 32);
  std::mt19937_64 rng(7);
  std::uniform_real_distribution<double> any(-200, 200);
  // The factor fills mantissa bits a double cannot hold, so the angles use the full extended
  // precision.
  for (int i = 0; i < 2000; ++i) angles.push_back(Extended(any(rng)) * (1 + 1e-7L));
  for (Extended a : angles) {
    Extended s, c;
    SinCos(a, s, c);
    // Subtracting before the cast keeps a difference that rounding each value to double would
    // hide.
    EXPECT_NEAR(double(s - std::sin(a)), 0, 4e-19) << double(a);
    EXPECT_NEAR(double(c - std::cos(a)), 0, 4e-19) << double(a);
  }
  for (Extended a : {Extended(1e7L), Extended(-3e12L), Extended(HUGE_VALL), Extended(std::nanl(""))}) {
    Extended s, c;
    SinCos(a, s, c);
    // NaN never equals itself, so NaN-ness is compared apart from the value.
    EXPECT_EQ(std::isnan(s), std::isnan(std::sin(a)));
    if (!std::isnan(s)) {
      EXPECT_EQ(s, std::sin(a));
    }
    if (!std::isnan(c)) {
      EXPECT_EQ(c, std::cos(a));
    }
  }
}
