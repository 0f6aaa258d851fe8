#pragma once
#include "designs/rectangular/CartesianPaper.h"

class WeibullPaper : public CartesianPaper {
 public:
  void Create() override;
  bool ValuesInRange() const override;
};
