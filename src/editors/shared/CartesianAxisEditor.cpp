/*
 * Adds the line formula and the graduations box to the shared axis choice, using the scale kind
 * table for captions, defaults and formulas. Choosing a scale rebuilds the divisions and shows
 * either the formula row or the graduations box; choosing a division copies its medium and major
 * steps into the bound fields. BindAxis supplies those fields, and until then the formula handlers
 * do nothing.
 */
#include "shared/CartesianAxisEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/ScaleKinds.h"
#include "shared/DesignEditor.h"
#include "shared/FormulaDialog.h"

// Stops at the first kind without a caption instead of skipping it, which keeps each list position
// equal to its scale kind.
QStringList ScaleNames() {
  QStringList l;
  for (int k = 0; k < kScaleKindCount && ScaleKindOf(static_cast<uint8_t>(k)).Caption; ++k)
    l << ScaleKindOf(static_cast<uint8_t>(k)).Caption;
  return l;
}

// A negative DefaultDivision marks a kind with no list to choose from, and the result is then
// empty.
QStringList DivisionCaptions(uint8_t scaleKind) {
  const ScaleKind& k = ScaleKindOf(scaleKind);
  QStringList l;
  if (k.DefaultDivision >= 0)
    for (int i = 0; i < k.DivisionCount; ++i) l << k.Divisions[i].Caption;
  return l;
}

int DefaultDivIndex(uint8_t scaleKind) { return ScaleKindOf(scaleKind).DefaultDivision; }

// On false both outputs keep their values. With a list, divIndex must lie in it: for 4 divisions 0
// to 3 pass, while -1, an empty combo's index, fails. Without a list divIndex is ignored and entry
// 0 supplies the formula.
bool DivisionFormula(uint8_t scaleKind, int divIndex, int32_t& mediumEvery, int32_t& majorEvery) {
  const ScaleKind& k = ScaleKindOf(scaleKind);
  if (!k.Formula || !k.Divisions) return false;
  // One formula for a count across the grid, whatever the list shows.
  if (k.DefaultDivision >= 0 && (divIndex < 0 || divIndex >= k.DivisionCount)) return false;
  const DivisionChoice& d = k.Divisions[k.DefaultDivision >= 0 ? divIndex : 0];
  mediumEvery = d.Medium;
  majorEvery = d.Major;
  return true;
}

CartesianAxisEditor::CartesianAxisEditor(QWidget* parent) : AxisChoiceEditor(ScaleNames(), kMostDivCount, parent) {
  ScaleCombo->setMaxVisibleItems(10);
  DivisionCombo->setMaxVisibleItems(10);

  FormulaPanel = new QWidget(this);
  FormulaLabel = new QLabel(FormulaPanel);
  ChangeButton = new QPushButton("Change", FormulaPanel);
  ChangeButton->setToolTip("Distribution of lines");
  auto* formulaRow = new QHBoxLayout(FormulaPanel);
  formulaRow->setContentsMargins(0, 0, 0, 0);
  formulaRow->addWidget(new QLabel("Formula :", FormulaPanel));
  formulaRow->addWidget(FormulaLabel);
  formulaRow->addStretch(1);
  formulaRow->addWidget(ChangeButton);

  WithGraduationCheck = new QCheckBox("Show graduations", this);
  Column()->addWidget(FormulaPanel);
  Column()->addWidget(WithGraduationCheck);

  connect(ChangeButton, &QPushButton::clicked, this, &CartesianAxisEditor::ChangeButtonClick);
  connect(WithGraduationCheck, &QCheckBox::clicked, this, &CartesianAxisEditor::GraduationsClicked);
}

// BindChoice runs ScaleChange but not DivChange, so the stored medium and major steps are shown as
// they are and not replaced by the defaults of the division.
void CartesianAxisEditor::BindAxis(const QString& axisName, uint8_t scaleKind, bool graduations, int32_t* mediumEvery,
                          int32_t* majorEvery, int32_t* divCount, int32_t divIndex) {
  medium_ = mediumEvery;
  major_ = majorEvery;
  BindChoice(axisName, scaleKind, divCount, divIndex);
  ShowFormula();
  WithGraduationCheck->setChecked(graduations);
}

// Formula row and graduations box never show together: a kind with a formula gets the first,
// another kind the second if AllowGraduations permits. The default division is selected here; its
// steps are copied only when DivChange follows.
void CartesianAxisEditor::ScaleChange() {
  const int k = ScaleCombo->currentIndex();
  FormulaPanel->setVisible(k >= 0 && ScaleKindOf(static_cast<uint8_t>(k)).Formula);
  WithGraduationCheck->setVisible(k >= 0 && !ScaleKindOf(static_cast<uint8_t>(k)).Formula && AllowGraduations);
  const auto kind = static_cast<uint8_t>(k);
  ShowDivisions(DivisionCaptions(kind), DefaultDivIndex(kind));
}

// Writes straight through the bound pointers; a kind without a formula leaves both the fields and
// the label alone.
void CartesianAxisEditor::DivChange() {
  if (!medium_ || !major_) return;
  if (DivisionFormula(static_cast<uint8_t>(ScaleCombo->currentIndex()), DivisionCombo->currentIndex(), *medium_, *major_))
    ShowFormula();
}

// Medium 5 and major 10 show as "5/10".
void CartesianAxisEditor::ShowFormula() {
  if (medium_ && major_) FormulaLabel->setText(QString("%1/%2").arg(*medium_).arg(*major_));
}

// The dialog gets the bound pointers themselves, and exec blocks until it closes. The label is
// refreshed only on acceptance.
void CartesianAxisEditor::ChangeButtonClick() {
  if (!medium_ || !major_) return;
  DesignColorsChanged(this);
  FormulaDialog dialog(window());
  dialog.SetFormula("Scale : " + title() + " " + ScaleCombo->currentText(), medium_, major_);
  if (dialog.exec() == QDialog::Accepted) ShowFormula();
}
