#pragma once
// An Archimedes spiral from the centre to the edge of the drawing area,
// cut into sectors by radii that end on its outer turn.
#include "model/Design.h"

class SpiralPaper : public Design {
 public:
  int32_t TurnCount = 10;   // 1 to 100
  int32_t EndSide = 0;      // outer end: 0 right, 1 bottom, 2 left, 3 top
  int32_t SectorCount = 24; // 0 to 500
  bool Clockwise = true;    // followed outwards from the centre

  void Create() override;
  void CreateFromStream(StreamReader& r) override;
  void Assign(const Design& other) override;
  DrawResult Draw(Canvas& canvas, int32_t width, int32_t height, const LineSet& lineSet,
                   DrawMode mode) const override;
  void SaveToStream(StreamWriter& w) const override;
  bool ValuesInRange() const override;
};
