#pragma once
// Dots along equally spaced radii of a full circle. The design keeps the
// fields and the stream of the polar paper.
#include "model/Pap.h"

class TPapDotCircle : public TPap {
 public:
  uint8_t ScaleKind = 0;
  int32_t DivIndex = 1;
  int32_t DivCount = 10;
  int32_t SectorCount = 8;
  bool WithSubdiv = true;
  uint8_t PolarShape = 0;
  Extended SubdivThreshold10 = 1.0L, SubdivThreshold5 = 0.5L, SubdivThreshold2 = 0.2L;
  int32_t MediumEvery = 5, MajorEvery = 2;
  bool IncreasingOutwards = true;

  void Create() override;
  void CreateFromStream(TReader& r) override;
  void Assign(const TPap& other) override;
  TDrawResult Draw(TCanvas& canvas, int32_t width, int32_t height, const TLineSet& lineSet,
                   TDrawMode mode) const override;
  void SaveToStream(TWriter& w) const override;
  bool ValuesInRange() const override;
};
