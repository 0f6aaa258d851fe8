#pragma once
// A triangular lattice of dots filling an equilateral triangle; the fields
// and stream are the triangular axes' ones.
#include "papers/polar/PapTriAxes.h"

class TPapDotTri : public TPapTriAxes {
 public:
  void Create() override;
  TDrawResult Draw(TCanvas& canvas, int32_t width, int32_t height, const TLineSet& lineSet,
                   TDrawMode mode) const override;
  bool ValuesInRange() const override;
};
