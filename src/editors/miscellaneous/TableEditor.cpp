/*
 * Builds a columns page and a rows page with the same controls, and the pens for lines and frame.
 * The count, equalize and select handlers serve both pages: a bool, true for columns, is captured
 * when the buttons are connected and picks the count, the flags or the method of the design. The
 * visible tab is mirrored in design_.ColumnMode, and switching tabs clears the selection. Each
 * handler ends with DesignChanged, except when a count is refused.
 */
#include "miscellaneous/TableEditor.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>

#include "shared/EntryEdit.h"
#include "shared/PenEditor.h"

namespace {
constexpr long long kMinCount = 2, kMaxCount = TablePaper::kMaxLines;

struct PageControls {
  QLineEdit* edit;
  QPushButton *apply, *equalize, *select, *unselect;
};

// The page has no parent yet; addTab hands it to the tab widget, which then owns it and its
// controls. The pointers in c let the caller reach the controls.
QWidget* CountPage(const QString& what, PageControls& c) {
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

TableEditor::TableEditor(TablePaper& design, QWidget* parent) : EditorOf(design, parent) {
  Tabs = new QTabWidget(this);
  PageControls cols{}, rows{};
  Tabs->addTab(CountPage("column", cols), "Columns");
  Tabs->addTab(CountPage("row", rows), "Rows");
  ColumnCountEdit = cols.edit, ApplyColumnsButton = cols.apply, EqualizeColumnsButton = cols.equalize;
  SelectColumnsButton = cols.select, UnselectColumnsButton = cols.unselect;
  RowCountEdit = rows.edit, ApplyRowsButton = rows.apply, EqualizeRowsButton = rows.equalize;
  SelectRowsButton = rows.select, UnselectRowsButton = rows.unselect;
  AddToColumn(Tabs);
  LinesPen = AddPen(design_.LineStyles, 1, "Lines");
  FramePen = AddPen(design_.LineStyles, 0, "Frame");

  ColumnCountEdit->setText(QString::number(design_.ColCount));
  RowCountEdit->setText(QString::number(design_.RowCount));
  Tabs->setCurrentIndex(0);
  // currentChanged is not connected yet, so the mode is set by hand to agree with the columns page
  // shown first.
  design_.ColumnMode = true;
  for (const bool c : {true, false}) {
    QLineEdit* e = c ? ColumnCountEdit : RowCountEdit;
    // The callback puts the stored count back in the entry. e and c are captured by value, since
    // both end with the loop pass.
    BindEntryKeys(e, c ? ApplyColumnsButton : ApplyRowsButton, [this, e, c] {
      e->setText(QString::number(c ? design_.ColCount : design_.RowCount));
      e->selectAll();
    });
    connect(c ? ApplyColumnsButton : ApplyRowsButton, &QPushButton::clicked, this, [this, c] { ApplyCount(c); });
    connect(c ? EqualizeColumnsButton : EqualizeRowsButton, &QPushButton::clicked, this, [this, c] { Equalize(c); });
    connect(c ? SelectColumnsButton : SelectRowsButton, &QPushButton::clicked, this, [this, c] { SelectAll(c); });
    connect(c ? UnselectColumnsButton : UnselectRowsButton, &QPushButton::clicked, this, [this] { UnselectAll(); });
  }
  connect(Tabs, &QTabWidget::currentChanged, this, [this] { TabsChange(); });
}

void TableEditor::TabsChange() {
  design_.ColumnMode = Tabs->currentIndex() == 0;
  design_.ClearSelection();
  DesignChanged(this);
}

void TableEditor::ApplyCount(bool columns) {
  long long n = 0;
  if (!CheckIntegerEdit(columns ? ColumnCountEdit : RowCountEdit, kMinCount, kMaxCount, n)) return;
  if (columns)
    design_.SetColumnCount(static_cast<int32_t>(n));
  else
    design_.SetRowCount(static_cast<int32_t>(n));
  DesignChanged(this);
}

void TableEditor::Equalize(bool columns) {
  const std::string message = columns ? design_.EqualizeColumns() : design_.EqualizeRows();
  // An empty message means that there is nothing to report. The design is announced as changed in
  // both cases.
  if (!message.empty()) QMessageBox::critical(window(), "Tesselor", QString::fromStdString(message), QMessageBox::Ok);
  DesignChanged(this);
}

void TableEditor::SelectAll(bool columns) {
  TablePaper::Flags& f = columns ? design_.ColSelected : design_.RowSelected;
  const int32_t n = columns ? design_.ColCount : design_.RowCount;
  // Lines are counted from 1, so entry 0 is left alone: with 3 columns, entries 1 to 3 are set.
  // The second bound keeps the index within kMaxLines whatever the count holds.
  for (int32_t i = 1; i <= n && i <= TablePaper::kMaxLines; ++i) f[size_t(i)] = true;
  DesignChanged(this);
}

void TableEditor::UnselectAll() {
  design_.ClearSelection();
  DesignChanged(this);
}

TESSELOR_EDITOR(TableEditor, TablePaper)
