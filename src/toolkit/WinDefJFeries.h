#pragma once
// The "Public holidays" dialog: the rule-based days and the list of fixed days.
#include <QDialog>
#include <array>

#include "model/Holidays.h"

class QCheckBox;
class QListWidget;
class QPushButton;
class TMonthGrid;
class TSelectGrid;

class TWinDefJFeries : public QDialog {
  Q_OBJECT
 public:
  explicit TWinDefJFeries(QWidget* parent = nullptr);

  std::array<QCheckBox*, kHolidayRuleCount> CBRules{};
  TSelectGrid* DayGrid;
  TMonthGrid* MonthGrid;
  QListWidget* LBJF;
  QPushButton *BtAdd, *BtDelete, *BtUndo, *BtOK, *BtCancel;
  QPushButton *BtFrance, *BtAlsace, *BtNetherlands, *Button1;

  void BtAddClick();
  void BtDeleteClick();
  void BtUndoClick();
  void ApplyPreset(const THolidayPreset& p);
  // What the dialog shows, as the setting would hold it.
  uint16_t ShownRules() const;
  TListDayYear ShownDays() const;

 protected:
  void done(int result) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void ShowSetting(uint16_t rules, const std::vector<TDayYear>& days);
  void InsertEntry(int row, const TDayYear& d);
};

// Opens the dialog modally; true when the setting was changed with OK.
bool DefineHolidays(QWidget* parent);
