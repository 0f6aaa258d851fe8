#pragma once
// Binomial probability paper: both axes on one square-root scale.
#include "papers/rectangular/PapCart.h"

class TPapBinomial : public TPapCart {
 public:
  void Create() override;
  bool ValuesInRange() const override;
  TDrawResult Draw(TCanvas& canvas, int32_t width, int32_t height, const TLineSet& lineSet,
                   TDrawMode mode) const override;

  // The abscissa range in counts: 100 to 800.
  int32_t AbscissaRange() const;
  // The ordinate range in tens that a drawing of that size gets; 0 when no grid fits.
  int32_t OrdinateRange(TCanvas& canvas, int32_t width, int32_t height) const;

 private:
  // false when nothing fits.
  bool Lay(TLayout& g, TCanvas& c, int32_t width, int32_t height, const TLineSet& ls) const;
  void BinomialLines(const TLayout& g, bool abscissa, int level, int32_t range) const;
  void QuarterCircle(const TLayout& g) const;
  void Ruler(const TLayout& g) const;
};
