#pragma once
// Editor frame of the customized rectangular grid: a typed division size and
// a lines formula per axis, and the line set.
#include "designs/rectangular/CustomDivisionsPaper.h"
#include "shared/DesignEditor.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class LineSetEditor;

class CustomDivisionsEditor : public EditorOf<CustomDivisionsPaper> {
 public:
  CustomDivisionsEditor(CustomDivisionsPaper& design, QWidget* parent = nullptr);

  QGroupBox* AbscissaGroup;
  QGroupBox* OrdinateGroup;
  QLineEdit* XEdit;
  QLineEdit* YEdit;
  QLabel* UnitXLabel;
  QLabel* UnitYLabel;
  QPushButton* ApplyXButton;
  QPushButton* ApplyYButton;
  QLabel* FormulaXLabel;
  QLabel* FormulaYLabel;
  QPushButton* ChangeXButton;
  QPushButton* ChangeYButton;
  LineSetEditor* LineSetPanel;


  void ApplyXButtonClick();
  void ApplyYButtonClick();
  void ChangeXButtonClick();
  void ChangeYButtonClick();
  // The stored steps and formulas into the controls.
  void ShowSteps();
  void ShowFormulas();

 private:
  void ApplyStep(QLineEdit* edit, bool abscissa);
  void ChangeFormula(bool abscissa);
};
