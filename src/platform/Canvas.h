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
enum class TBrushStyle : int32_t { bsSolid = 0, bsClear = 1 };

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

class TCanvas {
 public:
  virtual ~TCanvas() = default;

  virtual void SetMapMode(TMapMode m) = 0;
  virtual void SetWindowOrg(int32_t x, int32_t y) = 0;
  virtual void SetViewportOrg(int32_t x, int32_t y) = 0;  // device pixels
  virtual TPoint WindowOrg() const = 0;
  virtual TPoint ViewportOrg() const = 0;
  virtual void SetBkTransparent(bool transparent) = 0;

  virtual void SetPen(const TPen& p) = 0;
  virtual void SetBrush(const TBrush& b) = 0;
  virtual void SetFont(const TFont& f) = 0;
  virtual void SetTextAlign(int32_t flags) = 0;
  virtual const TPen& Pen() const = 0;
  virtual const TBrush& Brush() const = 0;
  virtual const TFont& Font() const = 0;

  virtual void MoveTo(int32_t x, int32_t y) = 0;
  virtual void LineTo(int32_t x, int32_t y) = 0;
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
  virtual TSize TextExtent(const std::string& utf8) = 0;
  int32_t TextWidth(const std::string& utf8) { return TextExtent(utf8).cx; }
};

// Font metrics in logical units, supplied by whatever will show the text.
class TTextMeasurer {
 public:
  virtual ~TTextMeasurer() = default;
  virtual TSize Extent(const TFont& f, const std::string& utf8) = 0;
};

// Deterministic metrics for tests and tools that have no font engine:
// every character is 0.5 em wide, the cell is 1.15 em high.
class TFixedTextMeasurer : public TTextMeasurer {
 public:
  TSize Extent(const TFont& f, const std::string& utf8) override;
};
