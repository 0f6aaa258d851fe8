#pragma once
// Editor frame of the ellipse pattern: cell size, crossed or tangential
// grids, the frame and the two pens.
#include "papers/patterns/PapEllipsePat.h"
#include "toolkit/FrameRegistry.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TFrLengths;
class TFrTraitSimple;

class TFrEllipsePat : public TFrOf<TPapEllipsePat> {
 public:
  TFrEllipsePat(TPapEllipsePat& design, QWidget* parent = nullptr);

  TFrLengths* GBEllipses;
  QLineEdit* EditH;
  QLineEdit* EditW;
  QPushButton* BtApply;
  QRadioButton* RBCrossed = nullptr;  // none in the fish-scale frame
  QRadioButton* RBTangent = nullptr;
  QCheckBox* CBWithFrame;
  TFrTraitSimple* FrTraitSimple1;  // "Lines"
  TFrTraitSimple* FrTraitSimple2;  // "Frame"

  void BtApplyClick();
  void RBClick();
  void CBWithFrameClick();

 protected:
  // The fish scales: no choice of grids, larger cells, Escape left alone.
  TFrEllipsePat(TPapEllipsePat& design, QWidget* parent, bool fishScales);

 private:
  Extended minimum_ = 0.3L;
};
