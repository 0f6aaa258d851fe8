#pragma once
// The drawing surface every design draws on. Logical units are set by the
// mapping: mmHiMetric is 0.01 mm with y upwards, mmPixel is device pixels
// with y downwards. Backends: Qt (screen, image, PDF, SVG, printer) and the
// recording canvas (our metafile).
#include <cstdint>
#include <string>
#include <vector>

struct TPoint {
  int32_t x = 0, y = 0;
  bool operator==(const TPoint&) const = default;
};

struct TSize {
  int32_t cx = 0, cy = 0;
  bool operator==(const TSize&) const = default;
};

struct TRect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const TRect&) const = default;
};

using TColour = uint32_t;  // 0x00BBGGRR

enum class TMapMode : int32_t { mmPixel = 0, mmHiMetric = 1 };
enum class TPenStyle : int32_t { psSolid = 0, psDot = 1, psClear = 2 };
enum class TPenMode : int32_t { pmCopy = 0, pmXor = 1, pmMask = 2 };
// bsBDiagonal: 45-degree lines rising from left to right, background left as it is.
enum class TBrushStyle : int32_t { bsSolid = 0, bsClear = 1, bsBDiagonal = 2 };

// Font style bits, as stored in label and settings records.
enum : uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

// Text alignment flags: one horizontal and one vertical choice.
enum : int32_t {
  taLeft = 0, taRight = 2, taCenter = 6,
  taTop = 0, taBottom = 8, taBaseline = 24,
};

struct TPen {
  TColour colour = 0;
  int32_t width = 0;  // logical units; 0 = one device pixel
  TPenStyle style = TPenStyle::psSolid;
  TPenMode mode = TPenMode::pmCopy;
  bool operator==(const TPen&) const = default;
};

struct TBrush {
  TColour colour = 0x00FFFFFF;
  TBrushStyle style = TBrushStyle::bsSolid;
  bool operator==(const TBrush&) const = default;
};

struct TFont {
  std::string name = "Arial";
  // Logical units. Positive: cell height (ascent + descent);
  // negative: character height (the em size).
  int32_t height = 0;
  uint8_t style = 0;
  TColour colour = 0;
  // Tenths of a degree, counter-clockwise as seen on the page.
  int32_t escapement = 0;
  bool operator==(const TFont&) const = default;
};

// Font metrics in logical units, supplied by whatever will show the text.
class TTextMeasurer {
 public:
  virtual ~TTextMeasurer() = default;
  virtual TSize Extent(const TFont& f, const std::string& utf8) = 0;
  // The advance of each character of the text laid out whole, in logical
  // order; ends are the byte offsets where the characters end, rising, the
  // last at the text's end. They add up to Extent's width. By default each
  // character measured alone, kept to that width.
  virtual std::vector<int32_t> Advances(const TFont& f, const std::string& utf8, const std::vector<size_t>& ends);
};

// Advances in logical units scaled to add up to total, and rounded as they
// run so that the rounding does not pile up.
std::vector<int32_t> FitAdvances(const std::vector<double>& advances, int32_t total);

// Which part of the drawing state a backend is told has changed.
enum class TCanvasState { MapMode, WindowOrg, ViewportOrg, BkMode, Pen, Brush, Font, TextAlign };

// The front every design draws on. It holds the drawing state (mapping,
// origins, pen, brush, font, alignment, current point) for every backend; a
// backend derives from it, is told each change of state and draws the
// primitives, reading the state back through the getters.
class TCanvas {
 public:
  virtual ~TCanvas() = default;

  void SetMapMode(TMapMode m) { Change(mapMode_, m, TCanvasState::MapMode); }
  void SetWindowOrg(int32_t x, int32_t y) { Change(win_, TPoint{x, y}, TCanvasState::WindowOrg); }
  void SetViewportOrg(int32_t x, int32_t y) { Change(vp_, TPoint{x, y}, TCanvasState::ViewportOrg); }  // device pixels
  void SetBkTransparent(bool transparent) { Change(bkTransparent_, transparent, TCanvasState::BkMode); }
  void SetPen(const TPen& p) {
    if (penSet_ && p == pen_) return;  // a repeated selection changes nothing
    penSet_ = true;
    Change(pen_, p, TCanvasState::Pen);
  }
  void SetBrush(const TBrush& b) { Change(brush_, b, TCanvasState::Brush); }
  void SetFont(const TFont& f) { Change(font_, f, TCanvasState::Font); }
  void SetTextAlign(int32_t flags) { Change(align_, flags, TCanvasState::TextAlign); }

  TMapMode MapMode() const { return mapMode_; }
  TPoint WindowOrg() const { return win_; }
  TPoint ViewportOrg() const { return vp_; }
  bool BkTransparent() const { return bkTransparent_; }
  const TPen& Pen() const { return pen_; }
  const TBrush& Brush() const { return brush_; }
  const TFont& Font() const { return font_; }
  int32_t TextAlign() const { return align_; }
  TPoint CurrentPoint() const { return pos_; }

  void MoveTo(int32_t x, int32_t y) {
    pos_ = {x, y};
    MovedTo(pos_);
  }
  void LineTo(int32_t x, int32_t y) {
    const TPoint from = pos_;
    pos_ = {x, y};
    Line(from, pos_);
  }
  virtual void Polyline(const std::vector<TPoint>& pts) = 0;
  virtual void Polygon(const std::vector<TPoint>& pts) = 0;
  // Winding fill; counts gives the number of points of each polygon.
  virtual void PolyPolygon(const std::vector<TPoint>& pts, const std::vector<int32_t>& counts) = 0;
  // 3n + 1 points: start, then (control, control, end) per segment.
  virtual void PolyBezier(const std::vector<TPoint>& pts) = 0;
  // Bounding box corners; outlined with the pen, filled with the brush.
  virtual void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
  // Counter-clockwise from the ray towards (sx, sy) to the ray towards (ex, ey), as seen on the page.
  virtual void Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t sx, int32_t sy, int32_t ex,
                   int32_t ey) = 0;
  virtual void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
  // Brush only, no outline.
  virtual void FillRect(const TRect& r) = 0;
  virtual void SetPixel(int32_t x, int32_t y, TColour c) = 0;
  virtual void TextOut(int32_t x, int32_t y, const std::string& utf8) = 0;
  // Centred horizontally and vertically on one line in r.
  virtual void TextRectCentred(const TRect& r, const std::string& utf8) = 0;
  // Unrotated extent of the text in the current font, logical units (always positive).
  TSize TextExtent(const std::string& utf8) { return Measurer().Extent(font_, utf8); }
  int32_t TextWidth(const std::string& utf8) { return TextExtent(utf8).cx; }

 protected:
  // The backend's side: told after the state changed.
  virtual void StateChanged(TCanvasState what) = 0;
  virtual void MovedTo(TPoint) {}
  virtual void Line(TPoint from, TPoint to) = 0;
  // Whose font metrics the text is measured with.
  virtual TTextMeasurer& Measurer() = 0;

 private:
  template <class T>
  void Change(T& field, const T& value, TCanvasState what) {
    field = value;
    StateChanged(what);
  }

  TMapMode mapMode_ = TMapMode::mmPixel;
  TPoint win_, vp_, pos_;
  bool bkTransparent_ = false;
  TPen pen_;
  bool penSet_ = false;
  TBrush brush_;
  TFont font_;
  int32_t align_ = taLeft | taTop;
};

// Deterministic metrics for tests and tools that have no font engine:
// every character is 0.5 em wide, the cell is 1.15 em high.
class TFixedTextMeasurer : public TTextMeasurer {
 public:
  TSize Extent(const TFont& f, const std::string& utf8) override;
};
