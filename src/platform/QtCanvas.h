#pragma once
// Qt backend of the canvas: draws through a QPainter on any paint device
// (widget, QImage, QPdfWriter, QSvgGenerator, QPrinter).
#include <QPainter>
#include <QPen>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/Canvas.h"

struct TQtFontEntry;

// Text metrics from Qt's font engine. Text is laid out unhinted at one large
// reference size and scaled, so extents grow linearly with the font height
// and match what vector devices show.
class TQtTextMeasurer : public TTextMeasurer {
 public:
  TQtTextMeasurer();
  ~TQtTextMeasurer() override;
  TSize Extent(const TFont& f, const std::string& utf8) override;

 private:
  friend class TQtCanvas;
  const TQtFontEntry& Lookup(const TFont& f);
  std::map<std::pair<std::string, uint8_t>, std::unique_ptr<TQtFontEntry>> cache_;
};

class TQtCanvas : public TCanvas {
 public:
  // devPerUnitX/Y: device pixels per 0.01 mm (dpi / 2540 for a printer or
  // PDF). The painter must be active; its state is restored on destruction.
  TQtCanvas(QPainter& p, double devPerUnitX, double devPerUnitY);
  ~TQtCanvas() override;
  TQtCanvas(const TQtCanvas&) = delete;
  TQtCanvas& operator=(const TQtCanvas&) = delete;

  void Polyline(const std::vector<TPoint>& pts) override;
  void Polygon(const std::vector<TPoint>& pts) override;
  void PolyPolygon(const std::vector<TPoint>& pts, const std::vector<int32_t>& counts) override;
  void PolyBezier(const std::vector<TPoint>& pts) override;
  void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
  void Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t sx, int32_t sy, int32_t ex, int32_t ey) override;
  void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
  void FillRect(const TRect& r) override;
  void SetPixel(int32_t x, int32_t y, TColour c) override;
  void TextOut(int32_t x, int32_t y, const std::string& utf8) override;
  void TextRectCentred(const TRect& r, const std::string& utf8) override;

  // Logical point to painter coordinates under the current mapping.
  QPointF Map(int32_t x, int32_t y) const;

 protected:
  void StateChanged(TCanvasState what) override;
  void Line(TPoint from, TPoint to) override;
  TTextMeasurer& Measurer() override { return measurer_; }

 private:
  void ApplyPen();
  void ApplyBrush();
  // The hatch of a hatched brush inside the ellipse of that device box.
  void HatchEllipse(const QRectF& box);
  void SpanDisc(const QRectF& box);
  QRectF MapRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const;
  double DevPerLogicalX() const;
  double DevPerLogicalY() const;
  // Before any drawing: the canvas pen on the painter, and its raster op or plain copy.
  void UsePenMode(bool withRasterOp);
  // flags as in SetTextAlign; middle centres the cell vertically instead.
  void DrawText(QPointF anchor, const std::string& utf8, int32_t flags, bool middle);

  QPainter& p_;
  double kx_, ky_;
  bool raster_ = false;  // pixel device: snap to whole pixels, no antialiasing
  bool rasterOps_ = false;
  bool pdf_ = false;  // PDF and the printers that take PDF
  bool dotPen_ = false;  // the painter holds a disc's round-capped pen rather than qpen_
  bool snap_ = false;
  // Vector output in units of 0.01 mm or finer: curves are written with whole
  // coordinates, which keeps large pages of arcs small and quick to compress.
  bool wholeCurves_ = false;
  QPen qpen_;
  QPainter::CompositionMode rop_ = QPainter::CompositionMode_SourceOver;
  TQtTextMeasurer measurer_;
};
