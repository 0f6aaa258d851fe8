/*
 * Declares a polygon design whose stored settings are a side count from 3, the fewest that enclose
 * an area, to 30, and two flags that switch the radii and the circle independently of the outline.
 */
#pragma once
// A regular polygon in its circumscribed circle, first vertex at the top.
#include "model/FieldList.h"

class PolygonShapePaper : public DesignWithFields<PolygonShapePaper> {
 public:
  int32_t SideCount = 7;
  bool ShowRadii = true;
  bool ShowCircle = true;

  static constexpr auto FieldList() {
    return std::tuple{StoredField("SideCount", &PolygonShapePaper::SideCount, 3, 30),
                      StoredFlag("ShowRadii", &PolygonShapePaper::ShowRadii),
                      StoredFlag("ShowCircle", &PolygonShapePaper::ShowCircle)};
  }

  void Create() override;
  DrawResult Draw(Canvas& canvas, int32_t width, int32_t height, const LineSet& lineSet,
                   DrawMode mode) const override;
};
