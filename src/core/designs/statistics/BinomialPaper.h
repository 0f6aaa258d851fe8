#pragma once
// Binomial probability paper: both axes on one square-root scale.
#include "designs/rectangular/CartesianPaper.h"

class BinomialPaper : public CartesianPaper {
 public:
  void Create() override;
  bool ValuesInRange() const override;
  DrawResult Draw(Canvas& canvas, int32_t width, int32_t height, const LineSet& lineSet,
                   DrawMode mode) const override;

  // The abscissa range in counts: 100 to 800.
  int32_t AbscissaRange() const;
  // The ordinate range in tens that a drawing of that size gets; 0 when no grid fits.
  int32_t OrdinateRange(Canvas& canvas, int32_t width, int32_t height) const;

 private:
  // false when nothing fits.
  bool Lay(GridLayout& g, Canvas& c, int32_t width, int32_t height, const LineSet& ls) const;
  void BinomialLines(const GridLayout& g, bool abscissa, int level, int32_t range) const;
  void QuarterCircle(const GridLayout& g) const;
  void Ruler(const GridLayout& g) const;
};
