/*
 * Holds what the paper designs share: their defaults, their binary record, the range checks and
 * the geometry of the drawing area. The record has no field tags, so CreateFromStream and
 * SaveToStream must keep the same order and sizes. The PlaceArea methods set the four edges and
 * let ApplyRatio shrink them; AreaWidth and AreaHeight stay stale until UpdateAreaSize runs.
 * TakeNewSheet goes through that sequence for a changed sheet, passing the size on in
 * PrintableWidth and PrintableHeight.
 */
#include "model/Design.h"

#include "kinds/KindTable.h"

#include "model/Codepage.h"
#include "model/Stream.h"

// A design fresh from here does not pass ValuesInRange, which wants a sheet above zero and an area
// with some extent: TakeSheet and a placement have to follow.
void Design::Create() {
  Kind = 0;
  SheetWidth = SheetHeight = 0;
  AreaLeft = AreaTop = AreaRight = AreaBottom = AreaWidth = AreaHeight = 0;
  Ratio = 0;
  Orientation = 0;
  FrameClassName.clear();
  LineStyles = LineSet{};
  DesignName.clear();
  BlackGraduations = true;
  Labels.Clear();
}

// Takes the values as they come. Checking them is left to ValuesInRange afterwards, so that a bad
// value does not stop the reading halfway through the record.
void Design::CreateFromStream(StreamReader& r) {
  Kind = r.Byte();
  SheetWidth = r.Ext();
  SheetHeight = r.Ext();
  // SaveToStream writes four zero bytes here and again after AreaHeight; without the skips each
  // later field would be read from the wrong place.
  r.Skip(4);
  AreaLeft = r.Ext();
  AreaTop = r.Ext();
  AreaRight = r.Ext();
  AreaBottom = r.Ext();
  AreaWidth = r.Ext();
  AreaHeight = r.Ext();
  r.Skip(4);
  Ratio = r.Ext();
  Orientation = r.Byte();
  FrameClassName = r.ShortString(20);
  LineStyles = LineSet::Load(r.Raw(LineSet::kSize));
  DesignName = r.ShortString(30);
  BlackGraduations = r.Bool();
  Labels.Clear();
  Labels.ReadLabels(r);
}

void Design::SaveToStream(StreamWriter& w) const {
  w.Byte(Kind);
  w.Ext(SheetWidth);
  w.Ext(SheetHeight);
  w.Zeros(4);
  w.Ext(AreaLeft);
  w.Ext(AreaTop);
  w.Ext(AreaRight);
  w.Ext(AreaBottom);
  w.Ext(AreaWidth);
  w.Ext(AreaHeight);
  w.Zeros(4);
  w.Ext(Ratio);
  w.Byte(Orientation);
  w.ShortString(FrameClassName, 20);
  w.Zeros(LineSet::kSize);
  // The zeros just added are overwritten in place. The address is worked out after Zeros because
  // growing the buffer may move it.
  LineStyles.Store(w.Bytes.data() + w.Bytes.size() - LineSet::kSize);
  w.ShortString(DesignName, 30);
  w.Bool(BlackGraduations);
  Labels.WriteLabels(w);
}

void Design::Assign(const Design& o) {
  Kind = o.Kind;
  SheetWidth = o.SheetWidth;
  SheetHeight = o.SheetHeight;
  AreaLeft = o.AreaLeft;
  AreaTop = o.AreaTop;
  AreaRight = o.AreaRight;
  AreaBottom = o.AreaBottom;
  AreaWidth = o.AreaWidth;
  AreaHeight = o.AreaHeight;
  Ratio = o.Ratio;
  Orientation = o.Orientation;
  // Cut to the same 20 and, below, 30 that the stream uses, so a copy holds no more of a name than
  // the file can.
  FrameClassName = FitFileString(o.FrameClassName, 20);
  LineStyles = o.LineStyles;
  DesignName = FitFileString(o.DesignName, 30);
  BlackGraduations = o.BlackGraduations;
  Labels.AppendCopies(o.Labels);
}

bool Design::AreaInRange() const {
  const Extended L = kMaxDesignLength;
  // Edges may lie from -500 to 500, so the distance between two can reach 1000: hence twice L for
  // the stored sizes below.
  const bool edges = InRange(AreaLeft, -L, L) && InRange(AreaTop, -L, L) && InRange(AreaRight, -L, L) &&
                     InRange(AreaBottom, -L, L) && AreaRight - AreaLeft >= kMinAreaLength &&
                     AreaBottom - AreaTop >= kMinAreaLength;
  // The sizes the drawing divides by: recomputed from the edges when shown, but read as stored.
  return edges && InRange(AreaWidth, -2 * L, 2 * L) && InRange(AreaHeight, -2 * L, 2 * L);
}

bool Design::ValuesInRange() const {
  const Extended L = kMaxDesignLength;
  const bool sheet = InRange(SheetWidth, 0, L) && InRange(SheetHeight, 0, L) && SheetWidth > 0 && SheetHeight > 0;
  // A fixed ratio comes from a kind's defaults: a plain number, never extreme.
  const bool ratio = Ratio == 0 || InRange(Ratio, 0.001L, 1000);
  // The cell check is virtual, so a kind can accept table cells that the label's own check would
  // refuse.
  for (size_t i = 0; i < Labels.Count(); ++i)
    if (!Labels[i].ValuesInRange() || !LabelCellInRange(Labels[i])) return false;
  return sheet && AreaInRange() && ratio && Orientation <= 1 && LineStyles.ValuesInRange();
}

void Design::PlaceAreaFull(Extended w, Extended h) {
  AreaLeft = 0, AreaTop = 0, AreaRight = w, AreaBottom = h;
  ApplyRatio(w, h);
}

// The margin goes on all four sides, but ApplyRatio gets the full sheet size, because it centres
// on the sheet.
void Design::PlaceAreaInset(Extended w, Extended h) {
  const Extended m = UnitMargin.Value();
  AreaLeft = m, AreaTop = m, AreaRight = w - m, AreaBottom = h - m;
  ApplyRatio(w, h);
}

// The right edge lies on the sheet's edge, the other three keep the margin.
void Design::PlaceAreaInsetNoRight(Extended w, Extended h) {
  const Extended m = UnitMargin.Value();
  AreaLeft = m, AreaTop = m, AreaRight = w, AreaBottom = h - m;
  ApplyRatio(w, h);
}

// Margin at the left and bottom only; the area touches the sheet's top and right edges.
void Design::PlaceAreaInsetLeftBottom(Extended w, Extended h) {
  const Extended m = UnitMargin.Value();
  AreaLeft = m, AreaTop = 0, AreaRight = w, AreaBottom = h - m;
  ApplyRatio(w, h);
}

// Shrinks one side until height / width equals Ratio and centres that side on the sheet; the other
// side keeps its place. On a full 20 by 30 sheet, ratio 1 gives a height of 20 from 5 to 25, while
// ratio 2 gives a width of 15 from 2.5 to 17.5.
void Design::ApplyRatio(Extended w, Extended h) {
  if (Ratio == 0) return;
  Extended dx = AreaRight - AreaLeft, dy = AreaBottom - AreaTop;
  if (dy > Ratio * dx) {
    dy = Ratio * dx;
    AreaTop = (h - dy) / 2;
    AreaBottom = AreaTop + dy;
  } else {
    dx = dy / Ratio;
    AreaLeft = (w - dx) / 2;
    AreaRight = AreaLeft + dx;
  }
}

// Shifts an area that overshoots the bottom or right edge back by the excess, and cuts it only if
// it is then too large. With w = 20, edges 5 and 25 become 0 and 20; edges 2 and 25 would become
// -3 and 20, so the left one is set to 0.
void Design::FitAreaToSheet(Extended w, Extended h) {
  Extended d = h - AreaBottom;
  if (d < 0) {
    AreaBottom = h;
    AreaTop += d;
    if (AreaTop < 0) AreaTop = 0;
  }
  d = w - AreaRight;
  if (d < 0) {
    AreaRight = w;
    AreaLeft += d;
    if (AreaLeft < 0) AreaLeft = 0;
  }
}

void Design::UpdateAreaSize() {
  AreaWidth = AreaRight - AreaLeft;
  AreaHeight = AreaBottom - AreaTop;
}

// Reads Orientation, which must be set before the call.
void Design::TakeSheet() {
  const Sheet s = QuerySheet(Orientation);
  SheetWidth = s.width;
  SheetHeight = s.height;
}

// kind indexes KindRows without a check: the caller must pass an existing row.
void Design::TakeRow(int kind) {
  Kind = static_cast<uint8_t>(kind);
  FrameClassName = KindRows[kind].FrameClassName;
}

void TakePrintableSize(int orientation) {
  const Sheet s = QuerySheet(orientation);
  PrintableWidth = s.width;
  PrintableHeight = s.height;
}

// The order matters: the fit reads the printable size just taken, and cutting one side can upset
// the ratio, so ApplyRatio follows it. The size is updated last, for Keep too.
void TakeNewSheet(Design& design, int orientation, SheetFit fit) {
  TakePrintableSize(orientation);
  if (fit != SheetFit::Keep) design.FitAreaToSheet(PrintableWidth, PrintableHeight);
  if (fit == SheetFit::FitKeepRatio) design.ApplyRatio(PrintableWidth, PrintableHeight);
  design.UpdateAreaSize();
}

