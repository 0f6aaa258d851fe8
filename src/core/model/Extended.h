#pragma once
// Lengths are long double centimetres; files hold them as 10-byte x87
// extended reals. One codec, one rounding helper.
#include <concepts>
#include <cstdint>
#include <numbers>

using Extended = long double;
constexpr Extended kPi = std::numbers::pi_v<Extended>;

// Writes the 10-byte little-endian x87 form of v into out.
void EncodeExtended(Extended v, uint8_t out[10]);
// Reads a 10-byte x87 value; every bit pattern comes back unchanged when re-encoded.
Extended DecodeExtended(const uint8_t in[10]);

// Nearest integer, halves to the even neighbour; saturates at the int32 range.
int32_t Nearest(Extended v);
// Truncation toward zero (Int / Trunc), saturating.
int32_t TruncInt(Extended v);

// sin a and cos a at once. The library reduces every long double angle beyond
// pi/4 the way meant for huge ones, which the drawings' many arcs feel; angles
// of a few turns are reduced here as exactly with a split pi/2.
void SinCos(Extended a, Extended& s, Extended& c);

// Finite and within [lo, hi]; what ValuesInRange checks field by field.
inline bool InRange(Extended v, Extended lo, Extended hi) { return v >= lo && v <= hi; }  // false for NaN
template <std::integral T>
bool InRange(T v, int64_t lo, int64_t hi) {
  return static_cast<int64_t>(v) >= lo && static_cast<int64_t>(v) <= hi;
}
// A value an editor computes, a length typed in inches or an angle from a slider
// position, comes back within this much of the value it stands for.
inline Extended ComputedSlack(Extended meant) { return 1e-9L * (meant < 0 ? -meant : meant); }
// InRange for a value an editor computes: it may lie a hair beyond the limit it reached.
inline bool NearlyInRange(Extended v, Extended lo, Extended hi) {
  const Extended slack = ComputedSlack(hi);
  return InRange(v, lo - slack, hi + slack);
}
// The whole steps in a quotient length / step, truncated toward zero; a quotient
// within the computed slack of a whole number is that number.
Extended WholeSteps(Extended quotient);

// v clamped to the int32 range: sums of drawing coordinates that cannot overflow.
int32_t Saturated(int64_t v);
