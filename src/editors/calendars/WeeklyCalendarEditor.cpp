/*
 * Edits the first date and the number of weeks on a page. Dates pass between the picker and the
 * design as day counts, converted by DateOfSerial and SerialOfDate. A new date or count is stored
 * first, then the labels are refreshed, then the change is reported.
 */
#include "calendars/WeeklyCalendarEditor.h"

#include <QDate>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QSignalBlocker>
#include <QSpinBox>

#include "model/Holidays.h"
#include "calendars/CalendarStyleEditor.h"

namespace {
// Day 0 of the count: serial 1 is 31 December 1899 and serial 2 is 1 January 1900. Both
// conversions must use the same origin to remain inverses.
const QDate kSerialZero(1899, 12, 30);
}

QDate WeeklyCalendarEditor::DateOfSerial(int64_t serial) { return kSerialZero.addDays(serial); }
int64_t WeeklyCalendarEditor::SerialOfDate(const QDate& d) { return kSerialZero.daysTo(d); }

WeeklyCalendarEditor::WeeklyCalendarEditor(WeeklyCalendarPaper& design, QWidget* parent) : EditorOf(design, parent) {
  auto* top = new QWidget(this);
  DatePicker = new QDateEdit(top);
  DatePicker->setCalendarPopup(true);
  DatePicker->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
  // The range is set before the date is filled in, so the picker holds its date within the
  // design's limits from the start.
  DatePicker->setDateRange(DateOfSerial(kFirstSerial), DateOfSerial(WeeklyCalendarPaper::kLatestFirstDate));
  auto* row = new QHBoxLayout(top);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(new QLabel("First date", top));
  row->addWidget(DatePicker, 1);

  const auto changed = [this] {
    ShowFromTo();
    DesignChanged(this);
  };
  Count = new PageCountEditor(" Number of weeks on a page ", design_, FieldOf<&WeeklyCalendarPaper::WeekCols>(),
                              FieldOf<&WeeklyCalendarPaper::WeekRows>(), changed, this);

  Style = new CalendarStyleEditor(design_, " Highlight holidays", this);
  AddToColumn(top);
  AddToColumn(Count);
  AddToColumn(Style);

  {
    const QSignalBlocker b1(DatePicker);
    DatePicker->setDate(DateOfSerial(design_.FirstDay()));
  }
  ShowFromTo();

  connect(DatePicker, &QDateEdit::dateChanged, this, [this, changed](const QDate& d) {
    design_.FirstDate = static_cast<double>(SerialOfDate(d));
    changed();
  });
}

// Reads the first and last day back from the design instead of the picker, so the labels show the
// span the design works out from the stored date and counts.
void WeeklyCalendarEditor::ShowFromTo() {
  const QLocale l;
  Count->FromLabel->setText("From : " + l.toString(DateOfSerial(design_.FirstDay()), QLocale::LongFormat));
  Count->ToLabel->setText("To : " + l.toString(DateOfSerial(design_.LastDay()), QLocale::LongFormat));
}

TESSELOR_EDITOR(WeeklyCalendarEditor, WeeklyCalendarPaper)
