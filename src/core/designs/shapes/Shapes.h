#pragma once
// Small pieces shared by the shapes, the round instruments and the Smith chart.
#include <cstdint>

#include "model/Extended.h"
#include "canvas/Canvas.h"

// The middle of the drawing area on the canvas, halves truncated toward zero.
Point AreaCentre(const Canvas& c, int32_t width, int32_t height);
// c + (round(rx cos a), round(ry sin a)).
Point OnEllipse(Point c, Extended rx, Extended ry, Extended a);
