#pragma once
// Editor frame of the logit-log paper: decades of the abscissa, the
// subdivisions, the colour of graduations and the line set.
#include "toolkit/ColorGradu.h"
#include "toolkit/FrameRegistry.h"

class QComboBox;
class QRadioButton;
class TFrSubdivision;
class TFrTraitMulti;
class TPapLogit;

class TFrLogit : public TFrEditor {
 public:
  // Binds to CurrentDesign, which must be a TPapLogit (else the frame stays unbound).
  explicit TFrLogit(QWidget* parent = nullptr);

  QComboBox* CBXDiv;  // item i: i + 1 cycles
  TFrSubdivision* FrSubdiv;
  TFrColorGradu* GBColorGradu;
  // GBColorGradu's buttons.
  QRadioButton* RBColorGradu;
  QRadioButton* RBBlackGradu;
  TFrTraitMulti* FrTraitMulti1;

  TPapLogit* Design() const { return design_; }

  void CBXDivChange();
  // The subdivisions concern the logarithmic to probability scales only.
  void ApplyVisibility();

 private:
  TPapLogit* design_ = nullptr;
};
