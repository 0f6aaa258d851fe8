#pragma once
// What the pattern papers share: whole tiles only, their block centred in
// the drawing area, every grid position rounded from its exact multiple.
#include <cstdint>

#include "model/Extended.h"

class Canvas;

// No axis holds more tiles than this, whatever a stored design says.
constexpr int32_t kMaxTiles = 2000;
// Nor does a page hold more shapes than this: the densest pattern the editors
// allow on the largest sheet stays well below it, a damaged file draws nothing.
constexpr int64_t kMaxShapes = 1000000;
inline bool FewEnough(int64_t across, int64_t down, int64_t perTile = 1) {
  return across > 0 && down > 0 && across * down * perTile <= kMaxShapes;
}

// One axis of a block of whole pitches.
struct TileAxis {
  int32_t Count = 0;  // whole pitches
  Extended Step = 0;  // one pitch in drawing units, never rounded
  int32_t Start = 0;  // grid position 0 (left or top)
  int32_t At(int64_t k) const { return Start + Nearest(k * Step); }
  int32_t End() const { return At(Count); }
};

// The whole pitches in extent (WholeSteps), 0 for a pitch or extent that is not positive, at most kMaxTiles.
int32_t WholePitches(Extended extent, Extended pitch);
// count pitches of pitch cm, on an axis of extent cm drawn size units long
// (negative downwards), centred; offset is -c.OriginX() across and c.OriginY() down.
TileAxis CentredAxis(int32_t count, Extended extent, Extended pitch, int32_t size, int32_t offset);
inline TileAxis PlaceTiles(Extended extent, Extended pitch, int32_t size, int32_t offset) {
  return CentredAxis(WholePitches(extent, pitch), extent, pitch, size, offset);
}

// One zigzag per band between grid lines c - 1 and c; vertex e lies on the
// line of its own parity, so bands mirror each other.
void DrawLattice(Canvas& c, const TileAxis& x, const TileAxis& y);
// The closed outline of the block, in the current pen.
void OutlineBlock(Canvas& c, const TileAxis& x, const TileAxis& y);

