/*
 * Edits the first date and the number of weeks on a page. The design counts days as serial numbers
 * and the picker works with QDate, so the two static conversions stand between them. A change is
 * stored in the design, then the From and To labels are read back from it, and DesignChanged comes
 * last.
 */
#include "papers/calendars/FrWeekCal.h"

#include <QDate>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QSignalBlocker>
#include <QSpinBox>

#include "papers/calendars/FrCalendarStyle.h"
#include "model/Holidays.h"

namespace {
// Day 0 of the serial dates: serial 2 is 1 January 1900, and 36526 is 1 January 2000.
const QDate kSerialZero(1899, 12, 30);
}

// The two conversions are each other's inverse and count whole days only.
QDate TFrWeekCal::DateOfSerial(int64_t serial) { return kSerialZero.addDays(serial); }
int64_t TFrWeekCal::SerialOfDate(const QDate& d) { return kSerialZero.daysTo(d); }

TFrWeekCal::TFrWeekCal(TPapWeekCal& design, QWidget* parent) : TFrOf(design, parent) {
  auto* top = new QWidget(this);
  DatePicker = new QDateEdit(top);
  DatePicker->setCalendarPopup(true);
  DatePicker->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
  // The largest page must end by 31 December 9999.
  DatePicker->setDateRange(DateOfSerial(kFirstSerial), DateOfSerial(kLastSerial - 36 * 7 + 1));
  auto* row = new QHBoxLayout(top);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(new QLabel("First date", top));
  row->addWidget(DatePicker, 1);

  auto* count = new QGroupBox(" Number of weeks on a page ", this);
  // The date range above relies on these limits of 6: 36 weeks are 252 days, so the latest start
  // lies 251 days before kLastSerial. Raising a limit means changing that range too.
  SECol = NewStepSpin(1, 6, count);
  SERow = NewStepSpin(1, 6, count);
  LblFrom = new QLabel(count);
  LblTo = new QLabel(count);
  auto* cgrid = new QGridLayout(count);
  cgrid->addWidget(new QLabel("Columns", count), 0, 0);
  cgrid->addWidget(SECol, 0, 1);
  cgrid->addWidget(new QLabel("Rows", count), 1, 0);
  cgrid->addWidget(SERow, 1, 1);
  cgrid->addWidget(LblFrom, 0, 2);
  cgrid->addWidget(LblTo, 1, 2);

  Style = new TFrCalendarStyle(design_, 10, " Highlight holidays", this);
  AddToColumn(top);
  AddToColumn(count);
  AddToColumn(Style);

  {
    const QSignalBlocker b1(DatePicker), b2(SECol), b3(SERow);
    // Shows FirstDay(), the day the From label also uses; FirstDate itself is written only when
    // the picker changes.
    DatePicker->setDate(DateOfSerial(design_.FirstDay()));
    SECol->setValue(design_.WeekCols);
    SERow->setValue(design_.WeekRows);
  }
  // Filling the controls above triggers no handler, so the labels need this first call.
  ShowFromTo();

  const auto changed = [this] {
    ShowFromTo();
    DesignChanged(this);
  };
  connect(DatePicker, &QDateEdit::dateChanged, this, [this, changed](const QDate& d) {
    design_.FirstDate = static_cast<double>(SerialOfDate(d));
    changed();
  });
  connect(SECol, &QSpinBox::valueChanged, this, [this, changed](int v) {
    design_.WeekCols = v;
    changed();
  });
  connect(SERow, &QSpinBox::valueChanged, this, [this, changed](int v) {
    design_.WeekRows = v;
    changed();
  });
}

void TFrWeekCal::ShowFromTo() {
  const QLocale l;
  LblFrom->setText("From : " + l.toString(DateOfSerial(design_.FirstDay()), QLocale::LongFormat));
  LblTo->setText("To : " + l.toString(DateOfSerial(design_.LastDay()), QLocale::LongFormat));
}

TESSELOR_FRAME(TFrWeekCal, TPapWeekCal)
