#pragma once
// The group of length entries the pattern frames share: one row per length
// (caption, edit, unit), other controls below them, "Apply" at the bottom.
#include <QGroupBox>

#include "model/Extended.h"

class QLineEdit;
class QPushButton;
class QVBoxLayout;

class TFrLengths : public QGroupBox {
 public:
  TFrLengths(const QString& title, QWidget* parent);

  // A new row; its widget is returned (a panel that can be hidden as one).
  QWidget* AddLength(const QString& caption, QLineEdit*& edit);
  void AddControl(QWidget* w);

  QPushButton* BtApply;

 private:
  QVBoxLayout* rows_;
};

// A length in cm as an edit shows it: in the display unit, general format.
QString LengthText(Extended cm);
// The edit's length, limits lo ... hi in cm; on success cm is set (back in cm).
bool ReadLength(QLineEdit* edit, Extended lo, Extended hi, Extended& cm);
