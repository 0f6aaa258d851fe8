#pragma once
// The triangular lattice of dots filling a regular hexagon.
#include "papers/polar/PapDotTri.h"

class TPapDotHex : public TPapDotTri {
 public:
  void Create() override;
  TDrawResult Draw(TCanvas& canvas, int32_t width, int32_t height, const TLineSet& lineSet,
                   TDrawMode mode) const override;
};
