#pragma once
// Editor frame of the diamond pattern: the diagonals, the frame and their pens.
#include "papers/patterns/FrFramedCell.h"
#include "papers/patterns/PapDiamond.h"

class QLineEdit;
class QPushButton;

class TFrDiamond : public TFrFramedCell<TPapDiamond> {
 public:
  TFrDiamond(TPapDiamond& design, QWidget* parent = nullptr);

  TFrLengths* GBDiamonds;
  QLineEdit* EditHDiamond;
  QLineEdit* EditWDiamond;
  QPushButton* BtApplyDiamond;

  void BtApplyDiamondClick();
};
