/*
 * TPapCart set up for a latitude abscissa, with matching limits.
 */
#pragma once
#include "papers/rectangular/PapCart.h"

class TPapMercator : public TPapCart {
 public:
  void Create() override;
  bool ValuesInRange() const override;
};
