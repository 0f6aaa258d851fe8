#pragma once
// Editor frame of the star: points, single or double, heart and double sizes, pen.
#include "papers/shapes/PapStar.h"
#include "toolkit/FrameRegistry.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class TFrTraitSimple;

class TFrStar : public TFrOf<TPapStar> {
 public:
  TFrStar(TPapStar& design, QWidget* parent = nullptr);

  QGroupBox* GroupBox1;
  QLineEdit* EditBranches;
  QPushButton* BtApply;
  QRadioButton* RBSingle;
  QRadioButton* RBDouble;
  QSlider* TBCenter;
  QSlider* TBStar2;
  QLabel* Label5;  // "Size of double" and its end labels follow TBStar2
  QLabel* LabelStar2Min;
  QLabel* LabelStar2Max;
  TFrTraitSimple* FrTraitSimple1;

  void BtApplyClick();
  void RBSingleDoubleClick();
  void TBCenterChange(int position);
  void TBStar2Change(int position);

 private:
  void EnableDouble();
};
