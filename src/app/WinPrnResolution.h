#pragma once
// The warning about a printer below 600 dpi.
#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

class TWinPrnResolution : public QDialog {
  Q_OBJECT

 public:
  // showCheckBox: the "do not show again" choice, offered at the main window's first showing only.
  TWinPrnResolution(QWidget* parent, const QString& printerName, int dpiX, int dpiY, bool showCheckBox);

  QLabel* LblPrn;
  QLabel* Label5;
  QLabel* Label6;
  QCheckBox* CBAgain;
  QPushButton* BtOK;

 protected:
  void showEvent(QShowEvent* e) override;
};
