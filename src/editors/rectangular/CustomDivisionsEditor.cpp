/*
 * Lets the user type a division size for each axis and change its lines formula in a dialog. Steps
 * are stored in centimetres but shown and typed in the current unit, so UnitFactor multiplies on
 * the way out and divides on the way in. X and Y share one builder, one step routine and one
 * formula routine, with a flag choosing the design fields.
 */
#include "rectangular/CustomDivisionsEditor.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/Entry.h"
#include "model/Settings.h"
#include "designs/rectangular/CustomDivisionsPaper.h"
#include "shared/EntryEdit.h"
#include "shared/FormulaDialog.h"
#include "shared/LineSetEditor.h"

namespace {
// Centimetres to the current unit: with a factor of 10, a step of 0.5 shows as 5.
QString StepText(Extended cm) {
  return QString::fromStdString(FormatGeneral(cm * UnitFactor, LocaleDecimalSeparator()));
}

// Medium comes before major: 5 and 10 give "5/10".
QString FormulaText(int32_t medium, int32_t major) { return QString("%1/%2").arg(medium).arg(major); }

// One axis group: step row, formula row.
QGroupBox* AxisGroup(const QString& title, QWidget* parent, QLineEdit*& edit, QLabel*& unit, QPushButton*& apply,
                     QLabel*& formula, QPushButton*& change) {
  // The widgets go back through the reference parameters, so one call fills an axis's five
  // members; the two fixed captions are owned by the group alone.
  auto* gb = new QGroupBox(title, parent);
  edit = new QLineEdit(gb);
  edit->setMaxLength(8);
  unit = new QLabel(QString::fromStdString(UnitName), gb);
  apply = new QPushButton("Apply", gb);
  // Keeps the focus in the edit when Apply is clicked with the mouse.
  apply->setFocusPolicy(Qt::NoFocus);
  formula = new QLabel(gb);
  change = new QPushButton("Change", gb);
  auto* grid = new QGridLayout(gb);
  grid->addWidget(new QLabel("Space between divisions", gb), 0, 0);
  grid->addWidget(edit, 0, 1);
  grid->addWidget(unit, 0, 2);
  grid->addWidget(apply, 0, 3);
  grid->addWidget(new QLabel("Formula:", gb), 1, 0);
  grid->addWidget(formula, 1, 1, 1, 2);
  grid->addWidget(change, 1, 3);
  grid->setColumnStretch(2, 1);
  return gb;
}
}  // namespace

CustomDivisionsEditor::CustomDivisionsEditor(CustomDivisionsPaper& design, QWidget* parent) : EditorOf(design, parent) {
  AbscissaGroup = AxisGroup(" Abscissa ", this, XEdit, UnitXLabel, ApplyXButton, FormulaXLabel, ChangeXButton);
  OrdinateGroup = AxisGroup(" Ordinate ", this, YEdit, UnitYLabel, ApplyYButton, FormulaYLabel, ChangeYButton);
  AddToColumn(AbscissaGroup);
  AddToColumn(OrdinateGroup);
  LineSetPanel = AddLineSet(design_.LineStyles);
  // The labels and edits exist by now, and the design supplies their first contents.
  ShowSteps();
  ShowFormulas();

  BindEntryKeys(XEdit, ApplyXButton, [this] {
    // Reads the design when it runs, so it brings back the last step applied, not the one shown at
    // the start.
    XEdit->setText(StepText(design_.XStep));
    XEdit->selectAll();
  });
  BindEntryKeys(YEdit, ApplyYButton, [this] {
    YEdit->setText(StepText(design_.YStep));
    YEdit->selectAll();
  });
  connect(ApplyXButton, &QPushButton::clicked, this, [this] { ApplyXButtonClick(); });
  connect(ApplyYButton, &QPushButton::clicked, this, [this] { ApplyYButtonClick(); });
  connect(ChangeXButton, &QPushButton::clicked, this, [this] { ChangeXButtonClick(); });
  connect(ChangeYButton, &QPushButton::clicked, this, [this] { ChangeYButtonClick(); });
}

void CustomDivisionsEditor::ShowSteps() {
  XEdit->setText(StepText(design_.XStep));
  YEdit->setText(StepText(design_.YStep));
}

void CustomDivisionsEditor::ShowFormulas() {
  FormulaXLabel->setText(FormulaText(design_.XMediumEvery, design_.XMajorEvery));
  FormulaYLabel->setText(FormulaText(design_.YMediumEvery, design_.YMajorEvery));
}

void CustomDivisionsEditor::ApplyStep(QLineEdit* edit, bool abscissa) {
  long double v = 0;
  // The limits are constants in centimetres, so they are converted to the current unit before they
  // are compared with the typed number.
  if (!CheckDecimalEdit(edit, -1, CustomDivisionsPaper::kLeastStep * UnitFactor,
                        CustomDivisionsPaper::kMostStep * UnitFactor, v)) return;
  (abscissa ? design_.XStep : design_.YStep) = v / UnitFactor;
  // Reached with a valid entry alone; a refused one returns above with the stored step untouched.
  DesignChanged(this);
}

void CustomDivisionsEditor::ApplyXButtonClick() { ApplyStep(XEdit, true); }
void CustomDivisionsEditor::ApplyYButtonClick() { ApplyStep(YEdit, false); }

void CustomDivisionsEditor::ChangeFormula(bool abscissa) {
  DesignColorsChanged(this);
  // Parented to the top-level window, so the dialog is modal over the whole window and not just
  // this frame.
  FormulaDialog dialog(window());
  if (abscissa)
    dialog.SetFormula("Scale : Customized abscissa scale", &design_.XMediumEvery, &design_.XMajorEvery);
  else
    dialog.SetFormula("Scale : Customized ordinate scale", &design_.YMediumEvery, &design_.YMajorEvery);
  // The dialog was given pointers to the design's fields, so the labels are reread from there; on
  // cancel they keep their text.
  if (dialog.exec() == QDialog::Accepted) ShowFormulas();
}

void CustomDivisionsEditor::ChangeXButtonClick() { ChangeFormula(true); }
void CustomDivisionsEditor::ChangeYButtonClick() { ChangeFormula(false); }

TESSELOR_EDITOR(CustomDivisionsEditor, CustomDivisionsPaper)
