#pragma once
// Editor frame of the customized rectangular grid: a typed division size and
// a lines formula per axis, and the line set.
#include "toolkit/FrameRegistry.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TFrTraitMulti;
class TPapCustDiv;

class TFrCustDiv : public TFrEditor {
 public:
  // Binds to CurrentDesign, which must be a TPapCustDiv (else the frame stays unbound).
  explicit TFrCustDiv(QWidget* parent = nullptr);

  QGroupBox* GBAbscissa;
  QGroupBox* GBOrdinate;
  QLineEdit* EditX;
  QLineEdit* EditY;
  QLabel* LblUnitX;
  QLabel* LblUnitY;
  QPushButton* BtApplyX;
  QPushButton* BtApplyY;
  QLabel* LblFormulaX;
  QLabel* LblFormulaY;
  QPushButton* BtChangeX;
  QPushButton* BtChangeY;
  TFrTraitMulti* FrTraitMulti1;

  TPapCustDiv* Design() const { return design_; }

  void BtApplyXClick();
  void BtApplyYClick();
  void BtChangeXClick();
  void BtChangeYClick();
  // The stored steps and formulas into the controls.
  void ShowSteps();
  void ShowFormulas();

 private:
  void ApplyStep(QLineEdit* edit, bool abscissa);
  void ChangeFormula(bool abscissa);
  TPapCustDiv* design_ = nullptr;
};
