#pragma once
// Editor frame of the monthly calendar.
#include "designs/calendars/MonthlyCalendarPaper.h"
#include "shared/DesignEditor.h"

class QComboBox;
class CalendarStyleEditor;
class PageCountEditor;

class MonthlyCalendarEditor : public EditorOf<MonthlyCalendarPaper> {
 public:
  MonthlyCalendarEditor(MonthlyCalendarPaper& design, QWidget* parent = nullptr);

  QComboBox* MonthCombo;
  QComboBox* YearCombo;
  PageCountEditor* Count;  // columns, rows, From and To
  CalendarStyleEditor* Style;

  // The years the year list offers.
  static constexpr int kFirstListedYear = 1999;
  static int LastListedYear();

 private:
  void ShowFromTo();
};
