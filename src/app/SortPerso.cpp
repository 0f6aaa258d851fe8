/*
 * Lets the user reorder a list of named designs and leaves the caller's own data alone. SetItems
 * fills the list box and a vector of design pointers; the buttons then move rows, and the caller
 * reads the result with Order. The rule that holds it together is that row i shows the name of
 * designs_[i], so Exchange and MoveRow change both sides at the same index. The move and sort
 * slots first ask Selected for a row, which reports a missing selection to the user.
 */
#include "app/SortPerso.h"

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
// Keeps the width the base class works out and replaces only the height.
class TFixedRows : public QStyledItemDelegate {
 public:
  TFixedRows(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}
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
  // The list does not take ownership of a delegate, so the list is also passed as its parent and
  // frees it.
  list->setItemDelegate(new TFixedRows(height, list));
  // Lets the view measure one row and use that size for the rest, which holds because the delegate
  // gives them one height.
  list->setUniformItemSizes(true);
}

TWinSortPerso::TWinSortPerso(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Sorting saved designs");
  auto* root = new QVBoxLayout(this);
  root->setSizeConstraint(QLayout::SetFixedSize);
  auto* body = new QHBoxLayout;
  root->addLayout(body);

  auto* left = new QVBoxLayout;
  auto* heading = new QLabel("List of designs");
  heading->setStyleSheet("color: navy; font-weight: bold; text-decoration: underline;");
  left->addWidget(heading);
  LBox = new QListWidget;
  // 15 pixels at 96 dpi, scaled with the screen and cut to a whole number: at 120 dpi, 15 * 120 /
  // 96 gives 18.
  FixRowHeight(LBox, 15 * logicalDpiY() / 96);
  LBox->setMinimumSize(220, 240);
  left->addWidget(LBox);
  body->addLayout(left);

  auto* right = new QVBoxLayout;
  auto* move = new QGroupBox("Move line");
  auto* ml = new QVBoxLayout(move);
  BtTop = new QPushButton("&Top");
  BtUp = new QPushButton("U&p");
  BtDown = new QPushButton("Do&wn");
  BtBottom = new QPushButton("&Bottom");
  for (QPushButton* b : {BtTop, BtUp, BtDown, BtBottom}) {
    // Otherwise a focused button in a dialog becomes the default one, and Enter would press it
    // instead of OK.
    b->setAutoDefault(false);
    ml->addWidget(b);
  }
  right->addWidget(move);
  BtSortAlpha = new QPushButton("Sort &alphabetically");
  BtSortAlpha->setFocusPolicy(Qt::ClickFocus);
  BtSortAlpha->setAutoDefault(false);
  right->addWidget(BtSortAlpha);
  right->addStretch(1);
  body->addLayout(right);

  BtOk = new QPushButton("OK");
  BtCancel = new QPushButton("Cancel");
  BtOk->setDefault(true);
  BtCancel->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(BtOk);
  buttons->addWidget(BtCancel);
  root->addLayout(buttons);

  connect(BtTop, &QPushButton::clicked, this, &TWinSortPerso::MoveTop);
  connect(BtUp, &QPushButton::clicked, this, &TWinSortPerso::MoveUp);
  connect(BtDown, &QPushButton::clicked, this, &TWinSortPerso::MoveDown);
  connect(BtBottom, &QPushButton::clicked, this, &TWinSortPerso::MoveBottom);
  connect(BtSortAlpha, &QPushButton::clicked, this, &TWinSortPerso::SortAlphabetically);
  connect(BtOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(BtCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The pointers are borrowed: the dialog never deletes a design. An empty list leaves no current
// row, so Selected then returns -1.
void TWinSortPerso::SetItems(const std::vector<std::pair<std::string, TPap*>>& items) {
  LBox->clear();
  designs_.clear();
  for (const auto& [name, design] : items) {
    LBox->addItem(QString::fromStdString(name));
    designs_.push_back(design);
  }
  if (!designs_.empty()) LBox->setCurrentRow(0);
}

std::vector<TPap*> TWinSortPerso::Order() const { return designs_; }

int TWinSortPerso::Selected() {
  const int row = LBox->currentRow();
  // A current row can be unselected, for instance after a Ctrl+click on it, so both are tested.
  // The range tests come first because currentItem is null without a current row.
  if (row < 0 || row >= LBox->count() || !LBox->currentItem()->isSelected()) {
    QMessageBox::critical(this, "Tesselor", "Select the paper to move");
    LBox->setFocus();
    return -1;
  }
  return row;
}

// Swaps the texts and leaves the items in place, so the selection stays on its row number; MoveUp
// and MoveDown move it along afterwards.
void TWinSortPerso::Exchange(int a, int b) {
  QListWidgetItem* ia = LBox->item(a);
  QListWidgetItem* ib = LBox->item(b);
  const QString t = ia->text();
  ia->setText(ib->text());
  ib->setText(t);
  std::swap(designs_[static_cast<size_t>(a)], designs_[static_cast<size_t>(b)]);
}

// The target is the row's final index, counted after the removal. With A B C D, from 1 to 3:
// taking B leaves A C D, and inserting at 3 gives A C D B.
void TWinSortPerso::MoveRow(int from, int to) {
  QListWidgetItem* it = LBox->takeItem(from);
  LBox->insertItem(to, it);
  TPap* d = designs_[static_cast<size_t>(from)];
  designs_.erase(designs_.begin() + from);
  designs_.insert(designs_.begin() + to, d);
  LBox->setCurrentRow(to);
}

void TWinSortPerso::MoveUp() {
  const int i = Selected();
  if (i > 0) {
    Exchange(i, i - 1);
    LBox->setCurrentRow(i - 1);
  }
  LBox->setFocus();
}

void TWinSortPerso::MoveDown() {
  const int i = Selected();
  if (i >= 0 && i < LBox->count() - 1) {
    Exchange(i, i + 1);
    LBox->setCurrentRow(i + 1);
  }
  LBox->setFocus();
}

void TWinSortPerso::MoveTop() {
  const int i = Selected();
  // Covers both -1 for no selection and 0 for a row already at the top.
  if (i > 0) MoveRow(i, 0);
  LBox->setFocus();
}

void TWinSortPerso::MoveBottom() {
  const int i = Selected();
  if (i >= 0 && i < LBox->count() - 1) MoveRow(i, LBox->count() - 1);
  LBox->setFocus();
}

void TWinSortPerso::SortAlphabetically() {
  if (Selected() < 0) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // After each pass row c holds the largest key of rows 0 to c. C A B becomes B A C in the first
  // pass and A B C in the second. Equal keys are not exchanged with each other.
  for (int c = LBox->count() - 1; c >= 1; --c)
    for (int i = 0; i < c; ++i)
      if (SortKey(LBox->item(c)->text()) < SortKey(LBox->item(i)->text())) Exchange(i, c);
  QApplication::restoreOverrideCursor();
  LBox->setFocus();
}

void TWinSortPerso::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (const QScreen* s = screen()) move(s->geometry().center() - rect().center());
  LBox->setFocus();
}
