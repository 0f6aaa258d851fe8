#pragma once
// Editor frame of the binomial paper: the ranges of the axes, the quarter
// circle, the subdivisions, the colour of graduations and the line set.
#include "toolkit/ColorGradu.h"
#include "papers/rectangular/PapBinomial.h"
#include "toolkit/FrameRegistry.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QRadioButton;
class TFrSubdivision;
class TFrTraitMulti;

class TFrBinomial : public TFrOf<TPapBinomial> {
 public:
  TFrBinomial(TPapBinomial& design, QWidget* parent = nullptr);

  QGroupBox* GBRange;
  QComboBox* CBDiv;
  QRadioButton* RB10;
  QRadioButton* RB50;
  QRadioButton* RB100;
  QGroupBox* GBCircle;
  QCheckBox* CBShowCircle;
  QRadioButton* RBCircle90;
  QRadioButton* RBCircle100;
  TFrSubdivision* FrSubdiv;
  TFrColorGradu* GBColorGradu;
  // GBColorGradu's buttons.
  QRadioButton* RBColorGradu;
  QRadioButton* RBBlackGradu;
  TFrTraitMulti* FrTraitMulti1;


  void CBDivChange();
  // YDivIndex: the rounding step of the ordinate range, in tens.
  void RBRoundingClick();
  void CBShowCircleClick();
  // XDivCount: the graduation range of the quarter circle.
  void RBCircleClick();

};
