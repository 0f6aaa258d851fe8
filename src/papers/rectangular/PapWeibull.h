/*
 * TPapCart with its own starting scales and a stricter range check.
 */
#pragma once
#include "papers/rectangular/PapCart.h"

class TPapWeibull : public TPapCart {
 public:
  void Create() override;
  bool ValuesInRange() const override;
};
