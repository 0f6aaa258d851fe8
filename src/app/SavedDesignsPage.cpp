/*
 * Shows the names of SavedDesigns and passes clicks, keys and the Edit and Delete buttons on to
 * GlobalMainWindow, while renaming and sorting are done here. Row i of the list stands for design
 * i of SavedDesigns, so the two must be changed together and in the same order. The page sets
 * quiet_ around its own changes to the list, which keeps the selection signal from reaching the
 * main window as a click. The main window pointer is tested before use, so the page also works
 * without one.
 */
#include "SavedDesignsPage.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

#include "MainWindowControl.h"
#include "shared/RenameDialog.h"
#include "SavedDesignsSortDialog.h"
#include "model/Codepage.h"
#include "model/CurrentDesign.h"
#include "model/DesignList.h"

SavedDesignsPage::SavedDesignsPage(QWidget* parent) : QWidget(parent) {
  const int dpi = logicalDpiY();
  // Measures are given for 96 dpi and scaled with truncation: at 144 dpi 224 becomes 336, and at
  // 120 dpi 13 becomes 16.
  const auto s = [dpi](int v) { return v * dpi / 96; };
  setFixedSize(s(302), s(262));

  SavedDesignList = new QListWidget(this);
  SavedDesignList->setGeometry(0, 0, s(224), s(262));
  FixRowHeight(SavedDesignList, s(13));
  SavedDesignList->installEventFilter(this);

  const auto button = [&](const char* text, int y) {
    auto* b = new QPushButton(text, this);
    b->setGeometry(s(237), s(y), s(56), s(25));
    // A button that takes no focus leaves the keyboard with the list, so Delete and Escape go on
    // working after a click.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
  };
  EditSavedDesignButton = button("&Edit", 55);
  RenameSavedDesignButton = button("&Rename", 98);
  DeleteSavedDesignButton = button("&Delete", 141);
  SortSavedDesignsButton = button("S&ort", 184);

  // A selection made by a click or a key; the list's own focus handling moves only the current row.
  connect(SavedDesignList, &QListWidget::itemSelectionChanged, this, [this] {
    // Clearing the selection also raises the signal; SelectedIndex is then -1 and nothing is
    // reported.
    const int row = SelectedIndex();
    if (!quiet_ && row >= 0 && GlobalMainWindow) GlobalMainWindow->SavedDesignClicked(row);
  });
  connect(SavedDesignList, &QListWidget::itemDoubleClicked, this, [] {
    if (GlobalMainWindow) GlobalMainWindow->EditSavedDesign();
  });
  connect(EditSavedDesignButton, &QPushButton::clicked, this, [] {
    if (GlobalMainWindow) GlobalMainWindow->EditSavedDesign();
  });
  connect(DeleteSavedDesignButton, &QPushButton::clicked, this, [] {
    if (GlobalMainWindow) GlobalMainWindow->DeleteSavedDesign();
  });
  connect(RenameSavedDesignButton, &QPushButton::clicked, this, &SavedDesignsPage::Rename);
  connect(SortSavedDesignsButton, &QPushButton::clicked, this, &SavedDesignsPage::Sort);

  FillList();
}

void SavedDesignsPage::FillList() {
  quiet_ = true;
  SavedDesignList->clear();
  for (size_t i = 0; i < SavedDesigns.Count(); ++i)
    SavedDesignList->addItem(QString::fromStdString(SavedDesigns.SavedDesign(i)->DesignName));
  quiet_ = false;
}

// The current row alone is not enough, since Qt can have a current item that is not selected.
int SavedDesignsPage::SelectedIndex() const {
  const QListWidgetItem* it = SavedDesignList->currentItem();
  return it && it->isSelected() ? SavedDesignList->currentRow() : -1;
}

void SavedDesignsPage::Select(int index) {
  quiet_ = true;
  if (index >= 0 && index < SavedDesignList->count()) {
    SavedDesignList->setCurrentRow(index);
  } else {
    // An index out of range, not just -1, ends here. Current row and selection are separate in Qt,
    // so both are reset.
    SavedDesignList->setCurrentRow(-1);
    SavedDesignList->clearSelection();
  }
  quiet_ = false;
}

// Adds the row only. The design itself must be put at the end of SavedDesigns by the caller, or
// later rows no longer match.
void SavedDesignsPage::AppendName(const std::string& name) {
  quiet_ = true;
  SavedDesignList->addItem(QString::fromStdString(name));
  quiet_ = false;
}

void SavedDesignsPage::RemoveEntry(int index) {
  if (index < 0 || index >= SavedDesignList->count()) return;
  quiet_ = true;
  // takeItem takes the item out of the list and hands over its ownership, so it has to be deleted
  // here. Qt may move the selection to a neighbour meanwhile, hence quiet_.
  delete SavedDesignList->takeItem(index);
  quiet_ = false;
}

void SavedDesignsPage::FocusList() { SavedDesignList->setFocus(); }

// Returning true keeps the key from the list itself. Other keys, and all keys when there is no
// main window, take the normal path.
bool SavedDesignsPage::eventFilter(QObject* o, QEvent* e) {
  if (o == SavedDesignList && e->type() == QEvent::KeyPress && GlobalMainWindow) {
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key == Qt::Key_Delete) {
      GlobalMainWindow->DeleteSavedDesign();
      return true;
    }
    if (key == Qt::Key_Escape) {
      GlobalMainWindow->LeaveSavedDesigns();
      return true;
    }
  }
  return QWidget::eventFilter(o, e);
}

void SavedDesignsPage::Rename() {
  const int i = SelectedIndex();
  // The row is checked against SavedDesigns as well, because it is used below as an index into
  // both.
  if (i < 0 || static_cast<size_t>(i) >= SavedDesigns.Count()) {
    QMessageBox::critical(this, "Tesselor", "Select the registered name to change");
    FocusList();
    return;
  }
  std::vector<std::string> names;
  for (int r = 0; r < SavedDesignList->count(); ++r) names.push_back(SavedDesignList->item(r)->text().toStdString());
  RenameDialog dlg(this);
  std::string name;
  if (dlg.Execute("Rename a paper", SavedDesignList->item(i)->text().toStdString(), names, name)) {
    Design* d = SavedDesigns.SavedDesign(static_cast<size_t>(i));  // the current design while browsing
    d->DesignName = FitFileString(name, 30);
    // The row shows the name as stored after FitFileString, which may differ from what was typed,
    // so list and design stay equal.
    SavedDesignList->item(i)->setText(QString::fromStdString(d->DesignName));
    if (GlobalMainWindow) GlobalMainWindow->SavedDesignsChanged();
  }
  FocusList();
}

// The dialog gets plain pointers and only puts them in order; SavedDesigns keeps the designs until
// OK, so Cancel needs no undoing.
void SavedDesignsPage::Sort() {
  std::vector<std::pair<std::string, Design*>> items;
  for (size_t i = 0; i < SavedDesigns.Count(); ++i)
    items.emplace_back(SavedDesigns.SavedDesign(i)->DesignName, SavedDesigns.SavedDesign(i));
  SavedDesignsSortDialog dlg(this);
  dlg.SetItems(items);
  if (dlg.exec() == QDialog::Accepted) {
    // Ownership passes to all and returns one design at a time in the wanted order. With A, B, C
    // held and C, A, B wanted, C is appended first and its slot becomes null, so it matches no
    // later pointer.
    std::vector<std::unique_ptr<Design>> all = SavedDesigns.TakeAll();
    for (Design* want : dlg.Order())
      for (auto& d : all)
        if (d.get() == want) SavedDesigns.Append(std::move(d));
    for (auto& d : all)  // none left unless the dialog lost one; never drop a design
      if (d) SavedDesigns.Append(std::move(d));
    FillList();
    if (GlobalMainWindow) GlobalMainWindow->SavedDesignsChanged();
  }
  // Done after Cancel too. The designs were moved by pointer and not copied, so CurrentDesign
  // still finds its own at the new place; if it is not among the saved ones, -1 clears the
  // selection.
  int current = -1;
  for (size_t i = 0; i < SavedDesigns.Count(); ++i)
    if (SavedDesigns.SavedDesign(i) == CurrentDesign) current = static_cast<int>(i);
  Select(current);
  FocusList();
}
