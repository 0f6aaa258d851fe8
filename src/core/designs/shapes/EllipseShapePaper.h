#pragma once
// One ellipse filling the drawing area, cut into sectors by radii.
#include "model/Design.h"

class EllipseShapePaper : public Design {
 public:
  int32_t SectorCount = 24;  // 0 to 500

  void Create() override;
  void CreateFromStream(StreamReader& r) override;
  void Assign(const Design& other) override;
  DrawResult Draw(Canvas& canvas, int32_t width, int32_t height, const LineSet& lineSet,
                   DrawMode mode) const override;
  void SaveToStream(StreamWriter& w) const override;
  bool ValuesInRange() const override;
};
