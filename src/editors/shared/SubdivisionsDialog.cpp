/*
 * Shows three thresholds in the current unit and writes them back when OK is accepted.
 * SetThresholds binds the caller's fields, showEvent fills the edits from them, and accept checks
 * every entry before it stores any. The fields hold values free of the unit: UnitFactor multiplies
 * on the way to the edits and divides on the way back.
 */
#include "shared/SubdivisionsDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/Entry.h"
#include "model/Settings.h"
#include "shared/EntryEdit.h"

namespace {
// Thresholds have a floor but no useful ceiling.
constexpr long double kNoMaximum = 1.0e6L;
}  // namespace

SubdivisionsDialog::SubdivisionsDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Thresholds for subdivisions in non-linear scales");
  auto* info = new QLabel(
      "In non linear scales,  the axis range is divided in  unequal intervals. The largest divisions can be "
      "divided by subdivision lines :",
      this);
  info->setWordWrap(true);
  TenthsEdit = new QLineEdit(this);
  FifthsEdit = new QLineEdit(this);
  HalvesEdit = new QLineEdit(this);
  Unit10Label = new QLabel(this);
  Unit5Label = new QLabel(this);
  Unit2Label = new QLabel(this);
  OkButton = new QPushButton("OK", this);
  CancelButton = new QPushButton("Cancel", this);
  UndoButton = new QPushButton("&Undo", this);
  OkButton->setDefault(true);

  auto* grid = new QGridLayout;
  const struct {
    const char* caption;
    QLineEdit* edit;
    QLabel* unit;
  } rows[] = {{"10 &subdivisions if division >", TenthsEdit, Unit10Label},
              {"5 su&bdivisions if division >", FifthsEdit, Unit5Label},
              {"2 sub&divisions if division >", HalvesEdit, Unit2Label}};
  int r = 0;
  for (const auto& row : rows) {
    auto* caption = new QLabel(row.caption, this);
    // The buddy makes the letter after the ampersand in the caption move the focus to this row's
    // edit.
    caption->setBuddy(row.edit);
    grid->addWidget(caption, r, 0);
    grid->addWidget(row.edit, r, 1);
    grid->addWidget(row.unit, r, 2);
    ++r;
  }
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(OkButton);
  buttons->addWidget(CancelButton);
  buttons->addWidget(UndoButton);
  auto* col = new QVBoxLayout(this);
  col->addWidget(info);
  col->addLayout(grid);
  col->addLayout(buttons);

  connect(OkButton, &QPushButton::clicked, this, &SubdivisionsDialog::accept);
  connect(CancelButton, &QPushButton::clicked, this, &SubdivisionsDialog::reject);
  // The bound fields keep their values until OK, so showing them again discards whatever was
  // typed.
  connect(UndoButton, &QPushButton::clicked, this, &SubdivisionsDialog::ShowThresholds);
}

void SubdivisionsDialog::SetThresholds(Extended* threshold10, Extended* threshold5, Extended* threshold2) {
  t10_ = threshold10;
  t5_ = threshold5;
  t2_ = threshold2;
}

void SubdivisionsDialog::ShowThresholds() {
  if (!t10_ || !t5_ || !t2_) return;
  const char sep = LocaleDecimalSeparator();
  // If UnitFactor were 10, a stored 0.5 would be shown as 5; accept has to divide by the same
  // factor.
  TenthsEdit->setText(QString::fromStdString(FormatFixed(*t10_ * UnitFactor, 2, sep)));
  FifthsEdit->setText(QString::fromStdString(FormatFixed(*t5_ * UnitFactor, 2, sep)));
  HalvesEdit->setText(QString::fromStdString(FormatFixed(*t2_ * UnitFactor, 2, sep)));
}

void SubdivisionsDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The unit is read at each showing rather than in the constructor, so the labels agree with the
  // factor used for the edits.
  const QString unit = QString::fromStdString(UnitName);
  for (QLabel* l : {Unit10Label, Unit5Label, Unit2Label}) l->setText(unit);
  ShowThresholds();
  TenthsEdit->setFocus();
}

void SubdivisionsDialog::accept() {
  // With nothing bound there is nothing to check or store, and OK just closes the dialog.
  if (!t10_ || !t5_ || !t2_) return QDialog::accept();
  long double v10 = 0, v5 = 0, v2 = 0;
  // The least values are scaled because the entry is in the shown unit. Results go to locals, so a
  // refusal at a later edit, or in the order test, leaves all three fields untouched.
  if (!CheckDecimalEdit(TenthsEdit, 2, kLeastThreshold10 * UnitFactor, kNoMaximum, v10)) return;
  if (!CheckDecimalEdit(FifthsEdit, 2, kLeastThreshold5 * UnitFactor, kNoMaximum, v5)) return;
  if (!CheckDecimalEdit(HalvesEdit, 2, kLeastThreshold2 * UnitFactor, kNoMaximum, v2)) return;
  // Only a reversed pair is refused: 5, 2 and 1 pass, as do 5, 5 and 2, while 2, 5 and 1 stop here
  // because v10 < v5.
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
  // Copied from the fields after the division, so the settings get the stored values and not the
  // ones shown in the unit.
  GlobalSettings.SubdivThreshold10 = *t10_;
  GlobalSettings.SubdivThreshold5 = *t5_;
  GlobalSettings.SubdivThreshold2 = *t2_;
  QDialog::accept();
}

bool EditThresholds(QWidget* parent, Extended& threshold10, Extended& threshold5, Extended& threshold2) {
  SubdivisionsDialog dialog(parent);
  // The dialog keeps the addresses of the caller's variables, which stay valid because exec()
  // returns before this function does.
  dialog.SetThresholds(&threshold10, &threshold5, &threshold2);
  return dialog.exec() == QDialog::Accepted;
}
