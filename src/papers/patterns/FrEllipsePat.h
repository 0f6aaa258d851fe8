#pragma once
// Editor frame of the ellipse pattern: cell size, crossed or tangential
// grids, the frame and the two pens.
#include "papers/patterns/FrFramedCell.h"
#include "papers/patterns/PapEllipsePat.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

class TFrEllipsePat : public TFrFramedCell<TPapEllipsePat> {
 public:
  TFrEllipsePat(TPapEllipsePat& design, QWidget* parent = nullptr);

  TFrLengths* GBEllipses;
  QLineEdit* EditH;
  QLineEdit* EditW;
  QPushButton* BtApply;
  QRadioButton* RBCrossed = nullptr;  // none in the fish-scale frame
  QRadioButton* RBTangent = nullptr;

  void BtApplyClick();
  void RBClick();

 protected:
  // The fish scales: no choice of grids, larger cells, Escape left alone.
  TFrEllipsePat(TPapEllipsePat& design, QWidget* parent, bool fishScales);

 private:
  Extended minimum_ = 0.3L;
};
