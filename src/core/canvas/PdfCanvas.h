#pragma once
// The PDF backend of the canvas: writes a page's content stream of PDF
// operators in device units of 0.01 mm, y downwards (the page's matrix comes
// first), text in the fonts a PdfFonts supplies, each glyph named by its id
// in the document's cut of its face.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "canvas/Curves.h"
#include "canvas/FontSubset.h"
#include "canvas/Canvas.h"
#include "canvas/RepeatedShapes.h"

// One face's glyphs of a laid-out text.
struct GlyphRun {
  int face = 0;                  // as numbered by the supplier, for its life
  std::vector<uint16_t> glyphs;  // ids in the face
  std::vector<PointF> at;       // origins in reference units from the text's start on its baseline, y down
  std::vector<std::string> text; // the characters each glyph shows (UTF-8; "" for the rest of a cluster)
};

// A text laid out in a font at the reference size.
struct TextLayout {
  double ascent = 0, descent = 0;  // the font's
  double width = 0;                // the text's advance
  // Below the baseline for the underline, above it for the strike-out; their thickness.
  double underline = 0, strikeOut = 0, lineWidth = 0;
  std::vector<GlyphRun> runs;  // in the text's order, as readers that keep it take the text
};

// A glyph's outline in reference units, y down: 'm' and 'l' take a point, 'c' three.
// A glyph of a colour bitmap has a picture instead.
struct GlyphOutline {
  std::vector<char> ops;
  std::vector<PointF> pts;
  // The picture: rows from the top of red, green, blue and alpha bytes; where
  // its top-left corner lies from the glyph's origin and its size, reference units.
  int pictureWidth = 0, pictureHeight = 0;
  std::vector<uint8_t> rgba;
  PointF pictureAt, pictureSize;
};

// What the PDF needs of the fonts that will show its text.
class PdfFonts {
 public:
  virtual ~PdfFonts() = default;
  // Reference units per em of the font size text is laid out at.
  virtual double ReferenceEm() const = 0;
  // The text in the font (name and style as given; height ignored); valid until the next call.
  virtual const TextLayout& Layout(const Font& f, const std::string& utf8) = 0;
  // Advance of a glyph of a face, reference units.
  virtual double Advance(int face, uint16_t glyph) = 0;
  // The face's table of that tag ("" when it has none).
  virtual std::string Table(int face, uint32_t tag) = 0;
  // The face's PostScript name, letters and digits only.
  virtual std::string PostScriptName(int face) = 0;
  // Whether the face is embedded as TrueType; the others are drawn from their outlines.
  virtual bool TrueType(int face) = 0;
  // A glyph's outline, for faces that are not TrueType.
  virtual GlyphOutline Outline(int face, uint16_t glyph) = 0;
  // Who measures text in these fonts.
  virtual TextMeasurer& Measurer() = 0;
};

// Glyphs in one font of outlines: codes of one byte, 0 unused.
constexpr size_t kOutlineFontGlyphs = 255;

// The glyphs a document uses of one face, numbered 1, 2, ... in the order first
// used, the missing-glyph glyph 0 among them (0 is left for none). A glyph
// shown for other characters (the missing glyph, a cluster's other glyphs)
// is numbered again for them, so that each number stands for its own text.
struct PdfFace {
  // Faces without TrueType outlines are drawn from their outlines, in fonts of
  // kOutlineFontGlyphs glyphs each; a TrueType face is one font.
  bool outlines = false;
  std::unique_ptr<TrueTypeGlyphs> whole;  // of a TrueType face: the glyphs its cut takes
  std::vector<int> objects;          // the PDF fonts' object numbers, reserved when first used
  std::vector<uint16_t> glyphs;      // old ids by new id, from new id 1
  std::vector<bool> notdef;          // by new id from 1: a damaged glyph, shown as the face's missing-glyph box
  std::vector<double> advances;      // per mille of the em, by new id from 1
  std::vector<std::string> text;     // the characters, by new id from 1
  std::map<std::pair<uint16_t, std::string>, uint16_t> ids;  // old id and its text to new
};

// Everything a document's pages share: the faces used so far and the object
// numbers the fonts will have.
struct PdfShared {
  PdfFonts* fonts = nullptr;  // nullptr: text cannot be written
  std::map<int, PdfFace> faces;
  int nextObject = 0;  // the next free object number
  bool failed = false; // a text could not be written
};

class PdfCanvas : public Canvas {
 public:
  // content: the page's operators are added to it; complete once the canvas is gone.
  PdfCanvas(std::string& content, PdfShared& shared);
  ~PdfCanvas() override;
  PdfCanvas(const PdfCanvas&) = delete;
  PdfCanvas& operator=(const PdfCanvas&) = delete;

  void Polyline(const std::vector<Point>& pts) override;
  void Polygon(const std::vector<Point>& pts) override;
  void PolyPolygon(const std::vector<Point>& pts, const std::vector<int32_t>& counts) override;
  void PolyBezier(const std::vector<Point>& pts) override;
  void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
  void Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t sx, int32_t sy, int32_t ex, int32_t ey) override;
  void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
  void FillRect(const Rect& r) override;
  void SetPixel(int32_t x, int32_t y, Color c) override;
  void TextOut(int32_t x, int32_t y, const std::string& utf8) override;
  void TextRectCentred(const Rect& r, const std::string& utf8) override;


 protected:
  void StateChanged(CanvasState what) override;
  void Line(Point from, Point to) override;
  // The fonts' own; text is never measured while a page is written, but a canvas must have a measurer.
  TextMeasurer& Measurer() override { return shared_.fonts ? shared_.fonts->Measurer() : fixed_; }

 private:
  enum class Path { None, Strokes, Discs };
  struct Stroke {
    double width = -1;
    int cap = -1;
    std::string dash = "?";
    Color color = 0xFFFFFFFFu;
    bool operator==(const Stroke&) const = default;
  };
  PointF Map(int32_t x, int32_t y) const;
  std::vector<PointF> MapAll(const std::vector<Point>& pts) const;
  // The path being gathered is stroked when anything else comes.
  void Close();
  // Opens (or goes on with) a stroked path of that kind and stroke.
  void Open(Path kind, const Stroke& s);
  void SetStroke(const Stroke& s);
  void SetFill(Color c);
  // The pen's stroke; false when the pen draws nothing.
  bool PenStroke(Stroke& s) const;
  // Whether a shape of these points was among the last few drawn: it is then
  // written relative to its first point under a move of the page, so that
  // repeated shapes give repeated bytes, which compress in long runs instead
  // of digit by digit. EndShape moves back.
  bool Repeats(const std::vector<PointF>& pts);
  // Moves the page to the whole unit nearest the shape's first point.
  void MovePage(PointF first);
  void EndShape();
  // A stroked shape: in the open path of its pen, or moved on its own.
  void StrokeShape(const Stroke& s, const std::vector<PointF>& pts, bool curve);
  void Num(double v);
  // "x y " of p less from.
  void Pair(PointF p, PointF from);
  // "r g b " and the operator.
  void ChosenColor(Color c, const char* op);
  void WritePoint(PointF p, const char* op);
  void Curve(const std::vector<PointF>& pts);
  // The rectangle of two corners.
  void Box(PointF p, PointF q);
  // Sets the pen and brush of a filled shape; false when neither draws.
  bool BeginPaint(bool& fill, bool& stroke);
  // Fills and strokes the path just written, as the pen and brush say; false when neither.
  void Paint(bool fill, bool stroke);
  void DrawText(PointF anchor, const std::string& utf8, int32_t flags, bool middle);
  uint16_t GlyphId(PdfFace& f, int face, uint16_t glyph, const std::string& text);
  PdfFace& Face(int face);
  // The PDF font that shows a glyph of the face, and its code there.
  int FontOf(PdfFace& f, uint16_t id);

  std::string& out_;
  PdfShared& shared_;
  FixedTextMeasurer fixed_;
  Path open_ = Path::None;
  Stroke stroke_, openStroke_;
  Color fill_ = 0xFFFFFFFFu;
  PointF origin_;  // subtracted from every point written
  bool moved_ = false;
  RepeatedShapes shapes_;
};

// v as a plain decimal of at most that many places, without trailing zeros; 0 for what is not finite.
void AppendPdfNumber(std::string& out, double v, int decimals);
// v in that many hexadecimal digits.
void AppendHex(std::string& out, uint32_t v, int digits);
// UTF-8 as UTF-16BE in hexadecimal digits; the bytes that do not decode are left out.
void AppendUtf16Hex(std::string& out, const std::string& utf8);

// The matrix from a content stream's page space to device units of 0.01 mm,
// y downwards, for a page height in points.
std::string PdfPageMatrix(double heightPt);
