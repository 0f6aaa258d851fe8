/*
 * An axis is held as chosen limits plus values that ChooseStep derives from them, and SetRange
 * keeps the two in step.
 */
#pragma once
// A grid filling the area, with numbered axes between a chosen minimum and maximum.
#include "model/Pap.h"

struct TGraduAxis {
  // First and Last are Min and Max widened outward to multiples of Step: limits of 1 and 9 with a
  // step of 2 give 0 and 10.
  Extended Min = 0, Max = 0, First = 0, Last = 0, Step = 1;
  int32_t Count = 0, SubDivs = 5, Decimals = 0, Density = 4;
};

extern const Extended NiceSteps[9];

class TPapGradu : public TPap {
 public:
  int32_t FontSize = 400;  // label character height, 0.01 mm
  TGraduAxis XAxis;
  int32_t XLabelEvery = 1;
  TGraduAxis YAxis;
  int32_t YLabelEvery = 1;

  void Create() override;
  void CreateFromStream(TReader& r) override;
  void Assign(const TPap& other) override;
  TDrawResult Draw(TCanvas& canvas, int32_t width, int32_t height, const TLineSet& lineSet,
                   TDrawMode mode) const override;
  void SaveToStream(TWriter& w) const override;
  bool ValuesInRange() const override;

  static void SetRange(TGraduAxis& axis, Extended max, Extended min);
  static void ChooseStep(TGraduAxis& axis, int32_t density);
  std::string AxisLabel(const TGraduAxis& axis, Extended value) const;
};
