/*
 * Edits the public holidays as a set of rule bits and a list of fixed days. ShowSetting puts a
 * setting on screen, at opening, on Undo and for a preset; ShownRules and ShownDays read the
 * screen back. The widgets hold the working state, and the globals HolidayRules and FixedHolidays
 * change in done alone, when the dialog is accepted. Each list row carries a numeric key, which
 * adding and reading back use instead of the visible text.
 */
#include "toolkit/WinDefJFeries.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "toolkit/SelectGrid.h"

namespace {
const char* const kTitle = "Tesselor";

QLabel* Underlined(const QString& text, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  QFont f = l->font();
  f.setUnderline(true);
  l->setFont(f);
  return l;
}

void Error(QWidget* parent, const QString& text) { QMessageBox::critical(parent, kTitle, text, QMessageBox::Ok); }
}  // namespace

TWinDefJFeries::TWinDefJFeries(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Public holidays");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

  auto* variable = new QGroupBox("Variable days", this);
  auto* vcol = new QVBoxLayout(variable);
  // Box i stands for bit i of the rules, so the order of HolidayRuleCaptions must match the bits.
  for (int i = 0; i < kHolidayRuleCount; ++i) {
    CBRules[i] = new QCheckBox(HolidayRuleCaptions[i], variable);
    // Only the first box is a tab stop.
    CBRules[i]->setFocusPolicy(i == 0 ? Qt::StrongFocus : Qt::ClickFocus);
    vcol->addWidget(CBRules[i]);
  }
  vcol->addStretch(1);

  auto* presets = new QGroupBox("Set default holidays", this);
  auto* pgrid = new QGridLayout(presets);
  const auto preset = [&](const QString& caption, const QString& label, int row) {
    auto* b = new QPushButton(caption, presets);
    // Push buttons in a dialog are auto-default, so Enter would press the focused one; turning
    // that off leaves Enter to OK.
    b->setAutoDefault(false);
    pgrid->addWidget(b, row, 0);
    pgrid->addWidget(new QLabel(label, presets), row, 1);
    return b;
  };
  BtFrance = preset("F", "France", 0);
  BtAlsace = preset("AL", "Alsace - Lorraine", 1);
  BtNetherlands = preset("NL", "The Netherlands", 2);
  Button1 = preset("", "Clear all", 3);

  auto* fixed = new QGroupBox("Fixed days", this);
  QStringList days, months;
  // Captions start at 1 while the grids count from 0, hence the + 1 in BtAddClick.
  for (int d = 1; d <= 31; ++d) days << QString::number(d);
  for (int m = 1; m <= 12; ++m) months << QString::fromStdString(ShortMonthName(m));
  // Made before MonthGrid, whose constructor takes it.
  DayGrid = new TSelectGrid(fixed, 8, 4, 31, false, days);
  DayGrid->SetGeometry(fixed, 120, 65, 130, 150);
  MonthGrid = new TMonthGrid(fixed, DayGrid, months);
  MonthGrid->SetGeometry(fixed, 10, 65, 100, 150);
  LBJF = new QListWidget(fixed);
  BtAdd = new QPushButton("&Add", fixed);
  BtDelete = new QPushButton("&Delete", fixed);
  BtAdd->setAutoDefault(false);
  BtDelete->setAutoDefault(false);
  auto* fgrid = new QGridLayout(fixed);
  fgrid->addWidget(Underlined("Select a month", fixed), 0, 0);
  fgrid->addWidget(Underlined("Select a day", fixed), 0, 1);
  // The headers stand over the entries' columns: the list's tab stop, past its frame.
  auto* headers = new QHBoxLayout;
  headers->setSpacing(0);
  auto* monthHeader = new QLabel("Month", fixed);
  constexpr int kTabStop = 80;  // the item views' tab distance in pixels
  monthHeader->setFixedWidth(kTabStop + 2 * LBJF->frameWidth());
  headers->addWidget(monthHeader);
  headers->addWidget(new QLabel("Day", fixed));
  headers->addStretch(1);
  fgrid->addLayout(headers, 0, 2);
  fgrid->addWidget(MonthGrid, 1, 0, Qt::AlignTop);
  fgrid->addWidget(DayGrid, 1, 1, Qt::AlignTop);
  fgrid->addWidget(LBJF, 1, 2);
  auto* listButtons = new QHBoxLayout;
  listButtons->addWidget(BtAdd);
  listButtons->addWidget(BtDelete);
  fgrid->addLayout(listButtons, 2, 2);
  setTabOrder(MonthGrid, DayGrid);

  BtUndo = new QPushButton("&Undo", this);
  BtOK = new QPushButton("OK", this);
  BtCancel = new QPushButton("Cancel", this);
  BtUndo->setAutoDefault(false);
  BtCancel->setAutoDefault(false);
  BtOK->setDefault(true);

  auto* left = new QVBoxLayout;
  left->addWidget(variable);
  left->addWidget(presets);
  auto* top = new QHBoxLayout;
  top->addLayout(left);
  top->addWidget(fixed, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(BtUndo);
  bottom->addStretch(1);
  bottom->addWidget(BtOK);
  bottom->addWidget(BtCancel);
  auto* all = new QVBoxLayout(this);
  all->addLayout(top);
  all->addLayout(bottom);
  // Ties the dialog to its layout's size hint, so it can't be resized by hand.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  connect(BtAdd, &QPushButton::clicked, this, [this] { BtAddClick(); });
  connect(BtDelete, &QPushButton::clicked, this, [this] { BtDeleteClick(); });
  connect(BtUndo, &QPushButton::clicked, this, [this] { BtUndoClick(); });
  connect(BtOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(BtCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(BtFrance, &QPushButton::clicked, this, [this] { ApplyPreset(PresetFrance); });
  connect(BtAlsace, &QPushButton::clicked, this, [this] { ApplyPreset(PresetAlsace); });
  connect(BtNetherlands, &QPushButton::clicked, this, [this] { ApplyPreset(PresetNetherlands); });
  connect(Button1, &QPushButton::clicked, this, [this] { ApplyPreset(PresetNone); });
  LBJF->installEventFilter(this);

  // Comes last, as it fills the boxes and the list built above.
  ShowSetting(HolidayRules, FixedHolidays.Items());
  CBRules[0]->setFocus();
}

void TWinDefJFeries::InsertEntry(int row, const TDayYear& d) {
  auto* item = new QListWidgetItem(QString::fromStdString(ShortMonthName(d.Month)) + "\t" + QString::number(d.Day));
  // The key is month * 100 + day, as ShownDays takes it apart: 14 July is 714. Comparing keys thus
  // compares dates within the year.
  item->setData(Qt::UserRole, d.Key());
  LBJF->insertItem(row, item);
}

void TWinDefJFeries::ShowSetting(uint16_t rules, const std::vector<TDayYear>& days) {
  // Rules 5, binary 101, tick boxes 0 and 2 and clear the others.
  for (int i = 0; i < kHolidayRuleCount; ++i) CBRules[i]->setChecked(rules & (1u << i));
  LBJF->clear();
  // Rows keep the order of days, so these have to arrive sorted by key for the search in
  // BtAddClick to work.
  for (const TDayYear& d : days) InsertEntry(LBJF->count(), d);
}

uint16_t TWinDefJFeries::ShownRules() const {
  uint16_t r = 0;
  for (int i = 0; i < kHolidayRuleCount; ++i)
    if (CBRules[i]->isChecked()) r |= static_cast<uint16_t>(1u << i);
  return r;
}

TListDayYear TWinDefJFeries::ShownDays() const {
  TListDayYear l;
  for (int i = 0; i < LBJF->count(); ++i) {
    const int key = LBJF->item(i)->data(Qt::UserRole).toInt();
    // 714 gives day 14 and month 7.
    l.Add({key % 100, key / 100});
  }
  return l;
}

void TWinDefJFeries::BtAddClick() {
  const int32_t day = DayGrid->FirstSelected(), month = MonthGrid->FirstSelected();
  // A negative index means that nothing is selected in that grid.
  if (day < 0 || month < 0) {
    Error(this, "Select a day and a month");
    return;
  }
  const TDayYear d{day + 1, month + 1};
  // Binary search in the sorted list.
  int lo = 0, hi = LBJF->count();
  // Ends at the first row whose key is not below the new one. With 101, 501, 1225 and a new 714,
  // mid 1 moves lo to 2, mid 2 moves hi to 2, and the day goes in at row 2.
  while (lo < hi) {
    const int mid = (lo + hi) / 2;
    if (LBJF->item(mid)->data(Qt::UserRole).toInt() < d.Key())
      lo = mid + 1;
    else
      hi = mid;
  }
  // The count test must come first, since item(lo) is null past the end. A day already listed is
  // not added twice; its row is just selected.
  if (lo == LBJF->count() || LBJF->item(lo)->data(Qt::UserRole).toInt() != d.Key()) InsertEntry(lo, d);
  LBJF->setCurrentRow(lo);
  DayGrid->ClearSelection();
  MonthGrid->ClearSelection();
  LBJF->setFocus();
}

void TWinDefJFeries::BtDeleteClick() {
  if (LBJF->count() == 0) {
    Error(this, "No day to delete");
  } else if (LBJF->currentRow() < 0 || !LBJF->currentItem()->isSelected()) {
    Error(this, "Select the day to delete");
  } else {
    const int row = LBJF->currentRow();
    // takeItem hands the item over to the caller, which must delete it.
    delete LBJF->takeItem(row);
    // The same row number now holds the next day, so Delete can be repeated; at the end the new
    // last row is taken: with 5 rows, deleting row 4 selects row 3.
    if (LBJF->count() > 0) LBJF->setCurrentRow(std::min(row, LBJF->count() - 1));
  }
  LBJF->setFocus();
}

void TWinDefJFeries::BtUndoClick() { ShowSetting(HolidayRules, FixedHolidays.Items()); }

// Replaces rules and days together, so additions on screen are lost, but Undo still brings the
// stored setting back.
void TWinDefJFeries::ApplyPreset(const THolidayPreset& p) { ShowSetting(p.Rules, p.Days); }

bool TWinDefJFeries::eventFilter(QObject* o, QEvent* e) {
  if (o == LBJF && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
    // Goes through the button so that key and click share one path; returning true keeps the list
    // from handling the key as well.
    BtDelete->click();
    return true;
  }
  return QDialog::eventFilter(o, e);
}

// Accepting, rejecting and closing the window all end here, which makes it the one place to store
// the setting. Storing precedes the base call, which hides the dialog and sends its signals, so
// listeners find the new values.
void TWinDefJFeries::done(int result) {
  if (result == QDialog::Accepted) {
    HolidayRules = ShownRules();
    FixedHolidays = ShownDays();
  }
  QDialog::done(result);
}

bool DefineHolidays(QWidget* parent) {
  TWinDefJFeries dialog(parent);
  // Centred on the screen, not on the frame that opens it.
  dialog.adjustSize();
  // Needs the size set by adjustSize, since the dialog has not been shown yet; without a screen
  // the dialog is not moved.
  if (const QScreen* s = parent ? parent->screen() : QGuiApplication::primaryScreen())
    dialog.move(s->availableGeometry().center() - dialog.rect().center());
  return dialog.exec() == QDialog::Accepted;
}
