#pragma once
// The rename dialog: old name, new name, and the check against the names in use.
#include <QDialog>
#include <QString>
#include <functional>
#include <string>
#include <vector>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpacerItem;

// Keeps what is typed into edit within the names our files can store in room
// bytes: a key or a paste that would not fit is refused, never cut later.
void LimitStoredName(QLineEdit* edit, int room);
// A note, shown while what is typed holds letters that take more than one of
// the room bytes, saying how many of them the name uses.
QLabel* StoredRoomNote(QLineEdit* edit, int room);

// The OK of a name dialog: trims edit's text in place, then refuses an empty
// name, or one for which refusal gives a message, with a message box and the
// text selected for retyping; else closes dialog with OK.
bool AcceptName(QDialog* dialog, QLineEdit* edit, const std::function<QString(const QString& name)>& refusal);

// Sets dialog's title and widens a fixed-size dialog so that the window
// manager's title bar can show all of it: room holds the width, as the last
// row of its grid (made by the first call, reused by the next ones).
void SetWholeTitle(QDialog* dialog, QGridLayout* grid, QSpacerItem*& room, const QString& title);

class RenameDialog : public QDialog {
 public:
  explicit RenameDialog(QWidget* parent = nullptr);

  // names: the names in use, the old one among them; room: the stored size of a name.
  void Setup(const QString& caption, const std::string& oldName, const std::vector<std::string>& names, int room = 30);
  // True on OK, newName then holding the trimmed new name.
  bool Execute(const QString& caption, const std::string& oldName, const std::vector<std::string>& names,
               std::string& newName, int room = 30);
  // The OK button: closes with OK when the name is acceptable, else says why.
  bool TryAccept();
  std::string NewName() const;

  QLabel* OldNameLabel = nullptr;
  QLineEdit* NameEdit = nullptr;
  QPushButton* OkButton = nullptr;
  QPushButton* CancelButton = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  QLabel* maxLabel_ = nullptr;
  QLabel* roomNote_ = nullptr;
  QGridLayout* grid_ = nullptr;
  QSpacerItem* titleRoom_ = nullptr;
  std::string oldName_;
  std::vector<std::string> names_;
};
