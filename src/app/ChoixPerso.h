#pragma once
// The saved designs page: their names and the Edit, Rename, Delete and Sort buttons.
#include <QWidget>
#include <string>

class QListWidget;
class QPushButton;

class TFrChoixPerso : public QWidget {
 public:
  explicit TFrChoixPerso(QWidget* parent = nullptr);

  // The names of SavedDesigns in order.
  void FillList();
  // -1 when nothing is selected.
  int SelectedIndex() const;
  // Selects without telling the main window; -1 clears the selection.
  void Select(int index);
  void AppendName(const std::string& name);
  void RemoveEntry(int index);
  void FocusList();

  // "&Rename" and "S&ort".
  void Rename();
  void Sort();

  QListWidget* List() const { return LbPerso; }
  QPushButton* EditButton() const { return BtEditPerso; }
  QPushButton* RenameButton() const { return BtRenamePerso; }
  QPushButton* DeleteButton() const { return BtDeletePerso; }
  QPushButton* SortButton() const { return BtSortPerso; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  QListWidget* LbPerso = nullptr;
  QPushButton* BtEditPerso = nullptr;
  QPushButton* BtRenamePerso = nullptr;
  QPushButton* BtDeletePerso = nullptr;
  QPushButton* BtSortPerso = nullptr;
  bool quiet_ = false;  // our own selection changes are not the user's clicks
};
