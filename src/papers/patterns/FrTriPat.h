#pragma once
// Editor frame of the triangle pattern: width, height or equilateral rows, the pen.
#include "papers/patterns/FrPattern.h"
#include "papers/patterns/PapTriPat.h"

class QCheckBox;
class QLineEdit;

class TFrTriPat : public TFrPattern<TPapTriPat> {
 public:
  TFrTriPat(TPapTriPat& design, QWidget* parent = nullptr);

  TFrLengths* GBTriangles;
  QLineEdit* EditW;
  QWidget* PanelHeight;
  QLineEdit* EditH;
  QCheckBox* CBEquil;
  QPushButton* BtApply;

  void BtApplyClick();
  void CBEquilClick();
};
