/*
 * Lets the user edit three thresholds through pointers to fields that belong to the caller.
 * EditThresholds binds the fields, then runs the dialog modally; showing it fills the edits, and
 * Undo fills them again from the same fields. Until OK the typed text lives in the edits alone. OK
 * checks the entries and their order, converts them back from the shown unit, and writes both the
 * bound fields and the defaults in Settings. Binding has to come before showing, since unbound
 * pointers leave the edits empty.
 */
#include "toolkit/Subdivisions.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/Entry.h"
#include "model/Settings.h"
#include "toolkit/EntryEdit.h"

namespace {
// Thresholds have a floor but no useful ceiling.
constexpr long double kNoMaximum = 1.0e6L;
}  // namespace

TWinSubdiv::TWinSubdiv(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Thresholds for subdivisions in non-linear scales");
  auto* info = new QLabel(
      "In non linear scales,  the axis range is divided in  unequal intervals. The largest divisions can be "
      "divided by subdivision lines :",
      this);
  info->setWordWrap(true);
  Edit10 = new QLineEdit(this);
  Edit5 = new QLineEdit(this);
  Edit2 = new QLineEdit(this);
  LblUnit10 = new QLabel(this);
  LblUnit5 = new QLabel(this);
  LblUnit2 = new QLabel(this);
  BtOK = new QPushButton("OK", this);
  BtCancel = new QPushButton("Cancel", this);
  BtUndo = new QPushButton("&Undo", this);
  BtOK->setDefault(true);

  auto* grid = new QGridLayout;
  const struct {
    const char* caption;
    QLineEdit* edit;
    QLabel* unit;
  } rows[] = {{"10 &subdivisions if division >", Edit10, LblUnit10},
              {"5 su&bdivisions if division >", Edit5, LblUnit5},
              {"2 sub&divisions if division >", Edit2, LblUnit2}};
  int r = 0;
  for (const auto& row : rows) {
    auto* caption = new QLabel(row.caption, this);
    // The & in a caption works as a shortcut only through a buddy; the marked letters s, b, d and
    // the u of Undo must stay distinct.
    caption->setBuddy(row.edit);
    grid->addWidget(caption, r, 0);
    grid->addWidget(row.edit, r, 1);
    grid->addWidget(row.unit, r, 2);
    ++r;
  }
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(BtOK);
  buttons->addWidget(BtCancel);
  buttons->addWidget(BtUndo);
  auto* col = new QVBoxLayout(this);
  col->addWidget(info);
  col->addLayout(grid);
  col->addLayout(buttons);

  connect(BtOK, &QPushButton::clicked, this, &TWinSubdiv::accept);
  connect(BtCancel, &QPushButton::clicked, this, &TWinSubdiv::reject);
  connect(BtUndo, &QPushButton::clicked, this, &TWinSubdiv::ShowThresholds);
}

void TWinSubdiv::SetThresholds(Extended* threshold10, Extended* threshold5, Extended* threshold2) {
  t10_ = threshold10;
  t5_ = threshold5;
  t2_ = threshold2;
}

void TWinSubdiv::ShowThresholds() {
  if (!t10_ || !t5_ || !t2_) return;
  const char sep = LocaleDecimalSeparator();
  // The stored value times UnitFactor gives the shown one: with a factor of 1/2.54, 6.35 becomes
  // 2.50.
  Edit10->setText(QString::fromStdString(FormatFixed(*t10_ * UnitFactor, 2, sep)));
  Edit5->setText(QString::fromStdString(FormatFixed(*t5_ * UnitFactor, 2, sep)));
  Edit2->setText(QString::fromStdString(FormatFixed(*t2_ * UnitFactor, 2, sep)));
}

void TWinSubdiv::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  const QString unit = QString::fromStdString(UnitName);
  // Done at show time, so a unit changed since construction is picked up.
  for (QLabel* l : {LblUnit10, LblUnit5, LblUnit2}) l->setText(unit);
  ShowThresholds();
  Edit10->setFocus();
}

void TWinSubdiv::accept() {
  // With nothing bound there is nothing to check or write, so OK just closes.
  if (!t10_ || !t5_ || !t2_) return QDialog::accept();
  long double v10 = 0, v5 = 0, v2 = 0;
  // The floors are converted because the entry is in the shown unit; kNoMaximum is compared as it
  // stands. Locals take the results, so a refusal at the third edit leaves the bound fields
  // untouched.
  if (!CheckDecimalEdit(Edit10, 2, kLeastThreshold10 * UnitFactor, kNoMaximum, v10)) return;
  if (!CheckDecimalEdit(Edit5, 2, kLeastThreshold5 * UnitFactor, kNoMaximum, v5)) return;
  if (!CheckDecimalEdit(Edit2, 2, kLeastThreshold2 * UnitFactor, kNoMaximum, v2)) return;
  // Equal neighbours pass: 5, 5, 2 goes through, 5, 6, 2 does not.
  if (v10 < v5 || v5 < v2) {
    QMessageBox::critical(this, "Tesselor",
                          "Incorrect entries : The limit for 2 subdivisions\n"
                          "must be lower than the limit for 5 subdivisions\n"
                          "which must be lower than the limit for 10 subdivisions",
                          QMessageBox::Yes);
    return;
  }
  *t10_ = v10 / UnitFactor;
  *t5_ = v5 / UnitFactor;
  *t2_ = v2 / UnitFactor;
  // Copied from the fields after the division, so the defaults are in cm too. Entries go through
  // two decimals: with a factor of 1/2.54, 1 cm is shown as 0.39 and comes back as 0.9906.
  Settings.SubdivThreshold10 = *t10_;
  Settings.SubdivThreshold5 = *t5_;
  Settings.SubdivThreshold2 = *t2_;
  QDialog::accept();
}

bool EditThresholds(QWidget* parent, Extended& threshold10, Extended& threshold5, Extended& threshold2) {
  TWinSubdiv dialog(parent);
  dialog.SetThresholds(&threshold10, &threshold5, &threshold2);
  return dialog.exec() == QDialog::Accepted;
}
