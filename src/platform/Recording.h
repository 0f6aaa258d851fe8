#pragma once
// The recording canvas: keeps every call with its arguments as a display
// list. This is our metafile: it can be replayed onto any canvas and written
// out as JSON.
#include <memory>
#include <string>
#include <vector>

#include "platform/Canvas.h"

enum class TOp : int32_t {
  SetMapMode, SetWindowOrg, SetViewportOrg, SetBkTransparent, SetPen, SetBrush, SetFont, SetTextAlign,
  MoveTo, LineTo, Polyline, Polygon, PolyPolygon, PolyBezier, Ellipse, Arc, Rectangle, FillRect,
  SetPixel, TextOut, TextRectCentred,
};

struct TRecord {
  TOp op;
  std::vector<int32_t> args;   // scalar arguments in call order
  std::vector<TPoint> points;  // point lists
  std::vector<int32_t> counts; // PolyPolygon
  std::string text;            // text, font name
};

// The most a page may hold, counting each record and each point of its lists:
// a drawing that needs more is stopped there rather than exhausting memory.
constexpr size_t kMaxPagePrimitives = 500000;
// What the user is told when a page was stopped.
extern const char* const PageTooLargeMessage;

class TMetafile {
 public:
  // Frame size in 0.01 mm; the page the metafile stands for.
  int32_t FrameWidth = 0, FrameHeight = 0;
  std::vector<TRecord> Records;
  // Set when the drawing needed more than kMaxPagePrimitives: what follows was not recorded.
  bool Stopped = false;

  void Replay(TCanvas& target) const;
  std::string ToJson() const;
};

class TRecordingCanvas : public TCanvas {
 public:
  // measurer: who will show the text; not owned, must outlive the canvas.
  TRecordingCanvas(TMetafile& mf, TTextMeasurer& measurer);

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

 protected:
  void StateChanged(TCanvasState what) override;
  void MovedTo(TPoint p) override;
  void Line(TPoint from, TPoint to) override;
  TTextMeasurer& Measurer() override { return measurer_; }

 private:
  TRecord& Add(TOp op, std::vector<int32_t> args = {}, size_t points = 0);
  TMetafile& mf_;
  TTextMeasurer& measurer_;
  size_t used_ = 0;     // primitives recorded, points included
  TRecord discard_{};   // takes what comes after the page was stopped
};
