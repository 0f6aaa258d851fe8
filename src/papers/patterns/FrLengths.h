#pragma once
// The group of length entries the pattern frames share: one row per length
// (caption, edit, unit), other controls below them, "Apply" at the bottom.
#include <QGroupBox>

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
