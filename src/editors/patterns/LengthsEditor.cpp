/*
 * Builds the group of length rows shared by the pattern frames and reads a pair of lengths as one
 * unit. The group shows values and clicks its button on Enter, but storing an entry is left to the
 * frame that handles "Apply".
 */
#include "patterns/LengthsEditor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/Settings.h"
#include "shared/EntryEdit.h"

LengthsEditor::LengthsEditor(const QString& title, QWidget* parent) : QGroupBox(title, parent) {
  auto* v = new QVBoxLayout(this);
  // Rows go into a layout of their own, so later additions still land above "Apply".
  rows_ = new QVBoxLayout;
  v->addLayout(rows_);
  ApplyButton = new QPushButton("Apply", this);
  ApplyButton->setFocusPolicy(Qt::NoFocus);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  bottom->addWidget(ApplyButton);
  v->addLayout(bottom);
}

QWidget* LengthsEditor::AddLength(const QString& caption, QLineEdit*& edit, const Extended& cm, bool escapeRestores) {
  auto* panel = new QWidget(this);
  auto* row = new QHBoxLayout(panel);
  row->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel(caption, panel);
  label->setMinimumWidth(60);
  edit = new QLineEdit(panel);
  edit->setMaxLength(10);
  row->addWidget(label);
  row->addWidget(edit);
  row->addWidget(new QLabel(QString::fromStdString(UnitName), panel));
  row->addStretch(1);
  rows_->addWidget(panel);
  edit->setText(LengthText(cm));
  // Stays empty when Escape should not restore.
  std::function<void()> restore;
  if (escapeRestores)
    restore = [edit, &cm] {
      edit->setText(LengthText(cm));
      edit->selectAll();
    };
  BindEntryKeys(edit, ApplyButton, restore);
  return panel;
}

void LengthsEditor::AddControl(QWidget* w) { rows_->addWidget(w); }

bool CheckCellEdits(QLineEdit* editW, QLineEdit* editH, Extended lo, Extended hi, Extended& w, Extended& h) {
  Extended nw = 0, nh = 0;
  // With limits 0.3 to 5, a width of 2 and a height of 9, nw becomes 2, the height is refused and
  // w keeps its old value.
  if (!CheckLengthEdit(editW, lo, hi, nw) || !CheckLengthEdit(editH, lo, hi, nh)) return false;
  w = nw, h = nh;
  return true;
}
