#pragma once
// One ellipse filling the drawing area, cut into sectors by radii.
#include "model/FieldList.h"

class EllipseShapePaper : public DesignWithFields<EllipseShapePaper> {
 public:
  int32_t SectorCount = 24;

  static constexpr auto FieldList() {
    return std::tuple{StoredField("SectorCount", &EllipseShapePaper::SectorCount, 0, 500)};
  }

  void Create() override;
  DrawResult Draw(Canvas& canvas, int32_t width, int32_t height, const LineSet& lineSet,
                   DrawMode mode) const override;
};
