/*
 * Shows the names of the saved designs in a list and passes clicks, double clicks, Delete and
 * Escape on to the main window. Row i of the list stands for design i of SavedDesigns, so both
 * must change in the same order. Renaming and sorting are done here through dialogs and then
 * reported; editing and deleting are left to the main window. Selection changes made by the code
 * run under quiet_, which keeps them from being reported as the user's.
 */
#include "app/ChoixPerso.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

#include "app/MainOps.h"
#include "toolkit/Rename.h"
#include "app/SortPerso.h"
#include "model/Codepage.h"
#include "model/Current.h"
#include "model/ListPap.h"

TFrChoixPerso::TFrChoixPerso(QWidget* parent) : QWidget(parent) {
  const int dpi = logicalDpiY();
  // Sizes are written for 96 dpi and scaled in integers: at 144 dpi a height of 25 becomes 25 *
  // 144 / 96 = 37, the fraction being dropped.
  const auto s = [dpi](int v) { return v * dpi / 96; };
  setFixedSize(s(302), s(262));

  LbPerso = new QListWidget(this);
  LbPerso->setGeometry(0, 0, s(224), s(262));
  FixRowHeight(LbPerso, s(13));
  LbPerso->installEventFilter(this);

  const auto button = [&](const char* text, int y) {
    auto* b = new QPushButton(text, this);
    b->setGeometry(s(237), s(y), s(56), s(25));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
  };
  BtEditPerso = button("&Edit", 55);
  BtRenamePerso = button("&Rename", 98);
  BtDeletePerso = button("&Delete", 141);
  BtSortPerso = button("S&ort", 184);

  // A selection made by a click or a key; the list's own focus handling moves only the current row.
  connect(LbPerso, &QListWidget::itemSelectionChanged, this, [this] {
    // A cleared selection gives -1 and is not reported.
    const int row = SelectedIndex();
    if (!quiet_ && row >= 0 && MainWindow) MainWindow->SavedDesignClicked(row);
  });
  connect(LbPerso, &QListWidget::itemDoubleClicked, this, [] {
    if (MainWindow) MainWindow->EditSavedDesign();
  });
  connect(BtEditPerso, &QPushButton::clicked, this, [] {
    if (MainWindow) MainWindow->EditSavedDesign();
  });
  connect(BtDeletePerso, &QPushButton::clicked, this, [] {
    if (MainWindow) MainWindow->DeleteSavedDesign();
  });
  connect(BtRenamePerso, &QPushButton::clicked, this, &TFrChoixPerso::Rename);
  connect(BtSortPerso, &QPushButton::clicked, this, &TFrChoixPerso::Sort);

  FillList();
}

void TFrChoixPerso::FillList() {
  quiet_ = true;
  LbPerso->clear();
  for (size_t i = 0; i < SavedDesigns.Count(); ++i)
    LbPerso->addItem(QString::fromStdString(SavedDesigns.SavedDesign(i)->DesignName));
  quiet_ = false;
}

int TFrChoixPerso::SelectedIndex() const {
  const QListWidgetItem* it = LbPerso->currentItem();
  // A row can be current without being selected, for instance after a mere focus change, so both
  // are tested.
  return it && it->isSelected() ? LbPerso->currentRow() : -1;
}

void TFrChoixPerso::Select(int index) {
  quiet_ = true;
  if (index >= 0 && index < LbPerso->count()) {
    LbPerso->setCurrentRow(index);
  } else {
    LbPerso->setCurrentRow(-1);
    LbPerso->clearSelection();
  }
  quiet_ = false;
}

void TFrChoixPerso::AppendName(const std::string& name) {
  quiet_ = true;
  LbPerso->addItem(QString::fromStdString(name));
  quiet_ = false;
}

void TFrChoixPerso::RemoveEntry(int index) {
  if (index < 0 || index >= LbPerso->count()) return;
  quiet_ = true;
  // takeItem hands the item over to the caller, which must delete it. Removing the current row can
  // make Qt select a neighbour, hence quiet_.
  delete LbPerso->takeItem(index);
  quiet_ = false;
}

void TFrChoixPerso::FocusList() { LbPerso->setFocus(); }

bool TFrChoixPerso::eventFilter(QObject* o, QEvent* e) {
  if (o == LbPerso && e->type() == QEvent::KeyPress && MainWindow) {
    const int key = static_cast<QKeyEvent*>(e)->key();
    // Returning true keeps the key from the list itself.
    if (key == Qt::Key_Delete) {
      MainWindow->DeleteSavedDesign();
      return true;
    }
    if (key == Qt::Key_Escape) {
      MainWindow->LeaveSavedDesigns();
      return true;
    }
  }
  return QWidget::eventFilter(o, e);
}

void TFrChoixPerso::Rename() {
  const int i = SelectedIndex();
  if (i < 0 || static_cast<size_t>(i) >= SavedDesigns.Count()) {
    QMessageBox::critical(this, "Tesselor", "Select the registered name to change");
    FocusList();
    return;
  }
  std::vector<std::string> names;
  for (int r = 0; r < LbPerso->count(); ++r) names.push_back(LbPerso->item(r)->text().toStdString());
  TWinRename dlg(this);
  std::string name;
  if (dlg.Execute("Rename a paper", LbPerso->item(i)->text().toStdString(), names, name)) {
    TPap* d = SavedDesigns.SavedDesign(static_cast<size_t>(i));  // the current design while browsing
    d->DesignName = FitFileString(name, 30);
    // The row takes the stored name, not the typed one, so that it shows what FitFileString made
    // of it.
    LbPerso->item(i)->setText(QString::fromStdString(d->DesignName));
    if (MainWindow) MainWindow->SavedDesignsChanged();
  }
  FocusList();
}

void TFrChoixPerso::Sort() {
  std::vector<std::pair<std::string, TPap*>> items;
  for (size_t i = 0; i < SavedDesigns.Count(); ++i)
    items.emplace_back(SavedDesigns.SavedDesign(i)->DesignName, SavedDesigns.SavedDesign(i));
  TWinSortPerso dlg(this);
  dlg.SetItems(items);
  if (dlg.exec() == QDialog::Accepted) {
    // The designs stay at their addresses while their unique_ptrs move, so the pointers given to
    // the dialog can still be compared. With designs A, B, C and an order of C, A, the first loop
    // appends C and A, the second B.
    std::vector<std::unique_ptr<TPap>> all = SavedDesigns.TakeAll();
    for (TPap* want : dlg.Order())
      for (auto& d : all)
        if (d.get() == want) SavedDesigns.Append(std::move(d));
    for (auto& d : all)  // none left unless the dialog lost one; never drop a design
      if (d) SavedDesigns.Append(std::move(d));
    FillList();
    if (MainWindow) MainWindow->SavedDesignsChanged();
  }
  // Runs after Cancel too. The current design is found by address because sorting may have moved
  // its row; when it is not a saved one, -1 clears the selection.
  int current = -1;
  for (size_t i = 0; i < SavedDesigns.Count(); ++i)
    if (SavedDesigns.SavedDesign(i) == CurrentDesign) current = static_cast<int>(i);
  Select(current);
  FocusList();
}
