#pragma once
// Triangle pattern: rows of triangles pointing alternately up and down.
#include "designs/patterns/PatternPaper.h"

class TrianglePatternPaper : public PatternPaper<TrianglePatternPaper> {
 public:
  Extended Width = 1;   // base of one triangle, cm
  Extended Height = 2;  // height of one row, cm
  bool Equilateral = false;

  // An equilateral row may be lower than the smallest width: the height's least is 0.4 cm × √3/2.
  static constexpr auto FieldList() {
    return std::tuple{ComputedLength("Width", &TrianglePatternPaper::Width, 0.4L, 5.0L),
                      ComputedLength("Height", &TrianglePatternPaper::Height, 0.0L, 5.0L),
                      StoredFlag("Equilateral", &TrianglePatternPaper::Equilateral)};
  }
  void Create() override;
  DrawResult Draw(Canvas& canvas, int32_t width, int32_t height, const LineSet& lineSet,
                   DrawMode mode) const override;

 protected:
  bool OwnValuesInRange() const override;
};
