#pragma once
#include "designs/rectangular/CartesianPaper.h"

class MercatorPaper : public CartesianPaper {
 public:
  void Create() override;
  bool ValuesInRange() const override;
};
