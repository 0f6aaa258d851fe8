#pragma once
// A design's stream, for bit-for-bit comparisons.
#include <cstdint>
#include <vector>

#include "model/Pap.h"
#include "model/Stream.h"

inline std::vector<uint8_t> DesignBytes(const TPap& d) {
  TWriter w;
  d.SaveToStream(w);
  return w.Bytes;
}
