#include "QtCanvas.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPolygonF>
#include <QGlyphRun>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>
#include <numbers>
#include <numeric>
#include <map>
#include <unordered_map>

#include "model/Codepage.h"
#include "canvas/Curves.h"
#include "canvas/FontSubset.h"
#include "canvas/TextPlace.h"

namespace {
// Fonts are laid out at this pixel size and scaled to the wanted height; at
// 2048 px the advances of common outline fonts are whole design units.
constexpr int kReferencePixels = 2048;
constexpr size_t kMaxCachedFonts = 64;
// Lines held back for one painter call at most; keeps the path Qt builds small.
constexpr qsizetype kMaxHeldLines = 4096;
// Shapes of fewer points are not worth the pen and brush Qt restates for a move.
// Bounds of the text caches below; past them a cache starts afresh.
constexpr size_t kMaxCachedWidths = 20000;
constexpr qint64 kMaxCachedLabelPixels = 4 << 20;
// Device pixels: screen-sized labels are kept; larger ones, as in an image
// exported at a high resolution, are drawn directly.
constexpr int kMaxLabelSide = 128;
// Characters of a text laid out at a time to find the advances of each.
constexpr size_t kCaretPiece = 256;

QColor ToQColor(Color c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

QString ToQString(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// The curve's points as a path: the start, then a cubic per three points.
QPainterPath CurvePath(const std::vector<PointF>& pts) {
  QPainterPath path(QPointF(pts[0].x, pts[0].y));
  for (size_t i = 1; i + 2 < pts.size(); i += 3)
    path.cubicTo(QPointF(pts[i].x, pts[i].y), QPointF(pts[i + 1].x, pts[i + 1].y), QPointF(pts[i + 2].x, pts[i + 2].y));
  return path;
}

QPainterPath ArcPath(const QRectF& box, double start, double sweep, bool whole) {
  const QPointF c = box.center();
  return CurvePath(ArcCurve({c.x(), c.y()}, box.width() / 2, box.height() / 2, start, sweep, whole));
}
}  // namespace

struct QtFontEntry {
  QFont font;
  QFontMetricsF metrics;
  double ascent, descent;
  std::string key;  // family and style, the start of its texts' cache keys

  QtFontEntry(const QFont& f, std::string k)
      : font(f), metrics(f), ascent(metrics.ascent()), descent(metrics.descent()), key(std::move(k)) {}

  // Advance of the text at the reference size.
  double Width(const std::string& utf8) const;

  // Logical units per reference pixel for a font height in logical units.
  double Scale(int32_t height) const { return TextScale(height, ascent, descent, kReferencePixels); }
};

namespace {
// The reference advance of a text by font family and style. Measuring a label
// and drawing it need the same width, and a repainted page holds the same
// labels: each text is shaped once. Plain numbers only, so that nothing of
// Qt's font engines outlives the application.
std::unordered_map<std::string, double>& Widths() {
  thread_local std::unordered_map<std::string, double> widths;
  return widths;
}

// Labels drawn on pixels, each kept as an image by all that decides its pixels
// relative to the whole device pixel at its anchor: a page repainted, or
// moved by whole pixels, puts each label down without laying out or
// rasterising its glyphs again (rotated glyphs miss Qt's glyph caches).
struct LabelImage {
  QImage image;
  QPoint offset;  // of the image from the pixel at the anchor
};

struct LabelImages {
  std::unordered_map<std::string, LabelImage> images;
  qint64 pixels = 0;
};

LabelImages& SharedLabelImages() {
  thread_local LabelImages labels;
  return labels;
}

template <class T>
void AppendBytes(std::string& key, const T& v) {
  key.append(reinterpret_cast<const char*>(&v), sizeof v);
}
}  // namespace

namespace {
// Whether the face's OS/2 table, when it has one, reads as one: read from a
// wrong place (an odd offset), it gives the ascent and descent at random.
bool MetricsRead(const QRawFont& raw) {
  const QByteArray os2 = raw.fontTable("OS/2");
  if (os2.isEmpty()) return true;
  if (os2.size() < 8) return false;
  const auto u16 = [&os2](int at) { return uint16_t(uint8_t(os2[at]) << 8 | uint8_t(os2[at + 1])); };
  static constexpr int kLeastSize[] = {78, 86, 96, 96, 96, 100};  // by version
  const uint16_t version = u16(0), weight = u16(4), width = u16(6);
  return version < std::size(kLeastSize) && os2.size() >= kLeastSize[version] && weight >= 1 && weight <= 1000 &&
         width >= 1 && width <= 9;
}
}  // namespace

double QtFontEntry::Width(const std::string& utf8) const {
  if (utf8.empty()) return 0.0;
  std::string key = this->key + utf8;
  auto& widths = Widths();
  if (auto it = widths.find(key); it != widths.end()) return it->second;
  if (widths.size() >= kMaxCachedWidths) widths.clear();
  const double w = metrics.horizontalAdvance(ToQString(utf8));
  widths.emplace(std::move(key), w);
  return w;
}

QtTextMeasurer::QtTextMeasurer() = default;
QtTextMeasurer::~QtTextMeasurer() = default;

const QtFontEntry& QtTextMeasurer::Lookup(const Font& f) {
  const auto key = std::make_pair(f.name, f.style);
  auto it = cache_.find(key);
  if (it != cache_.end()) return *it->second;
  if (cache_.size() >= kMaxCachedFonts) cache_.clear();
  QFont q(ToQString(f.name));
  q.setPixelSize(kReferencePixels);
  q.setBold(f.style & fsBold);
  q.setItalic(f.style & fsItalic);
  q.setUnderline(f.style & fsUnderline);
  q.setStrikeOut(f.style & fsStrikeOut);
  q.setHintingPreference(QFont::PreferNoHinting);
  // A face whose metrics cannot be trusted would size its text at random: the
  // face Qt takes when it has none.
  if (!MetricsRead(QRawFont::fromFont(q))) q.setFamily(q.defaultFamily());
  std::string prefix = f.name;
  prefix += '\0';
  prefix += char(f.style);
  return *cache_.emplace(key, std::make_unique<QtFontEntry>(q, std::move(prefix))).first->second;
}

Size QtTextMeasurer::Extent(const Font& f, const std::string& utf8) {
  const QtFontEntry& e = Lookup(f);
  const double s = e.Scale(f.height);
  const double w = e.Width(utf8);
  return {int32_t(std::lround(w * s)), int32_t(std::lround((e.ascent + e.descent) * s))};
}

namespace {
// A character's side in the text's directions: 0 left to right, 1 right to
// left, 2 a number, -1 neither; marks go with the character they mark.
int DirectionClass(char32_t c, int before) {
  switch (QChar::direction(c)) {
    case QChar::DirL: case QChar::DirLRE: case QChar::DirLRO: return 0;
    case QChar::DirR: case QChar::DirAL: case QChar::DirRLE: case QChar::DirRLO: return 1;
    case QChar::DirEN: case QChar::DirAN: return 2;
    case QChar::DirNSM: return before;
    default: return -1;
  }
}
}  // namespace

std::vector<int32_t> QtTextMeasurer::Advances(const Font& f, const std::string& utf8,
                                               const std::vector<size_t>& ends) {
  const QtFontEntry& e = Lookup(f);
  // Each character decoded on its own, so that it keeps its own code units.
  QString text;
  std::vector<qsizetype> starts;
  starts.reserve(ends.size() + 1);
  for (size_t k = 0, from = 0; k < ends.size(); from = ends[k++]) {
    starts.push_back(text.size());
    text += QString::fromUtf8(utf8.data() + from, qsizetype(ends[k] - from));
  }
  starts.push_back(text.size());
  const size_t n = ends.size();
  std::vector<int> cls(n);
  bool rightToLeft = false;
  for (size_t k = 0; k < n; ++k) {
    const qsizetype at = starts[k];
    const char32_t c = at == starts[k + 1] ? 0
                       : text[at].isHighSurrogate() && at + 1 < text.size()
                           ? QChar::surrogateToUcs4(text[at], text[at + 1])
                           : text[at].unicode();
    cls[k] = DirectionClass(c, k ? cls[k - 1] : -1);
    rightToLeft = rightToLeft || cls[k] == 1;
  }
  // Spaces and the like between two characters of one side are of that side.
  for (size_t k = 0; k < n;) {
    size_t end = k;
    while (end < n && cls[end] < 0) ++end;
    if (end > k && k > 0 && end < n && cls[k - 1] == cls[end]) std::fill(cls.begin() + k, cls.begin() + end, cls[end]);
    k = end + 1;
  }
  // Laid out in pieces, as Qt finds a caret in a line by walking the line up
  // to it; a piece ends after a space where it can, so that words keep their
  // kerning and ligatures. The caret's steps are the advances, as long as the
  // text runs one way; where right-to-left text meets other text, the caret
  // jumps across the run, and a character on either side of the meeting
  // stands in with its own width.
  std::vector<double> ref(n);
  for (size_t k0 = 0; k0 < n;) {
    size_t k1 = std::min(n, k0 + kCaretPiece);
    for (size_t k = k1; k1 < n && k > k0 + kCaretPiece / 2; --k)
      if (text[starts[k] - 1] == u' ') {
        k1 = k;
        break;
      }
    QTextLayout layout(text.mid(starts[k0], starts[k1] - starts[k0]), e.font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    for (size_t k = k0; k < k1 && line.isValid(); ++k) {
      const bool stepped =
          !rightToLeft || (cls[k] >= 0 && k > k0 && k + 1 < k1 && cls[k - 1] == cls[k] && cls[k + 1] == cls[k]);
      const int from = int(starts[k] - starts[k0]), to = int(starts[k + 1] - starts[k0]);
      ref[k] = stepped ? std::fabs(line.cursorToX(to) - line.cursorToX(from))
                       : e.metrics.horizontalAdvance(text.mid(starts[k], starts[k + 1] - starts[k]));
    }
    k0 = k1;
  }
  const double s = e.Scale(f.height);
  for (double& a : ref) a *= s;
  return FitAdvances(ref, Extent(f, utf8).cx);
}

QtCanvas::QtCanvas(QPainter& p, double devPerUnitX, double devPerUnitY) : p_(p), kx_(devPerUnitX), ky_(devPerUnitY) {
  p_.save();
  if (const QPaintEngine* engine = p_.paintEngine()) {
    raster_ = engine->type() == QPaintEngine::Raster;
    rasterOps_ = engine->hasFeature(QPaintEngine::RasterOpModes);
    pdf_ = engine->type() == QPaintEngine::Pdf;
    svg_ = engine->type() == QPaintEngine::SVG;
  }
  // Whole-pixel snapping only means something when painter units are pixels.
  snap_ = raster_ && p_.worldTransform().type() <= QTransform::TxTranslate;
  wholeCurves_ = pdf_ && kx_ >= 0.5 && ky_ >= 0.5 && p_.worldTransform().type() <= QTransform::TxTranslate;
  relative_ = pdf_ && p_.worldTransform().type() <= QTransform::TxTranslate;
  p_.setRenderHint(QPainter::Antialiasing, !raster_);
  p_.setRenderHint(QPainter::TextAntialiasing, true);
  p_.setBackgroundMode(Qt::TransparentMode);
  p_.setCompositionMode(rop_);
  ApplyPen();
  ApplyBrush();
}

QtCanvas::~QtCanvas() {
  Flush();
  p_.restore();
}

double QtCanvas::DevPerLogicalX() const { return Mapping() == MapMode::mmHiMetric ? kx_ : 1.0; }
double QtCanvas::DevPerLogicalY() const { return Mapping() == MapMode::mmHiMetric ? ky_ : 1.0; }

QPointF QtCanvas::Map(int32_t x, int32_t y, bool inside) const {
  const Point win = WindowOrg(), vp = ViewportOrg();
  const double lx = double(x) - win.x, ly = double(y) - win.y;
  double dx, dy;
  if (Mapping() == MapMode::mmHiMetric) {
    dx = lx * kx_ + vp.x;
    dy = -ly * ky_ + vp.y;
  } else {
    dx = lx + vp.x;
    dy = ly + vp.y;
  }
  if (snap_ && inside) {
    dx = std::floor(dx);
    dy = std::floor(dy);
  } else if (snap_) {
    dx = std::round(dx);
    dy = std::round(dy);
  }
  return {dx, dy};
}

QRectF QtCanvas::MapRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool inside) const {
  return QRectF(Map(x1, y1, inside), Map(x2, y2, inside)).normalized();
}

void QtCanvas::StateChanged(CanvasState what) {
  // Held lines are drawn with the pen they were given under.
  if (what == CanvasState::MapMode || what == CanvasState::Pen) Flush();
  switch (what) {
    case CanvasState::MapMode: ApplyPen(); break;  // pen widths are logical units
    case CanvasState::Pen: ApplyPen(); break;
    case CanvasState::Brush: ApplyBrush(); break;
    // Origins, font and alignment are read when drawing. Text is always drawn
    // without a background box; gaps of dotted pens stay unpainted too.
    case CanvasState::WindowOrg:
    case CanvasState::ViewportOrg:
    case CanvasState::BkMode:
    case CanvasState::Font:
    case CanvasState::TextAlign: break;
  }
}

void QtCanvas::ApplyPen() {
  const Pen& pen = CurrentPen();
  if (pen.style == PenStyle::psClear) {
    qpen_ = QPen(Qt::NoPen);
    penInside_ = false;
  } else {
    const double k = (DevPerLogicalX() + DevPerLogicalY()) / 2;
    double w = pen.width > 0 ? pen.width * k : 0.0;
    // Whole pixels, so that aliased lines keep one thickness wherever they
    // fall; a one-pixel line is the cosmetic pen, which lands exactly.
    if (raster_) w = w < 1.5 ? 0.0 : std::round(w);
    qpen_ = QPen(QBrush(ToQColor(pen.color)), w, pen.style == PenStyle::psDot ? Qt::DotLine : Qt::SolidLine,
                 Qt::FlatCap, Qt::MiterJoin);
    // A line of an odd number of pixels belongs to the pixel that contains
    // it, as other rasterisers put it: Qt lights that pixel from any point in it.
    // Even widths are centred on the nearest pixel boundary.
    penInside_ = raster_ && (w == 0.0 || std::fmod(w, 2.0) != 0.0);
    // On paper a device pixel is far too small to show as a dot: dot
    // hairlines there every 0.15 mm. An SVG hairline is one pixel of the
    // screen it is shown on, whatever the zoom, and so are its dashes: Qt's
    // dots of one pixel, as on our own pixels.
    if (!raster_ && !svg_ && pen.style == PenStyle::psDot && w == 0.0) {
      const double dot = HairlineDot(k);
      qpen_.setDashPattern({dot, dot});
    }
  }
  p_.setPen(qpen_);
  dotPen_ = false;
  switch (pen.mode) {
    case PenMode::pmXor: rop_ = QPainter::RasterOp_SourceXorDestination; break;
    case PenMode::pmMask: rop_ = QPainter::RasterOp_SourceAndDestination; break;
    case PenMode::pmCopy: rop_ = QPainter::CompositionMode_SourceOver; break;
  }
  if (!rasterOps_) rop_ = QPainter::CompositionMode_SourceOver;
}

void QtCanvas::ApplyBrush() {
  const Brush& b = CurrentBrush();
  // A hatched brush is drawn by the shapes themselves (see Ellipse): Qt's
  // patterns come out at a different density in each vector format.
  p_.setBrush(b.style == BrushStyle::bsSolid ? QBrush(ToQColor(b.color)) : QBrush(Qt::NoBrush));
}

void QtCanvas::UsePenMode(bool withRasterOp) {
  Flush();
  if (dotPen_) {
    p_.setPen(qpen_);
    dotPen_ = false;
  }
  const auto mode = withRasterOp ? rop_ : QPainter::CompositionMode_SourceOver;
  if (p_.compositionMode() != mode) p_.setCompositionMode(mode);
}

void QtCanvas::Flush() {
  if (!lines_.isEmpty()) {
    if (dotPen_) {
      p_.setPen(qpen_);
      dotPen_ = false;
    }
    if (p_.compositionMode() != rop_) p_.setCompositionMode(rop_);
    p_.drawLines(lines_.constData(), int(lines_.size()));
    lines_.clear();
  }
}

namespace {
template <class Points>
size_t ShapeKey(const Points& pts, QPointF at) {
  return RepeatedShapes::Key(pts, at.x(), at.y(), [](const QPointF& p, double& x, double& y) { x = p.x(), y = p.y(); });
}

std::vector<QPointF> Points(const QPainterPath& path) {
  std::vector<QPointF> pts;
  pts.reserve(size_t(path.elementCount()));
  for (int i = 0; i < path.elementCount(); ++i) pts.push_back(path.elementAt(i));
  return pts;
}
}  // namespace

QPointF QtCanvas::BeginShape(QPointF first, size_t count, const std::function<size_t(QPointF)>& key) {
  UsePenMode(true);
  // A hairline is mapped point by point by Qt whatever the painter's place.
  if (!relative_ || qpen_.style() == Qt::NoPen || !(qpen_.widthF() > 0)) return {};
  if (count < RepeatedShapes::kLeastPoints) return {};
  const QPointF at(std::round(first.x()), std::round(first.y()));
  // Moving costs Qt a restated pen and brush: only worth it for a shape seen just before.
  if (!shapes_.Seen(key(at))) return {};
  shapeBase_ = p_.worldTransform();
  p_.setWorldTransform(QTransform::fromTranslate(at.x(), at.y()) * shapeBase_);
  moved_ = true;
  return at;
}

QPointF QtCanvas::BeginShape(const QPolygonF& poly) {
  return BeginShape(poly.first(), size_t(poly.size()), [&](QPointF at) { return ShapeKey(poly, at); });
}

QPointF QtCanvas::BeginShape(const QPainterPath& path) {
  return BeginShape(path.elementAt(0), size_t(path.elementCount()),
                    [&](QPointF at) { return ShapeKey(Points(path), at) * 31 + 7; });
}

void QtCanvas::EndShape() {
  if (!moved_) return;
  p_.setWorldTransform(shapeBase_);
  moved_ = false;
}

void QtCanvas::Line(Point from, Point to) {
  const QPointF a = MapPen(from.x, from.y), b = MapPen(to.x, to.y);
  if (pdf_) {
    // Consecutive lines of one pen in one path: each stays its own subpath,
    // so caps, dashes and the lack of joins are as when drawn one by one.
    if (lines_.size() >= kMaxHeldLines) Flush();
    lines_.append(QLineF(a, b));
    return;
  }
  UsePenMode(true);
  if (snap_ && (a.x() == b.x() || a.y() == b.y()) && CurrentPen().style == PenStyle::psSolid && qpen_.widthF() == 0.0 &&
      p_.compositionMode() == QPainter::CompositionMode_SourceOver) {
    // A one-pixel grid line on a raster: filling its pixels is several times
    // faster than stroking it, and lights the same pixels, both ends included.
    const QPoint p = a.toPoint(), q = b.toPoint();
    p_.fillRect(QRect(QPoint(std::min(p.x(), q.x()), std::min(p.y(), q.y())),
                      QPoint(std::max(p.x(), q.x()), std::max(p.y(), q.y()))),
                qpen_.color());
  } else {
    p_.drawLine(a, b);
  }
}

void QtCanvas::Polyline(const std::vector<Point>& pts) {
  if (pts.size() < 2) return;
  QPolygonF poly;
  poly.reserve(qsizetype(pts.size()));
  for (const Point& pt : pts) poly << MapPen(pt.x, pt.y);
  poly.translate(-BeginShape(poly));
  p_.drawPolyline(poly);
  EndShape();
}

void QtCanvas::Polygon(const std::vector<Point>& pts) {
  if (pts.size() < 2) return;
  QPolygonF poly;
  poly.reserve(qsizetype(pts.size()));
  const bool inside = OutlineInside();
  for (const Point& pt : pts) poly << Map(pt.x, pt.y, inside);
  poly.translate(-BeginShape(poly));
  p_.drawPolygon(poly, Qt::WindingFill);
  EndShape();
}

void QtCanvas::PolyPolygon(const std::vector<Point>& pts, const std::vector<int32_t>& counts) {
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  const bool inside = OutlineInside();
  size_t at = 0;
  for (int32_t n : counts) {
    if (n < 0 || at + size_t(n) > pts.size()) break;
    if (n >= 2) {
      path.moveTo(Map(pts[at].x, pts[at].y, inside));
      for (size_t i = at + 1; i < at + size_t(n); ++i) path.lineTo(Map(pts[i].x, pts[i].y, inside));
      path.closeSubpath();
    }
    at += size_t(n);
  }
  if (path.isEmpty()) return;
  path.translate(-BeginShape(path));
  p_.drawPath(path);
  EndShape();
}

void QtCanvas::PolyBezier(const std::vector<Point>& pts) {
  if (pts.size() < 4) return;
  QPainterPath path(MapPen(pts[0].x, pts[0].y));
  for (size_t i = 1; i + 2 < pts.size(); i += 3)
    path.cubicTo(MapPen(pts[i].x, pts[i].y), MapPen(pts[i + 1].x, pts[i + 1].y), MapPen(pts[i + 2].x, pts[i + 2].y));
  path.translate(-BeginShape(path));
  p_.strokePath(path, qpen_);
  EndShape();
}

void QtCanvas::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const bool oneColor = CurrentPen().style == PenStyle::psSolid && qpen_.widthF() == 0.0 &&
                         CurrentBrush().style == BrushStyle::bsSolid && CurrentBrush().color == CurrentPen().color &&
                         rop_ == QPainter::CompositionMode_SourceOver;
  // A disc in one colour is all fill.
  const QRectF box = MapRect(x1, y1, x2, y2, !oneColor && OutlineInside());
  if (oneColor && pdf_ && IsRoundBox(box.width(), box.height())) {
    // A disc in one colour, as the dot papers print thousands of: a round-capped
    // point of its diameter is the same disc in a fraction of the PDF's bytes and time.
    // The pen stays for the next disc of that size; any other drawing takes qpen_ back.
    Flush();
    const double d = std::max(box.width(), box.height());
    if (!dotPen_ || std::fabs(p_.pen().widthF() - d) > d * 1e-6) {
      p_.setPen(QPen(qpen_.color(), d, Qt::SolidLine, Qt::RoundCap));
      dotPen_ = true;
    }
    if (p_.compositionMode() != QPainter::CompositionMode_SourceOver)
      p_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p_.drawLine(box.center(), box.center());
    return;
  }
  UsePenMode(true);
  if (CurrentBrush().style == BrushStyle::bsBDiagonal) {
    HatchEllipse(box);
    DrawEllipse(box);  // the outline over the hatch
    return;
  }
  if (oneColor && snap_ && box.width() >= 2 && box.height() >= 2) {
    // On pixels the one-pixel outline would lie outside the fill and make the
    // disc a pixel wider than its box; the fill alone is the box.
    SpanDisc(box);
    return;
  }
  DrawEllipse(box);
}

void QtCanvas::DrawEllipse(const QRectF& box) {
  // Hairlines are written point by point in page numbers anyway; Qt's own
  // curve compresses no slower there.
  if (!wholeCurves_ || qpen_.style() == Qt::NoPen || !(qpen_.widthF() > 0)) {
    p_.drawEllipse(box);
    return;
  }
  // As the arcs: whole units keep pages of rings and holes small and quick to
  // compress. Clockwise from the right as Qt's own, so dots of a dotted pen fall where they did.
  QPainterPath path = ArcPath(box, 0, -360, true);
  path.closeSubpath();
  path.translate(-BeginShape(path));
  p_.drawPath(path);
  EndShape();
}

// The pixels whose centres lie inside the ellipse of box, row by row: the
// curve fill comes out square when small and a row short when large.
void QtCanvas::SpanDisc(const QRectF& box) {
  const double rx = box.width() / 2, ry = box.height() / 2, cx = box.center().x(), cy = box.center().y();
  // Only the rows on the device (snap_ allows no more than a translation).
  const QPaintDevice* dev = p_.device();
  const double shift = p_.worldTransform().dy();
  const double first = std::floor(-shift), last = dev ? dev->height() - shift : box.bottom();
  for (double y = std::max(std::floor(box.top()), first); y < std::min(box.bottom(), last); ++y) {
    const double dy = (y + 0.5 - cy) / ry;
    if (dy * dy >= 1) continue;
    const double half = rx * std::sqrt(1 - dy * dy);
    const double from = std::ceil(cx - half - 0.5), to = std::floor(cx + half - 0.5);
    if (from <= to) p_.fillRect(QRectF(from, y, to - from + 1, 1), qpen_.color());
  }
}

// Lines rising 45 degrees from left to right, 2 mm apart along x on the page
// (8 pixels on a pixel mapping), on one grid for the whole page so that
// hatched shapes laid over each other look as one; one device pixel wide.
void QtCanvas::HatchEllipse(const QRectF& box) {
  const double step = HatchStep(Mapping() == MapMode::mmHiMetric, (DevPerLogicalX() + DevPerLogicalY()) / 2);
  QVector<QLineF> lines;
  for (const Segment& l : HatchLines({box.center().x(), box.center().y()}, box.width() / 2, box.height() / 2, step))
    lines.append(QLineF(l.a.x, l.a.y, l.b.x, l.b.y));
  const QPen saved = p_.pen();
  p_.setPen(QPen(QBrush(ToQColor(CurrentBrush().color)), 0));
  p_.drawLines(lines);
  p_.setPen(saved);
}

void QtCanvas::Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t sx, int32_t sy, int32_t ex, int32_t ey) {
  const QRectF box = MapRect(x1, y1, x2, y2, penInside_);
  const double a = box.width() / 2, b = box.height() / 2;
  if (a <= 0 || b <= 0) return;
  const QPointF c = box.center(), s = MapPen(sx, sy) - c, e = MapPen(ex, ey) - c;
  const ArcAngles turn = ArcAnglesBetween({s.x(), s.y()}, {e.x(), e.y()}, a, b);
  QPainterPath path = ArcPath(box, turn.start, turn.sweep, wholeCurves_);
  path.translate(-BeginShape(path));
  p_.strokePath(path, qpen_);
  EndShape();
}

void QtCanvas::Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  UsePenMode(true);
  p_.drawRect(MapRect(x1, y1, x2, y2, OutlineInside()));
}

void QtCanvas::FillRect(const Rect& r) {
  if (CurrentBrush().style == BrushStyle::bsClear) return;
  UsePenMode(false);
  p_.fillRect(MapRect(r.left, r.top, r.right, r.bottom), ToQColor(CurrentBrush().color));
}

void QtCanvas::SetPixel(int32_t x, int32_t y, Color c) {
  UsePenMode(false);
  const QRectF pixel(Map(x, y, true), QSizeF(1, 1));  // the pixel that contains the point
  if (raster_) {
    p_.fillRect(pixel, ToQColor(c));
    return;
  }
  // A device pixel on paper or in a vector file covers no pixel of a reader:
  // the point is a square of a hairline's dot, outlined with the thinnest line.
  const double side = HairlineDot((kx_ + ky_) / 2);
  p_.setPen(QPen(ToQColor(c), 0));
  p_.setBrush(ToQColor(c));
  p_.drawRect(QRectF(pixel.center() - QPointF(side / 2, side / 2), QSizeF(side, side)));
  p_.setPen(qpen_);
  ApplyBrush();
}

void QtCanvas::DrawText(QPointF anchor, const std::string& utf8, int32_t flags, bool middle) {
  if (utf8.empty()) return;
  const Font& font = CurrentFont();
  const QtFontEntry& e = measurer_.Lookup(font);
  const double s = e.Scale(font.height);
  if (s <= 0) return;
  // Offsets to the baseline start, in reference pixels; the width only when it moves the start.
  const double width = (flags & (taCenter | taRight)) ? e.Width(utf8) : 0.0;
  const PointF start = TextStart(flags, middle, width, e.ascent, e.descent);
  const double dx = start.x, dy = start.y;
  UsePenMode(false);
  // Reference pixels to device pixels, as the painter would turn them.
  const QTransform world = p_.worldTransform();
  QTransform dev = world;
  dev.translate(anchor.x(), anchor.y());
  if (font.escapement != 0) dev.rotate(-font.escapement / 10.0);  // Qt turns clockwise on screen
  dev.scale(s * DevPerLogicalX(), s * DevPerLogicalY());
  const QColor color = ToQColor(font.color);
  // Kept only where painter units are whole device pixels.
  if (snap_ && p_.combinedTransform() == world && world.dx() == std::floor(world.dx()) &&
      world.dy() == std::floor(world.dy()) && std::fabs(world.dx()) < 1e8 && std::fabs(world.dy()) < 1e8 &&
      DrawLabelImage(e, dev, QPointF(dx, dy), color, utf8))
    return;
  p_.save();
  p_.setWorldTransform(dev);
  if (svg_) {
    // Qt writes the family into the SVG as it is: a name with quotes, '<' or
    // '&' would make it no XML. Escaped, the SVG reads back the name itself.
    QFont named = e.font;
    named.setFamily(ToQString(DrawnText(named.family().toStdString())).toHtmlEscaped());
    p_.setFont(named);
  } else {
    p_.setFont(e.font);
  }
  p_.setPen(color);
  p_.drawText(QPointF(dx, dy), ToQString(utf8));
  p_.restore();
}

bool QtCanvas::DrawLabelImage(const QtFontEntry& e, const QTransform& dev, QPointF at, const QColor& color,
                               const std::string& utf8) {
  const QPointF origin(dev.dx(), dev.dy());
  if (!(std::fabs(origin.x()) < 1e8 && std::fabs(origin.y()) < 1e8)) return false;  // whole pixels fit an int
  const QPoint pixel(int(std::floor(origin.x())), int(std::floor(origin.y())));
  const QPointF frac = origin - QPointF(pixel);
  const QTransform linear(dev.m11(), dev.m12(), dev.m21(), dev.m22(), 0, 0);
  std::string key = e.key;
  key += '\0';
  key += utf8;
  for (double v : {linear.m11(), linear.m12(), linear.m21(), linear.m22(), frac.x(), frac.y(), at.x(), at.y()})
    AppendBytes(key, v);
  AppendBytes(key, color.rgba());
  AppendBytes(key, p_.testRenderHint(QPainter::Antialiasing));
  AppendBytes(key, p_.testRenderHint(QPainter::TextAntialiasing));
  LabelImages& labels = SharedLabelImages();
  auto it = labels.images.find(key);
  if (it == labels.images.end()) {
    // The cell, widened by the font's largest overhangs and a quarter of its
    // height above and below for marks beyond the ascent and descent, in
    // device pixels from the anchor's pixel, with a margin for antialiasing.
    const QString text = ToQString(utf8);
    const double h = e.ascent + e.descent;
    const QRectF ink = QRectF(at.x(), at.y() - e.ascent, e.Width(utf8), h)
                           .adjusted(std::min(0.0, e.metrics.minLeftBearing()), -h / 4,
                                     -std::min(0.0, e.metrics.minRightBearing()), h / 4);
    const QRectF box = linear.mapRect(ink).translated(frac).adjusted(-3, -3, 3, 3);
    if (!(box.width() <= kMaxLabelSide && box.height() <= kMaxLabelSide)) return false;
    const QRect pixels(QPoint(int(std::floor(box.left())), int(std::floor(box.top()))),
                       QPoint(int(std::ceil(box.right())), int(std::ceil(box.bottom()))));
    if (!scratchPainter_) {
      // One image to draw new labels in, for the canvas's life: a painter
      // begun per label would cost more than the label.
      // A box kMaxLabelSide wide spans up to three pixels more.
      scratch_ = QImage(kMaxLabelSide + 3, kMaxLabelSide + 3, QImage::Format_ARGB32_Premultiplied);
      scratchPainter_ = std::make_unique<QPainter>(&scratch_);
    }
    QPainter& q = *scratchPainter_;
    for (auto hint : {QPainter::Antialiasing, QPainter::TextAntialiasing})
      q.setRenderHint(hint, p_.testRenderHint(hint));
    q.setCompositionMode(QPainter::CompositionMode_Source);
    q.resetTransform();
    q.fillRect(QRect(QPoint(0, 0), pixels.size()), Qt::transparent);
    q.setCompositionMode(QPainter::CompositionMode_SourceOver);
    q.setWorldTransform(QTransform(linear.m11(), linear.m12(), linear.m21(), linear.m22(), frac.x() - pixels.left(),
                                   frac.y() - pixels.top()));
    q.setFont(e.font);
    q.setPen(color);
    q.drawText(at, text);
    LabelImage label{scratch_.copy(QRect(QPoint(0, 0), pixels.size())), pixels.topLeft()};
    const qint64 area = qint64(pixels.width()) * pixels.height();
    if (labels.pixels + area > kMaxCachedLabelPixels) {
      labels.images.clear();
      labels.pixels = 0;
    }
    labels.pixels += area;
    it = labels.images.emplace(std::move(key), std::move(label)).first;
  }
  const QTransform& world = p_.worldTransform();
  p_.drawImage(pixel + it->second.offset - QPoint(int(world.dx()), int(world.dy())), it->second.image);
  return true;
}

// What no format holds is drawn nowhere: an SVG with it would be no XML.
void QtCanvas::TextOut(int32_t x, int32_t y, const std::string& utf8) {
  DrawText(Map(x, y), DrawnText(utf8), TextAlign(), false);
}

// Not clipped to r; a rotated font turns around the centre of r.
void QtCanvas::TextRectCentred(const Rect& r, const std::string& utf8) {
  DrawText(MapRect(r.left, r.top, r.right, r.bottom).center(), DrawnText(utf8), taCenter, true);
}


// ---- text for our PDF writer --------------------------------------------

namespace {
// Bounds of the kept layouts; past it they start afresh.
constexpr size_t kMaxKeptLayouts = 4096;

// What a PDF needs of a face, fetched once when the face is first used: its
// tables and name. Plain data, so that nothing of Qt's font engines outlives the application.
struct PdfFaceData {
  std::unordered_map<uint32_t, std::string> tables;
  std::string name;
  bool trueType = false, bitmaps = false;
  // Advances of the glyphs shown, at the reference size, and their outlines
  // for faces that are not TrueType (their files may have no tables at all).
  std::unordered_map<uint16_t, double> advances;
  std::unordered_map<uint16_t, GlyphOutline> outlines;
};

struct PdfFaceStore {
  std::map<std::string, int> ids;
  std::vector<PdfFaceData> faces;
  std::unordered_map<std::string, TextLayout> layouts;
};

PdfFaceStore& SharedPdfFaces() {
  thread_local PdfFaceStore store;
  return store;
}

// A table's tag as a number: its four letters big-endian.
uint32_t Tag(const char* t) {
  return uint32_t(uint8_t(t[0])) << 24 | uint32_t(uint8_t(t[1])) << 16 | uint32_t(uint8_t(t[2])) << 8 | uint8_t(t[3]);
}

// The picture of a glyph of colour bitmaps, drawn by Qt at kPicturePixels an
// em, in the outline's reference units; false when Qt draws nothing of it.
constexpr int kPicturePixels = 128;
bool GlyphPicture(const QRawFont& raw, quint32 glyph, GlyphOutline& o) {
  QRawFont small = raw;
  small.setPixelSize(kPicturePixels);
  QImage img(3 * kPicturePixels, 3 * kPicturePixels, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  const QPoint pen(kPicturePixels, 2 * kPicturePixels);
  {
    QPainter p(&img);
    QGlyphRun run;
    run.setRawFont(small);
    run.setGlyphIndexes({glyph});
    run.setPositions({QPointF(0, 0)});
    p.drawGlyphRun(pen, run);
  }
  QRect ink;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (qAlpha(img.pixel(x, y)) > 0) ink |= QRect(x, y, 1, 1);
  if (ink.isEmpty()) return false;
  const double scale = raw.pixelSize() / kPicturePixels;
  o.pictureWidth = ink.width(), o.pictureHeight = ink.height();
  o.pictureAt = {(ink.left() - pen.x()) * scale, (ink.top() - pen.y()) * scale};
  o.pictureSize = {ink.width() * scale, ink.height() * scale};
  for (int y = ink.top(); y <= ink.bottom(); ++y)
    for (int x = ink.left(); x <= ink.right(); ++x) {
      const QRgb c = img.pixel(x, y);
      o.rgba.insert(o.rgba.end(), {uint8_t(qRed(c)), uint8_t(qGreen(c)), uint8_t(qBlue(c)), uint8_t(qAlpha(c))});
    }
  return true;
}

// The outline of a glyph; in a face of colour bitmaps its picture; the
// missing-glyph box, as wide as the glyph, when it has neither to show and
// must not vanish: the missing glyph itself, or a glyph of bitmaps.
GlyphOutline OutlineOfGlyph(const QRawFont& raw, quint32 glyph, double advance, bool bitmaps) {
  const QPainterPath path = raw.pathForGlyph(glyph);
  GlyphOutline o;
  if (path.isEmpty() && bitmaps && glyph != 0 && GlyphPicture(raw, glyph, o)) return o;
  if (path.isEmpty() && (glyph == 0 || bitmaps)) {
    const double w = advance > 0 ? advance : raw.averageCharWidth(), h = raw.ascent() * 0.7;
    const double left = w * 0.1, right = w * 0.9, t = std::max(1.0, std::min(right - left, h) / 10);
    // The frame: the outer box one way round, the inner the other.
    const PointF pts[] = {{left, 0},         {right, 0},         {right, -h},        {left, -h},
                           {left + t, -t},    {left + t, t - h},  {right - t, t - h}, {right - t, -t}};
    for (size_t i = 0; i < std::size(pts); ++i) o.ops.push_back(i % 4 ? 'l' : 'm'), o.pts.push_back(pts[i]);
    return o;
  }
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element e = path.elementAt(i);
    o.pts.push_back({e.x, e.y});
    if (e.isMoveTo()) o.ops.push_back('m');
    else if (e.isLineTo()) o.ops.push_back('l');
    else if (e.isCurveTo()) o.ops.push_back('c');
  }
  return o;
}

int PdfFaceOf(const QRawFont& raw) {
  PdfFaceStore& store = SharedPdfFaces();
  const std::string key = (raw.familyName() + QChar(0) + raw.styleName() + QChar(0) + QString::number(raw.weight()) +
                           QChar(0) + QString::number(int(raw.style())))
                              .toStdString();
  if (const auto it = store.ids.find(key); it != store.ids.end()) return it->second;
  PdfFaceData face;
  for (const char* tag : kTrueTypeTables) {
    const QByteArray data = raw.fontTable(tag);
    face.tables.emplace(Tag(tag), std::string(data.constData(), size_t(data.size())));
  }
  // A face whose tables cannot be cut is drawn from its outlines, as the faces of other outlines are.
  face.trueType = TrueTypeGlyphs([&face](uint32_t tag) { return face.tables[tag]; }).Sound();
  // Glyphs in colour bitmaps have no outline to show.
  for (const char* tag : {"CBDT", "sbix", "EBDT", "COLR"}) face.bitmaps = face.bitmaps || !raw.fontTable(tag).isEmpty();
  for (QChar c : raw.familyName() + QChar('-') + raw.styleName())
    if ((c.isLetterOrNumber() && c.unicode() < 128) || c == QChar('-')) face.name += char(c.unicode());
  if (face.name.empty()) face.name = "Font";
  const int id = int(store.faces.size());
  store.faces.push_back(std::move(face));
  store.ids.emplace(key, id);
  return id;
}
}  // namespace

QtPdfFonts::QtPdfFonts() = default;
QtPdfFonts::~QtPdfFonts() = default;

double QtPdfFonts::ReferenceEm() const { return kReferencePixels; }

const TextLayout& QtPdfFonts::Layout(const Font& f, const std::string& utf8) {
  const QtFontEntry& e = measurer_.Lookup(f);
  std::string key = e.key;
  key += '\0';
  key += utf8;
  auto& layouts = SharedPdfFaces().layouts;
  if (const auto it = layouts.find(key); it != layouts.end()) return it->second;
  if (layouts.size() >= kMaxKeptLayouts) layouts.clear();
  TextLayout lay;
  lay.ascent = e.ascent;
  lay.descent = e.descent;
  lay.width = e.Width(utf8);
  lay.underline = e.metrics.underlinePos();
  lay.strikeOut = e.metrics.strikeOutPos();
  lay.lineWidth = e.metrics.lineWidth();
  const QString text = ToQString(utf8);
  QTextLayout layout(text, e.font);
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  if (line.isValid()) line.setLineWidth(1e7);
  layout.endLayout();
  if (line.isValid()) {
    const double baseline = line.y() + line.ascent();
    const QList<QGlyphRun> runs = line.glyphRuns();
    qsizetype glyphs = 0;
    for (const QGlyphRun& r : runs) glyphs += r.glyphIndexes().size();
    // One glyph a character, left to right, as plain text mostly is: each glyph
    // shows its character. Otherwise (the runs of mixed directions come in
    // visual order) each character's glyphs are asked for.
    const bool mixed = std::any_of(runs.begin(), runs.end(), [](const QGlyphRun& r) { return r.isRightToLeft(); });
    const bool oneToOne = glyphs == text.size() && !mixed;
    qsizetype at = 0;
    for (const QGlyphRun& r : runs) {
      GlyphRun run;
      run.face = PdfFaceOf(r.rawFont());
      const QList<quint32> ids = r.glyphIndexes();
      const QList<QPointF> pos = r.positions();
      PdfFaceData& face = SharedPdfFaces().faces[size_t(run.face)];
      for (qsizetype i = 0; i < ids.size(); ++i) {
        if (!face.advances.count(uint16_t(ids[i]))) {
          const quint32 id = ids[i];
          QPointF advance;
          r.rawFont().advancesForGlyphIndexes(&id, &advance, 1, QRawFont::UseDesignMetrics);
          face.advances.emplace(uint16_t(id), advance.x());
          if (!face.trueType) face.outlines.emplace(uint16_t(id), OutlineOfGlyph(r.rawFont(), id, advance.x(), face.bitmaps));
        }
        run.glyphs.push_back(uint16_t(ids[i]));
        run.at.push_back({pos[i].x(), pos[i].y() - baseline});
        run.text.push_back(oneToOne ? QString(text[at + i]).toStdString() : std::string());
      }
      at += ids.size();
      lay.runs.push_back(std::move(run));
    }
    std::vector<qsizetype> firstChar(lay.runs.size(), text.size());  // of each run
    // The laid-out glyphs by face, id and place, to find each character's glyph at once.
    const auto placeKey = [](int face, uint16_t g, double x, double y) {
      std::string key;
      AppendBytes(key, face), AppendBytes(key, g);
      AppendBytes(key, std::llround(x * 256)), AppendBytes(key, std::llround(y * 256));
      return key;
    };
    std::unordered_map<std::string, std::pair<size_t, size_t>> placed;
    for (size_t k = 0; !oneToOne && k < lay.runs.size(); ++k)
      for (size_t i = 0; i < lay.runs[k].glyphs.size(); ++i)
        placed.emplace(placeKey(lay.runs[k].face, lay.runs[k].glyphs[i], lay.runs[k].at[i].x, lay.runs[k].at[i].y),
                       std::make_pair(k, i));
    // The run, and the place in it, of glyph g of the face drawn at p; past the runs when none.
    const auto find = [&](int face, uint16_t g, QPointF p) -> std::pair<size_t, size_t> {
      const auto it = placed.find(placeKey(face, g, p.x(), p.y() - baseline));
      return it == placed.end() ? std::make_pair(lay.runs.size(), size_t(0)) : it->second;
    };
    // The first glyph of the character at c.
    const auto glyphOf = [&](qsizetype c) -> std::pair<size_t, size_t> {
      for (const QGlyphRun& r : line.glyphRuns(int(c), 1))
        if (!r.glyphIndexes().isEmpty())
          return find(PdfFaceOf(r.rawFont()), uint16_t(r.glyphIndexes().first()), r.positions().first());
      return {lay.runs.size(), 0};
    };
    // Still one glyph a character, each run in the text's order within (as
    // right-to-left ones are too): only where each run starts is asked, which
    // keeps long right-to-left labels linear. Each run's ends are checked.
    bool byRuns = glyphs == text.size() && mixed;
    for (qsizetype c = 0; byRuns && c < text.size();) {
      const auto [k, i] = glyphOf(c);
      byRuns = k < lay.runs.size() && i == 0 && firstChar[k] == text.size();
      if (!byRuns) break;
      const qsizetype n = qsizetype(lay.runs[k].glyphs.size());
      byRuns = glyphOf(c + n - 1) == std::make_pair(k, size_t(n - 1));
      firstChar[k] = c;
      c += n;
    }
    for (size_t k = 0; byRuns && k < lay.runs.size(); ++k)
      for (size_t i = 0; i < lay.runs[k].glyphs.size(); ++i)
        lay.runs[k].text[i] = QString(text[firstChar[k] + qsizetype(i)]).toStdString();
    if (!byRuns) std::fill(firstChar.begin(), firstChar.end(), text.size());
    for (qsizetype c = 0; !oneToOne && !byRuns && c < text.size(); ++c) {
      // Each character is shown by the first glyph of its own run, found by
      // its place: a ligature shows all the characters it joins.
      const qsizetype n = text[c].isHighSurrogate() && c + 1 < text.size() ? 2 : 1;
      for (const QGlyphRun& r : line.glyphRuns(int(c), int(n))) {
        const QList<quint32> ids = r.glyphIndexes();
        const QList<QPointF> pos = r.positions();
        if (ids.isEmpty()) continue;
        const int face = PdfFaceOf(r.rawFont());
        // The first glyph of the cluster; but missing-glyph boxes stand one each for the characters they replace.
        std::pair<size_t, size_t> slot = find(face, uint16_t(ids[0]), pos[0]);
        for (qsizetype j = 0; j < ids.size() && ids[j] == 0; ++j) {
          const auto box = find(face, 0, pos[j]);
          if (box.first < lay.runs.size() && lay.runs[box.first].text[box.second].empty()) {
            slot = box;
            break;
          }
        }
        if (slot.first < lay.runs.size()) {
          lay.runs[slot.first].text[slot.second] += text.mid(c, n).toStdString();
          firstChar[slot.first] = std::min(firstChar[slot.first], c);
        }
        break;
      }
      c += n - 1;
    }
    if (mixed) {
      // The runs in the text's order; each right-to-left run is already so within.
      std::vector<size_t> order(lay.runs.size());
      std::iota(order.begin(), order.end(), size_t(0));
      std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return firstChar[a] < firstChar[b]; });
      std::vector<GlyphRun> sorted;
      for (size_t k : order) sorted.push_back(std::move(lay.runs[k]));
      lay.runs = std::move(sorted);
    }
  }
  return layouts.emplace(std::move(key), std::move(lay)).first->second;
}

double QtPdfFonts::Advance(int face, uint16_t glyph) {
  const PdfFaceData& f = SharedPdfFaces().faces.at(size_t(face));
  const auto it = f.advances.find(glyph);
  return it == f.advances.end() ? 0.0 : it->second;
}

std::string QtPdfFonts::Table(int face, uint32_t tag) {
  const PdfFaceData& f = SharedPdfFaces().faces.at(size_t(face));
  const auto it = f.tables.find(tag);
  return it == f.tables.end() ? std::string() : it->second;
}

bool QtPdfFonts::TrueType(int face) { return SharedPdfFaces().faces.at(size_t(face)).trueType; }

GlyphOutline QtPdfFonts::Outline(int face, uint16_t glyph) {
  const PdfFaceData& f = SharedPdfFaces().faces.at(size_t(face));
  const auto it = f.outlines.find(glyph);
  return it == f.outlines.end() ? GlyphOutline{} : it->second;
}

std::string QtPdfFonts::PostScriptName(int face) { return SharedPdfFaces().faces.at(size_t(face)).name; }
