#pragma once
// Editor frame of the brickwork: brick size, aligned or staggered rows, the pen.
#include "papers/patterns/FrPattern.h"
#include "papers/patterns/PapBrick.h"

class QLineEdit;
class QRadioButton;

class TFrBrick : public TFrPattern<TPapBrick> {
 public:
  TFrBrick(TPapBrick& design, QWidget* parent = nullptr);

  TFrLengths* GBBricks;
  QLineEdit* EditHBrick;
  QLineEdit* EditWBrick;
  QPushButton* BtApplyBrick;
  QRadioButton* RBBrickAligned;
  QRadioButton* RBBrickStaggered;

  void BtApplyBrickClick();
  void RBBrickClick();
};
