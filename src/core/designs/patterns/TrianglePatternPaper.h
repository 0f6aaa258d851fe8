#pragma once
// Triangle pattern: rows of triangles pointing alternately up and down.
#include "designs/patterns/PatternPaper.h"

class TrianglePatternPaper : public PatternPaper<TrianglePatternPaper> {
 public:
  Extended Width = 1;   // base of one triangle, cm
  Extended Height = 2;  // height of one row, cm
  bool Equilateral = false;

  static auto Fields(auto& d) { return std::tie(d.Width, d.Height, d.Equilateral); }
  void Create() override;
  bool ValuesInRange() const override;
  DrawResult Draw(Canvas& canvas, int32_t width, int32_t height, const LineSet& lineSet,
                   DrawMode mode) const override;
};
