/*
 * Lets the inner lines of a table be dragged in the preview. After each drawing the table takes
 * its line pixels and, unless locked, gets a red ruler and line handles; a hit on a handle gives
 * the line index that starts the drag, pointer steps update the drag record, and the drop hands
 * the position to the table. The table holds positions relative to the area while the pointer and
 * the drag record use paint box pixels, so the area's left or top is added at the start and
 * subtracted at the drop.
 */
#include "output/TableDrag.h"

#include <algorithm>
#include <string>

#include "model/Etiquettes.h"
#include "model/Settings.h"
#include "papers/lines/PapTable.h"

namespace {
constexpr int32_t kEdgeClearance = 5;  // a dragged line stays this many pixels inside the area
constexpr TColour kRed = 0x000000FF;

// Ticks every cm (half inch) from the area's first pixel, labelled every second one.
void DrawRuler(TCanvas& c, const TPapTable& t, const TRect& a, bool columns, const std::string& fontFamily) {
  const int32_t span = columns ? a.right - a.left : a.bottom - a.top;
  const Extended cm = columns ? t.AreaWidth : t.AreaHeight;
  c.SetFont(TFont{fontFamily, -11, 0, kRed, 0});
  // Measured after SetFont, since the height depends on the font; half of it lowers the row labels
  // so that they centre on their ticks.
  const int32_t textH = c.TextExtent("0").cy;
  for (const TRulerTick& k : RulerTicks(span, cm, Settings.UnitSystem == 1)) {
    const int32_t len = k.major ? 6 : 3;
    if (columns) {
      const int32_t x = a.left + k.at;
      c.MoveTo(x, a.bottom);
      c.LineTo(x, a.bottom - len);
      if (!k.major) continue;
      c.SetTextAlign(taCenter | taBottom);
      c.TextOut(x, a.bottom - len, std::to_string(k.label));
    } else {
      const int32_t y = a.top + k.at;
      c.MoveTo(a.right, y);
      c.LineTo(a.right - len, y);
      if (!k.major) continue;
      c.SetTextAlign(taRight | taBottom);
      c.TextOut(a.right - len, y + textH / 2, std::to_string(k.label));
    }
  }
  // Puts back the left and top alignment that the labels changed.
  c.SetTextAlign(taLeft | taTop);
}
}  // namespace

void TPapTable::AfterPreview(TCanvas& c, const TRect& a, bool locked, const std::string& fontFamily) {
  // Done before the lock is looked at, so a locked table has its pixels taken too.
  TakePreviewPixels(a);
  if (locked) return;
  c.SetPen({kRed, 0, TPenStyle::psSolid, TPenMode::pmCopy});
  c.SetBrush({kRed, TBrushStyle::bsSolid});
  DrawRuler(c, *this, a, TableColumnMode, fontFamily);
  for (int32_t i = 1; i <= TableInnerLines(*this, TableColumnMode); ++i)
    c.FillRect(TableLineHandle(*this, a, TableColumnMode, i));
}

// A count of 0 or 1 leaves no inner line, and the upper clamp keeps the index below kMaxLines.
int32_t TableInnerLines(const TPapTable& t, bool columns) {
  return std::clamp(columns ? t.ColCount : t.RowCount, 1, TPapTable::kMaxLines) - 1;
}

// The index is not checked here: i must lie in 1 .. TableInnerLines.
TRect TableLineHandle(const TPapTable& t, const TRect& a, bool columns, int32_t i) {
  const TRect r = columns ? t.ColHandles[size_t(i)] : t.RowHandles[size_t(i)];
  const int32_t dx = columns ? a.left : (a.left + a.right - 3) / 2;
  const int32_t dy = columns ? (a.top + a.bottom - 3) / 2 : a.top;
  return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

// Where handles overlap, the lowest index wins.
int32_t TPapTable::LineAt(const TRect& a, bool columns, int32_t x, int32_t y) const {
  for (int32_t i = 1; i <= TableInnerLines(*this, columns); ++i) {
    const TRect h = TableLineHandle(*this, a, columns, i);
    if (x >= h.left && x < h.right && y >= h.top && y < h.bottom) return i;
  }
  return -1;
}

TAreaDrag TPapTable::StartLineDrag(const TRect& a, bool columns, int32_t i) const {
  TAreaDrag d;
  d.Moving = a;
  // An index out of range, such as the -1 of LineAt, gives a drag with state None, which
  // DragTableLineTo does not move and DropLine ignores.
  if (i < 1 || i > TableInnerLines(*this, columns)) return d;
  if (columns) {
    d.State = TDragState::ColumnLine;
    d.X = ColPix[size_t(i)] + a.left;
  } else {
    d.State = TDragState::RowLine;
    d.Y = RowPix[size_t(i)] + a.top;
  }
  return d;
}

TRect TableLineBand(const TRect& a, const TAreaDrag& d) {
  if (d.State == TDragState::ColumnLine) return {d.X, a.top, d.X, a.bottom};
  return {a.left, d.Y, a.right, d.Y};
}

// A step outside the limits leaves the line at its last accepted pixel: in an area from 40 to 199,
// x is taken from 46 to 193.
TRect DragTableLineTo(const TRect& a, TAreaDrag& d, int32_t x, int32_t y) {
  if (d.State == TDragState::ColumnLine && a.left + kEdgeClearance < x && x < a.right - kEdgeClearance) d.X = x;
  if (d.State == TDragState::RowLine && a.top + kEdgeClearance < y && y < a.bottom - kEdgeClearance) d.Y = y;
  return TableLineBand(a, d);
}

void TPapTable::DropLine(const TRect& a, const TAreaDrag& d, int32_t i) {
  // With the area's left at 40, a line dropped at X 150 goes to the table as 110.
  if (d.State == TDragState::ColumnLine) DropColumnLine(i, d.X - a.left);
  if (d.State == TDragState::RowLine) DropRowLine(i, d.Y - a.top);
}

bool TPapTable::TogglePartAt(const TRect& a, bool columns, int32_t x, int32_t y) {
  return columns ? ToggleColumnAt(x - a.left) : ToggleRowAt(y - a.top);
}

bool TPapTable::DropLabel(const TRect& a, TEtiquette& l, int32_t x, int32_t y) const {
  return CellAt(x - a.left, y - a.top, l.CellColumn, l.CellRow);
}
