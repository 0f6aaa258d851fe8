#pragma once
// Shared by the triangular, hexagonal and dot lattices: how many steps a side
// takes, and the checks that keep their drawings bounded.
#include <cstdint>

#include "model/Extended.h"

class Design;

// The step of a lattice side and how many steps it takes.
struct SideSteps {
  int64_t n = -1;   // steps along one side; -1 when nothing can be drawn
  Extended s = 0;   // cm per step
};
// More steps than this along one side cannot be told apart on any device.
constexpr Extended kMaxSideSteps = 100000;
// Steps for a length holding `parts` sides (1 triangle, 2 hexagon or circle
// diameter). wholeUnits: a metric or imperial side is a whole number of the
// scale's units, else a whole number of steps. Scale kinds other than the
// three linear ones, and non-positive or non-finite lengths, give n = -1.
SideSteps SideStepsOf(uint8_t scaleKind, int32_t divIndex, int32_t divCount, Extended length, int parts,
                     bool wholeUnits);
// Whether i is a multiple of m (only 0 is a multiple of 0).
inline bool MultipleOf(int64_t i, int64_t m) { return m == 0 ? i == 0 : i % m == 0; }
// (a + b) / 2, truncated toward zero as the integer halves of the lattices are.
inline int32_t Midway(int32_t a, int32_t b) { return static_cast<int32_t>((static_cast<int64_t>(a) + b) / 2); }
// sqrt(3) / 2: an equilateral triangle's height over its side.
Extended HalfRootThree();
// Whether the drawing area has a finite, positive size to scale by.
bool AreaDrawable(const Design& d);
