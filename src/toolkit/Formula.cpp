/*
 * Lets the user edit two line counts that live in fields owned by the caller. SetFormula binds
 * those fields and keeps their opening values, so it has to run before the dialog is used. Apply
 * and OK write checked input straight into the fields, while Undo and reject() write the opening
 * values back. After each write DesignChanged climbs the chain of parents, so the change is
 * announced only when the dialog has an editor frame among them.
 */
#include "toolkit/FrameRegistry.h"
#include "toolkit/Formula.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/ScaleKinds.h"
#include "toolkit/EntryEdit.h"
#include "toolkit/TraitMulti.h"

namespace {
// Preview colours (0x00BBGGRR) of the pens each formula line speaks of.
constexpr uint32_t kBlack = 0x000000, kSilver = 0xC0C0C0, kYellow = 0x00FFFF;
}  // namespace

TWinFormula::TWinFormula(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Changing lines formula");
  EditMedium = new QLineEdit(this);
  EditHeavy = new QLineEdit(this);
  BtApply = new QPushButton("&Apply", this);
  BtOK = new QPushButton("OK", this);
  BtUndo = new QPushButton("&Undo", this);
  BtCancel = new QPushButton("Cancel", this);
  BtOK->setDefault(true);

  auto* grid = new QGridLayout;
  // In both rows the first disc is the pen being placed and the second the pen it is counted in,
  // so silver is the medium line in each row, yellow the minor one and black the major one.
  grid->addWidget(new TColourShape(TColourShape::skDisc, kSilver, this), 0, 0);
  grid->addWidget(new TColourShape(TColourShape::skDisc, kYellow, this), 0, 1);
  grid->addWidget(new QLabel("One medium line every", this), 0, 2);
  grid->addWidget(EditMedium, 0, 3);
  grid->addWidget(new QLabel("minor line(s)", this), 0, 4);
  grid->addWidget(new TColourShape(TColourShape::skDisc, kBlack, this), 1, 0);
  grid->addWidget(new TColourShape(TColourShape::skDisc, kSilver, this), 1, 1);
  grid->addWidget(new QLabel("One major line every ", this), 1, 2);
  grid->addWidget(EditHeavy, 1, 3);
  grid->addWidget(new QLabel("medium line(s)", this), 1, 4);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(BtApply);
  buttons->addWidget(BtOK);
  buttons->addWidget(BtUndo);
  buttons->addWidget(BtCancel);
  auto* col = new QVBoxLayout(this);
  col->addLayout(grid);
  col->addLayout(buttons);

  connect(BtApply, &QPushButton::clicked, this, [this] { ApplyFormula(); });
  connect(BtOK, &QPushButton::clicked, this, &TWinFormula::accept);
  connect(BtUndo, &QPushButton::clicked, this, &TWinFormula::Undo);
  connect(BtCancel, &QPushButton::clicked, this, &TWinFormula::reject);
}

// Both pointers are read at once and must not be null. The opening values are taken afresh on each
// call, so one dialog can serve several pairs of fields in turn.
void TWinFormula::SetFormula(const QString& title, int32_t* mediumEvery, int32_t* majorEvery) {
  medium_ = mediumEvery;
  major_ = majorEvery;
  mediumAtOpening_ = *medium_;
  majorAtOpening_ = *major_;
  setWindowTitle(title);
  EditMedium->setText(QString::number(*medium_));
  EditHeavy->setText(QString::number(*major_));
}

bool TWinFormula::ApplyFormula() {
  long long medium = 0, major = 0;
  // Both edits are checked before either field is written, so a bad second entry leaves the first
  // field unchanged too.
  if (!CheckIntegerEdit(EditMedium, 1, kMostLinesEvery, medium)) return false;
  if (!CheckIntegerEdit(EditHeavy, 1, kMostLinesEvery, major)) return false;
  *medium_ = static_cast<int32_t>(medium);
  *major_ = static_cast<int32_t>(major);
  DesignChanged(this);
  return true;
}

void TWinFormula::Undo() {
  *medium_ = mediumAtOpening_;
  *major_ = majorAtOpening_;
  EditMedium->setText(QString::number(mediumAtOpening_));
  EditHeavy->setText(QString::number(majorAtOpening_));
  EditMedium->setFocus();
  DesignChanged(this);
}

void TWinFormula::accept() {
  if (ApplyFormula()) QDialog::accept();
}

void TWinFormula::reject() {
  // Takes back even what Apply has stored: opened at 5, applied as 10, then cancelled, the field
  // holds 5 again. The test covers a dialog dismissed before SetFormula bound anything.
  if (medium_ && major_) {
    *medium_ = mediumAtOpening_;
    *major_ = majorAtOpening_;
    DesignChanged(this);
  }
  QDialog::reject();
}

void TWinFormula::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  EditMedium->setFocus();
  EditMedium->selectAll();
}
