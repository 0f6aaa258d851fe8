#pragma once
// Editor frame of the weekly calendar.
#include "papers/calendars/PapWeekCal.h"
#include "toolkit/FrameRegistry.h"

class QDate;
class QDateEdit;
class TFrCalendarStyle;
class TFrPageCount;

class TFrWeekCal : public TFrOf<TPapWeekCal> {
 public:
  TFrWeekCal(TPapWeekCal& design, QWidget* parent = nullptr);

  QDateEdit* DatePicker;
  TFrPageCount* Count;  // columns, rows, From and To
  TFrCalendarStyle* Style;

  static QDate DateOfSerial(int64_t serial);
  static int64_t SerialOfDate(const QDate& d);

 private:
  void ShowFromTo();
};
