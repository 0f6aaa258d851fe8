#pragma once
// Editor frame of the triangular and hexagonal axes: the sides' axis and the line set.
#include "papers/polar/PapTriAxes.h"
#include "toolkit/FrameRegistry.h"

class TFrAxeCart;
class TFrTraitMulti;

class TFrTriAxes : public TFrOf<TPapTriAxes> {
 public:
  TFrTriAxes(TPapTriAxes& design, QWidget* parent = nullptr);

  TFrAxeCart* FrAxeCart1;
  TFrTraitMulti* FrTraitMulti1;

  // The axis editor has done its own handling before these run.
  void ScaleChange();
  void DivChange();
};
