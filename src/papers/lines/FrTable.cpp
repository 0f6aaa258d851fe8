/*
 * Edits a table's column and row counts, the selection used for equalizing and two pens, with one
 * tab page for columns and one for rows. Both pages come from CountPage and share their handlers,
 * told apart by a bool that is true for columns. The shown page also sets TableColumnMode, which
 * must stay in step with the tab.
 */
#include "papers/lines/FrTable.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>

#include "toolkit/EntryEdit.h"
#include "toolkit/TraitSimple.h"

namespace {
constexpr long long kMinCount = 2, kMaxCount = TPapTable::kMaxLines;

struct TPageControls {
  QLineEdit* edit;
  QPushButton *apply, *equalize, *select, *unselect;
};

QWidget* CountPage(const QString& what, TPageControls& c) {
  // The page has no parent here; addTab takes it over. The controls are its children, so the
  // pointers handed back in c live no longer than the page.
  auto* page = new QWidget;
  c.edit = new QLineEdit(page);
  c.edit->setMaxLength(3);
  c.apply = new QPushButton("Apply", page);
  c.apply->setFocusPolicy(Qt::NoFocus);
  c.equalize = new QPushButton("Equalize selected " + what + "s", page);
  c.select = new QPushButton("Select all", page);
  c.unselect = new QPushButton("Unselect all", page);
  auto* hint = new QLabel("To select/unselect a " + what + ", rigth-click on it (yellow flagged).", page);
  hint->setWordWrap(true);
  auto* g = new QGridLayout(page);
  g->addWidget(new QLabel("Number", page), 0, 0);
  g->addWidget(c.edit, 0, 1);
  g->addWidget(c.apply, 0, 2);
  g->addWidget(c.equalize, 1, 0, 1, 3);
  g->addWidget(c.select, 2, 0, 1, 2);
  g->addWidget(c.unselect, 2, 2);
  g->addWidget(hint, 3, 0, 1, 3);
  g->setColumnStretch(1, 1);
  return page;
}
}  // namespace

TFrTable::TFrTable(TPapTable& design, QWidget* parent) : TFrOf(design, parent) {
  PageControl1 = new QTabWidget(this);
  TPageControls cols{}, rows{};
  PageControl1->addTab(CountPage("column", cols), "Columns");
  PageControl1->addTab(CountPage("row", rows), "Rows");
  EditNCols = cols.edit, BtApplyCols = cols.apply, BtEqualizeCols = cols.equalize;
  BtSelectCols = cols.select, BtUnselectCols = cols.unselect;
  EditNRows = rows.edit, BtApplyRows = rows.apply, BtEqualizeRows = rows.equalize;
  BtSelectRows = rows.select, BtUnselectRows = rows.unselect;
  AddToColumn(PageControl1);
  FrTraitLines = AddPen(design_.LineSet, 1, "Lines");
  FrTraitFrame = AddPen(design_.LineSet, 0, "Frame");

  EditNCols->setText(QString::number(design_.ColCount));
  EditNRows->setText(QString::number(design_.RowCount));
  // Page and mode are set before currentChanged is connected; otherwise a change of page here
  // would run PageControl1Change, which clears the selection and reports a changed design.
  PageControl1->setCurrentIndex(0);
  TableColumnMode = true;
  // c is captured by value, so each handler keeps its own side after the loop ends. The restore
  // handler reads the count from the design when it runs.
  for (const bool c : {true, false}) {
    QLineEdit* e = c ? EditNCols : EditNRows;
    BindEntryKeys(e, c ? BtApplyCols : BtApplyRows, [this, e, c] {
      e->setText(QString::number(c ? design_.ColCount : design_.RowCount));
      e->selectAll();
    });
    connect(c ? BtApplyCols : BtApplyRows, &QPushButton::clicked, this, [this, c] { ApplyCount(c); });
    connect(c ? BtEqualizeCols : BtEqualizeRows, &QPushButton::clicked, this, [this, c] { Equalize(c); });
    connect(c ? BtSelectCols : BtSelectRows, &QPushButton::clicked, this, [this, c] { SelectAll(c); });
    connect(c ? BtUnselectCols : BtUnselectRows, &QPushButton::clicked, this, [this] { UnselectAll(); });
  }
  connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
}

// The selection is dropped on a change of page, so flags set for one side do not linger while the
// other is edited.
void TFrTable::PageControl1Change() {
  TableColumnMode = PageControl1->currentIndex() == 0;
  design_.ClearSelection();
  DesignChanged(this);
}

void TFrTable::ApplyCount(bool columns) {
  long long n = 0;
  if (!CheckIntegerEdit(columns ? EditNCols : EditNRows, kMinCount, kMaxCount, n)) return;
  if (columns)
    design_.SetColumnCount(static_cast<int32_t>(n));
  else
    design_.SetRowCount(static_cast<int32_t>(n));
  DesignChanged(this);
}

void TFrTable::Equalize(bool columns) {
  // An empty message means there is nothing to tell the user. The change is reported in both
  // cases, after the message box is closed if there was one.
  const std::string message = columns ? design_.EqualizeColumns() : design_.EqualizeRows();
  if (!message.empty()) QMessageBox::critical(window(), "Tesselor", QString::fromStdString(message), QMessageBox::Ok);
  DesignChanged(this);
}

void TFrTable::SelectAll(bool columns) {
  TPapTable::TFlags& f = columns ? design_.ColSelected : design_.RowSelected;
  const int32_t n = columns ? design_.ColCount : design_.RowCount;
  // Flags count from 1, so with 3 columns entries 1 to 3 are set and entry 0 is left alone. The
  // second test keeps the index from passing kMaxLines.
  for (int32_t i = 1; i <= n && i <= TPapTable::kMaxLines; ++i) f[size_t(i)] = true;
  DesignChanged(this);
}

void TFrTable::UnselectAll() {
  design_.ClearSelection();
  DesignChanged(this);
}

TESSELOR_FRAME(TFrTable, TPapTable)
