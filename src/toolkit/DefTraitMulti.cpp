/*
 * Edits one line set beside a private working copy of the stock. Initialise loads both from the
 * caller's set and LineSets; picking a stock row copies that set into the controls, and
 * ReadLineSet turns the controls back into a checked set for adding, printing or closing. Stock
 * changes stay in stock_ until accept writes them to LineSets, so Cancel drops them and Undo
 * reloads. SortAndFill keeps stock_ and the list box in the same order, which lets a list row
 * serve directly as an index into stock_.
 */
#include "toolkit/DefTraitMulti.h"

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

#include "toolkit/Rename.h"
#include "toolkit/RoundBtn.h"
#include "model/Codepage.h"
#include "model/Entry.h"
#include "model/Extended.h"
#include "platform/QtOutput.h"
#include "toolkit/ColourSwatch.h"
#include "toolkit/EntryEdit.h"
#include "toolkit/TraitMulti.h"

// The default printer reports a failure itself in an error box, so callers get no result to check.
std::function<void(QWidget*, const TLineSet&, const std::string&)> TestPagePrinter =
    [](QWidget* parent, const TLineSet& ls, const std::string& unit) {
      std::string err;
      if (!PrintTestPage(ls, unit, &err))
        QMessageBox::critical(parent, "Tesselor", "Printing failed: " + QString::fromStdString(err));
    };

namespace {
const char* const kTitle = "Tesselor";
// Longest stored name. The name edit, ReadLineSet and the rename dialog share this limit, so a
// name accepted in one place fits in the others.
constexpr size_t kNameRoom = 20;

void ErrorBox(QWidget* parent, const QString& text, QMessageBox::StandardButton button = QMessageBox::Ok) {
  QMessageBox::critical(parent, kTitle, text, button);
}

bool Confirm(QWidget* parent, const QString& text) {
  return QMessageBox::question(parent, kTitle, text, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Selected row on navy, odd rows light cyan, even rows the list's own background.
class TStockDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // Draws the whole row itself without calling the base class, so nothing of the style's own
  // selection or focus look appears. drawText takes a baseline, hence the font's ascent added to
  // the top of the row.
  void paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& index) const override {
    const bool selected = opt.state & QStyle::State_Selected;
    QColor back = opt.palette.color(QPalette::Base);
    QColor text = opt.palette.color(QPalette::Text);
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
    p->drawText(opt.rect.left(), opt.rect.top() + 1 + fm.ascent(), index.data(Qt::DisplayRole).toString());
    p->restore();
  }
};
}  // namespace

TWinDefTraitMulti::TWinDefTraitMulti(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Select and edit sets of lines");
  // Pixel sizes are given for 96 dpi and scaled to the screen: at 144 dpi px(70) is 105.
  const double scale = logicalDpiX() / 96.0;
  auto px = [scale](int v) { return int(std::lround(v * scale)); };

  auto* left = new QGroupBox("Current set of lines", this);
  auto* lg = new QGridLayout(left);
  auto* lblName = new QLabel("&Name", left);
  EditNom = new QLineEdit(left);
  LimitStoredName(EditNom, int(kNameRoom));
  lblName->setBuddy(EditNom);
  lg->addWidget(lblName, 0, 0);
  lg->addWidget(EditNom, 0, 1, 1, 2);
  const char* captions[3] = {"Major", "Medium", "Minor"};
  for (int i = 0; i < 3; ++i) {
    BtColour[i] = new TRoundButton(left);
    BtColour[i]->SetCaption(captions[i]);
    BtColour[i]->setFixedSize(px(70), px(35));
    EditWidth[i] = new QLineEdit(left);
    EditWidth[i]->setFixedWidth(px(45));
    LblUnit[i] = new QLabel(left);
    lg->addWidget(BtColour[i], 1 + i, 0);
    lg->addWidget(EditWidth[i], 1 + i, 1);
    lg->addWidget(LblUnit[i], 1 + i, 2);
    connect(BtColour[i], &TRoundButton::clicked, this, [this, i] { ColourClicked(i); });
  }
  setTabOrder(EditWidth[0], EditWidth[1]);
  setTabOrder(EditWidth[1], EditWidth[2]);
  CBDot = new QCheckBox("Dotted line", left);
  lg->addWidget(CBDot, 4, 1, 1, 2);
  BtAddToStock = new QPushButton("&Add to stock", left);
  BtAddToStock->setToolTip("Keep for future use");
  BtPrnTest = new QPushButton("&Print test page", left);
  BtPrnTest->setToolTip("Series of lines with increasing thicknesses");
  lg->addWidget(BtAddToStock, 5, 0, 1, 3);
  lg->addWidget(BtPrnTest, 6, 0, 1, 3);

  auto* right = new QGroupBox("Stock", this);
  auto* rg = new QVBoxLayout(right);
  LB = new QListWidget(right);
  LB->setItemDelegate(new TStockDelegate(LB));
  LB->setSelectionMode(QAbstractItemView::SingleSelection);
  // Lets eventFilter see the Delete key before the list does.
  LB->installEventFilter(this);
  rg->addWidget(LB);
  BtDel = new QPushButton("&Delete", right);
  BtDel->setToolTip("To erase a set of lines");
  BtRename = new QPushButton("&Rename", right);
  BtRename->setToolTip("To change the name of a set of line");
  BtDefaultLineSet = new QPushButton("De&fault", right);
  BtDefaultLineSet->setToolTip("To reset default set of lines");
  auto* rb = new QHBoxLayout;
  rb->addWidget(BtDel);
  rb->addWidget(BtRename);
  rb->addWidget(BtDefaultLineSet);
  rg->addLayout(rb);

  BtOK = new QPushButton("OK", this);
  BtOK->setDefault(true);
  BtUndo = new QPushButton("&Undo", this);
  BtCancel = new QPushButton("Cancel", this);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  bottom->addWidget(BtOK);
  bottom->addWidget(BtUndo);
  bottom->addWidget(BtCancel);

  auto* panels = new QHBoxLayout;
  panels->addWidget(left);
  panels->addWidget(right);
  auto* top = new QVBoxLayout(this);
  top->addLayout(panels);
  top->addLayout(bottom);

  // Push buttons in a QDialog are auto-default, so a focused one would take over Enter. Turning
  // that off for these leaves OK as the default button.
  for (QPushButton* b : {BtAddToStock, BtPrnTest, BtDel, BtRename, BtDefaultLineSet, BtUndo, BtCancel})
    b->setAutoDefault(false);
  connect(CBDot, &QCheckBox::clicked, this, [this](bool c) { DotClicked(c); });
  connect(BtAddToStock, &QPushButton::clicked, this, [this] { AddToStock(); });
  connect(BtPrnTest, &QPushButton::clicked, this, [this] { PrintTest(); });
  connect(BtDel, &QPushButton::clicked, this, [this] { DeleteSelected(); });
  connect(BtRename, &QPushButton::clicked, this, [this] { RenameSelected(); });
  connect(BtDefaultLineSet, &QPushButton::clicked, this, [this] { DefaultStock(); });
  connect(BtOK, &QPushButton::clicked, this, [this] { accept(); });
  connect(BtUndo, &QPushButton::clicked, this, [this] { Initialise(); });
  connect(BtCancel, &QPushButton::clicked, this, [this] { reject(); });
  connect(LB, &QListWidget::currentRowChanged, this, [this](int row) { StockClicked(row); });
  // A click on the row already current shows its set again over what was typed.
  connect(LB, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { StockClicked(LB->row(item)); });
}

// Keeps the pointer, so the set must outlive its use by the dialog. With null, the dialog starts
// from a default TLineSet and OK updates the stock alone.
void TWinDefTraitMulti::SetLineSetToEdit(TLineSet* lineSet) { edited_ = lineSet; }

void TWinDefTraitMulti::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A spontaneous show comes from the window system, for instance on restoring a minimised window;
  // reloading then would throw away what the user has typed.
  if (!e->spontaneous()) Initialise();
}

// Discards the working copy and everything typed. The stock is filled before the edited set is
// shown, and no row is selected, so the controls hold the caller's set rather than a stock entry.
void TWinDefTraitMulti::Initialise() {
  BtPrnTest->setEnabled(PrinterPresent);
  for (QLabel* l : LblUnit) l->setText(PenWidthUnit());
  stock_.clear();
  for (size_t i = 0; i < LineSets.Count(); ++i) stock_.push_back(LineSets[i]);
  SortAndFill(-1);
  ShowLineSet(edited_ ? *edited_ : TLineSet{});
  EditNom->selectAll();
  EditNom->setFocus(Qt::OtherFocusReason);
}

// The word "dotted" replaces the number in the disabled edit. It is not a valid width, so whoever
// turns dotting off must put a number back, as DotClicked and ShowLineSet do.
void TWinDefTraitMulti::ShowMinorDotted(bool dotted) {
  EditWidth[2]->setEnabled(!dotted);
  LblUnit[2]->setVisible(!dotted);
  if (dotted) EditWidth[2]->setText("dotted");
}

void TWinDefTraitMulti::ShowLineSet(const TLineSet& ls) {
  EditNom->setText(Q(ls.Name));
  BtColour[0]->SetButtonColor(ls.MajorColour);
  BtColour[1]->SetButtonColor(ls.MediumColour);
  BtColour[2]->SetButtonColor(ls.MinorColour);
  EditWidth[0]->setText(QString::number(PenWidthShown(ls.MajorWidth)));
  EditWidth[1]->setText(QString::number(PenWidthShown(ls.MediumWidth)));
  // A minor width of 0 is the mark for dotted lines; there is no separate flag in the set.
  const bool dotted = ls.MinorWidth == 0;
  // setChecked does not emit clicked, so DotClicked stays out and the edit is brought in line by
  // the next call.
  CBDot->setChecked(dotted);
  ShowMinorDotted(dotted);
  if (!dotted) EditWidth[2]->setText(QString::number(PenWidthShown(ls.MinorWidth)));
}

void TWinDefTraitMulti::DotClicked(bool checked) {
  ShowMinorDotted(checked);
  // The former width is gone from the edit by now, so a stored width of 4 is offered, converted to
  // the display unit.
  if (!checked) EditWidth[2]->setText(QString::number(PenWidthShown(4)));
}

// The new colour lives in the button until ReadLineSet collects it; a cancelled dialog leaves it
// as it was.
void TWinDefTraitMulti::ColourClicked(int i) {
  TRoundButton* b = BtColour[i];
  b->setEnabled(false);
  uint32_t c = b->ButtonColor();
  if (PickColour(this, c)) b->SetButtonColor(c);
  b->setEnabled(true);
}

void TWinDefTraitMulti::StockClicked(int row) {
  // filling_ is set while SortAndFill rebuilds the list, so reselecting a row does not overwrite
  // the controls. Row -1 arrives when the list loses its current row.
  if (filling_ || row < 0 || row >= int(stock_.size())) return;
  ShowLineSet(stock_[size_t(row)]);
}

// Fills a local set and copies it to target at the very end, so a bad third width cannot leave a
// half-written set. The checks stop at the first refused entry.
bool TWinDefTraitMulti::ReadLineSet(TLineSet& target) {
  TLineSet ls;
  // Trimming comes before the empty test, so a name of blanks alone is refused as well.
  ls.Name = FitFileString(TrimText(EditNom->text().toStdString()), kNameRoom);
  if (ls.Name.empty()) {
    ErrorBox(this, "No name", QMessageBox::Yes);
    EditNom->setFocus(Qt::OtherFocusReason);
    return false;
  }
  // The upper limit is converted to the display unit like the entries it is compared with: a
  // UnitFactor of 1 gives 100.
  const long long maxShown = Nearest(100 * UnitFactor);
  long long v = 0;
  if (!CheckIntegerEdit(EditWidth[0], 1, maxShown, v)) return false;
  ls.MajorWidth = PenWidthStored(v);
  if (!CheckIntegerEdit(EditWidth[1], 1, maxShown, v)) return false;
  ls.MediumWidth = PenWidthStored(v);
  // Skips the width edit, whose text is "dotted" at this point.
  if (CBDot->isChecked()) {
    ls.MinorWidth = 0;
  } else {
    if (!CheckIntegerEdit(EditWidth[2], 1, maxShown, v)) return false;
    ls.MinorWidth = PenWidthStored(v);
  }
  ls.MajorColour = BtColour[0]->ButtonColor();
  ls.MediumColour = BtColour[1]->ButtonColor();
  ls.MinorColour = BtColour[2]->ButtonColor();
  target = ls;
  return true;
}

// Compares as QString so that letter case is also ignored beyond ASCII. The first match in list
// order wins.
int TWinDefTraitMulti::IndexOfName(const std::string& name) const {
  const QString n = Q(name);
  for (size_t i = 0; i < stock_.size(); ++i)
    if (Q(stock_[i].Name).compare(n, Qt::CaseInsensitive) == 0) return int(i);
  return -1;
}

// Sorts indexes instead of sets so that the selected entry can be followed to its new row. For
// names b, a, c and select 0, order becomes 1, 0, 2 and row is 1. Sets whose names differ at most
// in case keep their relative order.
void TWinDefTraitMulti::SortAndFill(int select) {
  std::vector<size_t> order(stock_.size());
  std::iota(order.begin(), order.end(), size_t(0));
  std::stable_sort(order.begin(), order.end(), [this](size_t a, size_t b) {
    return Q(stock_[a].Name).compare(Q(stock_[b].Name), Qt::CaseInsensitive) < 0;
  });
  std::vector<TLineSet> sorted;
  sorted.reserve(stock_.size());
  int row = -1;
  for (size_t k = 0; k < order.size(); ++k) {
    sorted.push_back(stock_[order[k]]);
    if (int(order[k]) == select) row = int(k);
  }
  stock_ = std::move(sorted);
  filling_ = true;
  LB->clear();
  for (const TLineSet& ls : stock_) LB->addItem(Q(ls.Name));
  LB->setCurrentRow(row);
  if (row < 0) LB->clearSelection();
  filling_ = false;
}

void TWinDefTraitMulti::AddToStock() {
  TLineSet ls;
  if (!ReadLineSet(ls)) return;
  const int i = IndexOfName(ls.Name);
  if (i < 0) {
    stock_.push_back(ls);
    // The new set is last before sorting, so its index there is size - 1; SortAndFill finds the
    // row it moves to.
    SortAndFill(int(stock_.size()) - 1);
    return;
  }
  // Refusing leaves the old entry unchanged, but it still becomes the selected row, while the
  // controls keep what was typed.
  if (Confirm(this, Q(ls.Name) + " already in stock.\nOverwrite it ?")) stock_[size_t(i)] = ls;
  SortAndFill(i);
}

void TWinDefTraitMulti::DeleteSelected() {
  const int row = LB->currentRow();
  // A list can have a current row that is not selected, so both are checked before anything is
  // erased.
  if (row < 0 || !LB->item(row)->isSelected()) {
    ErrorBox(this, "No line selected");
    LB->setFocus(Qt::OtherFocusReason);
    return;
  }
  if (Confirm(this, "Deletion of : " + Q(stock_[size_t(row)].Name))) {
    stock_.erase(stock_.begin() + row);
    // Selects the entry that moved up into the gap, or the new last one: removing row 4 of 5
    // selects row 3. Removing the sole entry gives min(0, -1) = -1, no selection.
    SortAndFill(std::min(row, int(stock_.size()) - 1));
  }
  LB->setFocus(Qt::OtherFocusReason);
}

void TWinDefTraitMulti::RenameSelected() {
  if (stock_.empty()) {
    ErrorBox(this, "No name to change");
    return;
  }
  const int row = LB->currentRow();
  if (row < 0 || !LB->item(row)->isSelected()) {
    ErrorBox(this, "Select the name to change");
    return;
  }
  // The list passed on includes the entry's present name, so the rename dialog sees the whole
  // stock.
  std::vector<std::string> names;
  for (const TLineSet& ls : stock_) names.push_back(ls.Name);
  TWinRename dlg(this);
  std::string newName;
  // The room of a line set's name, so that no name is cut into a duplicate afterwards.
  if (!dlg.Execute("Rename a set of lines", stock_[size_t(row)].Name, names, newName, int(kNameRoom))) return;
  stock_[size_t(row)].Name = FitFileString(newName, kNameRoom);
  // The new name may belong elsewhere in the order, so the list is sorted again with the renamed
  // entry still selected. The name edit on the left is not touched.
  SortAndFill(row);
}

void TWinDefTraitMulti::DefaultStock() {
  // Replaces the working copy, including sets the user added. LineSets keeps its contents until
  // OK, so Undo brings them back.
  stock_.assign(BuiltInLineSets, BuiltInLineSets + kBuiltInLineSetCount);
  SortAndFill(-1);
}

// Prints what the controls show now, whether or not it was added to the stock. An invalid entry
// stops it before printing.
void TWinDefTraitMulti::PrintTest() {
  TLineSet ls;
  if (!ReadLineSet(ls)) return;
  if (TestPagePrinter) TestPagePrinter(this, ls, PenWidthUnit().toStdString());
  EditNom->setFocus(Qt::OtherFocusReason);
}

// A refused entry returns early and keeps the dialog open with nothing written. Otherwise the
// caller's set is updated, and a stock entry of the same name is overwritten without asking; a set
// whose name is not in the stock is not added. LineSets is then rebuilt from stock_ in sorted
// order.
void TWinDefTraitMulti::accept() {
  TLineSet ls;
  if (!ReadLineSet(ls)) return;
  if (edited_) *edited_ = ls;
  const int i = IndexOfName(ls.Name);
  if (i >= 0) stock_[size_t(i)] = ls;
  LineSets.Clear();
  for (const TLineSet& s : stock_) LineSets.Append(s);
  QDialog::accept();
}

bool TWinDefTraitMulti::eventFilter(QObject* o, QEvent* e) {
  if (o == LB && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
    DeleteSelected();
    // Returning true keeps the list from handling Delete a second time.
    return true;
  }
  return QDialog::eventFilter(o, e);
}
