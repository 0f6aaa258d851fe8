#pragma once
// Octagon pattern: one regular octagon in each square cell.
#include "model/Pap.h"

class TPapOcto : public TPap {
 public:
  Extended Width = 2;  // side of the square cell one octagon fills, cm

  void Create() override;
  void CreateFromStream(TReader& r) override;
  void Assign(const TPap& other) override;
  void SaveToStream(TWriter& w) const override;
  bool ValuesInRange() const override;
  TDrawResult Draw(TCanvas& canvas, int32_t width, int32_t height, const TLineSet& lineSet,
                   TDrawMode mode) const override;
};
