#pragma once
// Small drawing routines shared by the paper kinds.
#include "model/Extended.h"
#include "model/Settings.h"

class Canvas;

// Dotted hairline for width 0, else solid of that width.
void SelectPen(Canvas& c, const PenSpec& pen);
// shape 0 whole, 1 half, 2 quarter; ry negative gives the upper half / upper-right quarter.
void BezierEllipse(Canvas& c, int shape, Extended cx, Extended cy, Extended rx, Extended ry);
// Elliptic arc from angle a to b (radians, a < b), counter-clockwise on the page for ry < 0.
void BezierArc(Canvas& c, Extended cx, Extended cy, Extended rx, Extended ry, Extended a, Extended b);
void NotRoomNotice(Canvas& c, int32_t w, int32_t h);

constexpr uint32_t kButtonFace = 0x00F0F0F0;
