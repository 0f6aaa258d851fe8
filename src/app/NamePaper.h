#pragma once
// The dialog naming a design about to be saved.
#include <QDialog>
#include <string>

class QLineEdit;
class QPushButton;

class TWinNamePaper : public QDialog {
 public:
  explicit TWinNamePaper(QWidget* parent = nullptr);

  // Proposes name; true on OK, name then holding the trimmed text.
  bool Execute(std::string& name);
  // The OK button: closes with OK when the name is neither empty nor in use.
  bool TryAccept();

  QLineEdit* Edit1 = nullptr;
  QPushButton* BtOk = nullptr;
  QPushButton* BtCancel = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
};
