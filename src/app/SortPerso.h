#pragma once
// The dialog reordering the saved designs.
#include <QDialog>
#include <string>
#include <utility>
#include <vector>

class QListWidget;
class QPushButton;
class TPap;

// Every row of list height pixels high, whatever its font asks for.
void FixRowHeight(QListWidget* list, int height);

class TWinSortPerso : public QDialog {
 public:
  explicit TWinSortPerso(QWidget* parent = nullptr);

  // The names, each carrying its design; the first is selected.
  void SetItems(const std::vector<std::pair<std::string, TPap*>>& items);
  // The designs in the dialog's order.
  std::vector<TPap*> Order() const;

  // "&Top", "U&p", "Do&wn", "&Bottom", "Sort &alphabetically".
  void MoveTop();
  void MoveUp();
  void MoveDown();
  void MoveBottom();
  void SortAlphabetically();

  QListWidget* LBox = nullptr;
  QPushButton* BtTop = nullptr;
  QPushButton* BtUp = nullptr;
  QPushButton* BtDown = nullptr;
  QPushButton* BtBottom = nullptr;
  QPushButton* BtSortAlpha = nullptr;
  QPushButton* BtOk = nullptr;
  QPushButton* BtCancel = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  // The selected row, or -1 after telling the user to select one.
  int Selected();
  void Exchange(int a, int b);
  void MoveRow(int from, int to);

  std::vector<TPap*> designs_;  // parallel to the rows of LBox
};
