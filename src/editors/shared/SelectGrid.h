#pragma once
// Small grids of selectable cells: the days and the months of the holiday dialog.
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <vector>

class SelectGrid : public QWidget {
  Q_OBJECT
 public:
  SelectGrid(QWidget* owner, int32_t rows, int32_t cols, int32_t cellCount, bool multiSel, const QStringList& texts);

  int32_t Rows, Cols;
  int32_t CellCount;  // cells in use, row by row from the top left
  int32_t FocusCell = 0;
  bool MultiSel;
  QStringList Texts;
  std::vector<uint8_t> Selected;  // Rows * Cols, 1 = selected

  void ClearSelection();
  void ChangeNCells(int32_t n);
  void ChangeMultiSel(bool multi);
  QString GetTextInCell(int32_t i) const;
  // Left, top, width, height in 96-dpi units, scaled to the screen.
  void SetGeometry(QWidget* parent, int left, int top, int width, int height);
  // The first selected cell, -1 when none.
  int32_t FirstSelected() const;
  bool IsSelected(int32_t i) const { return i >= 0 && i < static_cast<int32_t>(Selected.size()) && Selected[i]; }
  void CurLeft();
  void CurRight();
  void CurUp();
  void CurDown();
  // The cell under a client point, -1 outside the cells in use.
  int32_t CellAt(int x, int y) const;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

  virtual void WMLButtonDown(int x, int y);
  virtual void WMRButtonDown(int x, int y);
  virtual void WMChar();
  // What a click on a cell does to the selection.
  void ClickCell(int32_t cell);
  // After any change of the selection by the user.
  virtual void SelectionChanged() {}
};

// The month grid: choosing a month limits its day grid to that month's days.
class MonthGrid : public SelectGrid {
  Q_OBJECT
 public:
  MonthGrid(QWidget* owner, SelectGrid* dayGrid, const QStringList& monthNames);
  SelectGrid* DayGrid;

 protected:
  void WMLButtonDown(int x, int y) override;
  void SelectionChanged() override;
};
