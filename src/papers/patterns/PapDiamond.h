#pragma once
// Diamond pattern: rhombi on the diagonal lattice, optionally framed.
#include "model/Pap.h"

class TPapDiamond : public TPap {
 public:
  Extended Width = 1;   // the rhombus's horizontal diagonal, cm
  Extended Height = 1;  // its vertical diagonal, cm
  bool WithFrame = true;

  void Create() override;
  void CreateFromStream(TReader& r) override;
  void Assign(const TPap& other) override;
  void SaveToStream(TWriter& w) const override;
  bool ValuesInRange() const override;
  TDrawResult Draw(TCanvas& canvas, int32_t width, int32_t height, const TLineSet& lineSet,
                   TDrawMode mode) const override;
};
