#pragma once
// An Archimedes spiral from the centre to the edge of the drawing area,
// cut into sectors by radii that end on its outer turn.
#include "model/FieldList.h"

class SpiralPaper : public DesignWithFields<SpiralPaper> {
 public:
  int32_t TurnCount = 10;
  int32_t EndSide = 0;      // outer end: 0 right, 1 bottom, 2 left, 3 top
  int32_t SectorCount = 24;
  bool Clockwise = true;    // followed outwards from the centre

  static constexpr auto FieldList() {
    return std::tuple{StoredField("TurnCount", &SpiralPaper::TurnCount, 1, 100),
                      StoredField("EndSide", &SpiralPaper::EndSide, 0, 3),
                      StoredField("SectorCount", &SpiralPaper::SectorCount, 0, 500),
                      StoredFlag("Clockwise", &SpiralPaper::Clockwise)};
  }

  void Create() override;
  DrawResult Draw(Canvas& canvas, int32_t width, int32_t height, const LineSet& lineSet,
                   DrawMode mode) const override;
};
