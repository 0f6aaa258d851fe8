#include "canvas/PdfCanvas.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include "canvas/TextPlace.h"

namespace {
// Per mille of the em a glyph written right to left overlaps the one before it.
constexpr double kBackOverlap = 0.01;

// Shapes of fewer points are not worth a move of the page.

// An affine map as PDF writes it: x' = a x + c y + e, y' = b x + d y + f.
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
  PointF Map(PointF p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
  // This map after m: first m, then this.
  Affine After(const Affine& m) const {
    return {a * m.a + c * m.b, b * m.a + d * m.b, a * m.c + c * m.d, b * m.c + d * m.d, a * m.e + c * m.f + e,
            b * m.e + d * m.f + f};
  }
};

}  // namespace

std::string PdfPageMatrix(double heightPt) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "0.028346456 0 0 -0.028346456 0 %.3f cm\n", heightPt);
  return buf;
}

PdfCanvas::PdfCanvas(std::string& content, PdfShared& shared) : out_(content), shared_(shared) {
  // Pens join in mitres, as the screen draws them.
  out_ += "0 j 2 M\n";
}

PdfCanvas::~PdfCanvas() { Close(); }

void PdfCanvas::StateChanged(CanvasState) {}

PointF PdfCanvas::Map(int32_t x, int32_t y) const {
  const Point win = WindowOrg(), vp = ViewportOrg();
  const double lx = double(x) - win.x, ly = double(y) - win.y;
  if (Mapping() == MapMode::mmHiMetric) return {lx + vp.x, -ly + vp.y};
  return {lx + vp.x, ly + vp.y};
}

void AppendPdfNumber(std::string& out, double v, int decimals) {
  if (!std::isfinite(v)) v = 0;  // no reader takes "nan"
  char buf[48];
  std::to_chars_result r;
  if (v == std::nearbyint(v) && std::fabs(v) < 1e15) {
    r = std::to_chars(buf, buf + sizeof buf, int64_t(v));
  } else {
    r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    if (r.ec == std::errc()) {
      while (r.ptr[-1] == '0') --r.ptr;
      if (r.ptr[-1] == '.') --r.ptr;
      if (r.ptr - buf == 2 && buf[0] == '-' && buf[1] == '0') buf[0] = '0', r.ptr = buf + 1;
    }
  }
  if (r.ec != std::errc()) {
    out += '0';
    return;
  }
  out.append(buf, r.ptr);
}

void AppendHex(std::string& out, uint32_t v, int digits) {
  static const char hex[] = "0123456789ABCDEF";
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += hex[(v >> shift) & 0xF];
}

void AppendUtf16Hex(std::string& out, const std::string& s) {
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    uint32_t cp = 0;
    size_t n = 0;
    if (c < 0x80) cp = c, n = 1;
    else if ((c >> 5) == 6) cp = c & 0x1F, n = 2;
    else if ((c >> 4) == 14) cp = c & 0x0F, n = 3;
    else if ((c >> 3) == 30) cp = c & 0x07, n = 4;
    else {
      ++i;
      continue;
    }
    if (i + n > s.size()) break;
    for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += n;
    if (cp >= 0x10000) {
      cp -= 0x10000;
      AppendHex(out, 0xD800 + (cp >> 10), 4);
      AppendHex(out, 0xDC00 + (cp & 0x3FF), 4);
    } else {
      AppendHex(out, cp, 4);
    }
  }
}

void PdfCanvas::Num(double v) { AppendPdfNumber(out_, v, 4); }

void PdfCanvas::Pair(PointF p, PointF from) {
  Num(p.x - from.x);
  out_ += ' ';
  Num(p.y - from.y);
  out_ += ' ';
}

void PdfCanvas::WritePoint(PointF p, const char* op) {
  Pair(p, origin_);
  out_ += op;
  out_ += '\n';
}

void PdfCanvas::Curve(const std::vector<PointF>& pts) {
  WritePoint(pts[0], "m");
  for (size_t i = 1; i + 2 < pts.size(); i += 3) {
    Pair(pts[i], origin_);
    Pair(pts[i + 1], origin_);
    WritePoint(pts[i + 2], "c");
  }
}

bool PdfCanvas::PenStroke(Stroke& s) const {
  const Pen& pen = CurrentPen();
  if (pen.style == PenStyle::psClear) return false;
  s.width = pen.width > 0 ? pen.width : 0.0;
  s.cap = 0;
  s.color = pen.color & 0xFFFFFF;
  s.dash = "[] 0 d";
  if (pen.style == PenStyle::psDot) {
    // A dot of the pen's width and twice that gap; hairlines as on paper. Device units are logical ones.
    const double dot = s.width > 0 ? s.width : HairlineDot(1), gap = s.width > 0 ? 2 * s.width : HairlineDot(1);
    char buf[64];
    std::snprintf(buf, sizeof buf, "[%g %g] 0 d", dot, gap);
    s.dash = buf;
  }
  return true;
}

void PdfCanvas::SetStroke(const Stroke& s) {
  if (s.color != stroke_.color) ChosenColor(s.color, "RG\n");
  if (s.width != stroke_.width) {
    Num(s.width);
    out_ += " w\n";
  }
  if (s.cap != stroke_.cap) {
    out_ += char('0' + s.cap);
    out_ += " J\n";
  }
  if (s.dash != stroke_.dash) {
    out_ += s.dash;
    out_ += '\n';
  }
  stroke_ = s;
}

void PdfCanvas::ChosenColor(Color c, const char* op) {
  Num((c & 0xFF) / 255.0);
  out_ += ' ';
  Num(((c >> 8) & 0xFF) / 255.0);
  out_ += ' ';
  Num(((c >> 16) & 0xFF) / 255.0);
  out_ += ' ';
  out_ += op;
}

void PdfCanvas::SetFill(Color c) {
  c &= 0xFFFFFF;
  if (c == fill_) return;
  ChosenColor(c, "rg\n");
  fill_ = c;
}

void PdfCanvas::Close() {
  if (open_ == Path::None) return;
  out_ += "S\n";
  open_ = Path::None;
}

void PdfCanvas::Open(Path kind, const Stroke& s) {
  // Strokes of one pen go in one path: each stays its own subpath, so caps,
  // dashes and the lack of joins are as when stroked one by one.
  if (open_ == kind && openStroke_ == s) return;
  Close();
  SetStroke(s);
  open_ = kind;
  openStroke_ = s;
}

bool PdfCanvas::Repeats(const std::vector<PointF>& pts) {
  if (pts.size() < RepeatedShapes::kLeastPoints) return false;
  const PointF at{std::round(pts[0].x), std::round(pts[0].y)};
  return shapes_.Seen(RepeatedShapes::Key(pts, at.x, at.y, [](const PointF& p, double& x, double& y) { x = p.x, y = p.y; }));
}

void PdfCanvas::MovePage(PointF first) {
  origin_ = {std::round(first.x), std::round(first.y)};
  moved_ = true;
  out_ += "q 1 0 0 1 ";
  Pair(origin_, PointF{});
  out_ += "cm\n";
}

void PdfCanvas::EndShape() {
  if (!moved_) return;
  out_ += "Q\n";
  origin_ = {};
  moved_ = false;
}

void PdfCanvas::StrokeShape(const Stroke& s, const std::vector<PointF>& pts, bool curve) {
  if (Repeats(pts)) {
    // On its own, the pen set before the move so that it holds after it.
    Close();
    SetStroke(s);
    MovePage(pts[0]);
  } else {
    Open(Path::Strokes, s);
  }
  if (curve) {
    Curve(pts);
  } else {
    WritePoint(pts[0], "m");
    for (size_t i = 1; i < pts.size(); ++i) WritePoint(pts[i], "l");
  }
  if (moved_) {
    out_ += "S\n";
    EndShape();
  }
}

void PdfCanvas::Line(Point from, Point to) {
  Stroke s;
  if (!PenStroke(s)) return;
  Open(Path::Strokes, s);
  WritePoint(Map(from.x, from.y), "m");
  WritePoint(Map(to.x, to.y), "l");
}

std::vector<PointF> PdfCanvas::MapAll(const std::vector<Point>& pts) const {
  std::vector<PointF> mapped;
  mapped.reserve(pts.size());
  for (const Point& p : pts) mapped.push_back(Map(p.x, p.y));
  return mapped;
}

void PdfCanvas::Polyline(const std::vector<Point>& pts) {
  Stroke s;
  if (pts.size() < 2 || !PenStroke(s)) return;
  StrokeShape(s, MapAll(pts), false);
}

void PdfCanvas::PolyBezier(const std::vector<Point>& pts) {
  Stroke s;
  if (pts.size() < 4 || !PenStroke(s)) return;
  StrokeShape(s, MapAll(pts), true);
}

void PdfCanvas::Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t sx, int32_t sy, int32_t ex, int32_t ey) {
  const PointF p = Map(x1, y1), q = Map(x2, y2);
  const double a = std::fabs(q.x - p.x) / 2, b = std::fabs(q.y - p.y) / 2;
  Stroke st;
  if (a <= 0 || b <= 0 || !PenStroke(st)) return;
  const PointF c{(p.x + q.x) / 2, (p.y + q.y) / 2}, s = Map(sx, sy), e = Map(ex, ey);
  const ArcAngles turn = ArcAnglesBetween({s.x - c.x, s.y - c.y}, {e.x - c.x, e.y - c.y}, a, b);
  StrokeShape(st, ArcCurve(c, a, b, turn.start, turn.sweep, true), true);
}

void PdfCanvas::Paint(bool fill, bool stroke) {
  if (fill && stroke) {
    out_ += "B\n";
  } else if (fill) {
    out_ += "f\n";
  } else if (stroke) {
    out_ += "S\n";
  } else {
    out_ += "n\n";
  }
}

namespace {
bool Fills(const Brush& b) { return b.style == BrushStyle::bsSolid; }
}  // namespace

bool PdfCanvas::BeginPaint(bool& fill, bool& stroke) {
  Stroke s;
  stroke = PenStroke(s);
  fill = Fills(CurrentBrush());
  if (!stroke && !fill) return false;
  Close();
  if (stroke) SetStroke(s);
  if (fill) SetFill(CurrentBrush().color);
  return true;
}

void PdfCanvas::Polygon(const std::vector<Point>& pts) {
  bool fill, stroke;
  if (pts.size() < 2 || !BeginPaint(fill, stroke)) return;
  const std::vector<PointF> mapped = MapAll(pts);
  if (Repeats(mapped)) MovePage(mapped[0]);
  WritePoint(mapped[0], "m");
  for (size_t i = 1; i < mapped.size(); ++i) WritePoint(mapped[i], "l");
  out_ += "h\n";
  Paint(fill, stroke);
  EndShape();
}

void PdfCanvas::PolyPolygon(const std::vector<Point>& pts, const std::vector<int32_t>& counts) {
  bool fill = false, stroke = false, any = false;
  size_t at = 0;
  for (int32_t n : counts) {
    if (n < 0 || at + size_t(n) > pts.size()) break;
    if (n >= 2) {
      if (!any && !BeginPaint(fill, stroke)) return;
      any = true;
      WritePoint(Map(pts[at].x, pts[at].y), "m");
      for (size_t i = at + 1; i < at + size_t(n); ++i) WritePoint(Map(pts[i].x, pts[i].y), "l");
      out_ += "h\n";
    }
    at += size_t(n);
  }
  if (any) Paint(fill, stroke);
}

void PdfCanvas::Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  bool fill, stroke;
  if (!BeginPaint(fill, stroke)) return;
  const PointF p = Map(x1, y1), q = Map(x2, y2);
  Box(p, q);
  Paint(fill, stroke);
}

void PdfCanvas::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const PointF p = Map(x1, y1), q = Map(x2, y2);
  const double w = std::fabs(q.x - p.x), h = std::fabs(q.y - p.y);
  const PointF c{(p.x + q.x) / 2, (p.y + q.y) / 2};
  const Pen& pen = CurrentPen();
  const Brush& brush = CurrentBrush();
  if (pen.style == PenStyle::psSolid && pen.width <= 0 && brush.style == BrushStyle::bsSolid &&
      brush.color == pen.color && IsRoundBox(w, h)) {
    // A disc in one colour, as the dot papers print thousands of: a round-capped
    // point of its diameter, all of one size in one path.
    Stroke s;
    s.width = std::max(w, h);
    s.cap = 1;
    s.dash = "[] 0 d";
    s.color = pen.color & 0xFFFFFF;
    Open(Path::Discs, s);
    WritePoint(c, "m");
    WritePoint(c, "l");
    return;
  }
  if (brush.style == BrushStyle::bsBDiagonal) {
    const std::vector<Segment> hatch = HatchLines(c, w / 2, h / 2, HatchStep(Mapping() == MapMode::mmHiMetric, 1));
    if (!hatch.empty()) {
      Stroke line;
      line.width = 0;
      line.cap = 0;
      line.dash = "[] 0 d";
      line.color = brush.color & 0xFFFFFF;
      Open(Path::Strokes, line);
      for (const Segment& l : hatch) {
        WritePoint(l.a, "m");
        WritePoint(l.b, "l");
      }
      Close();
    }
  }
  bool fill, stroke;
  if ((!(w > 0) && !(h > 0)) || !BeginPaint(fill, stroke)) return;
  // Clockwise from the right, so that the dots of a dotted pen fall as on screen;
  // whole units keep pages of rings small.
  const std::vector<PointF> curve = ArcCurve(c, w / 2, h / 2, 0, -360, w >= 20 && h >= 20);
  if (Repeats(curve)) MovePage(curve[0]);
  Curve(curve);
  out_ += "h\n";
  Paint(fill, stroke);
  EndShape();
}

void PdfCanvas::FillRect(const Rect& r) {
  if (CurrentBrush().style == BrushStyle::bsClear) return;
  Close();
  SetFill(CurrentBrush().color);
  const PointF p = Map(r.left, r.top), q = Map(r.right, r.bottom);
  Box(p, q);
  out_ += "f\n";
}

void PdfCanvas::SetPixel(int32_t x, int32_t y, Color c) {
  Close();
  SetFill(c);
  // A device pixel of 0.01 mm covers no pixel of a reader, and some leave it
  // out: the point is a square of a hairline's dot, outlined with the thinnest line.
  SetStroke({0, 0, "[] 0 d", c & 0xFFFFFF});
  const PointF p = Map(x, y);
  const double half = HairlineDot(1) / 2;
  Box({p.x + 0.5 - half, p.y + 0.5 - half}, {p.x + 0.5 + half, p.y + 0.5 + half});
  out_ += "B\n";
}

void PdfCanvas::Box(PointF p, PointF q) {
  Pair({std::min(p.x, q.x), std::min(p.y, q.y)}, PointF{});
  Pair({std::fabs(q.x - p.x), std::fabs(q.y - p.y)}, PointF{});
  out_ += "re\n";
}

PdfFace& PdfCanvas::Face(int face) {
  const auto it = shared_.faces.find(face);
  if (it != shared_.faces.end()) return it->second;
  PdfFace& f = shared_.faces[face];
  f.outlines = !shared_.fonts->TrueType(face);
  if (!f.outlines) f.whole = std::make_unique<TrueTypeGlyphs>([&](uint32_t tag) { return shared_.fonts->Table(face, tag); });
  return f;
}

uint16_t PdfCanvas::GlyphId(PdfFace& f, int face, uint16_t glyph, const std::string& text) {
  const auto it = f.ids.find({glyph, text});
  if (it != f.ids.end()) return it->second;
  if (f.glyphs.size() >= 0xFFFE) return 0;
  const uint16_t id = uint16_t(f.glyphs.size() + 1);
  f.ids.emplace(std::make_pair(glyph, text), id);
  f.glyphs.push_back(glyph);
  // Checked before the cut copies it: a glyph a reader cannot take would lose the whole page.
  f.notdef.push_back(!f.outlines && !f.whole->Whole(glyph));
  f.advances.push_back(shared_.fonts->Advance(face, glyph) / shared_.fonts->ReferenceEm() * 1000.0);
  f.text.push_back(text);
  return id;
}

int PdfCanvas::FontOf(PdfFace& f, uint16_t id) {
  const size_t font = f.outlines && id > 0 ? (id - 1) / kOutlineFontGlyphs : 0;
  while (f.objects.size() <= font) f.objects.push_back(shared_.nextObject++);
  return f.objects[font];
}

void PdfCanvas::DrawText(PointF anchor, const std::string& utf8, int32_t flags, bool middle) {
  if (utf8.empty()) return;
  if (!shared_.fonts) {
    shared_.failed = true;
    return;
  }
  const Font& font = CurrentFont();
  PdfFonts& fonts = *shared_.fonts;
  const double em = fonts.ReferenceEm();
  const TextLayout& lay = fonts.Layout(font, utf8);
  const double s = TextScale(font.height, lay.ascent, lay.descent, em);
  if (s <= 0) return;
  Close();
  const PointF start = TextStart(flags, middle, lay.width, lay.ascent, lay.descent);
  // Reference units from the text's start to the device: scaled, turned
  // (clockwise on screen for a positive angle in y-down units), put at the anchor.
  const double turn = -font.escapement / 10.0 * std::numbers::pi / 180.0;
  const double cs = std::cos(turn), sn = std::sin(turn);
  const Affine dev{cs * s, sn * s, -sn * s, cs * s, anchor.x + (cs * start.x - sn * start.y) * s,
                    anchor.y + (sn * start.x + cs * start.y) * s};
  SetFill(font.color);
  bool inText = false;
  for (const GlyphRun& run : lay.runs) {
    PdfFace& f = Face(run.face);
    int current = -1;          // the font selected
    bool inArray = false;
    double expectX = 0, lineY = 0, lastX = 0;
    for (size_t i = 0; i < run.glyphs.size(); ++i) {
      const PointF at = run.at[i];
      const uint16_t id = GlyphId(f, run.face, run.glyphs[i], i < run.text.size() ? run.text[i] : std::string());
      // A font of outlines has no glyph 0: the next glyph is placed where it belongs anyway.
      if (f.outlines && id == 0) continue;
      const int object = FontOf(f, id);
      if (!inText) {
        out_ += "BT\n";
        inText = true;
      }
      const bool sameLine = inArray && std::fabs(at.y - lineY) < 1e-6;
      if (object != current) {
        if (inArray) out_ += ">] TJ\n";
        out_ += "/F" + std::to_string(object) + " 1 Tf\n";
        current = object;
        inArray = false;
      }
      if (inArray && sameLine) {
        // Per mille of the em, to the right. A glyph going back over the one
        // before (right-to-left text) is put a hair further back, so that
        // readers find the glyphs touching rather than parted by a rounding.
        const double shift = (at.x - expectX) / em * 1000.0 - (at.x < lastX ? kBackOverlap : 0.0);
        if (std::fabs(shift) > 0.005) {
          out_ += "> ";
          Num(-shift);
          out_ += " <";
        }
      } else {
        if (inArray) out_ += ">] TJ\n";
        // Text space: ems, y upwards, the glyph's origin at zero.
        const Affine tm = dev.After(Affine{em, 0, 0, -em, at.x, at.y});
        for (double v : {tm.a, tm.b, tm.c, tm.d, tm.e, tm.f}) {
          Num(v);
          out_ += ' ';
        }
        out_ += "Tm\n[<";
        inArray = true;
        lineY = at.y;
      }
      if (f.outlines)
        AppendHex(out_, uint32_t((id - 1) % kOutlineFontGlyphs + 1), 2);
      else
        AppendHex(out_, id, 4);
      lastX = at.x;
      expectX = at.x + (id > 0 ? f.advances[id - 1] * em / 1000.0 : 0.0);  // none: the font's default width, 0
    }
    if (inArray) out_ += ">] TJ\n";
  }
  if (inText) out_ += "ET\n";
  // Underline and strike-out: bands of the font's line thickness along the text.
  const auto band = [&](double y) {
    const PointF corners[] = {{0, y}, {lay.width, y}, {lay.width, y + lay.lineWidth}, {0, y + lay.lineWidth}};
    for (size_t i = 0; i < 4; ++i) WritePoint(dev.Map(corners[i]), i == 0 ? "m" : "l");
    out_ += "h\nf\n";
  };
  if ((font.style & fsUnderline) && lay.lineWidth > 0) band(lay.underline - lay.lineWidth / 2);
  if ((font.style & fsStrikeOut) && lay.lineWidth > 0) band(-lay.strikeOut - lay.lineWidth / 2);
}

void PdfCanvas::TextOut(int32_t x, int32_t y, const std::string& utf8) { DrawText(Map(x, y), utf8, TextAlign(), false); }

// Not clipped to r; a rotated font turns around the centre of r.
void PdfCanvas::TextRectCentred(const Rect& r, const std::string& utf8) {
  const PointF p = Map(r.left, r.top), q = Map(r.right, r.bottom);
  DrawText({(p.x + q.x) / 2, (p.y + q.y) / 2}, utf8, taCenter, true);
}
