#pragma once
// A regular polygon in its circumscribed circle, first vertex at the top.
#include "model/Pap.h"

class TPapPolygonShape : public TPap {
 public:
  int32_t SideCount = 7;  // 3 to 30
  bool ShowRadii = true;
  bool ShowCircle = true;

  void Create() override;
  void CreateFromStream(TReader& r) override;
  void Assign(const TPap& other) override;
  TDrawResult Draw(TCanvas& canvas, int32_t width, int32_t height, const TLineSet& lineSet,
                   TDrawMode mode) const override;
  void SaveToStream(TWriter& w) const override;
  bool ValuesInRange() const override;
};
