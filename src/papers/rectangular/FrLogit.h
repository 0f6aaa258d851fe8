#pragma once
// Editor frame of the logit-log paper: decades of the abscissa, the
// subdivisions, the colour of graduations and the line set.
#include "toolkit/ColorGradu.h"
#include "papers/rectangular/PapLogit.h"
#include "toolkit/FrameRegistry.h"

class QComboBox;
class QRadioButton;
class TFrSubdivision;
class TFrTraitMulti;

class TFrLogit : public TFrOf<TPapLogit> {
 public:
  TFrLogit(TPapLogit& design, QWidget* parent = nullptr);

  QComboBox* CBXDiv;  // item i: i + 1 cycles
  TFrSubdivision* FrSubdiv;
  TFrColorGradu* GBColorGradu;
  // GBColorGradu's buttons.
  QRadioButton* RBColorGradu;
  QRadioButton* RBBlackGradu;
  TFrTraitMulti* FrTraitMulti1;


  void CBXDivChange();
  // The subdivisions concern the logarithmic to probability scales only.
  void ApplyVisibility();

};
