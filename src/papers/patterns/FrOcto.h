#pragma once
// Editor frame of the octagon pattern: the cell width and the pen.
#include "papers/patterns/PapOcto.h"
#include "toolkit/FrameRegistry.h"

class QLineEdit;
class QPushButton;
class TFrLengths;
class TFrTraitSimple;

class TFrOcto : public TFrOf<TPapOcto> {
 public:
  TFrOcto(TPapOcto& design, QWidget* parent = nullptr);

  TFrLengths* GBOctogons;
  QLineEdit* EditDiamOcto;
  QPushButton* BtApplyDiamOcto;
  TFrTraitSimple* FrTraitSimple1;

  void BtApplyDiamOctoClick();
};
