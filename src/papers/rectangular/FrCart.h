#pragma once
// Editor frame of the standard rectangular grid: two axis editors, the
// subdivisions, the colour of graduations and the line set.
#include "toolkit/ColorGradu.h"
#include "toolkit/FrameRegistry.h"

class QRadioButton;
class TFrAxeCart;
class TFrSubdivision;
class TFrTraitMulti;
class TPapCart;

class TFrCart : public TFrEditor {
 public:
  // Binds to CurrentDesign, which must be a TPapCart (else the frame stays unbound).
  explicit TFrCart(QWidget* parent = nullptr);

  TFrAxeCart* FrAxeCartX;
  TFrAxeCart* FrAxeCartY;
  TFrSubdivision* FrSubdiv;
  TFrColorGradu* GBColorGradu;
  // GBColorGradu's buttons.
  QRadioButton* RBColorGradu;
  QRadioButton* RBBlackGradu;
  TFrTraitMulti* FrTraitMulti1;

  TPapCart* Design() const { return design_; }

  // Handlers; the axis editors have done their own handling before these run.
  void XScaleChange();
  void AxeXChange();
  void YScaleChange();
  void AxeYChange();
  void XGraduationsClick(bool checked);
  void YGraduationsClick(bool checked);
  // The subdivisions and the colour of graduations concern non-linear scales only.
  void ApplyVisibility();

 private:
  TPapCart* design_ = nullptr;
};
