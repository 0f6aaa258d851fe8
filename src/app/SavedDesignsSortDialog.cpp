/*
 * Lets the user put a list of designs in order, by moving lines or by sorting on the name.
 * SetItems fills the dialog before it is run, and Order gives the result after OK. The rows of
 * SortList and the pointers in designs_ run in parallel; Exchange and MoveRow are the steps that
 * reorder them, and each changes both. The designs are neither owned nor changed here, so after
 * Cancel the caller can just ignore the order.
 */
#include "SavedDesignsSortDialog.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {
// Gives each row the same height whatever the font or style asks for; the width is still the one
// Qt works out.
class FixedRows : public QStyledItemDelegate {
 public:
  FixedRows(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}
  QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override {
    return QSize(QStyledItemDelegate::sizeHint(o, i).width(), height_);
  }

 private:
  int height_;
};

// The byte order of the upper-case UTF-8 forms.
std::string SortKey(const QString& s) { return s.toUpper().toStdString(); }
}  // namespace

void FixRowHeight(QListWidget* list, int height) {
  // A view does not own its delegate, so the list is made the parent and deletes it in the end.
  list->setItemDelegate(new FixedRows(height, list));
  // Lets Qt measure one row for all, which holds because the delegate gives them one height.
  list->setUniformItemSizes(true);
}

SavedDesignsSortDialog::SavedDesignsSortDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Sorting saved designs");
  auto* root = new QVBoxLayout(this);
  root->setSizeConstraint(QLayout::SetFixedSize);
  auto* body = new QHBoxLayout;
  root->addLayout(body);

  auto* left = new QVBoxLayout;
  auto* heading = new QLabel("List of designs");
  heading->setStyleSheet("color: navy; font-weight: bold; text-decoration: underline;");
  left->addWidget(heading);
  SortList = new QListWidget;
  // Scaled from 96 dpi with truncation: at 144 dpi 15 becomes 22.
  FixRowHeight(SortList, 15 * logicalDpiY() / 96);
  SortList->setMinimumSize(220, 240);
  left->addWidget(SortList);
  body->addLayout(left);

  auto* right = new QVBoxLayout;
  auto* move = new QGroupBox("Move line");
  auto* ml = new QVBoxLayout(move);
  TopButton = new QPushButton("&Top");
  UpButton = new QPushButton("U&p");
  DownButton = new QPushButton("Do&wn");
  BottomButton = new QPushButton("&Bottom");
  for (QPushButton* b : {TopButton, UpButton, DownButton, BottomButton}) {
    // Buttons in a dialog are auto-default unless told otherwise, and Enter would then press the
    // focused one. Switched off, Enter stays with OK.
    b->setAutoDefault(false);
    ml->addWidget(b);
  }
  right->addWidget(move);
  SortAlphabeticallyButton = new QPushButton("Sort &alphabetically");
  SortAlphabeticallyButton->setFocusPolicy(Qt::ClickFocus);
  SortAlphabeticallyButton->setAutoDefault(false);
  right->addWidget(SortAlphabeticallyButton);
  right->addStretch(1);
  body->addLayout(right);

  OkButton = new QPushButton("OK");
  CancelButton = new QPushButton("Cancel");
  OkButton->setDefault(true);
  CancelButton->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(OkButton);
  buttons->addWidget(CancelButton);
  root->addLayout(buttons);

  connect(TopButton, &QPushButton::clicked, this, &SavedDesignsSortDialog::MoveTop);
  connect(UpButton, &QPushButton::clicked, this, &SavedDesignsSortDialog::MoveUp);
  connect(DownButton, &QPushButton::clicked, this, &SavedDesignsSortDialog::MoveDown);
  connect(BottomButton, &QPushButton::clicked, this, &SavedDesignsSortDialog::MoveBottom);
  connect(SortAlphabeticallyButton, &QPushButton::clicked, this, &SavedDesignsSortDialog::SortAlphabetically);
  connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Replaces whatever was there before. The first row is selected because the move and sort commands
// refuse to work without a selection.
void SavedDesignsSortDialog::SetItems(const std::vector<std::pair<std::string, Design*>>& items) {
  SortList->clear();
  designs_.clear();
  for (const auto& [name, design] : items) {
    SortList->addItem(QString::fromStdString(name));
    designs_.push_back(design);
  }
  if (!designs_.empty()) SortList->setCurrentRow(0);
}

std::vector<Design*> SavedDesignsSortDialog::Order() const { return designs_; }

// Shows the error box itself, so callers only have to do nothing on -1. The row tests come first
// because currentItem is null when there is no current row.
int SavedDesignsSortDialog::Selected() {
  const int row = SortList->currentRow();
  if (row < 0 || row >= SortList->count() || !SortList->currentItem()->isSelected()) {
    QMessageBox::critical(this, "Tesselor", "Select the paper to move");
    SortList->setFocus();
    return -1;
  }
  return row;
}

// Swaps the texts and leaves the items in place, so the selection stays on its row number. A
// caller that wants it to follow the design must set the row afterwards.
void SavedDesignsSortDialog::Exchange(int a, int b) {
  QListWidgetItem* ia = SortList->item(a);
  QListWidgetItem* ib = SortList->item(b);
  const QString t = ia->text();
  ia->setText(ib->text());
  ib->setText(t);
  std::swap(designs_[static_cast<size_t>(a)], designs_[static_cast<size_t>(b)]);
}

// The target counts after the removal: in A, B, C, D moving 0 to 3 first leaves B, C, D and then
// gives B, C, D, A. Both indexes must be valid rows. Taking an item out shifts the selection, so
// it is put back on the moved line.
void SavedDesignsSortDialog::MoveRow(int from, int to) {
  QListWidgetItem* it = SortList->takeItem(from);
  SortList->insertItem(to, it);
  Design* d = designs_[static_cast<size_t>(from)];
  designs_.erase(designs_.begin() + from);
  designs_.insert(designs_.begin() + to, d);
  SortList->setCurrentRow(to);
}

void SavedDesignsSortDialog::MoveUp() {
  const int i = Selected();
  // Covers both the top row, which cannot go higher, and -1 for no selection.
  if (i > 0) {
    Exchange(i, i - 1);
    SortList->setCurrentRow(i - 1);
  }
  SortList->setFocus();
}

void SavedDesignsSortDialog::MoveDown() {
  const int i = Selected();
  // The lower bound is needed here, since -1 would pass the test against the last row.
  if (i >= 0 && i < SortList->count() - 1) {
    Exchange(i, i + 1);
    SortList->setCurrentRow(i + 1);
  }
  SortList->setFocus();
}

void SavedDesignsSortDialog::MoveTop() {
  const int i = Selected();
  if (i > 0) MoveRow(i, 0);
  SortList->setFocus();
}

void SavedDesignsSortDialog::MoveBottom() {
  const int i = Selected();
  // The last row is worked out before MoveRow takes the item out, so it is the right target in the
  // shortened list.
  if (i >= 0 && i < SortList->count() - 1) MoveRow(i, SortList->count() - 1);
  SortList->setFocus();
}

void SavedDesignsSortDialog::SortAlphabetically() {
  if (Selected() < 0) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Each pass brings the largest remaining key to row c. From b, C, a the first pass swaps b with
  // a, then C with b, giving a, b, C, and the second changes nothing. Case is ignored, but names
  // with equal keys may change their order among themselves. The time grows with the square of the
  // count, hence the wait cursor.
  for (int c = SortList->count() - 1; c >= 1; --c)
    for (int i = 0; i < c; ++i)
      if (SortKey(SortList->item(c)->text()) < SortKey(SortList->item(i)->text())) Exchange(i, c);
  QApplication::restoreOverrideCursor();
  SortList->setFocus();
}

// Centring waits until the dialog is shown, when its size is settled. Focus goes to the list so
// that the arrow keys choose a line at once.
void SavedDesignsSortDialog::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (const QScreen* s = screen()) move(s->geometry().center() - rect().center());
  SortList->setFocus();
}
