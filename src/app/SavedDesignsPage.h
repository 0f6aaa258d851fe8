#pragma once
// The saved designs page: their names and the Edit, Rename, Delete and Sort buttons.
#include <QWidget>
#include <string>

class QListWidget;
class QPushButton;

class SavedDesignsPage : public QWidget {
 public:
  explicit SavedDesignsPage(QWidget* parent = nullptr);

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

  QListWidget* List() const { return SavedDesignList; }
  QPushButton* EditButton() const { return EditSavedDesignButton; }
  QPushButton* RenameButton() const { return RenameSavedDesignButton; }
  QPushButton* DeleteButton() const { return DeleteSavedDesignButton; }
  QPushButton* SortButton() const { return SortSavedDesignsButton; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  QListWidget* SavedDesignList = nullptr;
  QPushButton* EditSavedDesignButton = nullptr;
  QPushButton* RenameSavedDesignButton = nullptr;
  QPushButton* DeleteSavedDesignButton = nullptr;
  QPushButton* SortSavedDesignsButton = nullptr;
  bool quiet_ = false;  // our own selection changes are not the user's clicks
};
