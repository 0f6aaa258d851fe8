#pragma once
// How the dot papers put one dot: the line set's major pen is the dot, its
// width the diameter in 0.01 mm. The draw mode picks the rendering.
#include <cstdint>

#include "model/Extended.h"
#include "model/Design.h"
#include "canvas/Canvas.h"

// More dots than this in one drawing are not drawn at all.
constexpr int64_t kMaxDots = 4000000;

class DotStamp {
 public:
  // sx, sy: canvas units per cm of the area; (x0, y0) the area's top-left corner.
  DotStamp(Canvas& c, const LineSet& ls, DrawMode mode, Extended sx, Extended sy, int32_t x0, int32_t y0);
  ~DotStamp();
  DotStamp(const DotStamp&) = delete;
  DotStamp& operator=(const DotStamp&) = delete;

  void Dot(int32_t x, int32_t y);

 private:
  Canvas& c_;
  DrawMode mode_;
  Brush savedBrush_;
  Color color_ = 0;
  int32_t x0_ = 0, y0_ = 0;
  int32_t dW_ = 0, dH_ = 0;  // printed dot, canvas units (dH negative)
  int32_t pixels_ = 0;       // zoomed dot, screen pixels a side
  // Zoomed: the screen pixel of the area's corner, counted from the window origin.
  int32_t cornerX_ = 0, cornerY_ = 0;
  bool onPixels_ = false;  // the screen's pixel size is known: stamps can be put
};
