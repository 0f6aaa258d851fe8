/*
 * Turns embedded outline data into filled glyphs. FromBlob unpacks segments, Polygons maps their
 * start points into a box, Thinned drops points that hardly affect the shape, and Fill paints all
 * contours at once. ClefGlyph keeps the unpacked glyphs, so a caller can map and thin one once and
 * then Fill it at many places; Draw maps and fills in one go, without thinning.
 */
#include "designs/music/StrokeList.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "model/Extended.h"

namespace {
#include "designs/music/ClefOutlines.inc"

int32_t Int32At(const uint8_t* p) {
  // Built byte by byte, so neither the machine's byte order nor the pointer's alignment matters.
  // Bytes 1, 2, 0, 0 give 1 + 2 * 256 = 513.
  return static_cast<int32_t>(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}
}  // namespace

int32_t Shifted(int32_t a, int64_t b) {
  // The sum is made in 64 bits before clamping, so 2147483647 + 1 stays at 2147483647 instead of
  // wrapping round.
  return static_cast<int32_t>(std::clamp<int64_t>(a + b, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

StrokeList StrokeList::FromBlob(const uint8_t* data, size_t size) {
  StrokeList l;
  if (!data || size < 4) return l;
  const int32_t n = Int32At(data);
  const size_t whole = (size - 4) / kRecordSize;
  // A count of zero or less gives an empty list, and a count too large is cut to the whole records
  // present, which also bounds the reserve. A 50-byte blob holds (50 - 4) / 20 = 2 records.
  const size_t count = n > 0 ? std::min(size_t(n), whole) : 0;
  l.records_.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* p = data + 4 + i * kRecordSize;
    l.records_.push_back({Int32At(p), Int32At(p + 4), Int32At(p + 8), Int32At(p + 12), Int32At(p + 16)});
  }
  return l;
}

// Relies on contour numbers rising through the list. Skipped numbers are counted too, so this can
// exceed the number of distinct contours.
int32_t StrokeList::ContourCount() const { return records_.empty() ? 0 : records_.back().Contour + 1; }

int32_t StrokeList::FirstIndex(int32_t c) const {
  if (c < 0 || c >= ContourCount()) return -1;
  for (size_t i = 0; i < records_.size(); ++i)
    if (records_[i].Contour == c) return static_cast<int32_t>(i);
  // Reached for a number within the count that no record carries.
  return -1;
}

int32_t StrokeList::PointCount(int32_t c) const {
  const int32_t first = FirstIndex(c);
  if (first < 0) return -1;
  // Up to the next contour's first record (or the end), whichever numbers it skips.
  int32_t end = first;
  while (size_t(end) < records_.size() && records_[size_t(end)].Contour == c) ++end;
  return end - first;
}

bool StrokeList::Record(int32_t index, StrokeRecord& out) const {
  if (index < 0 || size_t(index) >= records_.size()) return false;
  out = records_[size_t(index)];
  return true;
}

Rect StrokeList::Bounds() const {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  Rect b{kMax, kMax, -kMax, -kMax};
  for (const StrokeRecord& r : records_) {
    b.left = std::min({b.left, r.X1, r.X2});
    b.top = std::min({b.top, r.Y1, r.Y2});
    b.right = std::max({b.right, r.X1, r.X2});
    b.bottom = std::max({b.bottom, r.Y1, r.Y2});
  }
  return b;
}

StrokeList::PolygonList StrokeList::Polygons(int32_t x, int32_t y, int32_t width, int32_t height) const {
  PolygonList out;
  if (records_.empty()) return out;
  const Rect b = Bounds();
  // The + 1 keeps the divisor above zero even for a glyph without width. Bounds 0 to 99 in a box
  // 200 wide give a factor of 2, so the rightmost point lands at 198.
  const Extended fx = width / (Extended(b.right) - b.left + 1);
  const Extended fy = height / (Extended(b.bottom) - b.top + 1);
  for (size_t i = 0; i < records_.size(); ++i) {
    const StrokeRecord& r = records_[i];
    // A new polygon starts wherever the contour number changes, so the records of one contour must
    // stand together.
    if (i == 0 || r.Contour != records_[i - 1].Contour) out.emplace_back();
    // Only start points are taken; end points count just towards the bounds. Glyph y runs upwards,
    // so it is subtracted from the height: with bounds 0 to 99 and height 200, y 0 maps to 200 and
    // y 99 to 2.
    out.back().push_back({Shifted(x, Nearest((Extended(r.X1) - b.left) * fx)),
                          Shifted(y, int64_t(height) - Nearest((Extended(r.Y1) - b.top) * fy))});
  }
  return out;
}

namespace {
// Square of the distance of p from the segment a-b, in drawing units.
Extended SegmentDistance2(Point p, Point a, Point b) {
  const Extended dx = Extended(b.x) - a.x, dy = Extended(b.y) - a.y;
  const Extended px = Extended(p.x) - a.x, py = Extended(p.y) - a.y;
  const Extended len2 = dx * dx + dy * dy;
  // The nearest point is held within the segment: for (13, 4) and the segment (0, 0)-(10, 0), t is
  // 1 and the result 9 + 16 = 25. When a and b coincide, as in an outline that returns to its
  // start, t is 0 and the distance to a is measured.
  const Extended t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, Extended(0), Extended(1)) : 0;
  const Extended ex = px - t * dx, ey = py - t * dy;
  return ex * ex + ey * ey;
}
}  // namespace

StrokeList::PolygonList StrokeList::Thinned(PolygonList polygons) {
  constexpr Extended kTolerance = 0.5L;  // half a drawing unit: below the rounding of every point
  for (std::vector<Point>& poly : polygons) {
    if (poly.size() < 3) continue;
    // Douglas-Peucker along the open chain from the first point to the last, both kept.
    std::vector<bool> keep(poly.size(), false);
    keep.front() = keep.back() = true;
    // A list of open spans replaces recursion, so a long outline cannot exhaust the call stack.
    std::vector<std::pair<size_t, size_t>> spans{{0, poly.size() - 1}};
    while (!spans.empty()) {
      const auto [i, j] = spans.back();
      spans.pop_back();
      // Squared, to match SegmentDistance2. Only a point farther away than this splits the span;
      // one at exactly half a unit is dropped.
      Extended worst = kTolerance * kTolerance;
      size_t at = 0;
      for (size_t k = i + 1; k < j; ++k) {
        const Extended d = SegmentDistance2(poly[k], poly[i], poly[j]);
        if (d > worst) worst = d, at = k;
      }
      // Candidates start at i + 1, so 0 can only mean that no point was far enough away.
      if (at == 0) continue;
      keep[at] = true;
      // For (0, 0), (5, 0), (10, 0), (10, 10) the third point is farthest from the chord and
      // splits the chain; the second then lies on its new chord and is dropped.
      spans.push_back({i, at});
      spans.push_back({at, j});
    }
    std::vector<Point> kept;
    for (size_t k = 0; k < poly.size(); ++k)
      if (keep[k]) kept.push_back(poly[k]);
    poly = std::move(kept);
  }
  return polygons;
}

void StrokeList::Draw(Canvas& c, int32_t x, int32_t y, int32_t width, int32_t height) const {
  Fill(c, Polygons(x, y, width, height), 0, 0);
}

void StrokeList::Fill(Canvas& c, const PolygonList& polygons, int32_t dx, int32_t dy) {
  std::vector<Point> pts;
  std::vector<int32_t> counts;
  for (const std::vector<Point>& poly : polygons) {
    for (const Point& p : poly) pts.push_back({Shifted(p.x, dx), Shifted(p.y, dy)});
    counts.push_back(static_cast<int32_t>(poly.size()));
  }
  // Nothing to paint, so the canvas state is left alone.
  if (pts.empty()) return;
  const Pen pen = c.CurrentPen();
  const Brush brush = c.CurrentBrush();
  c.SetPen({0, 0, PenStyle::psSolid, PenMode::pmCopy});
  c.SetBrush({0, BrushStyle::bsSolid});
  // One call for all contours, so that those lying inside others take part in the same fill.
  c.PolyPolygon(pts, counts);
  // Whatever draws next finds its own pen and no black fill.
  c.SetPen(pen);
  c.SetBrush(brush);
}

ClefOutline ClefBlob(int number) {
  switch (number) {
    case cgG: return {kClefGBlob, sizeof kClefGBlob};
    case cgF: return {kClefFBlob, sizeof kClefFBlob};
    case cgC: return {kClefCBlob, sizeof kClefCBlob};
    default: return {nullptr, 0};
  }
}

const StrokeList& ClefGlyph(int number) {
  // Unpacked on the first call and kept until the program ends, so returned references stay valid.
  // The order must follow ClefShape, with the empty list at 0 for unknown numbers.
  static const StrokeList glyphs[4] = {StrokeList{}, StrokeList::FromBlob(kClefGBlob, sizeof kClefGBlob),
                                        StrokeList::FromBlob(kClefFBlob, sizeof kClefFBlob),
                                        StrokeList::FromBlob(kClefCBlob, sizeof kClefCBlob)};
  return glyphs[number >= 1 && number <= 3 ? number : 0];
}
