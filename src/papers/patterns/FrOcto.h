#pragma once
// Editor frame of the octagon pattern: the cell width and the pen.
#include "papers/patterns/FrPattern.h"
#include "papers/patterns/PapOcto.h"

class QLineEdit;

class TFrOcto : public TFrPattern<TPapOcto> {
 public:
  TFrOcto(TPapOcto& design, QWidget* parent = nullptr);

  TFrLengths* GBOctogons;
  QLineEdit* EditDiamOcto;
  QPushButton* BtApplyDiamOcto;

  void BtApplyDiamOctoClick();
};
