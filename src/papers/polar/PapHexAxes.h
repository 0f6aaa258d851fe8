#pragma once
// The three-direction grid filling a regular hexagon of six triangles.
#include "papers/polar/PapTriAxes.h"

class TPapHexAxes : public TPapTriAxes {
 public:
  void Create() override;

 protected:
  TSideSteps Steps() const override;
  void DrawLines(TCanvas& c, const TGrid& g, Extended x) const override;
  TGrid Frame(int32_t width, int32_t height, const TSideSteps& st) const override;
};
