#pragma once
// Hex paper: a honeycomb of flat-topped regular hexagons.
#include "model/Pap.h"

class TPapBee : public TPap {
 public:
  Extended Diameter = 2;  // corner-to-corner width of one hexagon, cm

  void Create() override;
  void CreateFromStream(TReader& r) override;
  void Assign(const TPap& other) override;
  void SaveToStream(TWriter& w) const override;
  bool ValuesInRange() const override;
  TDrawResult Draw(TCanvas& canvas, int32_t width, int32_t height, const TLineSet& lineSet,
                   TDrawMode mode) const override;
};
