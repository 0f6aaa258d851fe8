#pragma once
// A grid filling the area, with numbered axes between a chosen minimum and maximum.
#include "model/Design.h"

struct GraduatedAxis {
  Extended Min = 0, Max = 0, First = 0, Last = 0, Step = 1;
  int32_t Count = 0, SubDivs = 5, Decimals = 0, Density = 4;
};

extern const Extended NiceSteps[9];

class GraduatedAxesPaper : public Design {
 public:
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
