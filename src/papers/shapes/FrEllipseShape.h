#pragma once
// Editor frame of the ellipse: its number of sectors and its two pens.
#include "papers/shapes/PapEllipseShape.h"
#include "toolkit/FrameRegistry.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class TFrTraitSimple;

class TFrEllipseShape : public TFrOf<TPapEllipseShape> {
 public:
  TFrEllipseShape(TPapEllipseShape& design, QWidget* parent = nullptr);

  QGroupBox* GroupBox1;
  QLineEdit* EditNbSecteurs;
  QPushButton* BtApply;
  TFrTraitSimple* FrTraitSimple1;
  TFrTraitSimple* FrTraitSimple2;

  void BtApplyClick();
};
