#pragma once
// Editor frame of the monthly calendar.
#include "papers/calendars/PapMonthCal.h"
#include "toolkit/FrameRegistry.h"

class QComboBox;
class TFrCalendarStyle;
class TFrPageCount;

class TFrMonthCal : public TFrOf<TPapMonthCal> {
 public:
  TFrMonthCal(TPapMonthCal& design, QWidget* parent = nullptr);

  QComboBox* CBMonth;
  QComboBox* CBYear;
  TFrPageCount* Count;  // columns, rows, From and To
  TFrCalendarStyle* Style;

  // The years the year list offers.
  static constexpr int kFirstListedYear = 1999;
  static int LastListedYear();

 private:
  void ShowFromTo();
};
