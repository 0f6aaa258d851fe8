#pragma once
// The dialog reordering the saved designs.
#include <QDialog>
#include <string>
#include <utility>
#include <vector>

class QListWidget;
class QPushButton;
class Design;

// Every row of list height pixels high, whatever its font asks for.
void FixRowHeight(QListWidget* list, int height);

class SavedDesignsSortDialog : public QDialog {
 public:
  explicit SavedDesignsSortDialog(QWidget* parent = nullptr);

  // The names, each carrying its design; the first is selected.
  void SetItems(const std::vector<std::pair<std::string, Design*>>& items);
  // The designs in the dialog's order.
  std::vector<Design*> Order() const;

  // "&Top", "U&p", "Do&wn", "&Bottom", "Sort &alphabetically".
  void MoveTop();
  void MoveUp();
  void MoveDown();
  void MoveBottom();
  void SortAlphabetically();

  QListWidget* SortList = nullptr;
  QPushButton* TopButton = nullptr;
  QPushButton* UpButton = nullptr;
  QPushButton* DownButton = nullptr;
  QPushButton* BottomButton = nullptr;
  QPushButton* SortAlphabeticallyButton = nullptr;
  QPushButton* OkButton = nullptr;
  QPushButton* CancelButton = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  // The selected row, or -1 after telling the user to select one.
  int Selected();
  void Exchange(int a, int b);
  void MoveRow(int from, int to);

  std::vector<Design*> designs_;  // parallel to the rows of SortList
};
