#pragma once
// Editor frame of the Mercator paper: the longitude axis (metric or
// imperial divisions), the latitude and the line set.
#include "papers/rectangular/PapMercator.h"
#include "toolkit/FrameRegistry.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class TFrAxeCart;
class TFrTraitMulti;

class TFrMercator : public TFrOf<TPapMercator> {
 public:
  TFrMercator(TPapMercator& design, QWidget* parent = nullptr);

  TFrAxeCart* FrAxeCartY;
  QGroupBox* GBLatitude;
  QLineEdit* EditLatitude;
  QPushButton* BtApplyLatitude;
  TFrTraitMulti* FrTraitMulti1;


  void YScaleChange();
  void AxeYChange();
  void BtApplyLatitudeClick();
  // The stored latitude into its edit.
  void ShowLatitude();

};
