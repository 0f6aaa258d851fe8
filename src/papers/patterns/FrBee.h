#pragma once
// Editor frame of the hex paper: the hexagons' diameter and the pen.
#include "papers/patterns/PapBee.h"
#include "toolkit/FrameRegistry.h"

class QLineEdit;
class QPushButton;
class TFrLengths;
class TFrTraitSimple;

class TFrBee : public TFrOf<TPapBee> {
 public:
  TFrBee(TPapBee& design, QWidget* parent = nullptr);

  TFrLengths* GBHexagons;
  QLineEdit* EditDiamBee;
  QPushButton* BtApplyDiamBee;
  TFrTraitSimple* FrTraitSimple1;

  void BtApplyDiamBeeClick();
};
