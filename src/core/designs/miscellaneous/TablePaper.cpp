/*
 * Keeps a table as two lists of line positions, fractions running from exactly 0 to exactly 1 in
 * ascending order. Part i, a column or a row, lies between lines i - 1 and i, so parts count from
 * 1. Draw works from the fractions, while the mouse queries work from pixel lists that
 * TakePreviewPixels derives from them; those lists must be refreshed after the lines or the
 * preview size change. Editing goes through free functions shared by columns and rows, and
 * FitLabels then brings the labels back to their cells.
 */
#include "designs/miscellaneous/TablePaper.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/Primitives.h"
#include "model/Stream.h"
#include "page/PageFrame.h"
#include "kinds/KindTable.h"

namespace {
constexpr Color kYellow = 0x0000FFFF;

// n must be at least 1. Entries past n keep their old contents.
void EvenPositions(TablePaper::LinePositions& pos, int32_t n) {
  for (int32_t i = 0; i <= n; ++i) pos[size_t(i)] = static_cast<Extended>(i) / n;
}

// Brings a count into 1 to kMaxLines, so that loops and indexes built on it stay inside the arrays
// whatever the field holds.
int32_t Used(int32_t count) { return std::clamp<int32_t>(count, 1, TablePaper::kMaxLines); }

void ReadPositions(StreamReader& r, int32_t& count, TablePaper::LinePositions& pos) {
  count = r.Int32();
  // The count says how much follows: beyond the array there is no sense to make of the rest.
  if (count < 0 || count > TablePaper::kMaxLines) throw StreamError("table line count out of range");
  pos.fill(0);
  // A count of n is followed by n + 1 positions, since both edges are stored; WritePositions does
  // the same.
  for (int32_t i = 0; i <= count; ++i) pos[size_t(i)] = r.Ext();
}

void WritePositions(StreamWriter& w, int32_t count, const TablePaper::LinePositions& pos) {
  const int32_t n = std::clamp<int32_t>(count, 0, TablePaper::kMaxLines);
  w.Int32(n);
  for (int32_t i = 0; i <= n; ++i) w.Ext(pos[size_t(i)]);
}

bool Ordered(const TablePaper::LinePositions& pos, int32_t n) {
  // The edges are compared exactly, which is why the editing functions assign 1 to the last line
  // instead of computing it. Equal neighbours pass, so a part may have no width.
  if (!InRange(n, 2, TablePaper::kMaxLines) || pos[0] != 0 || pos[size_t(n)] != 1) return false;
  for (int32_t i = 1; i <= n; ++i)
    if (!std::isfinite(pos[size_t(i)]) || pos[size_t(i)] < pos[size_t(i) - 1]) return false;
  return true;
}

bool Toggle(TablePaper::Flags& flags, const std::array<int32_t, TablePaper::kMaxLines + 1>& pix, int32_t n,
            int32_t v) {
  const int32_t i = PartAt(pix, Used(n), v);
  // Part 0 means on or before the first edge, and a part above the count means past the last one;
  // neither has a flag to flip.
  if (i == 0 || i > Used(n)) return false;
  flags[size_t(i)] = !flags[size_t(i)];
  return true;
}
}  // namespace

void TablePaper::Create() {
  Design::Create();
  TakeRow(KindNumberOf<TablePaper>());
  DesignName = "Table";
  RowCount = 20;
  ColCount = 8;
  ColPos.fill(0);
  RowPos.fill(0);
  EvenPositions(ColPos, ColCount);
  EvenPositions(RowPos, RowCount);
  ClearSelection();
  LineStyles = GlobalSettings.SingleLineSet;
  TakeSheet();
  PlaceAreaInset(SheetWidth, SheetHeight);
}

void TablePaper::CreateFromStream(StreamReader& r) {
  Design::CreateFromStream(r);
  ReadPositions(r, RowCount, RowPos);
  ReadPositions(r, ColCount, ColPos);
  ClearSelection();
}

void TablePaper::SaveToStream(StreamWriter& w) const {
  Design::SaveToStream(w);
  WritePositions(w, RowCount, RowPos);
  WritePositions(w, ColCount, ColPos);
}

// The flags, pixel lists and handles of the target are left as they were. A design of another kind
// hands over just its base part.
void TablePaper::Assign(const Design& other) {
  Design::Assign(other);
  const auto* o = dynamic_cast<const TablePaper*>(&other);
  if (!o) return;
  RowCount = o->RowCount;
  RowPos = o->RowPos;
  ColCount = o->ColCount;
  ColPos = o->ColPos;
}

bool TablePaper::ValuesInRange() const {
  return Design::ValuesInRange() && Ordered(ColPos, ColCount) && Ordered(RowPos, RowCount);
}

bool TablePaper::LabelCellInRange(const TextLabel& label) const {
  const int32_t c = label.CellColumn, r = label.CellRow;
  // No column: a free label, whatever its row. Beyond the table: not shown.
  return c == -1 || c > ColCount || r > RowCount || label.CellInRange();
}

void TablePaper::ClearSelection() {
  ColSelected.fill(false);
  RowSelected.fill(false);
}

// pix must ascend. With lines at 0, 100 and 200, pixel 100 still belongs to part 1, 101 to part 2,
// and 201 gives 3, one past the last line.
int32_t PartAt(const std::array<int32_t, TablePaper::kMaxLines + 1>& pix, int32_t n, int32_t v) {
  for (int32_t i = 0; i <= n; ++i)
    if (pix[size_t(i)] >= v) return i;
  return n + 1;
}

bool TablePaper::ToggleColumnAt(int32_t x) { return Toggle(ColSelected, ColPix, ColCount, x); }
bool TablePaper::ToggleRowAt(int32_t y) { return Toggle(RowSelected, RowPix, RowCount, y); }

bool TablePaper::CellAt(int32_t x, int32_t y, int32_t& column, int32_t& row) const {
  const int32_t nc = Used(ColCount), nr = Used(RowCount);
  const int32_t c = PartAt(ColPix, nc, x), r = PartAt(RowPix, nr, y);
  if (c == 0 || c > nc || r == 0 || r > nr) {
    column = row = -1;
    return false;
  }
  column = c, row = r;
  return true;
}

void TablePaper::TakePreviewPixels(const Rect& a) {
  // The box is measured top minus bottom, so the height comes out negative as the other overload
  // expects.
  TakePreviewPixels(Nearest((a.right - a.left) * ScreenScaleX), Nearest((a.top - a.bottom) * ScreenScaleY));
}

int32_t TablePaper::DropColumnLine(int32_t index, int32_t pixel) {
  if (PreviewWidth == 0) return index;
  // The leading :: is needed, because the member DropLine would otherwise hide the free function.
  // With a scale of 26 and a preview 10400 wide, pixel 100 becomes 2600 / 10400 = 0.25.
  return ::DropLine(ColPos, ColCount, index, pixel * ScreenScaleX / PreviewWidth);
}

int32_t TablePaper::DropRowLine(int32_t index, int32_t pixel) {
  if (PreviewHeight == 0) return index;
  // PreviewHeight is negative, so the minus sign makes the fraction positive.
  return ::DropLine(RowPos, RowCount, index, pixel * ScreenScaleY / -PreviewHeight);
}

void TablePaper::TakePreviewPixels(int32_t w, int32_t h) {
  PreviewWidth = w, PreviewHeight = h;
  for (int32_t i = 0; i <= Used(ColCount); ++i) {
    const int32_t p = Nearest(w * ColPos[size_t(i)] / ScreenScaleX);
    ColPix[size_t(i)] = p;
    ColHandles[size_t(i)] = {p - 1, 0, p + 2, 7};
  }
  for (int32_t i = 0; i <= Used(RowCount); ++i) {
    const int32_t p = Nearest(-h * RowPos[size_t(i)] / ScreenScaleY);
    RowPix[size_t(i)] = p;
    RowHandles[size_t(i)] = {-1, p - 1, 5, p + 2};
  }
}

void TablePaper::FitLabels(TextLabelList& labels) const {
  // Runs backwards so that a deletion does not shift labels still to be visited.
  for (size_t k = labels.Count(); k-- > 0;) {
    TextLabel& l = labels[k];
    const int32_t c = l.CellColumn, r = l.CellRow;
    if (c == -1) continue;
    if (c > ColCount || r > RowCount) {
      labels.Delete(k);
      continue;
    }
    if (c < 1 || r < 1) {  // no cell of this table: a free label
      l.CellColumn = l.CellRow = -1;
      continue;
    }
    // The centre is the mean of the two bounding lines: between 0.25 and 0.5 in an area 16 wide,
    // that is 6 from AreaLeft.
    l.LabelX = (ColPos[size_t(c) - 1] + ColPos[size_t(c)]) * AreaWidth / 2 + AreaLeft;
    l.LabelY = (RowPos[size_t(r) - 1] + RowPos[size_t(r)]) * AreaHeight / 2 + AreaTop;
  }
}

void ChangeLineCount(TablePaper::LinePositions& pos, TablePaper::Flags& flags, int32_t m, int32_t n) {
  m = Used(m), n = Used(n);
  if (n > m) {
    // Going from 4 even columns to 5 scales the lines by 0.8 to 0.2, 0.4, 0.6 and 0.8, and the
    // added line lands on 1. New parts start unflagged, which also wipes flags left behind by an
    // earlier reduction.
    const Extended f = static_cast<Extended>(m) / n;
    for (int32_t i = 1; i <= m; ++i) pos[size_t(i)] *= f;
    for (int32_t i = m + 1; i <= n; ++i) {
      pos[size_t(i)] = static_cast<Extended>(i) / n;
      flags[size_t(i)] = false;
    }
  } else if (n < m) {
    // Cutting 4 even columns to 2 leaves 0.25 and 0.5; dividing by 0.5 puts the inner line at 0.5
    // and the new edge at 1.
    const Extended last = pos[size_t(n)];
    if (last > 0) {
      for (int32_t i = 1; i < n; ++i) pos[size_t(i)] /= last;
    } else {
      // Every remaining line lies on the left edge: nothing to stretch, so spread them evenly.
      EvenPositions(pos, n);
    }
  }
  pos[size_t(n)] = 1;
}

bool EqualizeFlagged(TablePaper::LinePositions& pos, const TablePaper::Flags& flags, int32_t n) {
  n = Used(n);
  Extended S = 0;
  int32_t k = 0;
  for (int32_t c = 1; c <= n; ++c)
    if (flags[size_t(c)]) {
      S += pos[size_t(c)] - pos[size_t(c) - 1];
      ++k;
    }
  if (k < 2) return false;
  const Extended a = S / k;
  // The new lines are built in a copy, because the loop still needs the old widths from pos.
  // Widths 0.1, 0.3 and 0.6 with the first two flagged give a mean of 0.2 and lines at 0.2, 0.4
  // and 1; unflagged parts keep their width.
  TablePaper::LinePositions out = pos;
  out[0] = 0;
  for (int32_t c = 1; c < n; ++c)
    out[size_t(c)] = out[size_t(c) - 1] + (flags[size_t(c)] ? a : pos[size_t(c)] - pos[size_t(c) - 1]);
  out[size_t(n)] = 1;
  pos = out;
  return true;
}

int32_t DropLine(TablePaper::LinePositions& pos, int32_t n, int32_t index, Extended value) {
  n = Used(n);
  // The edges at 0 and 1 never move; the inner lines stay between them.
  if (index < 1 || index >= n || !std::isfinite(value)) return index;
  pos[size_t(index)] = std::clamp<Extended>(value, 0, 1);
  while (index > 0 && pos[size_t(index)] < pos[size_t(index) - 1]) {
    std::swap(pos[size_t(index)], pos[size_t(index) - 1]);
    --index;
  }
  while (index < n && pos[size_t(index)] > pos[size_t(index) + 1]) {
    std::swap(pos[size_t(index)], pos[size_t(index) + 1]);
    ++index;
  }
  return index;
}

void TablePaper::SetColumnCount(int32_t n) {
  // Must run before ColCount changes, since it needs the old count to rescale the lines.
  ChangeLineCount(ColPos, ColSelected, ColCount, n);
  ColCount = Used(n);
}

void TablePaper::SetRowCount(int32_t n) {
  ChangeLineCount(RowPos, RowSelected, RowCount, n);
  RowCount = Used(n);
}

std::string TablePaper::EqualizeColumns() {
  return EqualizeFlagged(ColPos, ColSelected, ColCount)
             ? std::string()
             : "You must select at least 2 columns with a right-click of the mouse.";
}

std::string TablePaper::EqualizeRows() {
  return EqualizeFlagged(RowPos, RowSelected, RowCount)
             ? std::string()
             : "You must select at least 2 rows with a right-click of the mouse.";
}

DrawResult TablePaper::Draw(Canvas& c, int32_t w, int32_t h, const LineSet& ls, DrawMode mode) const {
  const int32_t nc = Used(ColCount), nr = Used(RowCount);
  const int32_t xL = -c.OriginX(), xR = xL + w, yT = c.OriginY(), yB = c.OriginY() + h;
  std::array<int32_t, kMaxLines + 1> colX{}, rowY{};
  // Summed before rounding: a damaged position saturates instead of overflowing.
  for (int32_t i = 0; i <= nc; ++i) colX[size_t(i)] = Nearest(w * ColPos[size_t(i)] + xL);
  for (int32_t i = 0; i <= nr; ++i) rowY[size_t(i)] = Nearest(h * RowPos[size_t(i)] + yT);
  if (mode == dmPreview) {
    // The flagged parts are filled before the ruling, so the lines stay visible on top of the
    // yellow.
    c.SetBrush({kYellow, BrushStyle::bsSolid});
    c.SetPen({kYellow, 0, PenStyle::psSolid, PenMode::pmCopy});
    for (int32_t k = 1; k <= nc; ++k)
      if (ColSelected[size_t(k)]) c.Rectangle(colX[size_t(k) - 1], yT, colX[size_t(k)] + 1, yB);
    for (int32_t k = 1; k <= nr; ++k)
      if (RowSelected[size_t(k)]) c.Rectangle(xL, rowY[size_t(k) - 1], xR, rowY[size_t(k)]);
  }
  SelectPen(c, ls.LevelPen(1));
  // Just the inner lines: the edges belong to the frame, drawn last with its own pen.
  for (int32_t i = 1; i < nc; ++i) {
    c.MoveTo(colX[size_t(i)], yT);
    c.LineTo(colX[size_t(i)], yB);
  }
  for (int32_t i = 1; i < nr; ++i) {
    c.MoveTo(xL, rowY[size_t(i)]);
    c.LineTo(xR, rowY[size_t(i)]);
  }
  SelectPen(c, ls.LevelPen(0));
  c.Polyline({{xL, yT}, {xR, yT}, {xR, yB}, {xL, yB}, {xL, yT}});
  return {};
}

std::vector<RulerTick> RulerTicks(int32_t pixels, Extended lengthCm, bool imperial) {
  std::vector<RulerTick> out;
  if (!(lengthCm > 0) || pixels <= 0) return out;
  // Pixels per tick: 400 pixels for 10 cm give 40, with ticks from 40 to 360, as one at 400 would
  // lie outside. In imperial the step is 50.8, so the second tick falls at 102 and is labelled 1
  // inch.
  const Extended step = pixels / lengthCm * (imperial ? 1.27L : 1);
  if (!(step > 0) || !std::isfinite(step)) return out;
  for (int32_t i = 1;; ++i) {
    const int32_t at = Nearest(step * i);
    if (at >= pixels) break;
    out.push_back({at, i % 2 == 0, i % 2 == 0 ? i / (imperial ? 2 : 1) : 0});
  }
  return out;
}

TESSELOR_DESIGN(TablePaper)
