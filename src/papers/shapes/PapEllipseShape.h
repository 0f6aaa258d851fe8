#pragma once
// One ellipse filling the drawing area, cut into sectors by radii.
#include "model/Pap.h"

class TPapEllipseShape : public TPap {
 public:
  int32_t SectorCount = 24;  // 0 to 500

  void Create() override;
  void CreateFromStream(TReader& r) override;
  void Assign(const TPap& other) override;
  TDrawResult Draw(TCanvas& canvas, int32_t width, int32_t height, const TLineSet& lineSet,
                   TDrawMode mode) const override;
  void SaveToStream(TWriter& w) const override;
  bool ValuesInRange() const override;
};
