#pragma once
// The copies dialog of "&Print": how many pages of the design to print.
#include <QDialog>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

class PrintCopiesDialog : public QDialog {
  Q_OBJECT

 public:
  PrintCopiesDialog(QWidget* parent, const QString& printerName);

  // The accepted number of copies (valid after OK).
  int Copies() const { return copies_; }
  // The check of OK: the number, or 0 and the message to show.
  static int CheckCopies(const std::string& text, std::string& message);

  QLabel* PrinterLabel;
  QLineEdit* CopiesEdit;
  QPushButton* OkButton;
  QPushButton* CancelButton;

 public slots:
  void accept() override;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  int copies_ = 0;
};
