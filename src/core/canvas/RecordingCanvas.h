#pragma once
// The recording canvas: keeps every call with its arguments as a display
// list. This is our metafile: it can be replayed onto any canvas and written
// out as JSON.
#include <memory>
#include <string>
#include <vector>

#include "canvas/Canvas.h"

enum class RecordOp : int32_t {
  SetMapMode, SetWindowOrg, SetViewportOrg, SetBkTransparent, SetPen, SetBrush, SetFont, SetTextAlign,
  MoveTo, LineTo, Polyline, Polygon, PolyPolygon, PolyBezier, Ellipse, Arc, Rectangle, FillRect,
  SetPixel, TextOut, TextRectCentred,
};

struct MetafileRecord {
  RecordOp op;
  std::vector<int32_t> args;   // scalar arguments in call order
  std::vector<Point> points;  // point lists
  std::vector<int32_t> counts; // PolyPolygon
  std::string text;            // text, font name
};

// The most a page may hold, counting each record and each point of its lists:
// a drawing that needs more is stopped there rather than exhausting memory.
constexpr size_t kMaxPagePrimitives = 500000;
// What the user is told when a page was stopped.
extern const char* const PageTooLargeMessage;

class Metafile {
 public:
  // Frame size in 0.01 mm; the page the metafile stands for.
  int32_t FrameWidth = 0, FrameHeight = 0;
  std::vector<MetafileRecord> Records;
  // Set when the drawing needed more than kMaxPagePrimitives: what follows was not recorded.
  bool Stopped = false;

  void Replay(Canvas& target) const;
  std::string ToJson() const;
};

class RecordingCanvas : public Canvas {
 public:
  // measurer: who will show the text; not owned, must outlive the canvas.
  RecordingCanvas(Metafile& mf, TextMeasurer& measurer);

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
  void MovedTo(Point p) override;
  void Line(Point from, Point to) override;
  TextMeasurer& Measurer() override { return measurer_; }

 private:
  MetafileRecord& Add(RecordOp op, std::vector<int32_t> args = {}, size_t points = 0);
  Metafile& mf_;
  TextMeasurer& measurer_;
  size_t used_ = 0;     // primitives recorded, points included
  MetafileRecord discard_{};   // takes what comes after the page was stopped
};
