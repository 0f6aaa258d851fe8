#pragma once
// Binomial probability paper: both axes on one square-root scale.
#include "papers/rectangular/PapCart.h"

class TPapBinomial : public TPapCart {
 public:
  void Create() override;
  TDrawResult Draw(TCanvas& canvas, int32_t width, int32_t height, const TLineSet& lineSet,
                   TDrawMode mode) const override;

  // The abscissa range in counts: 100 to 800.
  int32_t AbscissaRange() const;
  // The ordinate range in tens of the last drawing; 0 when no grid fitted.
  int32_t OrdinateRange() const { return M_; }

 private:
  void BinomialLines(bool abscissa, int level, int32_t range) const;
  void QuarterCircle() const;
  void Ruler() const;
  mutable int32_t M_ = 0;
};
