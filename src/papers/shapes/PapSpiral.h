#pragma once
// An Archimedes spiral from the centre to the edge of the drawing area,
// cut into sectors by radii that end on its outer turn.
#include "model/Pap.h"

class TPapSpiral : public TPap {
 public:
  int32_t TurnCount = 10;   // 1 to 100
  int32_t EndSide = 0;      // outer end: 0 right, 1 bottom, 2 left, 3 top
  int32_t SectorCount = 24; // 0 to 500
  bool Clockwise = true;    // followed outwards from the centre

  void Create() override;
  void CreateFromStream(TReader& r) override;
  void Assign(const TPap& other) override;
  TDrawResult Draw(TCanvas& canvas, int32_t width, int32_t height, const TLineSet& lineSet,
                   TDrawMode mode) const override;
  void SaveToStream(TWriter& w) const override;
  bool ValuesInRange() const override;
};
