/*
 * Cartesian paper that fixes its own scale kinds and checks them.
 */
#pragma once
#include "designs/rectangular/CartesianPaper.h"

class LogitPaper : public CartesianPaper {
 public:
  void Create() override;
  bool ValuesInRange() const override;
};
