#include "model/TextLabel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/Codepage.h"
#include "model/Design.h"
#include "model/Settings.h"
#include "model/Stream.h"
#include "page/PageFrame.h"

TextLabel::TextLabel()
    : LabelFontSize(GlobalSettings.LabelFontSize),
      LabelColor(GlobalSettings.LabelColor),
      LabelStyle(GlobalSettings.LabelStyle),
      LabelAngle(GlobalSettings.LabelAngle),
      LabelFontName(GlobalSettings.LabelFontName) {}

void TextLabel::AssignLabel(const TextLabel& o) {
  LabelFontSize = o.LabelFontSize;
  LabelColor = o.LabelColor;
  LabelStyle = o.LabelStyle;
  LabelAngle = o.LabelAngle;
  LabelX = o.LabelX;
  LabelY = o.LabelY;
  LabelFontName = o.LabelFontName;
  LabelText = o.LabelText;
  CellColumn = o.CellColumn;
  CellRow = o.CellRow;
}

void TextLabel::ReadLabel(StreamReader& r) {
  LabelFontSize = r.Ext();
  LabelColor = static_cast<uint32_t>(r.Int32());
  LabelStyle = r.Byte();
  LabelAngle = r.Int32();
  LabelX = r.Ext();
  LabelY = r.Ext();
  LabelFontName = r.String();
  LabelText = r.String();
  CellColumn = r.Int32();
  CellRow = r.Int32();
}

void TextLabel::WriteLabel(StreamWriter& w) const {
  w.Ext(LabelFontSize);
  w.Int32(static_cast<int32_t>(LabelColor));
  w.Byte(LabelStyle);
  w.Int32(LabelAngle);
  w.Ext(LabelX);
  w.Ext(LabelY);
  w.String(LabelFontName);
  w.String(LabelText);
  w.Int32(CellColumn);
  w.Int32(CellRow);
}

void TextLabel::SetOutline(const std::array<Point, 5>& pts) {
  Outline = pts;
  Rect b{pts[0].x, pts[0].y, pts[0].x, pts[0].y};
  for (const Point& p : pts) {
    b.left = std::min(b.left, p.x);
    b.top = std::min(b.top, p.y);
    b.right = std::max(b.right, p.x);
    b.bottom = std::max(b.bottom, p.y);
  }
  Bounds = b;
  Region = PixelRegion(std::vector<Point>(pts.begin(), pts.end() - 1));
}

void TextLabel::MoveBy(int dx, int dy) {
  std::array<Point, 5> pts = Outline;
  for (Point& p : pts) p.x += dx, p.y += dy;
  SetOutline(pts);
}

void TextLabel::UpdatePosition() {
  Extended sx = 0, sy = 0;
  for (int i = 0; i < 4; ++i) sx += Outline[i].x, sy += Outline[i].y;
  // A label far wider than the preview, dropped at its edge, may centre beyond what a file holds.
  LabelX = FitLabelPosition(sx * PreviewCmPerPixel / 4);
  LabelY = FitLabelPosition(sy * PreviewCmPerPixel / 4);
}

Extended FitLabelPosition(Extended cm) { return std::clamp(cm, -kMaxDesignLength, kMaxDesignLength); }

void TextLabel::KeepInside(int W, int H) {
  const int l = Bounds.left, t = Bounds.top, w = Bounds.right - l, h = Bounds.bottom - t;
  const int dx = l < 0 ? -l : (l > W - w ? (W - w) - l : 0);
  const int dy = t < 0 ? -t : (t > H - h ? (H - h) - t : 0);
  if (dx != 0 || dy != 0) MoveBy(dx, dy);
}

void TextLabel::CentreH(int W) {
  const int w = Bounds.right - Bounds.left;
  MoveBy((W - w) / 2 - Bounds.left, 0);
  UpdatePosition();
}

void TextLabel::CentreV(int H) {
  const int h = Bounds.bottom - Bounds.top;
  MoveBy(0, (H - h) / 2 - Bounds.top);
  UpdatePosition();
}

bool TextLabel::ValuesInRange() const {
  // Positions are on the sheet, bounded like any length of a design.
  const Extended L = kMaxDesignLength;
  return LabelFontSizeInRange(LabelFontSize) && LabelStyle <= 0x0F &&
         LabelAngle >= -kMaxLabelAngle && LabelAngle <= kMaxLabelAngle && LabelX >= -L && LabelX <= L &&
         LabelY >= -L && LabelY <= L;
}

bool TextLabel::CellInRange() const {
  constexpr int32_t kMaxCell = 100;  // tables have at most 100 columns and rows
  return CellColumn >= -1 && CellColumn <= kMaxCell && CellRow >= -1 && CellRow <= kMaxCell;
}

void TextLabel::DrawOutline(Canvas& c) const {
  Pen p = c.CurrentPen();
  p.style = PenStyle::psDot;
  p.width = 0;
  c.SetPen(p);
  c.Polyline(std::vector<Point>(Outline.begin(), Outline.end()));
}

void TextLabel::DrawSelected(Canvas& c) const {
  c.SetPen({0x000000FF, 0, PenStyle::psSolid, PenMode::pmCopy});
  c.Polyline(std::vector<Point>(Outline.begin(), Outline.end()));
}

std::array<Point, 5> TextLabel::DrawLabel(Canvas& c, Extended sx, Extended sy, DrawMode) const {
  // Every canvas turns text counter-clockwise on the page for a positive
  // escapement, so the angle goes through unchanged on every target.
  // Clamped, so that a damaged angle cannot overflow the escapement.
  const int32_t angle = std::clamp(LabelAngle, -kMaxLabelAngle, kMaxLabelAngle);
  c.SetFont({LabelFontName, Nearest(-LabelFontSize * sy / 1000), LabelStyle, LabelColor, 10 * angle});
  // Measured and drawn without what no format holds; the label keeps its text.
  const std::string text = DrawnText(LabelText);
  const Size ext = c.TextExtent(text);
  const Extended cx = ext.cx, cy = ext.cy;
  const Extended th = angle * kPi / 180;
  const Extended ct = std::cos(th), st = std::sin(th);
  const int32_t x = Nearest(LabelX * sx - ct * cx / 2 - st * cy / 2);
  const int32_t y = Nearest(LabelY * sy - st * cx / 2 + ct * cy / 2);
  // Sums in 64 bits, saturated: a label far off the sheet cannot overflow them.
  c.TextOut(Saturated(int64_t{x} - c.OriginX()), Saturated(int64_t{y} + c.OriginY()), text);
  const Point p0{Nearest(x / sx / PreviewCmPerPixel), Nearest(y / sy / PreviewCmPerPixel)};
  const Extended a = cx / ScreenScaleX, b = cy / ScreenScaleY;
  const int64_t u = Nearest(a * ct), v = Nearest(a * st), s = Nearest(b * st), k = Nearest(b * ct);
  const auto at = [&p0](int64_t dx, int64_t dy) { return Point{Saturated(p0.x + dx), Saturated(p0.y + dy)}; };
  return {p0, at(u, -v), at(u + s, k - v), at(s, k), p0};
}

TextLabel& TextLabelList::Append(std::unique_ptr<TextLabel> e) {
  items_.push_back(std::move(e));
  return *items_.back();
}

void TextLabelList::Delete(size_t i) { items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i)); }

void TextLabelList::ReadLabels(StreamReader& r) {
  const int32_t n = r.Int32();
  // No writer stores a negative count: the fields after it would be read from the labels' bytes.
  if (n < 0) throw StreamError("negative label count");
  for (int32_t i = 0; i < n; ++i) {
    auto e = std::make_unique<TextLabel>();
    e->ReadLabel(r);  // a damaged label fails the whole stream: its bytes cannot be resynchronised
    Append(std::move(e));
  }
}

void TextLabelList::WriteLabels(StreamWriter& w) const {
  w.Int32(static_cast<int32_t>(items_.size()));
  for (const auto& e : items_) e->WriteLabel(w);
}

void TextLabelList::AppendCopies(const TextLabelList& other) {
  for (const auto& e : other.items_) {
    auto n = std::make_unique<TextLabel>();
    n->AssignLabel(*e);
    Append(std::move(n));
  }
}

void TextLabelList::DrawLabels(Canvas& c, Extended sx, Extended sy, DrawMode mode) const {
  c.SetBkTransparent(true);
  c.SetTextAlign(taLeft | taTop);
  for (const auto& e : items_) e->DrawLabel(c, sx, sy, mode);
}

void TextLabelList::DrawLabelsOutlined(Canvas& c, Extended sx, Extended sy, DrawMode mode) {
  c.SetBkTransparent(true);
  c.SetTextAlign(taLeft | taTop);
  for (auto& e : items_) e->SetOutline(e->DrawLabel(c, sx, sy, mode));
}
