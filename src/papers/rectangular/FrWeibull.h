#pragma once
// Editor frame of the Weibull paper: decades and range, the constructions,
// the median-rank points, the subdivisions, the colour of graduations and
// the line set.
#include "toolkit/ColorGradu.h"
#include "papers/rectangular/PapWeibull.h"
#include "toolkit/FrameRegistry.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TFrSubdivision;
class TFrTraitMulti;

class TFrWeibull : public TFrOf<TPapWeibull> {
 public:
  TFrWeibull(TPapWeibull& design, QWidget* parent = nullptr);

  QGroupBox* GBAxes;
  QComboBox* CBXDiv;  // item i: i + 2 cycles
  QComboBox* CBYDiv;
  QGroupBox* GBFeatures;
  QCheckBox* CBMoreAxes;
  QCheckBox* CBMedianRanks;
  QWidget* PanelNPt;
  QLineEdit* EditNbPt;
  QPushButton* BtApplyNbPt;
  TFrSubdivision* FrSubdiv;
  TFrColorGradu* GBColorGradu;
  // GBColorGradu's buttons.
  QRadioButton* RBColorGradu;
  QRadioButton* RBBlackGradu;
  TFrTraitMulti* FrTraitMulti1;


  void CBXDivChange();
  void CBYDivChange();
  void CBMoreAxesClick();
  void CBMedianRanksClick();
  void BtApplyNbPtClick();

};
