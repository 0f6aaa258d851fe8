#pragma once
#include "designs/rectangular/CartesianPaper.h"

class MercatorPaper : public CartesianPaper {
 public:
  // XStep is the latitude in degrees.
  static constexpr auto kLatitude = StoredField("XStep", &CartesianPaper::XStep, 0.0L, 80.0L);

  void Create() override;
  bool ValuesInRange() const override;
};
