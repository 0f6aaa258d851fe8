#pragma once
// The rename dialog: old name, new name, and the check against the names in use.
#include <QDialog>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

// Keeps what is typed into edit within the names our files can store in room
// bytes: a key or a paste that would not fit is refused, never cut later.
void LimitStoredName(QLineEdit* edit, int room);

class TWinRename : public QDialog {
 public:
  explicit TWinRename(QWidget* parent = nullptr);

  // names: the names in use, the old one among them; room: the stored size of a name.
  void Setup(const QString& caption, const std::string& oldName, const std::vector<std::string>& names, int room = 30);
  // True on OK, newName then holding the trimmed new name.
  bool Execute(const QString& caption, const std::string& oldName, const std::vector<std::string>& names,
               std::string& newName, int room = 30);
  // The OK button: closes with OK when the name is acceptable, else says why.
  bool TryAccept();
  std::string NewName() const;

  QLabel* LblOldName = nullptr;
  QLineEdit* Edit1 = nullptr;
  QPushButton* BtOk = nullptr;
  QPushButton* BtCancel = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  QLabel* maxLabel_ = nullptr;
  std::string oldName_;
  std::vector<std::string> names_;
};
