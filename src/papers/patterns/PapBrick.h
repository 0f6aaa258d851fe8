#pragma once
// Brickwork: rows of rectangles, aligned or staggered by half a brick.
#include "model/Pap.h"

class TPapBrick : public TPap {
 public:
  Extended Width = 2, Height = 1;  // one brick, cm
  bool Aligned = false;            // false: every second row shifted

  void Create() override;
  void CreateFromStream(TReader& r) override;
  void Assign(const TPap& other) override;
  void SaveToStream(TWriter& w) const override;
  bool ValuesInRange() const override;
  TDrawResult Draw(TCanvas& canvas, int32_t width, int32_t height, const TLineSet& lineSet,
                   TDrawMode mode) const override;
};
