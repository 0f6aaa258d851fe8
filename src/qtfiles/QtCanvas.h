#pragma once
// Qt backend of the canvas: draws through a QPainter on any paint device
// (widget, QImage, QSvgGenerator, QPrinter with its PDF engine).
#include <QImage>
#include <QRawFont>
#include <QPainter>
#include <QPen>
#include <QTransform>
#include <QVector>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "canvas/PdfCanvas.h"
#include "canvas/Canvas.h"
#include "canvas/RepeatedShapes.h"

struct QtFontEntry;

// Text metrics from Qt's font engine. Text is laid out unhinted at one large
// reference size and scaled, so extents grow linearly with the font height
// and match what vector devices show.
class QtTextMeasurer : public TextMeasurer {
 public:
  QtTextMeasurer();
  ~QtTextMeasurer() override;
  Size Extent(const Font& f, const std::string& utf8) override;
  // From one layout of the whole text.
  std::vector<int32_t> Advances(const Font& f, const std::string& utf8, const std::vector<size_t>& ends) override;

 private:
  friend class QtCanvas;
  friend class QtPdfFonts;
  const QtFontEntry& Lookup(const Font& f);
  std::map<std::pair<std::string, uint8_t>, std::unique_ptr<QtFontEntry>> cache_;
};

// Text of our own PDF writer laid out by Qt, in the faces Qt would show it in.
class QtPdfFonts : public PdfFonts {
 public:
  QtPdfFonts();
  ~QtPdfFonts() override;
  double ReferenceEm() const override;
  const TextLayout& Layout(const Font& f, const std::string& utf8) override;
  double Advance(int face, uint16_t glyph) override;
  std::string Table(int face, uint32_t tag) override;
  std::string PostScriptName(int face) override;
  bool TrueType(int face) override;
  GlyphOutline Outline(int face, uint16_t glyph) override;
  TextMeasurer& Measurer() override { return measurer_; }

 private:
  QtTextMeasurer measurer_;
};

class QtCanvas : public Canvas {
 public:
  // devPerUnitX/Y: device pixels per 0.01 mm (dpi / 2540 for a printer or
  // PDF). The painter must be active; its state is restored on destruction.
  QtCanvas(QPainter& p, double devPerUnitX, double devPerUnitY);
  ~QtCanvas() override;
  QtCanvas(const QtCanvas&) = delete;
  QtCanvas& operator=(const QtCanvas&) = delete;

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

  // Logical point to painter coordinates under the current mapping. On pixels
  // to the nearest pixel corner, or, inside, to the corner of the pixel that contains it.
  QPointF Map(int32_t x, int32_t y, bool inside = false) const;

 protected:
  void StateChanged(CanvasState what) override;
  void Line(Point from, Point to) override;
  TextMeasurer& Measurer() override { return measurer_; }

 private:
  void ApplyPen();
  void ApplyBrush();
  // The hatch of a hatched brush inside the ellipse of that device box.
  void HatchEllipse(const QRectF& box);
  void SpanDisc(const QRectF& box);
  QRectF MapRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool inside = false) const;
  // Where the pen draws a point of its line.
  QPointF MapPen(int32_t x, int32_t y) const { return Map(x, y, penInside_); }
  // A shape's points where its outline goes when it has one, else where its fill's edges go.
  bool OutlineInside() const { return penInside_ && qpen_.style() != Qt::NoPen; }
  double DevPerLogicalX() const;
  double DevPerLogicalY() const;
  // Before any drawing: the held lines out, the canvas pen on the painter, and
  // its raster op or plain copy.
  void UsePenMode(bool withRasterOp);
  // Puts out the lines held back for one painter call.
  void Flush();
  // Before a shape: on a PDF with a pen of some width, when the same shape of
  // a few points or more was among the last few drawn, the painter is moved to its first point, so that
  // Qt writes it in numbers relative to that point (returned; (0,0) when not
  // moved). Repeated shapes then give repeated bytes, which the PDF's
  // compression takes in long runs instead of digit by digit. EndShape moves
  // the painter back.
  QPointF BeginShape(const QPolygonF& poly);
  QPointF BeginShape(const QPainterPath& path);
  QPointF BeginShape(QPointF first, size_t count, const std::function<size_t(QPointF)>& key);
  void EndShape();
  // The whole-unit ellipse in box on a PDF with a pen of some width, Qt's own elsewhere.
  void DrawEllipse(const QRectF& box);
  // flags as in SetTextAlign; middle centres the cell vertically instead.
  void DrawText(QPointF anchor, const std::string& utf8, int32_t flags, bool middle);
  // On pixels: the label from the kept images, drawn into them first if new.
  // dev maps reference pixels to device pixels; at is the baseline start.
  // False where the label is too large to keep.
  bool DrawLabelImage(const QtFontEntry& e, const QTransform& dev, QPointF at, const QColor& color,
                      const std::string& utf8);

  QPainter& p_;
  double kx_, ky_;
  bool raster_ = false;  // pixel device: snap to whole pixels, no antialiasing
  bool rasterOps_ = false;
  bool pdf_ = false;  // PDF and the printers that take PDF
  bool svg_ = false;
  bool dotPen_ = false;  // the painter holds a disc's round-capped pen rather than qpen_
  bool snap_ = false;
  bool penInside_ = false;  // the pen's lines are an odd number of pixels wide
  // Vector output in units of 0.01 mm or finer: curves are written with whole
  // coordinates, which keeps large pages of arcs small and quick to compress.
  bool wholeCurves_ = false;
  bool relative_ = false;  // PDF under a translation alone: shapes may move the painter
  QPen qpen_;
  // Held back on a PDF: lines of the current pen, to go out in one painter call.
  QVector<QLineF> lines_;
  QTransform shapeBase_;
  bool moved_ = false;
  RepeatedShapes shapes_;
  QPainter::CompositionMode rop_ = QPainter::CompositionMode_SourceOver;
  QtTextMeasurer measurer_;
  QImage scratch_;  // new labels are drawn here before they are kept
  std::unique_ptr<QPainter> scratchPainter_;
};
