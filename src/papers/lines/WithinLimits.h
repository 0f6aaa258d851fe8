#pragma once
// Range checks of stored values against what the editors can produce.
#include <cmath>
#include <cstdint>

#include "model/Extended.h"

// Lengths typed in another unit come back in cm a hair beyond the limits.
inline bool LengthWithin(Extended v, Extended lo, Extended hi) {
  const Extended slack = 1e-9L * hi;
  return std::isfinite(v) && v >= lo - slack && v <= hi + slack;
}

inline bool CountWithin(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }
