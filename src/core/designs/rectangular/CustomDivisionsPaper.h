#pragma once
#include "designs/rectangular/CartesianPaper.h"

class CustomDivisionsPaper : public CartesianPaper {
 public:
  void Create() override;
  bool ValuesInRange() const override;
};
