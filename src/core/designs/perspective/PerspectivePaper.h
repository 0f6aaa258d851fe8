#pragma once
// Axonometric perspective paper: two families of parallel lines rising to the
// left and to the right from equally spaced points of the bottom edge, and
// optional verticals.
#include "model/Design.h"

// The fields of the design beside the base ones, at their defaults.
struct PerspectiveFields {
  uint8_t ScaleKind = 0;  // metric, imperial or "N divided"
  int32_t LeftAngle = 30, RightAngle = 45;  // degrees
  int32_t DivIndex = 3;  // "10 mm"
  int32_t DivCount = 20;
  int32_t MajorEvery = 2, MediumEvery = 5;
  bool WithVerticals = true;
};

class PerspectivePaper : public Design, public PerspectiveFields {
 public:
  // Away from 0 and 90 degrees, where the slopes' tangents vanish or grow without bound.
  static constexpr int32_t kLeastAngle = 10, kMostAngle = 80;

  void Create() override;
  void CreateFromStream(StreamReader& r) override;
  void Assign(const Design& other) override;
  DrawResult Draw(Canvas& canvas, int32_t width, int32_t height, const LineSet& lineSet,
                   DrawMode mode) const override;
  void SaveToStream(StreamWriter& w) const override;
  bool ValuesInRange() const override;
};
