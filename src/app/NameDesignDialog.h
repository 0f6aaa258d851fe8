#pragma once
// The dialog naming a design about to be saved.
#include <QDialog>
#include <string>

class QLineEdit;
class QPushButton;

class NameDesignDialog : public QDialog {
 public:
  explicit NameDesignDialog(QWidget* parent = nullptr);

  // Proposes name; true on OK, name then holding the trimmed text.
  bool Execute(std::string& name);
  // The OK button: closes with OK when the name is neither empty nor in use.
  bool TryAccept();

  QLineEdit* NameEdit = nullptr;
  QPushButton* OkButton = nullptr;
  QPushButton* CancelButton = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
};
