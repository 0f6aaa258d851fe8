/*
 * Records drawing calls as a list of operations with plain integer arguments, which can be
 * replayed onto another canvas or written out as JSON. The shape and text methods and the hooks
 * StateChanged, MovedTo and Line all go through Add, which counts what the page holds and stops
 * the recording at the limit. Replay and ToJson then read the list by argument position, so the
 * order in which a method passes its arguments has to agree with both. The text measuring at the
 * top is separate: it estimates text sizes and shares out a text's width over its pieces.
 */
#include "canvas/RecordingCanvas.h"

#include <cmath>
#include <cstdio>

#include "model/Extended.h"

// Takes half an em per character and 1.15 em for the height, whatever the font's name or style. A
// negative height is the em itself, a positive one the whole cell: height 23 gives an em of 20, so
// three characters measure 30 by 23.
Size FixedTextMeasurer::Extent(const Font& f, const std::string& utf8) {
  // Count characters, not bytes.
  int32_t n = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte letter counts
  // once.
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++n;
  // The cast comes before the minus sign, because the lowest int32_t has no positive counterpart.
  const Extended em = f.height < 0 ? -static_cast<Extended>(f.height) : f.height / 1.15L;
  return {Nearest(n * em * 0.5L), Nearest(em * 1.15L)};
}

// ends holds the byte offset at which each piece stops, in ascending order and on character
// boundaries. The pieces are measured one by one and then fitted to the width of the whole text,
// which need not equal their sum. For that total to apply, the last offset should be the text's
// length.
std::vector<int32_t> TextMeasurer::Advances(const Font& f, const std::string& utf8, const std::vector<size_t>& ends) {
  std::vector<double> own;
  own.reserve(ends.size());
  for (size_t k = 0, from = 0; k < ends.size(); from = ends[k++]) own.push_back(Extent(f, utf8.substr(from, ends[k] - from)).cx);
  return FitAdvances(own, Extent(f, utf8).cx);
}

// Rounds the running position rather than each width, so rounding errors do not add up. Widths 10,
// 10, 10 fitted to 32 end at 10.67, 21.33 and 32, rounded to 11, 21 and 32, which gives 11, 10 and
// 11.
std::vector<int32_t> FitAdvances(const std::vector<double>& advances, int32_t total) {
  double sum = 0;
  for (double a : advances) sum += a;
  // Widths that sum to zero cannot be scaled; the last piece then gets the whole total.
  const double fit = sum > 0 ? total / sum : 0.0;
  std::vector<int32_t> out(advances.size());
  double upto = 0;
  int32_t before = 0;
  for (size_t k = 0; k < advances.size(); ++k) {
    upto += advances[k] * fit;
    // The last position is total itself, so a non-empty result sums to it exactly.
    const int32_t at = k + 1 == advances.size() ? total : int32_t(std::lround(upto));
    out[k] = at - before;
    before = at;
  }
  return out;
}

namespace {
struct RecordInfo {
  const char* name;
  std::vector<const char*> args;
};

// The table is indexed by the enum's value, so its rows must stay in the order of RecordOp. The
// names in a row follow the order of the arguments in the record; operations that carry only point
// lists have none.
const RecordInfo& Info(RecordOp op) {
  static const RecordInfo table[] = {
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
  // Read as unsigned, so bytes of 0x80 and above do not turn negative and pass for control
  // characters below. They are copied unchanged, which keeps UTF-8 text as it is.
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

// Indexes the arguments without checking their number, so a record put together elsewhere needs as
// many as its operation reads here. The target must not record into this same metafile: growing
// Records would invalidate the loop.
void Metafile::Replay(Canvas& c) const {
  for (const MetafileRecord& r : Records) {
    const auto& a = r.args;
    switch (r.op) {
      case RecordOp::SetMapMode: c.SetMapMode(static_cast<MapMode>(a[0])); break;
      case RecordOp::SetWindowOrg: c.SetWindowOrg(a[0], a[1]); break;
      case RecordOp::SetViewportOrg: c.SetViewportOrg(a[0], a[1]); break;
      case RecordOp::SetBkTransparent: c.SetBkTransparent(a[0] != 0); break;
      case RecordOp::SetPen:
        c.SetPen({static_cast<Color>(a[0]), a[1], static_cast<PenStyle>(a[2]), static_cast<PenMode>(a[3])});
        break;
      case RecordOp::SetBrush: c.SetBrush({static_cast<Color>(a[0]), static_cast<BrushStyle>(a[1])}); break;
      case RecordOp::SetFont:
        c.SetFont({r.text, a[0], static_cast<uint8_t>(a[1]), static_cast<Color>(a[2]), a[3]});
        break;
      case RecordOp::SetTextAlign: c.SetTextAlign(a[0]); break;
      case RecordOp::MoveTo: c.MoveTo(a[0], a[1]); break;
      case RecordOp::LineTo: c.LineTo(a[0], a[1]); break;
      case RecordOp::Polyline: c.Polyline(r.points); break;
      case RecordOp::Polygon: c.Polygon(r.points); break;
      case RecordOp::PolyPolygon: c.PolyPolygon(r.points, r.counts); break;
      case RecordOp::PolyBezier: c.PolyBezier(r.points); break;
      case RecordOp::Ellipse: c.Ellipse(a[0], a[1], a[2], a[3]); break;
      case RecordOp::Arc: c.Arc(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]); break;
      case RecordOp::Rectangle: c.Rectangle(a[0], a[1], a[2], a[3]); break;
      case RecordOp::FillRect: c.FillRect({a[0], a[1], a[2], a[3]}); break;
      case RecordOp::SetPixel: c.SetPixel(a[0], a[1], static_cast<Color>(a[2])); break;
      case RecordOp::TextOut: c.TextOut(a[0], a[1], r.text); break;
      case RecordOp::TextRectCentred: c.TextRectCentred({a[0], a[1], a[2], a[3]}, r.text); break;
    }
  }
}

// A MoveTo to (10, 20) becomes {"op":"MoveTo","x":10,"y":20}. Colours, styles and modes appear as
// plain numbers.
std::string Metafile::ToJson() const {
  std::string out;
  out.reserve(64 + Records.size() * 48);
  out += "{\"frameWidth\":" + std::to_string(FrameWidth) + ",\"frameHeight\":" + std::to_string(FrameHeight) +
         ",\"units\":\"0.01mm\",\"records\":[\n";
  bool first = true;
  for (const MetafileRecord& r : Records) {
    if (!first) out += ",\n";
    first = false;
    const RecordInfo& info = Info(r.op);
    out += "{\"op\":\"";
    out += info.name;
    out += '"';
    // Stops at the shorter of the two lists, so an argument without a name is left out.
    for (size_t i = 0; i < r.args.size() && i < info.args.size(); ++i) {
      out += ",\"";
      out += info.args[i];
      out += "\":" + std::to_string(r.args[i]);
    }
    if (r.op == RecordOp::SetFont) {
      out += ",\"name\":";
      JsonString(out, r.text);
    } else if (r.op == RecordOp::TextOut || r.op == RecordOp::TextRectCentred) {
      out += ",\"text\":";
      JsonString(out, r.text);
    }
    // Empty lists get no key: a Polyline without points is written with its op alone.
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

// The metafile is held by reference and must outlive the canvas. New records are appended to those
// it already has, but used_ starts at 0 and counts this canvas's records only.
RecordingCanvas::RecordingCanvas(Metafile& mf, TextMeasurer& measurer) : mf_(mf), measurer_(measurer) {}

const char* const PageTooLargeMessage =
    "The page needs more than 500000 drawing primitives: the drawing was stopped there.";
static_assert(kMaxPagePrimitives == 500000, "the message states the bound");

// A record costs one plus its points. With 499990 used, nine points still fit and reach 500000
// exactly, while ten are refused. used_ never passes the limit, so the subtraction cannot wrap.
// Once Stopped is set, smaller records are refused too, so the list has no gaps before its end.
// The returned reference is good only until the next Add, which may move the records.
MetafileRecord& RecordingCanvas::Add(RecordOp op, std::vector<int32_t> args, size_t points) {
  if (mf_.Stopped || points >= kMaxPagePrimitives - used_) {
    mf_.Stopped = true;
    // Callers fill in the returned record without asking whether it was kept, so a refused one
    // gets this emptied spare.
    discard_ = {};
    return discard_;
  }
  used_ += 1 + points;
  mf_.Records.push_back(MetafileRecord{op, std::move(args), {}, {}, {}});
  return mf_.Records.back();
}

// Reads the new value back through the base class's getters, so the base has to store it before
// calling this.
void RecordingCanvas::StateChanged(CanvasState what) {
  switch (what) {
    case CanvasState::MapMode: Add(RecordOp::SetMapMode, {static_cast<int32_t>(Mapping())}); break;
    case CanvasState::WindowOrg: Add(RecordOp::SetWindowOrg, {WindowOrg().x, WindowOrg().y}); break;
    case CanvasState::ViewportOrg: Add(RecordOp::SetViewportOrg, {ViewportOrg().x, ViewportOrg().y}); break;
    case CanvasState::BkMode: Add(RecordOp::SetBkTransparent, {BkTransparent() ? 1 : 0}); break;
    case CanvasState::Pen: {
      const Pen& p = CurrentPen();
      Add(RecordOp::SetPen, {static_cast<int32_t>(p.color), p.width, static_cast<int32_t>(p.style),
                        static_cast<int32_t>(p.mode)});
      break;
    }
    case CanvasState::Brush:
      Add(RecordOp::SetBrush, {static_cast<int32_t>(CurrentBrush().color), static_cast<int32_t>(CurrentBrush().style)});
      break;
    case CanvasState::Font: {
      const Font& f = CurrentFont();
      // The font's name travels in text, as the arguments hold only integers; Replay puts it back
      // as the font's first member.
      Add(RecordOp::SetFont, {f.height, f.style, static_cast<int32_t>(f.color), f.escapement}).text = f.name;
      break;
    }
    case CanvasState::TextAlign: Add(RecordOp::SetTextAlign, {TextAlign()}); break;
  }
}
void RecordingCanvas::MovedTo(Point p) { Add(RecordOp::MoveTo, {p.x, p.y}); }
// The start is dropped: on replay the line begins at the position the earlier records left.
void RecordingCanvas::Line(Point, Point to) { Add(RecordOp::LineTo, {to.x, to.y}); }
void RecordingCanvas::Polyline(const std::vector<Point>& pts) { Add(RecordOp::Polyline, {}, pts.size()).points = pts; }
void RecordingCanvas::Polygon(const std::vector<Point>& pts) { Add(RecordOp::Polygon, {}, pts.size()).points = pts; }
void RecordingCanvas::PolyPolygon(const std::vector<Point>& pts, const std::vector<int32_t>& counts) {
  // The counts are charged like points: two polygons with ten points together cost 1 + 10 + 2 =
  // 13.
  MetafileRecord& r = Add(RecordOp::PolyPolygon, {}, pts.size() + counts.size());
  r.points = pts;
  r.counts = counts;
}
void RecordingCanvas::PolyBezier(const std::vector<Point>& pts) { Add(RecordOp::PolyBezier, {}, pts.size()).points = pts; }
void RecordingCanvas::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  Add(RecordOp::Ellipse, {x1, y1, x2, y2});
}
void RecordingCanvas::Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t sx, int32_t sy, int32_t ex,
                           int32_t ey) {
  Add(RecordOp::Arc, {x1, y1, x2, y2, sx, sy, ex, ey});
}
void RecordingCanvas::Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  Add(RecordOp::Rectangle, {x1, y1, x2, y2});
}
void RecordingCanvas::FillRect(const Rect& r) { Add(RecordOp::FillRect, {r.left, r.top, r.right, r.bottom}); }
void RecordingCanvas::SetPixel(int32_t x, int32_t y, Color c) {
  Add(RecordOp::SetPixel, {x, y, static_cast<int32_t>(c)});
}
void RecordingCanvas::TextOut(int32_t x, int32_t y, const std::string& s) { Add(RecordOp::TextOut, {x, y}).text = s; }
void RecordingCanvas::TextRectCentred(const Rect& r, const std::string& s) {
  Add(RecordOp::TextRectCentred, {r.left, r.top, r.right, r.bottom}).text = s;
}

