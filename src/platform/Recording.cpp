/*
 * Records canvas calls as a list of operations, plays them back on another canvas and writes them
 * out as JSON. TRecordingCanvas turns each state change and primitive into one TRecord through
 * Add, which also enforces the page's limit. Replay hands the records to a canvas in the order
 * they were made, which matters because a primitive depends on the state and current point set
 * before it. The argument order of a record is shared by the recording methods, Info and Replay,
 * so these three must change together. Text metrics without a font engine and the fitting of
 * character advances are here too.
 */
#include "platform/Recording.h"

#include <cmath>
#include <cstdio>

#include "model/Extended.h"

TSize TFixedTextMeasurer::Extent(const TFont& f, const std::string& utf8) {
  // Count characters, not bytes.
  int32_t n = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx; skipping them counts each character once, at
  // its first byte.
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++n;
  // A negative height is the em itself, a positive one the cell of 1.15 em. Four characters at
  // height -100 or at 115 both measure 200 x 115.
  const Extended em = f.height < 0 ? -static_cast<Extended>(f.height) : f.height / 1.15L;
  return {Nearest(n * em * 0.5L), Nearest(em * 1.15L)};
}

std::vector<int32_t> TTextMeasurer::Advances(const TFont& f, const std::string& utf8, const std::vector<size_t>& ends) {
  std::vector<double> own;
  own.reserve(ends.size());
  // The increment sets from to the end of the character just measured and then advances k. With
  // ends 1 and 3 the pieces are bytes 0 to 1 and 1 to 3.
  for (size_t k = 0, from = 0; k < ends.size(); from = ends[k++]) own.push_back(Extent(f, utf8.substr(from, ends[k] - from)).cx);
  // Characters measured alone need not add up to the width of the whole text, hence the fit.
  return FitAdvances(own, Extent(f, utf8).cx);
}

// Rounds the running position rather than each advance: 1, 1, 1 fitted to 10 ends at 3, 7 and 10,
// which gives 3, 4, 3. An empty input gives an empty result.
std::vector<int32_t> FitAdvances(const std::vector<double>& advances, int32_t total) {
  double sum = 0;
  for (double a : advances) sum += a;
  // If the advances add up to nothing they all scale to 0, and the last one takes the whole total.
  const double fit = sum > 0 ? total / sum : 0.0;
  std::vector<int32_t> out(advances.size());
  double upto = 0;
  int32_t before = 0;
  for (size_t k = 0; k < advances.size(); ++k) {
    upto += advances[k] * fit;
    // The last position is total itself, so neither rounding nor floating-point error can change
    // the sum.
    const int32_t at = k + 1 == advances.size() ? total : int32_t(std::lround(upto));
    out[k] = at - before;
    before = at;
  }
  return out;
}

namespace {
struct TOpInfo {
  const char* name;
  std::vector<const char*> args;
};

const TOpInfo& Info(TOp op) {
  // Indexed by the numeric value of TOp, without a bounds check: the rows must stand in the order
  // of the enumerators, and a new operation needs its row here. The argument names go by position
  // in TRecord::args.
  static const TOpInfo table[] = {
      {"SetMapMode", {"mode"}},
      {"SetWindowOrg", {"x", "y"}},
      {"SetViewportOrg", {"x", "y"}},
      {"SetBkTransparent", {"transparent"}},
      {"SetPen", {"colour", "width", "style", "mode"}},
      {"SetBrush", {"colour", "style"}},
      {"SetFont", {"height", "style", "colour", "escapement"}},
      {"SetTextAlign", {"flags"}},
      {"MoveTo", {"x", "y"}},
      {"LineTo", {"x", "y"}},
      {"Polyline", {}},
      {"Polygon", {}},
      {"PolyPolygon", {}},
      {"PolyBezier", {}},
      {"Ellipse", {"x1", "y1", "x2", "y2"}},
      {"Arc", {"x1", "y1", "x2", "y2", "sx", "sy", "ex", "ey"}},
      {"Rectangle", {"x1", "y1", "x2", "y2"}},
      {"FillRect", {"left", "top", "right", "bottom"}},
      {"SetPixel", {"x", "y", "colour"}},
      {"TextOut", {"x", "y"}},
      {"TextRectCentred", {"left", "top", "right", "bottom"}},
  };
  return table[static_cast<int>(op)];
}

void JsonString(std::string& out, const std::string& s) {
  out += '"';
  // Read as unsigned char: as a signed char the bytes of a multi-byte character would be negative
  // and fall under the control character test below. Here they pass through unchanged.
  for (unsigned char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
}
}  // namespace

// Starts from whatever state c already has; nothing is reset first. The arguments are read by
// position without a check of their number, so a record must hold as many as its operation takes.
void TMetafile::Replay(TCanvas& c) const {
  for (const TRecord& r : Records) {
    const auto& a = r.args;
    switch (r.op) {
      case TOp::SetMapMode: c.SetMapMode(static_cast<TMapMode>(a[0])); break;
      case TOp::SetWindowOrg: c.SetWindowOrg(a[0], a[1]); break;
      case TOp::SetViewportOrg: c.SetViewportOrg(a[0], a[1]); break;
      case TOp::SetBkTransparent: c.SetBkTransparent(a[0] != 0); break;
      case TOp::SetPen:
        c.SetPen({static_cast<TColour>(a[0]), a[1], static_cast<TPenStyle>(a[2]), static_cast<TPenMode>(a[3])});
        break;
      case TOp::SetBrush: c.SetBrush({static_cast<TColour>(a[0]), static_cast<TBrushStyle>(a[1])}); break;
      case TOp::SetFont:
        c.SetFont({r.text, a[0], static_cast<uint8_t>(a[1]), static_cast<TColour>(a[2]), a[3]});
        break;
      case TOp::SetTextAlign: c.SetTextAlign(a[0]); break;
      case TOp::MoveTo: c.MoveTo(a[0], a[1]); break;
      // The record holds only the end point; the start is the current point of c, left there by
      // the MoveTo or LineTo before.
      case TOp::LineTo: c.LineTo(a[0], a[1]); break;
      case TOp::Polyline: c.Polyline(r.points); break;
      case TOp::Polygon: c.Polygon(r.points); break;
      case TOp::PolyPolygon: c.PolyPolygon(r.points, r.counts); break;
      case TOp::PolyBezier: c.PolyBezier(r.points); break;
      case TOp::Ellipse: c.Ellipse(a[0], a[1], a[2], a[3]); break;
      case TOp::Arc: c.Arc(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]); break;
      case TOp::Rectangle: c.Rectangle(a[0], a[1], a[2], a[3]); break;
      case TOp::FillRect: c.FillRect({a[0], a[1], a[2], a[3]}); break;
      case TOp::SetPixel: c.SetPixel(a[0], a[1], static_cast<TColour>(a[2])); break;
      case TOp::TextOut: c.TextOut(a[0], a[1], r.text); break;
      case TOp::TextRectCentred: c.TextRectCentred({a[0], a[1], a[2], a[3]}, r.text); break;
    }
  }
}

std::string TMetafile::ToJson() const {
  std::string out;
  // A rough guess at the length that saves reallocations; the string still grows if needed.
  out.reserve(64 + Records.size() * 48);
  out += "{\"frameWidth\":" + std::to_string(FrameWidth) + ",\"frameHeight\":" + std::to_string(FrameHeight) +
         ",\"units\":\"0.01mm\",\"records\":[\n";
  bool first = true;
  for (const TRecord& r : Records) {
    if (!first) out += ",\n";
    first = false;
    const TOpInfo& info = Info(r.op);
    out += "{\"op\":\"";
    out += info.name;
    out += '"';
    // Stops at the shorter of the two lists, so neither a missing name nor a missing value is
    // read.
    for (size_t i = 0; i < r.args.size() && i < info.args.size(); ++i) {
      out += ",\"";
      out += info.args[i];
      out += "\":" + std::to_string(r.args[i]);
    }
    // The text field serves two purposes: the font name for SetFont, the string itself for the
    // text operations.
    if (r.op == TOp::SetFont) {
      out += ",\"name\":";
      JsonString(out, r.text);
    } else if (r.op == TOp::TextOut || r.op == TOp::TextRectCentred) {
      out += ",\"text\":";
      JsonString(out, r.text);
    }
    // Empty lists are left out, so a Polyline without points is written with its op alone.
    if (!r.points.empty()) {
      out += ",\"points\":[";
      for (size_t i = 0; i < r.points.size(); ++i) {
        if (i) out += ',';
        out += '[' + std::to_string(r.points[i].x) + ',' + std::to_string(r.points[i].y) + ']';
      }
      out += ']';
    }
    if (!r.counts.empty()) {
      out += ",\"counts\":[";
      for (size_t i = 0; i < r.counts.size(); ++i) {
        if (i) out += ',';
        out += std::to_string(r.counts[i]);
      }
      out += ']';
    }
    out += '}';
  }
  out += "\n]}\n";
  return out;
}

TRecordingCanvas::TRecordingCanvas(TMetafile& mf, TTextMeasurer& measurer) : mf_(mf), measurer_(measurer) {}

const char* const PageTooLargeMessage =
    "The page needs more than 500000 drawing primitives: the drawing was stopped there.";
// Stops the build if the bound changes and the number in the message does not.
static_assert(kMaxPagePrimitives == 500000, "the message states the bound");

// A record costs 1 plus its points. With 10 left, 9 points still fit and 10 are refused. The
// returned reference is for filling in the rest of the record at once, as the next Add may move
// the records.
TRecord& TRecordingCanvas::Add(TOp op, std::vector<int32_t> args, size_t points) {
  // Comparing with what is left avoids an overflow of used_ + points. Once Stopped is set even
  // small records are refused, so the drawing ends at one place instead of going on with gaps.
  if (mf_.Stopped || points >= kMaxPagePrimitives - used_) {
    mf_.Stopped = true;
    // Callers write text and points into the result without checking, so a refused record still
    // needs somewhere to go. Clearing it each time drops what the previous one left.
    discard_ = {};
    return discard_;
  }
  used_ += 1 + points;
  mf_.Records.push_back(TRecord{op, std::move(args), {}, {}, {}});
  return mf_.Records.back();
}

// TCanvas has stored the new value before this call, so the getters give the state to record. The
// state stays current even after recording has stopped.
void TRecordingCanvas::StateChanged(TCanvasState what) {
  switch (what) {
    case TCanvasState::MapMode: Add(TOp::SetMapMode, {static_cast<int32_t>(MapMode())}); break;
    case TCanvasState::WindowOrg: Add(TOp::SetWindowOrg, {WindowOrg().x, WindowOrg().y}); break;
    case TCanvasState::ViewportOrg: Add(TOp::SetViewportOrg, {ViewportOrg().x, ViewportOrg().y}); break;
    case TCanvasState::BkMode: Add(TOp::SetBkTransparent, {BkTransparent() ? 1 : 0}); break;
    case TCanvasState::Pen: {
      const TPen& p = Pen();
      Add(TOp::SetPen, {static_cast<int32_t>(p.colour), p.width, static_cast<int32_t>(p.style),
                        static_cast<int32_t>(p.mode)});
      break;
    }
    case TCanvasState::Brush:
      Add(TOp::SetBrush, {static_cast<int32_t>(Brush().colour), static_cast<int32_t>(Brush().style)});
      break;
    case TCanvasState::Font: {
      const TFont& f = Font();
      // The name does not fit among the integer arguments and goes into text, where Replay looks
      // for it.
      Add(TOp::SetFont, {f.height, f.style, static_cast<int32_t>(f.colour), f.escapement}).text = f.name;
      break;
    }
    case TCanvasState::TextAlign: Add(TOp::SetTextAlign, {TextAlign()}); break;
  }
}
void TRecordingCanvas::MovedTo(TPoint p) { Add(TOp::MoveTo, {p.x, p.y}); }
// The start is dropped, since the preceding records already leave the current point there.
void TRecordingCanvas::Line(TPoint, TPoint to) { Add(TOp::LineTo, {to.x, to.y}); }
void TRecordingCanvas::Polyline(const std::vector<TPoint>& pts) { Add(TOp::Polyline, {}, pts.size()).points = pts; }
void TRecordingCanvas::Polygon(const std::vector<TPoint>& pts) { Add(TOp::Polygon, {}, pts.size()).points = pts; }
void TRecordingCanvas::PolyPolygon(const std::vector<TPoint>& pts, const std::vector<int32_t>& counts) {
  // The counts weigh against the limit like points, since they take up room in the record as well.
  TRecord& r = Add(TOp::PolyPolygon, {}, pts.size() + counts.size());
  r.points = pts;
  r.counts = counts;
}
void TRecordingCanvas::PolyBezier(const std::vector<TPoint>& pts) { Add(TOp::PolyBezier, {}, pts.size()).points = pts; }
void TRecordingCanvas::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  Add(TOp::Ellipse, {x1, y1, x2, y2});
}
// The box comes first, then the start ray and the end ray; Replay passes the eight numbers on in
// this order.
void TRecordingCanvas::Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t sx, int32_t sy, int32_t ex,
                           int32_t ey) {
  Add(TOp::Arc, {x1, y1, x2, y2, sx, sy, ex, ey});
}
void TRecordingCanvas::Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  Add(TOp::Rectangle, {x1, y1, x2, y2});
}
void TRecordingCanvas::FillRect(const TRect& r) { Add(TOp::FillRect, {r.left, r.top, r.right, r.bottom}); }
void TRecordingCanvas::SetPixel(int32_t x, int32_t y, TColour c) {
  // The cast keeps the colour's bits in a signed argument, and Replay casts them back.
  Add(TOp::SetPixel, {x, y, static_cast<int32_t>(c)});
}
// Only the anchor is kept; the alignment is a record of its own, so the canvas replayed on places
// the text.
void TRecordingCanvas::TextOut(int32_t x, int32_t y, const std::string& s) { Add(TOp::TextOut, {x, y}).text = s; }
void TRecordingCanvas::TextRectCentred(const TRect& r, const std::string& s) {
  // The rectangle is stored rather than a computed position, which leaves the centring to the
  // metrics of the canvas replayed on.
  Add(TOp::TextRectCentred, {r.left, r.top, r.right, r.bottom}).text = s;
}

