#pragma once
// Hex paper: a honeycomb of flat-topped regular hexagons.
#include "papers/patterns/PatternPap.h"

class TPapBee : public TPatternPap<TPapBee> {
 public:
  Extended Diameter = 2;  // corner-to-corner width of one hexagon, cm

  static auto Fields(auto& d) { return std::tie(d.Diameter); }
  void Create() override;
  bool ValuesInRange() const override;
  TDrawResult Draw(TCanvas& canvas, int32_t width, int32_t height, const TLineSet& lineSet,
                   TDrawMode mode) const override;
};
