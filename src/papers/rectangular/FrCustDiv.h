#pragma once
// Editor frame of the customized rectangular grid: a typed division size and
// a lines formula per axis, and the line set.
#include "papers/rectangular/PapCustDiv.h"
#include "toolkit/FrameRegistry.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TFrTraitMulti;

class TFrCustDiv : public TFrOf<TPapCustDiv> {
 public:
  TFrCustDiv(TPapCustDiv& design, QWidget* parent = nullptr);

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
};
