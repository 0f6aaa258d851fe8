#pragma once
// A grid filling the area, with numbered axes between a chosen minimum and maximum.
#include <array>
#include <cstdint>

#include "model/Design.h"

struct GraduatedAxis {
  Extended Min = 0, Max = 0, First = 0, Last = 0, Step = 1;
  int32_t Count = 0, SubDivs = 5, Decimals = 0, Density = 4;
};

extern const Extended NiceSteps[9];

// The stream interleaves the axes' fields with the paper's own, and reading
// them recomputes each axis: the stream and the copy are written out here.
class GraduatedAxesPaper : public Design {
 public:
  // What the frame's entries and buttons give, and so what a design read back must hold.
  static constexpr Extended kLeastValue = -10000, kMostValue = 100000;
  static constexpr Extended kLeastSpan = 0.0000000001L;  // a min and max closer than this are equal
  static constexpr int32_t kMostDensity = 5;
  static constexpr int32_t kLeastFontSize = 200, kMostFontSize = 1000;  // 2 to 10 mm
  static constexpr std::array<int32_t, 3> kLabelEvery{1, 2, 5};
  static constexpr std::array<int32_t, 4> kSubDivs{0, 2, 5, 10};

  int32_t FontSize = 400;  // label character height, 0.01 mm
  GraduatedAxis XAxis;
  int32_t XLabelEvery = 1;
  GraduatedAxis YAxis;
  int32_t YLabelEvery = 1;

  void Create() override;
  void CreateFromStream(StreamReader& r) override;
  void Assign(const Design& other) override;
  DrawResult Draw(Canvas& canvas, int32_t width, int32_t height, const LineSet& lineSet,
                   DrawMode mode) const override;
  void SaveToStream(StreamWriter& w) const override;
  bool ValuesInRange() const override;

  static void SetRange(GraduatedAxis& axis, Extended max, Extended min);
  static void ChooseStep(GraduatedAxis& axis, int32_t density);
  std::string AxisLabel(const GraduatedAxis& axis, Extended value) const;
};
