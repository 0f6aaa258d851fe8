#pragma once
// The "Public holidays" dialog: the rule-based days and the list of fixed days.
#include <QDialog>
#include <array>

#include "model/Holidays.h"

class QCheckBox;
class QListWidget;
class QPushButton;
class MonthGrid;
class SelectGrid;

class HolidayDialog : public QDialog {
  Q_OBJECT
 public:
  explicit HolidayDialog(QWidget* parent = nullptr);

  std::array<QCheckBox*, kHolidayRuleCount> RuleChecks{};
  SelectGrid* DayGrid;
  MonthGrid* Months;
  QListWidget* HolidayList;
  QPushButton *AddButton, *DeleteButton, *UndoButton, *OkButton, *CancelButton;
  QPushButton *FranceButton, *AlsaceButton, *NetherlandsButton, *NoHolidaysButton;

  void AddButtonClick();
  void DeleteButtonClick();
  void UndoButtonClick();
  void ApplyPreset(const HolidayPreset& p);
  // What the dialog shows, as the setting would hold it.
  uint16_t ShownRules() const;
  DayOfYearList ShownDays() const;

 protected:
  void done(int result) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void ShowSetting(uint16_t rules, const std::vector<DayOfYear>& days);
  void InsertEntry(int row, const DayOfYear& d);
};

// Opens the dialog modally; true when the setting was changed with OK.
bool DefineHolidays(QWidget* parent);
