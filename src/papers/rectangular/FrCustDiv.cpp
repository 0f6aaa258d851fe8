/*
 * Edits the division step and the medium/major line formula of two axes, plus the line set. Steps
 * are stored in cm and converted by UnitFactor on their way to and from the edits. A typed step
 * reaches the design through ApplyStep once its check passes, while formulas are changed in a
 * modal dialog that works on the design's fields.
 */
#include "papers/rectangular/FrCustDiv.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/Entry.h"
#include "model/Settings.h"
#include "papers/rectangular/PapCustDiv.h"
#include "toolkit/EntryEdit.h"
#include "toolkit/Formula.h"
#include "toolkit/TraitMulti.h"

namespace {
// Division sizes allowed, in cm; the edits show them in the current unit.
constexpr long double kMinStep = 0.1L, kMaxStep = 5.0L;

// Multiplies by UnitFactor for display; ApplyStep divides by the same factor, so both must stay
// inverse.
QString StepText(Extended cm) {
  return QString::fromStdString(FormatGeneral(cm * UnitFactor, LocaleDecimalSeparator()));
}

// A medium of 5 and a major of 10 read "5/10".
QString FormulaText(int32_t medium, int32_t major) { return QString("%1/%2").arg(medium).arg(major); }

// One axis group: step row, formula row.
QGroupBox* AxisGroup(const QString& title, QWidget* parent, QLineEdit*& edit, QLabel*& unit, QPushButton*& apply,
                     QLabel*& formula, QPushButton*& change) {
  // The widgets come back through the pointer references, so one function can fill either the X or
  // the Y members.
  auto* gb = new QGroupBox(title, parent);
  edit = new QLineEdit(gb);
  edit->setMaxLength(8);
  unit = new QLabel(QString::fromStdString(UnitName), gb);
  apply = new QPushButton("Apply", gb);
  // Without focus of its own, the button leaves the edit focused when it is clicked.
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

TFrCustDiv::TFrCustDiv(TPapCustDiv& design, QWidget* parent) : TFrOf(design, parent) {
  GBAbscissa = AxisGroup(" Abscissa ", this, EditX, LblUnitX, BtApplyX, LblFormulaX, BtChangeX);
  GBOrdinate = AxisGroup(" Ordinate ", this, EditY, LblUnitY, BtApplyY, LblFormulaY, BtChangeY);
  AddToColumn(GBAbscissa);
  AddToColumn(GBOrdinate);
  FrTraitMulti1 = AddLineSet(design_.LineSet);
  ShowSteps();
  ShowFormulas();

  // The callback rereads the design when it runs, so it restores the latest stored step, not the
  // one present at construction.
  BindEntryKeys(EditX, BtApplyX, [this] {
    EditX->setText(StepText(design_.XStep));
    EditX->selectAll();
  });
  BindEntryKeys(EditY, BtApplyY, [this] {
    EditY->setText(StepText(design_.YStep));
    EditY->selectAll();
  });
  connect(BtApplyX, &QPushButton::clicked, this, [this] { BtApplyXClick(); });
  connect(BtApplyY, &QPushButton::clicked, this, [this] { BtApplyYClick(); });
  connect(BtChangeX, &QPushButton::clicked, this, [this] { BtChangeXClick(); });
  connect(BtChangeY, &QPushButton::clicked, this, [this] { BtChangeYClick(); });
}

void TFrCustDiv::ShowSteps() {
  EditX->setText(StepText(design_.XStep));
  EditY->setText(StepText(design_.YStep));
}

void TFrCustDiv::ShowFormulas() {
  LblFormulaX->setText(FormulaText(design_.XMediumEvery, design_.XMajorEvery));
  LblFormulaY->setText(FormulaText(design_.YMediumEvery, design_.YMajorEvery));
}

// The limits are scaled to the displayed unit before the check: with a factor of 10 they become 1
// and 50, and a typed 5 is stored as 0.5 cm. If the check fails, the design keeps its step and no
// change is reported.
void TFrCustDiv::ApplyStep(QLineEdit* edit, bool abscissa) {
  long double v = 0;
  if (!CheckDecimalEdit(edit, -1, kMinStep * UnitFactor, kMaxStep * UnitFactor, v)) return;
  (abscissa ? design_.XStep : design_.YStep) = v / UnitFactor;
  DesignChanged(this);
}

void TFrCustDiv::BtApplyXClick() { ApplyStep(EditX, true); }
void TFrCustDiv::BtApplyYClick() { ApplyStep(EditY, false); }

void TFrCustDiv::ChangeFormula(bool abscissa) {
  DesignColoursChanged(this);
  // The dialog receives the addresses of the two fields of one axis; after acceptance the labels
  // are rebuilt from the design, and otherwise they stay as they are.
  TWinFormula dialog(window());
  if (abscissa)
    dialog.SetFormula("Scale : Customized abscissa scale", &design_.XMediumEvery, &design_.XMajorEvery);
  else
    dialog.SetFormula("Scale : Customized ordinate scale", &design_.YMediumEvery, &design_.YMajorEvery);
  if (dialog.exec() == QDialog::Accepted) ShowFormulas();
}

void TFrCustDiv::BtChangeXClick() { ChangeFormula(true); }
void TFrCustDiv::BtChangeYClick() { ChangeFormula(false); }

TESSELOR_FRAME(TFrCustDiv, TPapCustDiv)
