#pragma once
// Editor frame of the triangle pattern: width, height or equilateral rows, the pen.
#include "papers/patterns/PapTriPat.h"
#include "toolkit/FrameRegistry.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class TFrLengths;
class TFrTraitSimple;

class TFrTriPat : public TFrOf<TPapTriPat> {
 public:
  TFrTriPat(TPapTriPat& design, QWidget* parent = nullptr);

  TFrLengths* GBTriangles;
  QLineEdit* EditW;
  QWidget* PanelHeight;
  QLineEdit* EditH;
  QCheckBox* CBEquil;
  QPushButton* BtApply;
  TFrTraitSimple* FrTraitSimple1;

  void BtApplyClick();
  void CBEquilClick();
};
