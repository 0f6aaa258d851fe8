#pragma once
// Editor frame of the weekly calendar.
#include "papers/calendars/PapWeekCal.h"
#include "toolkit/FrameRegistry.h"

class QDate;
class QDateEdit;
class QLabel;
class QSpinBox;
class TFrCalendarStyle;

class TFrWeekCal : public TFrOf<TPapWeekCal> {
 public:
  TFrWeekCal(TPapWeekCal& design, QWidget* parent = nullptr);

  QDateEdit* DatePicker;
  QSpinBox *SECol, *SERow;
  QLabel *LblFrom, *LblTo;
  TFrCalendarStyle* Style;

  static QDate DateOfSerial(int64_t serial);
  static int64_t SerialOfDate(const QDate& d);

 private:
  void ShowFromTo();
};
