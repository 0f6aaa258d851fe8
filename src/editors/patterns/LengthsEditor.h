#pragma once
// The group of length entries the pattern frames share: one row per length
// (caption, edit, unit), other controls below them, "Apply" at the bottom.
#include <QGroupBox>

#include "model/Extended.h"

class QLineEdit;
class QPushButton;
class QVBoxLayout;

class LengthsEditor : public QGroupBox {
 public:
  LengthsEditor(const QString& title, QWidget* parent);

  // A new row showing cm in the display unit; Enter in it clicks "Apply", Escape
  // puts cm back when asked. Its widget is returned (a panel that can be hidden as one).
  QWidget* AddLength(const QString& caption, QLineEdit*& edit, const Extended& cm, bool escapeRestores = false);
  void AddControl(QWidget* w);

  QPushButton* ApplyButton;

 private:
  QVBoxLayout* rows_;
};

// A cell of two lengths, lo ... hi cm each: both edits are read before
// either length is stored, so a refused one leaves both as they were.
bool CheckCellEdits(QLineEdit* editW, QLineEdit* editH, Extended lo, Extended hi, Extended& w, Extended& h);
