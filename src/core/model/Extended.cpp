#include "model/Extended.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

static_assert(LDBL_MANT_DIG == 64, "long double must be the x87 80-bit format");

void EncodeExtended(Extended v, uint8_t out[10]) { std::memcpy(out, &v, 10); }

Extended DecodeExtended(const uint8_t in[10]) {
  Extended v = 0;  // the 6 padding bytes stay zero
  std::memcpy(&v, in, 10);
  return v;
}

namespace {
int32_t Saturate(Extended r) {
  if (std::isnan(r)) return 0;
  if (r >= static_cast<Extended>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (r <= static_cast<Extended>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(r);
}
}  // namespace

int32_t Nearest(Extended v) {
  // lrintl rounds as nearbyintl does in the default rounding mode, without
  // saving the floating-point environment on every call.
  if (v > -2147483648.5L && v < 2147483647.5L) return static_cast<int32_t>(std::lrintl(v));
  return Saturate(std::rintl(v));
}
int32_t TruncInt(Extended v) { return Saturate(std::truncl(v)); }

Extended WholeSteps(Extended q) {
  const Extended whole = std::nearbyintl(q);
  return std::fabs(q - whole) <= ComputedSlack(whole) ? whole : std::truncl(q);
}

void SinCos(Extended a, Extended& s, Extended& c) {
  if (!(std::fabs(a) < 1e6L)) {
    s = std::sin(a), c = std::cos(a);
    return;
  }
  // pi/2 = hi + lo, hi of 32 bits: q * hi and a - q * hi are exact for every q here.
  constexpr Extended hi = 0x1.921fb544p+0L, lo = 0x85a308d313198a2ep-97L;
  constexpr Extended twoOverPi = 0.636619772367581343075535053490057448L;
  // Nearest integer by the 64-bit mantissa's own rounding: nearbyint saves
  // and restores the floating-point state, which costs more than the rest.
  constexpr Extended kRound = 0x1.8p63L;
  const Extended q = (a * twoOverPi + kRound) - kRound;
  const Extended r = (a - q * hi) - q * lo;
  const Extended sr = std::sin(r), cr = std::cos(r);
  switch (static_cast<int64_t>(q) & 3) {
    case 0: s = sr, c = cr; break;
    case 1: s = cr, c = -sr; break;
    case 2: s = -sr, c = -cr; break;
    default: s = -cr, c = sr; break;
  }
}

int32_t Saturated(int64_t v) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
