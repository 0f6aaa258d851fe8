#pragma once
// A star filling the drawing area: single (points and notches) or double
// (long and shorter points between the notches).
#include "model/FieldList.h"

class StarPaper : public DesignWithFields<StarPaper> {
 public:
  int32_t PointCount = 4;
  int32_t HeartSize = 10;  // larger gives a smaller heart
  int32_t DoubleSize = 15;  // length of the shorter points
  bool SingleStar = false;

  static constexpr auto FieldList() {
    return std::tuple{StoredField("PointCount", &StarPaper::PointCount, 4, 100),
                      StoredField("HeartSize", &StarPaper::HeartSize, 0, 20),
                      StoredField("DoubleSize", &StarPaper::DoubleSize, 5, 25), StoredFlag("SingleStar", &StarPaper::SingleStar)};
  }

  void Create() override;
  DrawResult Draw(Canvas& canvas, int32_t width, int32_t height, const LineSet& lineSet,
                  DrawMode mode) const override;
};
