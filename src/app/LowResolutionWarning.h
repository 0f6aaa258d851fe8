#pragma once
// The warning about a printer below 600 dpi.
#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

class LowResolutionWarning : public QDialog {
  Q_OBJECT

 public:
  // showCheckBox: the "do not show again" choice, offered at the main window's first showing only.
  LowResolutionWarning(QWidget* parent, const QString& printerName, int dpiX, int dpiY, bool showCheckBox);

  QLabel* PrinterLabel;
  QLabel* HorizontalResolutionLabel;
  QLabel* VerticalResolutionLabel;
  QCheckBox* DoNotShowAgainCheck;
  QPushButton* OkButton;

 protected:
  void showEvent(QShowEvent* e) override;
};
