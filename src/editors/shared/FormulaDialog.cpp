/*
 * Edits two line counts in place, so that the design behind the dialog can follow while it is
 * open. SetFormula binds the fields and remembers their values; Apply checks and stores the edits;
 * Undo and Cancel write the remembered values back. Each of these writes is followed by
 * DesignChanged, which reaches a frame only if the dialog's parent lies in one.
 */
#include "shared/DesignEditor.h"
#include "shared/FormulaDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/ScaleKinds.h"
#include "shared/EntryEdit.h"
#include "shared/LineSetEditor.h"

namespace {
// Preview colours (0x00BBGGRR) of the pens each formula line speaks of.
constexpr uint32_t kBlack = 0x000000, kSilver = 0xC0C0C0, kYellow = 0x00FFFF;
}  // namespace

FormulaDialog::FormulaDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Changing lines formula");
  MediumEdit = new QLineEdit(this);
  HeavyEdit = new QLineEdit(this);
  ApplyButton = new QPushButton("&Apply", this);
  OkButton = new QPushButton("OK", this);
  UndoButton = new QPushButton("&Undo", this);
  CancelButton = new QPushButton("Cancel", this);
  // Enter in either edit presses the default button, so it applies the formula and closes.
  OkButton->setDefault(true);

  auto* grid = new QGridLayout;
  grid->addWidget(new ColorShape(ColorShape::skDisc, kSilver, this), 0, 0);
  grid->addWidget(new ColorShape(ColorShape::skDisc, kYellow, this), 0, 1);
  grid->addWidget(new QLabel("One medium line every", this), 0, 2);
  grid->addWidget(MediumEdit, 0, 3);
  grid->addWidget(new QLabel("minor line(s)", this), 0, 4);
  grid->addWidget(new ColorShape(ColorShape::skDisc, kBlack, this), 1, 0);
  grid->addWidget(new ColorShape(ColorShape::skDisc, kSilver, this), 1, 1);
  grid->addWidget(new QLabel("One major line every ", this), 1, 2);
  grid->addWidget(HeavyEdit, 1, 3);
  grid->addWidget(new QLabel("medium line(s)", this), 1, 4);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ApplyButton);
  buttons->addWidget(OkButton);
  buttons->addWidget(UndoButton);
  buttons->addWidget(CancelButton);
  auto* col = new QVBoxLayout(this);
  col->addLayout(grid);
  col->addLayout(buttons);

  connect(ApplyButton, &QPushButton::clicked, this, [this] { ApplyFormula(); });
  connect(OkButton, &QPushButton::clicked, this, &FormulaDialog::accept);
  connect(UndoButton, &QPushButton::clicked, this, &FormulaDialog::Undo);
  connect(CancelButton, &QPushButton::clicked, this, &FormulaDialog::reject);
}

void FormulaDialog::SetFormula(const QString& title, int32_t* mediumEvery, int32_t* majorEvery) {
  medium_ = mediumEvery;
  major_ = majorEvery;
  // Taken once here and not renewed by ApplyFormula, so Undo and Cancel go back to these values
  // even after several Applies.
  mediumAtOpening_ = *medium_;
  majorAtOpening_ = *major_;
  setWindowTitle(title);
  MediumEdit->setText(QString::number(*medium_));
  HeavyEdit->setText(QString::number(*major_));
}

bool FormulaDialog::ApplyFormula() {
  // Both entries are checked into locals before either field is written. With 5 and 0 the second
  // check fails and the design keeps its old pair, not half of the new one.
  long long medium = 0, major = 0;
  if (!CheckIntegerEdit(MediumEdit, 1, kMostLinesEvery, medium)) return false;
  if (!CheckIntegerEdit(HeavyEdit, 1, kMostLinesEvery, major)) return false;
  *medium_ = static_cast<int32_t>(medium);
  *major_ = static_cast<int32_t>(major);
  DesignChanged(this);
  return true;
}

// Needs SetFormula to have run, as it writes through both pointers. The dialog stays open with the
// old values in the edits.
void FormulaDialog::Undo() {
  *medium_ = mediumAtOpening_;
  *major_ = majorAtOpening_;
  MediumEdit->setText(QString::number(mediumAtOpening_));
  HeavyEdit->setText(QString::number(majorAtOpening_));
  MediumEdit->setFocus();
  DesignChanged(this);
}

// A refused entry leaves the dialog open, with the faulty text selected.
void FormulaDialog::accept() {
  if (ApplyFormula()) QDialog::accept();
}

// Cancel, Escape and the window's close button all end here, so each of them restores the fields.
// Before SetFormula there is nothing to restore and the dialog just closes.
void FormulaDialog::reject() {
  if (medium_ && major_) {
    *medium_ = mediumAtOpening_;
    *major_ = majorAtOpening_;
    DesignChanged(this);
  }
  QDialog::reject();
}

void FormulaDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  MediumEdit->setFocus();
  // With the text selected, typing replaces the old number at once.
  MediumEdit->selectAll();
}
