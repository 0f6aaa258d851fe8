#pragma once
// The line set dialog "Select and edit sets of lines": one line set (name,
// three colours, three widths, dotted minor lines) and the stock of named sets.
#include <QDialog>
#include <QString>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "model/Settings.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class RoundButton;

// Prints the line-width test page for the set, unitLabel being "1/100 mm" or
// "1/1000 in"; the system printer's PrintTestPage unless replaced (tests do).
extern std::function<void(QWidget* parent, const LineSet& lineSet, const std::string& unitLabel)> TestPagePrinter;

class LineSetDialog : public QDialog {
  Q_OBJECT

 public:
  explicit LineSetDialog(QWidget* parent = nullptr);

  // The caller's set: written only when the dialog closes with OK.
  void SetLineSetToEdit(LineSet* lineSet);

  // The private copies of the stock, in list order (by name).
  const std::vector<LineSet>& Stock() const { return stock_; }

  // Handlers, also driven by the tests.
  void Initialise();                 // what showing the dialog does; "&Undo" too
  void ShowLineSet(const LineSet& ls);
  bool ReadLineSet(LineSet& target);  // false after the message; target untouched
  void AddToStock();
  void DeleteSelected();
  void RenameSelected();
  void DefaultStock();
  void PrintTest();
  void accept() override;

  QLineEdit* NameEdit;
  std::array<RoundButton*, 3> ColorButton;  // major, medium, minor
  std::array<QLineEdit*, 3> EditWidth;
  std::array<QLabel*, 3> UnitLabel;
  QCheckBox* DotCheck;
  QPushButton* AddToStockButton;
  QPushButton* PrintTestPageButton;
  QListWidget* StockList;
  QPushButton* DeleteStockButton;
  QPushButton* RenameStockButton;
  QPushButton* DefaultLineSetButton;
  QPushButton* OkButton;
  QPushButton* UndoButton;
  QPushButton* CancelButton;

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void ShowMinorDotted(bool dotted);
  void DotClicked(bool checked);
  void ColorClicked(int i);
  void StockClicked(int row);
  // StockList from stock_, after sorting it; select: an index of stock_ before the sort, or -1.
  void SortAndFill(int select);
  int IndexOfName(const std::string& name) const;  // ignoring letter case; -1 when absent

  LineSet* edited_ = nullptr;
  std::vector<LineSet> stock_;
  bool filling_ = false;
};
