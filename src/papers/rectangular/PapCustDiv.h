/*
 * Derives from TPapCart, overriding only its creation and its range check.
 */
#pragma once
#include "papers/rectangular/PapCart.h"

class TPapCustDiv : public TPapCart {
 public:
  void Create() override;
  bool ValuesInRange() const override;
};
