#pragma once
#include "designs/rectangular/CartesianPaper.h"

class CustomDivisionsPaper : public CartesianPaper {
 public:
  // The division size of either axis, cm, typed in the display unit.
  static constexpr Extended kLeastStep = 0.1L, kMostStep = 5;

  void Create() override;
  bool ValuesInRange() const override;
};
