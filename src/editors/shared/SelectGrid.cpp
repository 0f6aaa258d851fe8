/*
 * Draws a grid of cells that the mouse and the keyboard select, and links a month grid to a day
 * grid. Mouse presses become a cell through CellAt and go to ClickCell, while printable keys
 * toggle the focus cell in WMChar; both then call SelectionChanged, the hook for subclasses. The
 * arrow keys move FocusCell without touching the selection. Selected has room for the whole grid,
 * and CellCount says how many cells, from the first on, are drawn and can be chosen.
 */
#include "shared/SelectGrid.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "model/Holidays.h"

// At least one row and one column are kept, so the divisions by Rows and Cols elsewhere never meet
// zero. The later initializers use Rows and Cols, so these must stay declared before CellCount and
// Selected in the class.
SelectGrid::SelectGrid(QWidget* owner, int32_t rows, int32_t cols, int32_t cellCount, bool multiSel,
                         const QStringList& texts)
    : QWidget(owner),
      Rows(std::max(rows, 1)),
      Cols(std::max(cols, 1)),
      CellCount(std::clamp(cellCount, 0, Rows * Cols)),
      MultiSel(multiSel),
      Texts(texts),
      Selected(static_cast<size_t>(Rows * Cols), 0) {
  setFocusPolicy(Qt::StrongFocus);
}

void SelectGrid::ClearSelection() {
  std::fill(Selected.begin(), Selected.end(), 0);
  update();
}

void SelectGrid::ChangeNCells(int32_t n) {
  n = std::clamp(n, 0, Rows * Cols);
  // Cells that drop out of use lose their selection, or they would come back selected when the
  // grid grows again: going from 31 to 28 clears indexes 28 to 30. FocusCell is not moved and may
  // now lie beyond the last cell.
  for (int32_t i = n; i < CellCount; ++i) Selected[i] = 0;
  CellCount = n;
  update();
}

void SelectGrid::ChangeMultiSel(bool multi) {
  if (MultiSel && !multi) {
    // Single selection allows one selected cell at most, so only the first survives the switch.
    const int32_t first = FirstSelected();
    std::fill(Selected.begin(), Selected.end(), 0);
    if (first >= 0) Selected[first] = 1;
    update();
  }
  MultiSel = multi;
}

QString SelectGrid::GetTextInCell(int32_t i) const { return i >= 0 && i < Texts.size() ? Texts[i] : QString(); }

void SelectGrid::SetGeometry(QWidget* parent, int left, int top, int width, int height) {
  setParent(parent);
  const double s = logicalDpiX() / 96.0;
  setGeometry(int(left * s), int(top * s), int(width * s), int(height * s));
  setFixedSize(int(width * s), int(height * s));
}

int32_t SelectGrid::FirstSelected() const {
  for (int32_t i = 0; i < CellCount; ++i)
    if (Selected[i]) return i;
  return -1;
}

int32_t SelectGrid::CellAt(int x, int y) const {
  const int W = width(), H = height();
  if (x < 0 || y < 0 || x >= W || y >= H || W <= 0 || H <= 0) return -1;
  // The row and the column come from integer division, the counterpart of the cell edges in
  // paintEvent. With 7 columns over 210 pixels, x = 65 gives 455 / 210 = column 2, which is drawn
  // from x = 60.
  const int32_t cell = (y * Rows / H) * Cols + Cols * x / W;
  return cell < CellCount ? cell : -1;
}

void SelectGrid::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int W = width(), H = height();
  for (int32_t r = 0; r < Rows; ++r)
    for (int32_t c = 0; c < Cols; ++c) {
      const int32_t i = r * Cols + c;
      if (i >= CellCount) continue;
      // Both corners of the QRect are inclusive: the - 2 leaves a one-pixel gap between columns,
      // while rows touch. A column 30 pixels wide from 0 is filled from 0 to 28.
      const QRect cell(QPoint(c * W / Cols, r * H / Rows), QPoint((c + 1) * W / Cols - 2, (r + 1) * H / Rows - 1));
      const bool sel = Selected[i] != 0;
      p.fillRect(cell, sel ? Qt::red : Qt::white);
      p.setPen(sel ? Qt::white : Qt::black);
      p.drawText(cell, Qt::AlignCenter | Qt::TextSingleLine, GetTextInCell(i));
      // A focus cell beyond the cells in use shows no frame.
      if (hasFocus() && i == FocusCell) {
        QPen pen(sel ? Qt::white : Qt::red);
        pen.setStyle(Qt::DotLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(cell.adjusted(1, 1, -1, -1));
      }
    }
}

// With single selection, a click on the selected cell clears it and a click on another cell
// replaces the selection. cell indexes Selected unchecked, so callers pass only what CellAt found.
void SelectGrid::ClickCell(int32_t cell) {
  if (MultiSel || Selected[cell]) {
    Selected[cell] = Selected[cell] ? 0 : 1;
  } else {
    std::fill(Selected.begin(), Selected.end(), 0);
    Selected[cell] = 1;
  }
  FocusCell = cell;
  setFocus(Qt::MouseFocusReason);
  // Called after Selected is up to date, since an override reads the new selection.
  SelectionChanged();
  update();
}

void SelectGrid::WMLButtonDown(int x, int y) {
  const int32_t cell = CellAt(x, y);
  if (cell >= 0) ClickCell(cell);
}

// The call is virtual, so a right click on a month grid sets the day count as a left click does.
void SelectGrid::WMRButtonDown(int x, int y) { WMLButtonDown(x, y); }

void SelectGrid::WMChar() {
  // Nothing to toggle while the focus cell lies beyond the cells in use.
  if (FocusCell < 0 || FocusCell >= CellCount) return;
  // Read before the fill below, which would wipe the state being toggled.
  const uint8_t was = Selected[FocusCell];
  if (!MultiSel) std::fill(Selected.begin(), Selected.end(), 0);
  Selected[FocusCell] = was ? 0 : 1;
  SelectionChanged();
  update();
}

void SelectGrid::mousePressEvent(QMouseEvent* e) {
  const QPoint pos = e->position().toPoint();
  if (e->button() == Qt::LeftButton)
    WMLButtonDown(pos.x(), pos.y());
  else if (e->button() == Qt::RightButton)
    WMRButtonDown(pos.x(), pos.y());
}

void SelectGrid::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Left: CurLeft(); return;
    case Qt::Key_Right: CurRight(); return;
    case Qt::Key_Up: CurUp(); return;
    case Qt::Key_Down: CurDown(); return;
    default: break;
  }
  const QString t = e->text();
  if (!t.isEmpty() && t[0].isPrint() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    WMChar();
    return;
  }
  // Keys not used here, such as Escape, go on to the base class, which lets the parent have them.
  QWidget::keyPressEvent(e);
}

void SelectGrid::focusInEvent(QFocusEvent* e) {
  QWidget::focusInEvent(e);
  update();
}

void SelectGrid::focusOutEvent(QFocusEvent* e) {
  QWidget::focusOutEvent(e);
  update();
}

void SelectGrid::CurRight() {
  // Steps in reading order, so the end of one row leads to the start of the next.
  if (FocusCell < CellCount - 1) ++FocusCell;
  update();
}

void SelectGrid::CurLeft() {
  if (FocusCell > 0) --FocusCell;
  update();
}

void SelectGrid::CurDown() {
  // The cell below must be in use too: with 31 cells in 7 columns, 23 moves to 30 but 24 stays, as
  // 31 is out of range.
  if (FocusCell / Cols < Rows - 1 && FocusCell + Cols < CellCount) FocusCell += Cols;
  update();
}

void SelectGrid::CurUp() {
  if (FocusCell - Cols >= 0) FocusCell -= Cols;
  update();
}

MonthGrid::MonthGrid(QWidget* owner, SelectGrid* dayGrid, const QStringList& monthNames)
    : SelectGrid(owner, 6, 2, 12, false, monthNames), DayGrid(dayGrid) {}

void MonthGrid::WMLButtonDown(int x, int y) {
  const int32_t cell = CellAt(x, y);
  if (cell < 0) return;
  // Cells count from 0 and months from 1. The day grid is adjusted before the selection changes,
  // so SelectionChanged then finds the count right and leaves it. Clicking the chosen month again
  // deselects it and keeps the day count.
  if (!Selected[cell] && DayGrid) DayGrid->ChangeNCells(HolidayMonthLength(cell + 1));
  ClickCell(cell);
}

// However a month comes to be chosen, the day grid offers only its days.
void MonthGrid::SelectionChanged() {
  const int32_t m = FirstSelected();
  if (m >= 0 && DayGrid && DayGrid->CellCount != HolidayMonthLength(m + 1))
    DayGrid->ChangeNCells(HolidayMonthLength(m + 1));
}
