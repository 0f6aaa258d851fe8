#pragma once
// Axonometric perspective paper: two families of parallel lines rising to the
// left and to the right from equally spaced points of the bottom edge, and
// optional verticals.
#include <cstdint>

#include "model/FieldList.h"
#include "model/ScaleKinds.h"

class PerspectivePaper : public DesignWithFields<PerspectivePaper> {
 public:
  uint8_t ScaleKind = 0;  // metric, imperial or "N divided"
  int32_t LeftAngle = 30, RightAngle = 45;  // degrees
  int32_t DivIndex = 3;  // "10 mm"
  int32_t DivCount = 20;
  int32_t MajorEvery = 2, MediumEvery = 5;
  bool WithVerticals = true;

  // The angles stay away from 0 and 90 degrees, where the slopes' tangents
  // vanish or grow without bound. The division index depends on the scale
  // kind: OwnValuesInRange holds it.
  static constexpr auto FieldList() {
    return std::tuple{StoredField("ScaleKind", &PerspectivePaper::ScaleKind, uint8_t{skMetric}, uint8_t{skNDivided}),
                      StoredField("DivIndex", &PerspectivePaper::DivIndex, INT32_MIN, INT32_MAX),
                      StoredField("DivCount", &PerspectivePaper::DivCount, kLeastDivCount, kMostDivCount),
                      StoredFlag("WithVerticals", &PerspectivePaper::WithVerticals),
                      StoredField("MediumEvery", &PerspectivePaper::MediumEvery, 1, kMostLinesEvery),
                      StoredField("MajorEvery", &PerspectivePaper::MajorEvery, 1, kMostLinesEvery),
                      StoredField("LeftAngle", &PerspectivePaper::LeftAngle, 10, 80),
                      StoredField("RightAngle", &PerspectivePaper::RightAngle, 10, 80)};
  }

  void Create() override;
  DrawResult Draw(Canvas& canvas, int32_t width, int32_t height, const LineSet& lineSet,
                   DrawMode mode) const override;

 protected:
  bool OwnValuesInRange() const override;
};
