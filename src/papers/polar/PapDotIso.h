#pragma once
// Staggered rows of dots a quarter of the dot step apart.
#include "papers/polar/PapDotRect.h"

class TPapDotIso : public TPapDotRect {
 public:
  void Create() override;
  bool ValuesInRange() const override;
};
