#pragma once
// Editor frame of the three polar papers: the radial axis, the direction of
// a logarithmic scale, the subdivisions, the number of sectors and the line set.
#include "papers/polar/FrSectors.h"
#include "papers/polar/PapPolar.h"
#include "toolkit/FrameRegistry.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TFrAxeCart;
class TFrSubdivision;
class TFrTraitMulti;

class TFrPolar : public TFrOf<TPapPolar> {
 public:
  TFrPolar(TPapPolar& design, QWidget* parent = nullptr);

  TFrAxeCart* FrAxeRad;
  QGroupBox* GBIncreasingGrad;
  QRadioButton* RBOutwards;
  QRadioButton* RBInwards;
  TFrSubdivision* FrSubdiv;
  TFrSectors* GBRadii;
  QLabel* Label18;
  QLineEdit* EditNbRadii;
  QPushButton* BtApplyRadii;
  TFrTraitMulti* FrTraitMulti1;

  // Handlers; the axis editor has done its own handling before these run.
  void ScaleChange();
  void DivChange();
  void BtApplyRadiiClick();
  void RBOutInwardsClick();
  // Subdivisions for the non-linear scales, the direction for the logarithmic one.
  void ApplyVisibility();
};
