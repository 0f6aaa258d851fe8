#pragma once
// Editor frame of the Mercator paper: the longitude axis (metric or
// imperial divisions), the latitude and the line set.
#include "toolkit/FrameRegistry.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class TFrAxeCart;
class TFrTraitMulti;
class TPapMercator;

class TFrMercator : public TFrEditor {
 public:
  // Binds to CurrentDesign, which must be a TPapMercator (else the frame stays unbound).
  explicit TFrMercator(QWidget* parent = nullptr);

  TFrAxeCart* FrAxeCartY;
  QGroupBox* GBLatitude;
  QLineEdit* EditLatitude;
  QPushButton* BtApplyLatitude;
  TFrTraitMulti* FrTraitMulti1;

  TPapMercator* Design() const { return design_; }

  void YScaleChange();
  void AxeYChange();
  void BtApplyLatitudeClick();
  // The stored latitude into its edit.
  void ShowLatitude();

 private:
  TPapMercator* design_ = nullptr;
};
