#include "model/Extended.h"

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
