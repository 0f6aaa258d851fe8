#pragma once
// A design's stream, for bit-for-bit comparisons.
#include <cstdint>
#include <vector>

#include "model/Design.h"
#include "model/Stream.h"

inline std::vector<uint8_t> DesignBytes(const Design& d) {
  StreamWriter w;
  d.SaveToStream(w);
  return w.Bytes;
}
