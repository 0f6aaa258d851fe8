#pragma once
// Axis editor of the grid papers: scale kind, division, lines formula and
// "Show graduations". It writes the formula and the division count straight
// into the bound fields; the host reads kind and division back with ReadAxis.
#include <QStringList>
#include <cstdint>

#include "shared/AxisChoiceEditor.h"

class QCheckBox;
class QLabel;

// Captions of the scale list, kinds 0 to 7 in order.
QStringList ScaleNames();
// Division list of a scale kind (empty for "N divided" and kinds above 7).
QStringList DivisionCaptions(uint8_t scaleKind);
// Entry selected when the kind is chosen; -1 when the kind has no list.
int DefaultDivIndex(uint8_t scaleKind);
// Lines formula set when a division of a linear kind is chosen; false for
// the other kinds, which keep their formula.
bool DivisionFormula(uint8_t scaleKind, int divIndex, int32_t& mediumEvery, int32_t& majorEvery);

class CartesianAxisEditor : public AxisChoiceEditor {
  Q_OBJECT
 public:
  explicit CartesianAxisEditor(QWidget* parent = nullptr);

  QWidget* FormulaPanel;
  QLabel* FormulaLabel;
  QPushButton* ChangeButton;
  QCheckBox* WithGraduationCheck;
  // A host clears it (before BindAxis) to hide "Show graduations" for good.
  bool AllowGraduations = true;

  // The three pointers stay bound for the editor's life and must outlive it.
  void BindAxis(const QString& axisName, uint8_t scaleKind, bool graduations, int32_t* mediumEvery,
                int32_t* majorEvery, int32_t* divCount, int32_t divIndex);

  // A new scale: its division list, the default division and its formula
  // are set before ScaleChanged; a new division sets its formula.
  void ScaleChange() override;
  void DivChange() override;
  void ShowFormula();
  // "Change" of the formula.
  void ChangeButtonClick();

 signals:
  void GraduationsClicked(bool checked);

 private:
  int32_t* medium_ = nullptr;
  int32_t* major_ = nullptr;
};
