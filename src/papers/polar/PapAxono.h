#pragma once
// Axonometric perspective paper: two families of parallel lines rising to the
// left and to the right from equally spaced points of the bottom edge, and
// optional verticals.
#include "model/Pap.h"

// The fields of the design beside the base ones, at their defaults.
struct TAxonoFields {
  uint8_t ScaleKind = 0;  // metric, imperial or "N divided"
  int32_t LeftAngle = 30, RightAngle = 45;  // degrees
  int32_t DivIndex = 3;  // "10 mm"
  int32_t DivCount = 20;
  int32_t MajorEvery = 2, MediumEvery = 5;
  bool WithVerticals = true;
};

class TPapAxono : public TPap, public TAxonoFields {
 public:
  // Away from 0 and 90 degrees, where the slopes' tangents vanish or grow without bound.
  static constexpr int32_t kLeastAngle = 10, kMostAngle = 80;

  void Create() override;
  void CreateFromStream(TReader& r) override;
  void Assign(const TPap& other) override;
  TDrawResult Draw(TCanvas& canvas, int32_t width, int32_t height, const TLineSet& lineSet,
                   TDrawMode mode) const override;
  void SaveToStream(TWriter& w) const override;
  bool ValuesInRange() const override;
};
