#pragma once
// A star filling the drawing area: single (points and notches) or double
// (long and shorter points between the notches).
#include "model/Design.h"

class StarPaper : public Design {
 public:
  int32_t PointCount = 4;   // 4 to 100
  int32_t HeartSize = 10;   // 0 to 20; larger gives a smaller heart
  int32_t DoubleSize = 15;  // 5 to 25; length of the shorter points
  bool SingleStar = false;

  void Create() override;
  void CreateFromStream(StreamReader& r) override;
  void Assign(const Design& other) override;
  DrawResult Draw(Canvas& canvas, int32_t width, int32_t height, const LineSet& lineSet,
                   DrawMode mode) const override;
  void SaveToStream(StreamWriter& w) const override;
  bool ValuesInRange() const override;
};
