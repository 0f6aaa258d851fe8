#pragma once
// Notch paper: rows of small open-topped boxes.
#include "model/Pap.h"

class TPapNotch : public TPap {
 public:
  Extended NotchWidth = 0.8L;  // cm
  int32_t NotchGapX = 5;       // tenths of the notch width between two notches
  int32_t NotchGapY = 4;       // notch heights between two rows
  int32_t NotchHeight = 3;     // tenths of the notch width

  void Create() override;
  void CreateFromStream(TReader& r) override;
  void Assign(const TPap& other) override;
  TDrawResult Draw(TCanvas& canvas, int32_t width, int32_t height, const TLineSet& lineSet,
                   TDrawMode mode) const override;
  void SaveToStream(TWriter& w) const override;
  bool ValuesInRange() const override;
};
