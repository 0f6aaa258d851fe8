#pragma once
// Editor frame of the axonometric paper: the horizontal spacing, the two
// perspective angles, the vertical lines and the line set.
#include "papers/polar/PapAxono.h"
#include "toolkit/FrameRegistry.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TFrAxeCart;
class TFrTraitMulti;

class TFrAxono : public TFrOf<TPapAxono> {
 public:
  TFrAxono(TPapAxono& design, QWidget* parent = nullptr);

  TFrAxeCart* FrAxeCart1;
  QGroupBox* GBAnglesPerspective;
  QLabel* Label46;
  QLineEdit* EditLeftAngle;
  QLabel* Label47;
  QLineEdit* EditRightAngle;
  QPushButton* BtApply;
  QPushButton* BtIsometric;
  QGroupBox* GBVLinesAxo;
  QRadioButton* RBWithAxoV;
  QRadioButton* RBWithoutAxoV;
  TFrTraitMulti* FrTraitMulti1;

  // Handlers; the axis editor has done its own handling before these run.
  void FrAxeCart1CBScaleChange();
  void DivChange();
  void BtApplyClick();
  void BtIsometricClick();
  void RBVerticClick();
};
