#pragma once
// Editor frame of the brickwork: brick size, aligned or staggered rows, the pen.
#include "papers/patterns/PapBrick.h"
#include "toolkit/FrameRegistry.h"

class QLineEdit;
class QPushButton;
class QRadioButton;
class TFrLengths;
class TFrTraitSimple;

class TFrBrick : public TFrOf<TPapBrick> {
 public:
  TFrBrick(TPapBrick& design, QWidget* parent = nullptr);

  TFrLengths* GBBricks;
  QLineEdit* EditHBrick;
  QLineEdit* EditWBrick;
  QPushButton* BtApplyBrick;
  QRadioButton* RBBrickAligned;
  QRadioButton* RBBrickStaggered;
  TFrTraitSimple* FrTraitSimple1;

  void BtApplyBrickClick();
  void RBBrickClick();
};
