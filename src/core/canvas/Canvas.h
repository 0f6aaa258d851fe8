#pragma once
// The drawing surface every design draws on. Logical units are set by the
// mapping: mmHiMetric is 0.01 mm with y upwards, mmPixel is device pixels
// with y downwards. Backends: Qt (screen, image, PDF, SVG, printer) and the
// recording canvas (our metafile).
#include <cstdint>
#include <string>
#include <vector>

struct Point {
  int32_t x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

struct Size {
  int32_t cx = 0, cy = 0;
  bool operator==(const Size&) const = default;
};

struct Rect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const Rect&) const = default;
};

using Color = uint32_t;  // 0x00BBGGRR

enum class MapMode : int32_t { mmPixel = 0, mmHiMetric = 1 };
enum class PenStyle : int32_t { psSolid = 0, psDot = 1, psClear = 2 };
enum class PenMode : int32_t { pmCopy = 0, pmXor = 1, pmMask = 2 };
// bsBDiagonal: 45-degree lines rising from left to right, background left as it is.
enum class BrushStyle : int32_t { bsSolid = 0, bsClear = 1, bsBDiagonal = 2 };

// Font style bits, as stored in label and settings records.
enum : uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

// Text alignment flags: one horizontal and one vertical choice.
enum : int32_t {
  taLeft = 0, taRight = 2, taCenter = 6,
  taTop = 0, taBottom = 8, taBaseline = 24,
};

struct Pen {
  Color color = 0;
  int32_t width = 0;  // logical units; 0 = one device pixel
  PenStyle style = PenStyle::psSolid;
  PenMode mode = PenMode::pmCopy;
  bool operator==(const Pen&) const = default;
};

struct Brush {
  Color color = 0x00FFFFFF;
  BrushStyle style = BrushStyle::bsSolid;
  bool operator==(const Brush&) const = default;
};

struct Font {
  std::string name = "Arial";
  // Logical units. Positive: cell height (ascent + descent);
  // negative: character height (the em size).
  int32_t height = 0;
  uint8_t style = 0;
  Color color = 0;
  // Tenths of a degree, counter-clockwise as seen on the page.
  int32_t escapement = 0;
  bool operator==(const Font&) const = default;
};

// Font metrics in logical units, supplied by whatever will show the text.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual Size Extent(const Font& f, const std::string& utf8) = 0;
  // The advance of each character of the text laid out whole, in logical
  // order; ends are the byte offsets where the characters end, rising, the
  // last at the text's end. They add up to Extent's width. By default each
  // character measured alone, kept to that width.
  virtual std::vector<int32_t> Advances(const Font& f, const std::string& utf8, const std::vector<size_t>& ends);
};

// Advances in logical units scaled to add up to total, and rounded as they
// run so that the rounding does not pile up.
std::vector<int32_t> FitAdvances(const std::vector<double>& advances, int32_t total);

// Which part of the drawing state a backend is told has changed.
enum class CanvasState { MapMode, WindowOrg, ViewportOrg, BkMode, Pen, Brush, Font, TextAlign };

// The front every design draws on. It holds the drawing state (mapping,
// origins, pen, brush, font, alignment, current point) for every backend; a
// backend derives from it, is told each change of state and draws the
// primitives, reading the state back through the getters.
class Canvas {
 public:
  virtual ~Canvas() = default;

  void SetMapMode(MapMode m) { Change(mapMode_, m, CanvasState::MapMode); }
  void SetWindowOrg(int32_t x, int32_t y) { Change(win_, Point{x, y}, CanvasState::WindowOrg); }
  void SetViewportOrg(int32_t x, int32_t y) { Change(vp_, Point{x, y}, CanvasState::ViewportOrg); }  // device pixels
  void SetBkTransparent(bool transparent) { Change(bkTransparent_, transparent, CanvasState::BkMode); }
  void SetPen(const Pen& p) {
    if (penSet_ && p == pen_) return;  // a repeated selection changes nothing
    penSet_ = true;
    Change(pen_, p, CanvasState::Pen);
  }
  void SetBrush(const Brush& b) { Change(brush_, b, CanvasState::Brush); }
  void SetFont(const Font& f) { Change(font_, f, CanvasState::Font); }
  void SetTextAlign(int32_t flags) { Change(align_, flags, CanvasState::TextAlign); }

  MapMode Mapping() const { return mapMode_; }
  Point WindowOrg() const { return win_; }
  // The drawing area's top-left corner, in logical units, is (-OriginX(), OriginY()):
  // the page frame sets it before a design draws. No backend is told of it.
  void SetOrigin(int32_t x, int32_t y) { origin_ = {x, y}; }
  int32_t OriginX() const { return origin_.x; }
  int32_t OriginY() const { return origin_.y; }
  Point ViewportOrg() const { return vp_; }
  bool BkTransparent() const { return bkTransparent_; }
  const Pen& CurrentPen() const { return pen_; }
  const Brush& CurrentBrush() const { return brush_; }
  const Font& CurrentFont() const { return font_; }
  int32_t TextAlign() const { return align_; }
  Point CurrentPoint() const { return pos_; }

  void MoveTo(int32_t x, int32_t y) {
    pos_ = {x, y};
    MovedTo(pos_);
  }
  void LineTo(int32_t x, int32_t y) {
    const Point from = pos_;
    pos_ = {x, y};
    Line(from, pos_);
  }
  virtual void Polyline(const std::vector<Point>& pts) = 0;
  virtual void Polygon(const std::vector<Point>& pts) = 0;
  // Winding fill; counts gives the number of points of each polygon.
  virtual void PolyPolygon(const std::vector<Point>& pts, const std::vector<int32_t>& counts) = 0;
  // 3n + 1 points: start, then (control, control, end) per segment.
  virtual void PolyBezier(const std::vector<Point>& pts) = 0;
  // Bounding box corners; outlined with the pen, filled with the brush.
  virtual void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
  // Counter-clockwise from the ray towards (sx, sy) to the ray towards (ex, ey), as seen on the page.
  virtual void Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t sx, int32_t sy, int32_t ex,
                   int32_t ey) = 0;
  virtual void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
  // Brush only, no outline.
  virtual void FillRect(const Rect& r) = 0;
  virtual void SetPixel(int32_t x, int32_t y, Color c) = 0;
  virtual void TextOut(int32_t x, int32_t y, const std::string& utf8) = 0;
  // Centred horizontally and vertically on one line in r.
  virtual void TextRectCentred(const Rect& r, const std::string& utf8) = 0;
  // Unrotated extent of the text in the current font, logical units (always positive).
  Size TextExtent(const std::string& utf8) { return Measurer().Extent(font_, utf8); }
  int32_t TextWidth(const std::string& utf8) { return TextExtent(utf8).cx; }

 protected:
  // The backend's side: told after the state changed.
  virtual void StateChanged(CanvasState what) = 0;
  virtual void MovedTo(Point) {}
  virtual void Line(Point from, Point to) = 0;
  // Whose font metrics the text is measured with.
  virtual TextMeasurer& Measurer() = 0;

 private:
  template <class T>
  void Change(T& field, const T& value, CanvasState what) {
    field = value;
    StateChanged(what);
  }

  MapMode mapMode_ = MapMode::mmPixel;
  Point win_, vp_, pos_, origin_;
  bool bkTransparent_ = false;
  Pen pen_;
  bool penSet_ = false;
  Brush brush_;
  Font font_;
  int32_t align_ = taLeft | taTop;
};

// Deterministic metrics for tests and tools that have no font engine:
// every character is 0.5 em wide, the cell is 1.15 em high.
class FixedTextMeasurer : public TextMeasurer {
 public:
  Size Extent(const Font& f, const std::string& utf8) override;
};
