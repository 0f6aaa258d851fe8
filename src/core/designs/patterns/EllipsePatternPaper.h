#pragma once
// Ellipse pattern: equal ellipses side by side, or two interleaved grids of them.
#include "designs/patterns/PatternPaper.h"

class EllipsePatternPaper : public PatternPaper<EllipsePatternPaper> {
 public:
  Extended Width = 2, Height = 3;  // one cell, that is one ellipse, cm
  bool Crossed = true;             // two interleaved grids
  bool WithFrame = false;          // a rectangle around the block
  bool FishScales = false;         // upper arcs only

  // The least side is the kind's own (MinimumSide), checked with the grids in OwnValuesInRange.
  static constexpr auto FieldList() {
    return std::tuple{ComputedLength("Width", &EllipsePatternPaper::Width, 0.0L, 5.0L),
                      ComputedLength("Height", &EllipsePatternPaper::Height, 0.0L, 5.0L),
                      StoredFlag("Crossed", &EllipsePatternPaper::Crossed),
                      StoredFlag("WithFrame", &EllipsePatternPaper::WithFrame),
                      StoredFlag("FishScales", &EllipsePatternPaper::FishScales)};
  }
  void Create() override;
  DrawResult Draw(Canvas& canvas, int32_t width, int32_t height, const LineSet& lineSet,
                   DrawMode mode) const override;

 protected:
  bool OwnValuesInRange() const override;
  // The smallest cell side the kind's editor takes, cm.
  virtual Extended MinimumSide() const { return 0.3L; }
  // The ellipse editor cannot make fish scales.
  virtual bool GridsInRange() const { return !FishScales; }

 private:
  void Piece(Canvas& c, int piece, int32_t l, int32_t r, int32_t t, int32_t b) const;
};
