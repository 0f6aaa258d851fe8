#pragma once
// Editor frame of the circle of dots: the radial step, the number of sectors and the dot.
#include "papers/polar/FrSectors.h"
#include "papers/polar/PapDotCircle.h"
#include "toolkit/FrameRegistry.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TFrAxeDot;
class TFrDot;

class TFrDotCircle : public TFrOf<TPapDotCircle> {
 public:
  TFrDotCircle(TPapDotCircle& design, QWidget* parent = nullptr);

  TFrAxeDot* FrAxeRad;
  TFrSectors* GBRadii;
  QLabel* Label18;
  QLineEdit* EditNbRadii;
  QPushButton* BtApplyRadii;
  TFrDot* FrDot1;

  // The axis editor has done its own handling before these run.
  void RScaleChange();
  void RDivChange();
  void BtApplyRadiiClick();
};
