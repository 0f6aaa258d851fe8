#pragma once
// Staggered rows of dots a quarter of the dot step apart.
#include "designs/dots/RectangularDotsPaper.h"

class IsometricDotsPaper : public RectangularDotsPaper {
 public:
  void Create() override;
  bool ValuesInRange() const override;
};
