/*
 * Edits one line set beside a private copy of the named stock. Initialise loads the fields from
 * the caller's set and stock_ from the global LineSets; until OK, edits touch just the fields and
 * stock_, so Cancel has nothing to take back and Undo simply loads again. ReadLineSet checks the
 * fields before a set is stocked, printed or accepted. Stock edits go through SortAndFill, which
 * keeps list rows and stock_ indexes equal; the handlers that use a row as an index rely on that.
 */
#include "shared/LineSetDialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "shared/RenameDialog.h"
#include "shared/RoundButton.h"
#include "model/Codepage.h"
#include "model/Entry.h"
#include "model/Extended.h"
#include "QtOutput.h"
#include "shared/ColorSwatch.h"
#include "shared/EntryEdit.h"
#include "shared/LineSetEditor.h"

// A failure is reported here, in a message box, and not returned, so the caller cannot tell
// whether the page was printed.
std::function<void(QWidget*, const LineSet&, const std::string&)> TestPagePrinter =
    [](QWidget* parent, const LineSet& ls, const std::string& unit) {
      std::string err;
      if (!PrintTestPage(ls, unit, &err))
        QMessageBox::critical(parent, "Tesselor", "Printing failed: " + QString::fromStdString(err));
    };

namespace {
const char* const kTitle = "Tesselor";
// Room for a stored name, shared by the name field, ReadLineSet and the rename dialog; the three
// must agree, or a name accepted in one place would be cut in another.
constexpr size_t kNameRoom = 20;

void ErrorBox(QWidget* parent, const QString& text, QMessageBox::StandardButton button = QMessageBox::Ok) {
  QMessageBox::critical(parent, kTitle, text, button);
}

// Closing the box with Escape counts as Cancel and gives false.
bool Confirm(QWidget* parent, const QString& text) {
  return QMessageBox::question(parent, kTitle, text, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Selected row on navy, odd rows light cyan, even rows the list's own background.
class StockDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // Paints the whole row itself without calling the base class, so icons, focus frames and hover
  // effects do not appear.
  void paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& index) const override {
    const bool selected = opt.state & QStyle::State_Selected;
    QColor back = opt.palette.color(QPalette::Base);
    QColor text = opt.palette.color(QPalette::Text);
    // Selection is tested before the row's parity, so a selected odd row is navy and not cyan.
    if (selected) {
      back = QColor(0, 0, 128);
      text = Qt::white;
    } else if (index.row() % 2 == 1) {
      back = QColor(192, 255, 255);
    }
    p->save();
    p->fillRect(opt.rect, back);
    p->setPen(text);
    p->setFont(opt.font);
    const QFontMetrics fm(opt.font);
    // This form of drawText takes the baseline as y, hence the ascent added to the top of the row.
    p->drawText(opt.rect.left(), opt.rect.top() + 1 + fm.ascent(), index.data(Qt::DisplayRole).toString());
    p->restore();
  }
};
}  // namespace

LineSetDialog::LineSetDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Select and edit sets of lines");
  // Sizes are given for 96 dpi and scaled: at 144 dpi the factor is 1.5, so 70 becomes 105 and 35
  // becomes 53.
  const double scale = logicalDpiX() / 96.0;
  auto px = [scale](int v) { return int(std::lround(v * scale)); };

  auto* left = new QGroupBox("Current set of lines", this);
  auto* lg = new QGridLayout(left);
  auto* lblName = new QLabel("&Name", left);
  NameEdit = new QLineEdit(left);
  LimitStoredName(NameEdit, int(kNameRoom));
  lblName->setBuddy(NameEdit);
  lg->addWidget(lblName, 0, 0);
  lg->addWidget(NameEdit, 0, 1, 1, 2);
  const char* captions[3] = {"Major", "Medium", "Minor"};
  for (int i = 0; i < 3; ++i) {
    ColorButton[i] = new RoundButton(left);
    ColorButton[i]->SetCaption(captions[i]);
    ColorButton[i]->setFixedSize(px(70), px(35));
    EditWidth[i] = new QLineEdit(left);
    EditWidth[i]->setFixedWidth(px(45));
    UnitLabel[i] = new QLabel(left);
    lg->addWidget(ColorButton[i], 1 + i, 0);
    lg->addWidget(EditWidth[i], 1 + i, 1);
    lg->addWidget(UnitLabel[i], 1 + i, 2);
    connect(ColorButton[i], &RoundButton::clicked, this, [this, i] { ColorClicked(i); });
  }
  // Tab goes from width to width, without stopping at the color buttons created between them.
  setTabOrder(EditWidth[0], EditWidth[1]);
  setTabOrder(EditWidth[1], EditWidth[2]);
  DotCheck = new QCheckBox("Dotted line", left);
  lg->addWidget(DotCheck, 4, 1, 1, 2);
  AddToStockButton = new QPushButton("&Add to stock", left);
  AddToStockButton->setToolTip("Keep for future use");
  PrintTestPageButton = new QPushButton("&Print test page", left);
  PrintTestPageButton->setToolTip("Series of lines with increasing thicknesses");
  lg->addWidget(AddToStockButton, 5, 0, 1, 3);
  lg->addWidget(PrintTestPageButton, 6, 0, 1, 3);

  auto* right = new QGroupBox("Stock", this);
  auto* rg = new QVBoxLayout(right);
  StockList = new QListWidget(right);
  // The view does not own its delegate; the list as parent is what deletes it.
  StockList->setItemDelegate(new StockDelegate(StockList));
  StockList->setSelectionMode(QAbstractItemView::SingleSelection);
  StockList->installEventFilter(this);
  rg->addWidget(StockList);
  DeleteStockButton = new QPushButton("&Delete", right);
  DeleteStockButton->setToolTip("To erase a set of lines");
  RenameStockButton = new QPushButton("&Rename", right);
  RenameStockButton->setToolTip("To change the name of a set of line");
  DefaultLineSetButton = new QPushButton("De&fault", right);
  DefaultLineSetButton->setToolTip("To reset default set of lines");
  auto* rb = new QHBoxLayout;
  rb->addWidget(DeleteStockButton);
  rb->addWidget(RenameStockButton);
  rb->addWidget(DefaultLineSetButton);
  rg->addLayout(rb);

  OkButton = new QPushButton("OK", this);
  OkButton->setDefault(true);
  UndoButton = new QPushButton("&Undo", this);
  CancelButton = new QPushButton("Cancel", this);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  bottom->addWidget(OkButton);
  bottom->addWidget(UndoButton);
  bottom->addWidget(CancelButton);

  auto* panels = new QHBoxLayout;
  panels->addWidget(left);
  panels->addWidget(right);
  auto* top = new QVBoxLayout(this);
  top->addLayout(panels);
  top->addLayout(bottom);

  // Buttons in a QDialog are auto-default, so one with the focus would take the Enter key. With
  // this off, Enter in a field presses OK.
  for (QPushButton* b : {AddToStockButton, PrintTestPageButton, DeleteStockButton, RenameStockButton, DefaultLineSetButton, UndoButton, CancelButton})
    b->setAutoDefault(false);
  connect(DotCheck, &QCheckBox::clicked, this, [this](bool c) { DotClicked(c); });
  connect(AddToStockButton, &QPushButton::clicked, this, [this] { AddToStock(); });
  connect(PrintTestPageButton, &QPushButton::clicked, this, [this] { PrintTest(); });
  connect(DeleteStockButton, &QPushButton::clicked, this, [this] { DeleteSelected(); });
  connect(RenameStockButton, &QPushButton::clicked, this, [this] { RenameSelected(); });
  connect(DefaultLineSetButton, &QPushButton::clicked, this, [this] { DefaultStock(); });
  connect(OkButton, &QPushButton::clicked, this, [this] { accept(); });
  connect(UndoButton, &QPushButton::clicked, this, [this] { Initialise(); });
  connect(CancelButton, &QPushButton::clicked, this, [this] { reject(); });
  connect(StockList, &QListWidget::currentRowChanged, this, [this](int row) { StockClicked(row); });
  // A click on the row already current shows its set again over what was typed.
  connect(StockList, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { StockClicked(StockList->row(item)); });
}

// Keeps the pointer, so the set must outlive the dialog's use of it. Call this before showing the
// dialog, as Initialise reads the set then. With null, the fields start from a default LineSet and
// OK writes no caller's set.
void LineSetDialog::SetLineSetToEdit(LineSet* lineSet) { edited_ = lineSet; }

void LineSetDialog::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Spontaneous show events come from the window system, for instance when a minimized window is
  // restored; loading again then would throw away what the user has typed.
  if (!e->spontaneous()) Initialise();
}

// Drops unsaved work on both sides: stock_ is rebuilt from LineSets and the fields from the edited
// set, with no stock row selected.
void LineSetDialog::Initialise() {
  PrintTestPageButton->setEnabled(PrinterPresent);
  for (QLabel* l : UnitLabel) l->setText(PenWidthUnit());
  stock_.clear();
  for (size_t i = 0; i < LineSets.Count(); ++i) stock_.push_back(LineSets[i]);
  SortAndFill(-1);
  ShowLineSet(edited_ ? *edited_ : LineSet{});
  NameEdit->selectAll();
  NameEdit->setFocus(Qt::OtherFocusReason);
}

// Affects the field and its unit only. When dotted is false the caller must put a number in the
// field, which may still hold the word "dotted".
void LineSetDialog::ShowMinorDotted(bool dotted) {
  EditWidth[2]->setEnabled(!dotted);
  UnitLabel[2]->setVisible(!dotted);
  if (dotted) EditWidth[2]->setText("dotted");
}

void LineSetDialog::ShowLineSet(const LineSet& ls) {
  NameEdit->setText(Q(ls.Name));
  ColorButton[0]->SetButtonColor(ls.MajorColor);
  ColorButton[1]->SetButtonColor(ls.MediumColor);
  ColorButton[2]->SetButtonColor(ls.MinorColor);
  EditWidth[0]->setText(QString::number(PenWidthShown(ls.MajorWidth)));
  EditWidth[1]->setText(QString::number(PenWidthShown(ls.MediumWidth)));
  const bool dotted = ls.MinorWidth == 0;
  // setChecked does not emit clicked, so DotClicked does not run here and cannot replace the set's
  // own minor width.
  DotCheck->setChecked(dotted);
  ShowMinorDotted(dotted);
  if (!dotted) EditWidth[2]->setText(QString::number(PenWidthShown(ls.MinorWidth)));
}

void LineSetDialog::DotClicked(bool checked) {
  ShowMinorDotted(checked);
  // The width from before the dots is not remembered; the field restarts from a stored width of 4,
  // converted to the shown unit.
  if (!checked) EditWidth[2]->setText(QString::number(PenWidthShown(4)));
}

void LineSetDialog::ColorClicked(int i) {
  RoundButton* b = ColorButton[i];
  b->setEnabled(false);
  uint32_t c = b->ButtonColor();
  // The picker works on the copy c, so the button keeps its color when the choice is cancelled.
  if (PickColor(this, c)) b->SetButtonColor(c);
  b->setEnabled(true);
}

void LineSetDialog::StockClicked(int row) {
  // Clearing or refilling the list also moves the current row, to -1 among others; those changes
  // must not reach the fields.
  if (filling_ || row < 0 || row >= int(stock_.size())) return;
  ShowLineSet(stock_[size_t(row)]);
}

// Collects into a local set and assigns target as the last step, so a refused field never leaves
// target half filled. Fields are checked from top to bottom and the first bad one ends the
// reading.
bool LineSetDialog::ReadLineSet(LineSet& target) {
  LineSet ls;
  ls.Name = FitFileString(TrimText(NameEdit->text().toStdString()), kNameRoom);
  if (ls.Name.empty()) {
    ErrorBox(this, "No name", QMessageBox::Yes);
    NameEdit->setFocus(Qt::OtherFocusReason);
    return false;
  }
  // The upper limit is a stored width of 100, converted to the unit the user types in. With a
  // factor of 0.4, for example, the field would accept 1 to 40.
  const long long maxShown = Nearest(100 * UnitFactor);
  long long v = 0;
  if (!CheckIntegerEdit(EditWidth[0], 1, maxShown, v)) return false;
  ls.MajorWidth = PenWidthStored(v);
  if (!CheckIntegerEdit(EditWidth[1], 1, maxShown, v)) return false;
  ls.MediumWidth = PenWidthStored(v);
  // Width 0 is the mark for dotted. The field then holds a word, so it must not be checked as a
  // number.
  if (DotCheck->isChecked()) {
    ls.MinorWidth = 0;
  } else {
    if (!CheckIntegerEdit(EditWidth[2], 1, maxShown, v)) return false;
    ls.MinorWidth = PenWidthStored(v);
  }
  ls.MajorColor = ColorButton[0]->ButtonColor();
  ls.MediumColor = ColorButton[1]->ButtonColor();
  ls.MinorColor = ColorButton[2]->ButtonColor();
  target = ls;
  return true;
}

int LineSetDialog::IndexOfName(const std::string& name) const {
  // Compares as QString so that letters beyond ASCII also match regardless of case.
  const QString n = Q(name);
  for (size_t i = 0; i < stock_.size(); ++i)
    if (Q(stock_[i].Name).compare(n, Qt::CaseInsensitive) == 0) return int(i);
  return -1;
}

void LineSetDialog::SortAndFill(int select) {
  // Sorts indexes instead of the sets, so that the selected set can be followed to its new row.
  // With names "b", "a" and select 0, order becomes 1, 0 and the row to select is 1. The stable
  // sort keeps equal names in their previous order.
  std::vector<size_t> order(stock_.size());
  std::iota(order.begin(), order.end(), size_t(0));
  std::stable_sort(order.begin(), order.end(), [this](size_t a, size_t b) {
    return Q(stock_[a].Name).compare(Q(stock_[b].Name), Qt::CaseInsensitive) < 0;
  });
  std::vector<LineSet> sorted;
  sorted.reserve(stock_.size());
  int row = -1;
  for (size_t k = 0; k < order.size(); ++k) {
    sorted.push_back(stock_[order[k]]);
    if (int(order[k]) == select) row = int(k);
  }
  stock_ = std::move(sorted);
  // Filling the list fires currentRowChanged; the flag makes StockClicked ignore it, so what the
  // user typed stays in the fields.
  filling_ = true;
  StockList->clear();
  for (const LineSet& ls : stock_) StockList->addItem(Q(ls.Name));
  StockList->setCurrentRow(row);
  if (row < 0) StockList->clearSelection();
  filling_ = false;
}

void LineSetDialog::AddToStock() {
  LineSet ls;
  if (!ReadLineSet(ls)) return;
  const int i = IndexOfName(ls.Name);
  if (i < 0) {
    stock_.push_back(ls);
    // The new set is last before the sort, and that is the index SortAndFill expects.
    SortAndFill(int(stock_.size()) - 1);
    return;
  }
  // On refusal the stocked set stays as it was. Either way its row gets selected, while the fields
  // keep the typed values.
  if (Confirm(this, Q(ls.Name) + " already in stock.\nOverwrite it ?")) stock_[size_t(i)] = ls;
  SortAndFill(i);
}

void LineSetDialog::DeleteSelected() {
  const int row = StockList->currentRow();
  // The current row can exist without being selected, so both are checked before the row is used.
  if (row < 0 || !StockList->item(row)->isSelected()) {
    ErrorBox(this, "No line selected");
    StockList->setFocus(Qt::OtherFocusReason);
    return;
  }
  if (Confirm(this, "Deletion of : " + Q(stock_[size_t(row)].Name))) {
    stock_.erase(stock_.begin() + row);
    // Selects the set that moved into the gap, or the new last one: deleting row 2 of 3 gives
    // min(2, 1) = 1. Deleting the only set gives -1, no selection.
    SortAndFill(std::min(row, int(stock_.size()) - 1));
  }
  StockList->setFocus(Qt::OtherFocusReason);
}

void LineSetDialog::RenameSelected() {
  if (stock_.empty()) {
    ErrorBox(this, "No name to change");
    return;
  }
  const int row = StockList->currentRow();
  if (row < 0 || !StockList->item(row)->isSelected()) {
    ErrorBox(this, "Select the name to change");
    return;
  }
  // The list includes the old name itself; the rename dialog lets that one pass, so a change of
  // letter case is possible.
  std::vector<std::string> names;
  for (const LineSet& ls : stock_) names.push_back(ls.Name);
  RenameDialog dlg(this);
  std::string newName;
  // The room of a line set's name, so that no name is cut into a duplicate afterwards.
  if (!dlg.Execute("Rename a set of lines", stock_[size_t(row)].Name, names, newName, int(kNameRoom))) return;
  stock_[size_t(row)].Name = FitFileString(newName, kNameRoom);
  // The new name may sort elsewhere; row is still the index before the sort, and the selection
  // follows the set.
  SortAndFill(row);
}

// Replaces the whole stock, the user's own sets included, without asking. LineSets is untouched
// until OK, so Undo brings them back.
void LineSetDialog::DefaultStock() {
  stock_.assign(BuiltInLineSets, BuiltInLineSets + kBuiltInLineSetCount);
  SortAndFill(-1);
}

void LineSetDialog::PrintTest() {
  LineSet ls;
  if (!ReadLineSet(ls)) return;
  // Prints the set as typed, stocked or not. An empty std::function would throw when called, hence
  // the test.
  if (TestPagePrinter) TestPagePrinter(this, ls, PenWidthUnit().toStdString());
  NameEdit->setFocus(Qt::OtherFocusReason);
}

// Leaves the dialog open when a field is refused, with nothing written. Otherwise the caller's set
// is written first, then the global stock.
void LineSetDialog::accept() {
  LineSet ls;
  if (!ReadLineSet(ls)) return;
  if (edited_) *edited_ = ls;
  // A stocked set of the same name takes over the typed values; a set whose name is not in stock
  // goes to the caller but is not added.
  const int i = IndexOfName(ls.Name);
  if (i >= 0) stock_[size_t(i)] = ls;
  LineSets.Clear();
  for (const LineSet& s : stock_) LineSets.Append(s);
  QDialog::accept();
}

bool LineSetDialog::eventFilter(QObject* o, QEvent* e) {
  // The Delete key in the list acts like the Delete button; returning true keeps the list from
  // handling the key as well.
  if (o == StockList && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
    DeleteSelected();
    return true;
  }
  return QDialog::eventFilter(o, e);
}
