#pragma once
// Editor frame of the weekly calendar.
#include "designs/calendars/WeeklyCalendarPaper.h"
#include "shared/DesignEditor.h"

class QDate;
class QDateEdit;
class CalendarStyleEditor;
class PageCountEditor;

class WeeklyCalendarEditor : public EditorOf<WeeklyCalendarPaper> {
 public:
  WeeklyCalendarEditor(WeeklyCalendarPaper& design, QWidget* parent = nullptr);

  QDateEdit* DatePicker;
  PageCountEditor* Count;  // columns, rows, From and To
  CalendarStyleEditor* Style;

  static QDate DateOfSerial(int64_t serial);
  static int64_t SerialOfDate(const QDate& d);

 private:
  void ShowFromTo();
};
