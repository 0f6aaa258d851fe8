#pragma once
// Editor frame of the Smith chart: its line set, the only choice it has.
#include "papers/shapes/PapSmith.h"
#include "toolkit/FrameRegistry.h"

class TFrTraitMulti;

class TFrSmith : public TFrOf<TPapSmith> {
 public:
  TFrSmith(TPapSmith& design, QWidget* parent = nullptr);

  TFrTraitMulti* FrTraitMulti1;
};
