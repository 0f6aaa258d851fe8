#pragma once
// Dots along equally spaced radii of a full circle. The design keeps the
// fields and the stream of the polar paper.
#include "papers/polar/PapPolar.h"

class TPapDotCircle : public TPapPolar {
 public:
  void Create() override;
  TDrawResult Draw(TCanvas& canvas, int32_t width, int32_t height, const TLineSet& lineSet,
                   TDrawMode mode) const override;
  bool ValuesInRange() const override;
};
