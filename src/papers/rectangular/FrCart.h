#pragma once
// Editor frame of the standard rectangular grid: two axis editors, the
// subdivisions, the colour of graduations and the line set.
#include "toolkit/ColorGradu.h"
#include "papers/rectangular/PapCart.h"
#include "toolkit/FrameRegistry.h"

class QRadioButton;
class TFrAxeCart;
class TFrSubdivision;
class TFrTraitMulti;

class TFrCart : public TFrOf<TPapCart> {
 public:
  TFrCart(TPapCart& design, QWidget* parent = nullptr);

  TFrAxeCart* FrAxeCartX;
  TFrAxeCart* FrAxeCartY;
  TFrSubdivision* FrSubdiv;
  TFrColorGradu* GBColorGradu;
  // GBColorGradu's buttons.
  QRadioButton* RBColorGradu;
  QRadioButton* RBBlackGradu;
  TFrTraitMulti* FrTraitMulti1;


  // Handlers; the axis editors have done their own handling before these run.
  void XScaleChange();
  void AxeXChange();
  void YScaleChange();
  void AxeYChange();
  void XGraduationsClick(bool checked);
  void YGraduationsClick(bool checked);
  // The subdivisions and the colour of graduations concern non-linear scales only.
  void ApplyVisibility();

};
