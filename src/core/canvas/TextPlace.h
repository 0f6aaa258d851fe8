#pragma once
// Where a text goes relative to its anchor, for the backends that lay it out
// at one reference size and scale it: in reference units, y downwards.
#include <cstdint>

#include "canvas/Curves.h"

// Logical units per reference unit for a font height in logical units
// (negative: the em, reference units referenceEm; positive: the cell, ascent + descent).
double TextScale(int32_t height, double ascent, double descent, double referenceEm);

// The baseline start from the anchor for alignment flags as in SetTextAlign;
// middle centres the cell vertically instead.
PointF TextStart(int32_t flags, bool middle, double width, double ascent, double descent);
