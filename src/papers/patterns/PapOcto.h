#pragma once
// Octagon pattern: one regular octagon in each square cell.
#include "papers/patterns/PatternPap.h"

class TPapOcto : public TPatternPap<TPapOcto> {
 public:
  Extended Width = 2;  // side of the square cell one octagon fills, cm

  static auto Fields(auto& d) { return std::tie(d.Width); }
  void Create() override;
  bool ValuesInRange() const override;
  TDrawResult Draw(TCanvas& canvas, int32_t width, int32_t height, const TLineSet& lineSet,
                   TDrawMode mode) const override;
};
