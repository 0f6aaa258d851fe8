#pragma once
#include "designs/rectangular/CartesianPaper.h"

class WeibullPaper : public CartesianPaper {
 public:
  // Median-rank points the scale can show.
  static constexpr auto kMedianRankPoints = StoredField("YDivCount", &CartesianPaper::YDivCount, 2, 65);

  void Create() override;
  bool ValuesInRange() const override;
};
