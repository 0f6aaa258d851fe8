#pragma once
// A regular polygon in its circumscribed circle, first vertex at the top.
#include "model/Design.h"

class PolygonShapePaper : public Design {
 public:
  int32_t SideCount = 7;  // 3 to 30
  bool ShowRadii = true;
  bool ShowCircle = true;

  void Create() override;
  void CreateFromStream(StreamReader& r) override;
  void Assign(const Design& other) override;
  DrawResult Draw(Canvas& canvas, int32_t width, int32_t height, const LineSet& lineSet,
                   DrawMode mode) const override;
  void SaveToStream(StreamWriter& w) const override;
  bool ValuesInRange() const override;
};
