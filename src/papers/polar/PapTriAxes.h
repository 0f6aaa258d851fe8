#pragma once
// A grid of three line families at 60 degrees filling an equilateral
// triangle. One axis sets the step.
#include "papers/polar/Lattice.h"
#include "papers/rectangular/PapCart.h"

class TPapTriAxes : public TPapCart {
 public:
  void Create() override;
  TDrawResult Draw(TCanvas& canvas, int32_t width, int32_t height, const TLineSet& lineSet,
                   TDrawMode mode) const override;
  bool ValuesInRange() const override;

 protected:
  // The grid lines at distance x (cm) from the origin of the families.
  struct TGrid;
  virtual TSideSteps Steps() const;
  virtual void DrawLines(TCanvas& c, const TGrid& g, Extended x) const;
  virtual TGrid Frame(int32_t width, int32_t height, const TSideSteps& st) const;
};

struct TPapTriAxes::TGrid {
  Extended sx = 0, sy = 0;
  int32_t left = 0, right = 0, top = 0, bottom = 0, middle = 0, apex = 0, quarter = 0;
};
