/*
 * Lets the mouse move a table's inner lines on the preview, working in paint box pixels while the
 * table keeps positions relative to the area. AfterPreview refreshes those positions and draws the
 * ruler and handles; LineAt then finds a line, StartLineDrag fills an AreaDrag, DragTableLineTo
 * updates it and DropLine hands the result back to the table. Lines are numbered from 1.
 */
#include "page/TableDrag.h"

#include <algorithm>
#include <string>

#include "model/TextLabel.h"
#include "model/Settings.h"
#include "designs/miscellaneous/TablePaper.h"

namespace {
constexpr int32_t kEdgeClearance = 5;  // a dragged line stays this many pixels inside the area
constexpr Color kRed = 0x000000FF;

// Ticks every cm (half inch) from the area's first pixel, labelled every second one.
void DrawRuler(Canvas& c, const TablePaper& t, const Rect& a, bool columns, const std::string& fontFamily) {
  const int32_t span = columns ? a.right - a.left : a.bottom - a.top;
  const Extended cm = columns ? t.AreaWidth : t.AreaHeight;
  c.SetFont(Font{fontFamily, -11, 0, kRed, 0});
  const int32_t textH = c.TextExtent("0").cy;
  for (const RulerTick& k : RulerTicks(span, cm, GlobalSettings.UnitSystem == 1)) {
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
      // Bottom-aligned text lowered by half its height sits centred on its tick: 12 pixels high,
      // it ends 6 below y.
      c.TextOut(a.right - len, y + textH / 2, std::to_string(k.label));
    }
  }
  c.SetTextAlign(taLeft | taTop);
}
}  // namespace

void TablePaper::AfterPreview(Canvas& c, const Rect& a, bool locked, const std::string& fontFamily) {
  // Comes before the locked check, so the table's line pixels follow the area even when no tools
  // are drawn.
  TakePreviewPixels(a);
  if (locked) return;
  c.SetPen({kRed, 0, PenStyle::psSolid, PenMode::pmCopy});
  c.SetBrush({kRed, BrushStyle::bsSolid});
  DrawRuler(c, *this, a, ColumnMode, fontFamily);
  for (int32_t i = 1; i <= TableInnerLines(*this, ColumnMode); ++i)
    c.FillRect(TableLineHandle(*this, a, ColumnMode, i));
}

int32_t TableInnerLines(const TablePaper& t, bool columns) {
  // A count of 0 or 1 gives no inner lines, 5 gives 4; the upper clamp bounds the line numbers
  // used to index the table's arrays.
  return std::clamp(columns ? t.ColCount : t.RowCount, 1, TablePaper::kMaxLines) - 1;
}

Rect TableLineHandle(const TablePaper& t, const Rect& a, bool columns, int32_t i) {
  const Rect r = columns ? t.ColHandles[size_t(i)] : t.RowHandles[size_t(i)];
  const int32_t dx = columns ? a.left : (a.left + a.right - 3) / 2;
  const int32_t dy = columns ? (a.top + a.bottom - 3) / 2 : a.top;
  return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

int32_t TablePaper::LineAt(const Rect& a, bool columns, int32_t x, int32_t y) const {
  for (int32_t i = 1; i <= TableInnerLines(*this, columns); ++i) {
    const Rect h = TableLineHandle(*this, a, columns, i);
    if (x >= h.left && x < h.right && y >= h.top && y < h.bottom) return i;
  }
  return -1;
}

AreaDrag TablePaper::StartLineDrag(const Rect& a, bool columns, int32_t i) const {
  AreaDrag d;
  d.Moving = a;
  // State stays None for a line the table does not offer, and DropLine then does nothing.
  if (i < 1 || i > TableInnerLines(*this, columns)) return d;
  if (columns) {
    d.State = DragTarget::ColumnLine;
    d.X = ColPix[size_t(i)] + a.left;
  } else {
    d.State = DragTarget::RowLine;
    d.Y = RowPix[size_t(i)] + a.top;
  }
  return d;
}

Rect TableLineBand(const Rect& a, const AreaDrag& d) {
  if (d.State == DragTarget::ColumnLine) return {d.X, a.top, d.X, a.bottom};
  return {a.left, d.Y, a.right, d.Y};
}

Rect DragTableLineTo(const Rect& a, AreaDrag& d, int32_t x, int32_t y) {
  // A pointer outside the clear span is ignored rather than clamped: with the area at 100..300 the
  // line follows from 106 to 294, and a jump from 150 to 310 leaves it at 150.
  if (d.State == DragTarget::ColumnLine && a.left + kEdgeClearance < x && x < a.right - kEdgeClearance) d.X = x;
  if (d.State == DragTarget::RowLine && a.top + kEdgeClearance < y && y < a.bottom - kEdgeClearance) d.Y = y;
  return TableLineBand(a, d);
}

void TablePaper::DropLine(const Rect& a, const AreaDrag& d, int32_t i) {
  // The area's corner comes off again, undoing what StartLineDrag added.
  if (d.State == DragTarget::ColumnLine) DropColumnLine(i, d.X - a.left);
  if (d.State == DragTarget::RowLine) DropRowLine(i, d.Y - a.top);
}

bool TablePaper::TogglePartAt(const Rect& a, bool columns, int32_t x, int32_t y) {
  return columns ? ToggleColumnAt(x - a.left) : ToggleRowAt(y - a.top);
}

bool TablePaper::DropLabel(const Rect& a, TextLabel& l, int32_t x, int32_t y) const {
  return CellAt(x - a.left, y - a.top, l.CellColumn, l.CellRow);
}
