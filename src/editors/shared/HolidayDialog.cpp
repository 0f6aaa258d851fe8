/*
 * Edits the global HolidayRules and FixedHolidays through a modal dialog. The controls are the
 * working copy: the constructor fills them from the globals, presets and Undo refill them, and the
 * globals are written only when the dialog is accepted. Each list row carries a numeric key beside
 * its text, and adding, comparing and reading back use that key. Adding relies on the rows being
 * in ascending key order.
 */
#include "shared/HolidayDialog.h"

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

#include "shared/SelectGrid.h"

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

HolidayDialog::HolidayDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Public holidays");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

  auto* variable = new QGroupBox("Variable days", this);
  auto* vcol = new QVBoxLayout(variable);
  for (int i = 0; i < kHolidayRuleCount; ++i) {
    RuleChecks[i] = new QCheckBox(HolidayRuleCaptions[i], variable);
    // Only the first box is a tab stop.
    RuleChecks[i]->setFocusPolicy(i == 0 ? Qt::StrongFocus : Qt::ClickFocus);
    vcol->addWidget(RuleChecks[i]);
  }
  vcol->addStretch(1);

  auto* presets = new QGroupBox("Set default holidays", this);
  auto* pgrid = new QGridLayout(presets);
  const auto preset = [&](const QString& caption, const QString& label, int row) {
    auto* b = new QPushButton(caption, presets);
    // Push buttons in a dialog are auto-default unless told otherwise, and a focused one would
    // take Enter away from OK.
    b->setAutoDefault(false);
    pgrid->addWidget(b, row, 0);
    pgrid->addWidget(new QLabel(label, presets), row, 1);
    return b;
  };
  FranceButton = preset("F", "France", 0);
  AlsaceButton = preset("AL", "Alsace - Lorraine", 1);
  NetherlandsButton = preset("NL", "The Netherlands", 2);
  NoHolidaysButton = preset("", "Clear all", 3);

  auto* fixed = new QGroupBox("Fixed days", this);
  QStringList days, months;
  // The captions start at 1 while cells count from 0, so cell 0 is day 1; AddButtonClick adds the
  // 1 back.
  for (int d = 1; d <= 31; ++d) days << QString::number(d);
  for (int m = 1; m <= 12; ++m) months << QString::fromStdString(ShortMonthName(m));
  DayGrid = new SelectGrid(fixed, 8, 4, 31, false, days);
  DayGrid->SetGeometry(fixed, 120, 65, 130, 150);
  Months = new MonthGrid(fixed, DayGrid, months);
  Months->SetGeometry(fixed, 10, 65, 100, 150);
  HolidayList = new QListWidget(fixed);
  AddButton = new QPushButton("&Add", fixed);
  DeleteButton = new QPushButton("&Delete", fixed);
  AddButton->setAutoDefault(false);
  DeleteButton->setAutoDefault(false);
  auto* fgrid = new QGridLayout(fixed);
  fgrid->addWidget(Underlined("Select a month", fixed), 0, 0);
  fgrid->addWidget(Underlined("Select a day", fixed), 0, 1);
  // The headers stand over the entries' columns: the list's tab stop, past its frame.
  auto* headers = new QHBoxLayout;
  headers->setSpacing(0);
  auto* monthHeader = new QLabel("Month", fixed);
  constexpr int kTabStop = 80;  // the item views' tab distance in pixels
  // The entries' text starts inside the list's frame, so the frame width is added to the tab
  // distance. With a frame of 1 the header is 82 pixels wide.
  monthHeader->setFixedWidth(kTabStop + 2 * HolidayList->frameWidth());
  headers->addWidget(monthHeader);
  headers->addWidget(new QLabel("Day", fixed));
  headers->addStretch(1);
  fgrid->addLayout(headers, 0, 2);
  fgrid->addWidget(Months, 1, 0, Qt::AlignTop);
  fgrid->addWidget(DayGrid, 1, 1, Qt::AlignTop);
  fgrid->addWidget(HolidayList, 1, 2);
  auto* listButtons = new QHBoxLayout;
  listButtons->addWidget(AddButton);
  listButtons->addWidget(DeleteButton);
  fgrid->addLayout(listButtons, 2, 2);
  setTabOrder(Months, DayGrid);

  UndoButton = new QPushButton("&Undo", this);
  OkButton = new QPushButton("OK", this);
  CancelButton = new QPushButton("Cancel", this);
  UndoButton->setAutoDefault(false);
  CancelButton->setAutoDefault(false);
  OkButton->setDefault(true);

  auto* left = new QVBoxLayout;
  left->addWidget(variable);
  left->addWidget(presets);
  auto* top = new QHBoxLayout;
  top->addLayout(left);
  top->addWidget(fixed, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(UndoButton);
  bottom->addStretch(1);
  bottom->addWidget(OkButton);
  bottom->addWidget(CancelButton);
  auto* all = new QVBoxLayout(this);
  all->addLayout(top);
  all->addLayout(bottom);
  // The window takes the size its layout asks for and can't be resized by the user.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  connect(AddButton, &QPushButton::clicked, this, [this] { AddButtonClick(); });
  connect(DeleteButton, &QPushButton::clicked, this, [this] { DeleteButtonClick(); });
  connect(UndoButton, &QPushButton::clicked, this, [this] { UndoButtonClick(); });
  connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(FranceButton, &QPushButton::clicked, this, [this] { ApplyPreset(PresetFrance); });
  connect(AlsaceButton, &QPushButton::clicked, this, [this] { ApplyPreset(PresetAlsace); });
  connect(NetherlandsButton, &QPushButton::clicked, this, [this] { ApplyPreset(PresetNetherlands); });
  connect(NoHolidaysButton, &QPushButton::clicked, this, [this] { ApplyPreset(PresetNone); });
  // Lets eventFilter see the Delete key before the list does.
  HolidayList->installEventFilter(this);

  ShowSetting(HolidayRules, FixedHolidays.Items());
  RuleChecks[0]->setFocus();
}

// The text is for display only, its tab lining the day up under the header. ShownDays and the
// search in AddButtonClick read the key in UserRole, so a row without it would count as key 0.
void HolidayDialog::InsertEntry(int row, const DayOfYear& d) {
  auto* item = new QListWidgetItem(QString::fromStdString(ShortMonthName(d.Month)) + "\t" + QString::number(d.Day));
  item->setData(Qt::UserRole, d.Key());
  HolidayList->insertItem(row, item);
}

void HolidayDialog::ShowSetting(uint16_t rules, const std::vector<DayOfYear>& days) {
  // Bit i belongs to box i: rules of 5 tick boxes 0 and 2 and clear the others.
  for (int i = 0; i < kHolidayRuleCount; ++i) RuleChecks[i]->setChecked(rules & (1u << i));
  HolidayList->clear();
  for (const DayOfYear& d : days) InsertEntry(HolidayList->count(), d);
}

// The reverse of ShowSetting. The value is built from zero, so a bit with no box isn't carried
// over.
uint16_t HolidayDialog::ShownRules() const {
  uint16_t r = 0;
  for (int i = 0; i < kHolidayRuleCount; ++i)
    if (RuleChecks[i]->isChecked()) r |= static_cast<uint16_t>(1u << i);
  return r;
}

DayOfYearList HolidayDialog::ShownDays() const {
  DayOfYearList l;
  for (int i = 0; i < HolidayList->count(); ++i) {
    // The key is month times 100 plus day: 1225 is split into day 25 and month 12.
    const int key = HolidayList->item(i)->data(Qt::UserRole).toInt();
    l.Add({key % 100, key / 100});
  }
  return l;
}

void HolidayDialog::AddButtonClick() {
  // A negative index means that nothing is selected in that grid.
  const int32_t day = DayGrid->FirstSelected(), month = Months->FirstSelected();
  if (day < 0 || month < 0) {
    Error(this, "Select a day and a month");
    return;
  }
  const DayOfYear d{day + 1, month + 1};
  // Binary search in the sorted list.
  int lo = 0, hi = HolidayList->count();
  // Ends with lo at the first row whose key is not below the new one, or at count. Adding 714 to
  // 101, 501, 1225: row 1 is below it, so lo becomes 2; row 2 is not, so hi becomes 2, and the day
  // goes in at row 2.
  while (lo < hi) {
    const int mid = (lo + hi) / 2;
    if (HolidayList->item(mid)->data(Qt::UserRole).toInt() < d.Key())
      lo = mid + 1;
    else
      hi = mid;
  }
  // A day already listed isn't added again. The count test must come first, since there is no item
  // at that row to read.
  if (lo == HolidayList->count() || HolidayList->item(lo)->data(Qt::UserRole).toInt() != d.Key()) InsertEntry(lo, d);
  // Selects the new row, or the existing one when the day was a duplicate.
  HolidayList->setCurrentRow(lo);
  // With both grids cleared, a second press of Add asks for a new choice.
  DayGrid->ClearSelection();
  Months->ClearSelection();
  HolidayList->setFocus();
}

void HolidayDialog::DeleteButtonClick() {
  if (HolidayList->count() == 0) {
    Error(this, "No day to delete");
  } else if (HolidayList->currentRow() < 0 || !HolidayList->currentItem()->isSelected()) {
    Error(this, "Select the day to delete");
  } else {
    const int row = HolidayList->currentRow();
    // takeItem hands the item over to the caller, which has to delete it.
    delete HolidayList->takeItem(row);
    // The following day moves up into the same row and is selected, so Delete can be repeated.
    // After removing the last of three rows, row 2 is capped to row 1.
    if (HolidayList->count() > 0) HolidayList->setCurrentRow(std::min(row, HolidayList->count() - 1));
  }
  HolidayList->setFocus();
}

// The globals don't change while the dialog is open, so this drops every edit since opening,
// presets included.
void HolidayDialog::UndoButtonClick() { ShowSetting(HolidayRules, FixedHolidays.Items()); }

// Replaces both the ticked rules and the fixed days instead of adding to them; nothing is stored
// until OK.
void HolidayDialog::ApplyPreset(const HolidayPreset& p) { ShowSetting(p.Rules, p.Days); }

bool HolidayDialog::eventFilter(QObject* o, QEvent* e) {
  if (o == HolidayList && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
    // Going through the button gives the key the same checks and messages as a click.
    DeleteButton->click();
    return true;
  }
  return QDialog::eventFilter(o, e);
}

// accept() and reject() both end in done(), so this one place decides whether the setting is
// stored, and does so before exec() returns.
void HolidayDialog::done(int result) {
  if (result == QDialog::Accepted) {
    HolidayRules = ShownRules();
    FixedHolidays = ShownDays();
  }
  QDialog::done(result);
}

bool DefineHolidays(QWidget* parent) {
  HolidayDialog dialog(parent);
  // Centred on the screen, not on the frame that opens it.
  dialog.adjustSize();
  // The size must be settled first, since half of it is subtracted from the screen's centre. On a
  // free area of 1920 by 1040 at the origin, a 600 by 400 dialog goes to 660, 320.
  if (const QScreen* s = parent ? parent->screen() : QGuiApplication::primaryScreen())
    dialog.move(s->availableGeometry().center() - dialog.rect().center());
  // OK gives true even if nothing was altered, and the globals are already written by then.
  return dialog.exec() == QDialog::Accepted;
}
