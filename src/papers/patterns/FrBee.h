#pragma once
// Editor frame of the hex paper: the hexagons' diameter and the pen.
#include "papers/patterns/FrPattern.h"
#include "papers/patterns/PapBee.h"

class QLineEdit;

class TFrBee : public TFrPattern<TPapBee> {
 public:
  TFrBee(TPapBee& design, QWidget* parent = nullptr);

  TFrLengths* GBHexagons;
  QLineEdit* EditDiamBee;
  QPushButton* BtApplyDiamBee;

  void BtApplyDiamBeeClick();
};
