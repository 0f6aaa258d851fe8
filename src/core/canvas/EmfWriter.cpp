#include "canvas/EmfWriter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>

#include "model/DataDir.h"
#include "canvas/Curves.h"
#include "canvas/RecordingCanvas.h"

namespace {
// Record types.
enum : uint32_t {
  EMR_HEADER = 1, EMR_POLYBEZIER = 2, EMR_POLYGON = 3, EMR_POLYLINE = 4, EMR_POLYPOLYGON = 8,
  EMR_SETWINDOWORGEX = 10, EMR_SETVIEWPORTORGEX = 12, EMR_EOF = 14, EMR_SETPIXELV = 15, EMR_SETMAPMODE = 17,
  EMR_SETBKMODE = 18, EMR_SETPOLYFILLMODE = 19, EMR_SETROP2 = 20, EMR_SETTEXTALIGN = 22, EMR_SETTEXTCOLOR = 24,
  EMR_MOVETOEX = 27, EMR_SELECTOBJECT = 37, EMR_CREATEPEN = 38, EMR_CREATEBRUSHINDIRECT = 39,
  EMR_DELETEOBJECT = 40, EMR_ELLIPSE = 42, EMR_RECTANGLE = 43, EMR_LINETO = 54, EMR_EXTCREATEFONTINDIRECTW = 82,
  EMR_EXTTEXTOUTW = 84, EMR_EXTCREATEPEN = 95,
};

enum : uint32_t {
  MM_TEXT = 1, MM_HIMETRIC = 3,
  TRANSPARENT = 1, WINDING = 2, GM_COMPATIBLE = 1,
  R2_MASKPEN = 9, R2_XORPEN = 7, R2_COPYPEN = 13,
  PS_SOLID = 0, PS_DOT = 2, PS_NULL = 5, PS_ENDCAP_FLAT = 0x200, PS_JOIN_MITER = 0x2000, PS_GEOMETRIC = 0x10000,
  BS_SOLID = 0, BS_NULL = 1, BS_HATCHED = 2, HS_BDIAGONAL = 3,
  FW_NORMAL = 400, FW_BOLD = 700, DEFAULT_CHARSET = 1, OUT_TT_PRECIS = 4,
  kStockBlackPen = 0x80000007, kStockNullPen = 0x80000008, kStockWhiteBrush = 0x80000000, kStockSystemFont = 0x8000000D,
};

constexpr uint32_t kUnitsPerMM = 100;  // device units of the reference device
constexpr uint32_t kHeaderSize = 108;  // with both header extensions

// Two object table slots per kind, used in turn, so that the new object is
// selected before the old one is deleted.
enum : uint32_t { kPenSlot = 1, kBrushSlot = 3, kFontSlot = 5, kHandles = 7 };

// UTF-16 code units of UTF-8 text, and for each unit the byte length of
// the text up to the end of its character; malformed bytes become U+FFFD.
struct Utf16Text {
  std::u16string units;
  std::vector<size_t> ends;
};
Utf16Text Utf16(const std::string& s) {
  Utf16Text out;
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    uint32_t cp = 0xFFFD;
    size_t n = 1;
    if (c < 0x80) {
      cp = c;
    } else if ((c >> 5) == 6 || (c >> 4) == 14 || (c >> 3) == 30) {
      const size_t len = (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
      uint32_t v = c & (0x7F >> len);
      size_t k = 1;
      for (; k < len && i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80; ++k)
        v = (v << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
      n = k;
      static const uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
      if (k == len && v >= least[len] && v <= 0x10FFFF && (v < 0xD800 || v > 0xDFFF)) cp = v;
    }
    i += n;
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.units.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.units.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
      out.ends.push_back(i);
    } else {
      out.units.push_back(static_cast<char16_t>(cp));
    }
    out.ends.push_back(i);
  }
  return out;
}

class EmfWriter {
 public:
  EmfWriter(const Metafile& mf, TextMeasurer* measurer) : mf_(mf), measurer_(measurer) {}

  std::vector<uint8_t> Run() {
    Header();
    // Our canvases draw text and dot gaps without background and fill
    // polygons by winding.
    Simple(EMR_SETBKMODE, TRANSPARENT);
    Simple(EMR_SETPOLYFILLMODE, WINDING);
    for (const MetafileRecord& r : mf_.Records) Play(r);
    Eof();
    Patch(48, static_cast<uint32_t>(buf_.size()));
    Patch(52, records_);
    return std::move(buf_);
  }

 private:
  // Byte output.
  void U32(uint32_t v) {
    for (int i = 0; i < 4; ++i) buf_.push_back(static_cast<uint8_t>(v >> (8 * i)));
  }
  void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
  void U16(uint16_t v) {
    buf_.push_back(static_cast<uint8_t>(v));
    buf_.push_back(static_cast<uint8_t>(v >> 8));
  }
  void U8(uint8_t v) { buf_.push_back(v); }
  void F32(float f) {
    uint32_t v;
    std::memcpy(&v, &f, 4);
    U32(v);
  }
  void WritePoint(Point p) { I32(p.x), I32(p.y); }
  void WriteRect(int32_t l, int32_t t, int32_t r, int32_t b) { I32(l), I32(t), I32(r), I32(b); }
  void Patch(size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) buf_[at + i] = static_cast<uint8_t>(v >> (8 * i));
  }
  void Pad4() {
    while (buf_.size() % 4) buf_.push_back(0);
  }
  size_t Begin(uint32_t type) {
    const size_t at = buf_.size();
    U32(type);
    U32(0);
    return at;
  }
  void End(size_t at) {
    Pad4();
    Patch(at + 4, static_cast<uint32_t>(buf_.size() - at));
    ++records_;
  }
  void Simple(uint32_t type, uint32_t v) {
    const size_t at = Begin(type);
    U32(v);
    End(at);
  }
  void WithPoint(uint32_t type, Point p) {
    const size_t at = Begin(type);
    WritePoint(p);
    End(at);
  }

  void Header() {
    const uint32_t w = static_cast<uint32_t>(std::max(mf_.FrameWidth, 0));
    const uint32_t h = static_cast<uint32_t>(std::max(mf_.FrameHeight, 0));
    // The reference device: whole millimetres covering the frame.
    const uint32_t mmW = std::max<uint32_t>(1, (w + kUnitsPerMM - 1) / kUnitsPerMM);
    const uint32_t mmH = std::max<uint32_t>(1, (h + kUnitsPerMM - 1) / kUnitsPerMM);
    static const char16_t desc[] = u"Tesselor\0Graph paper\0";  // two strings, then the array's own NUL
    const uint32_t descChars = sizeof desc / sizeof desc[0];
    const size_t at = Begin(EMR_HEADER);
    // Bounds in device units, frame in 0.01 mm: the same here. Readers take
    // right - left as the width, so the far edges are the frame size itself.
    WriteRect(0, 0, int32_t(w), int32_t(h));
    WriteRect(0, 0, int32_t(w), int32_t(h));
    U32(0x464D4520);                              // " EMF"
    U32(0x00010000);
    U32(0);  // nBytes, patched
    U32(0);  // nRecords, patched
    U16(kHandles);
    U16(0);
    U32(descChars);
    U32(kHeaderSize);
    U32(0);                                   // palette entries
    U32(mmW * kUnitsPerMM), U32(mmH * kUnitsPerMM);  // szlDevice
    U32(mmW), U32(mmH);                       // szlMillimeters
    U32(0), U32(0), U32(0);                   // no pixel format, no OpenGL
    U32(mmW * 1000), U32(mmH * 1000);         // szlMicrometers
    for (char16_t c : desc) U16(c);
    End(at);
  }

  void Eof() {
    const size_t at = Begin(EMR_EOF);
    U32(0);   // palette entries
    U32(16);  // their offset
    U32(20);  // this record's size
    End(at);
  }

  // Logical point to device units under the current mapping.
  Point Device(Point p) const {
    const int64_t x = int64_t(p.x) - win_.x + vp_.x;
    const int64_t y = hiMetric_ ? -(int64_t(p.y) - win_.y) + vp_.y : int64_t(p.y) - win_.y + vp_.y;
    const auto clamp = [](int64_t v) {
      return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                      std::numeric_limits<int32_t>::max()));
    };
    return {clamp(x), clamp(y)};
  }
  void DeviceBounds(const Point* pts, size_t n) {
    Point lo{std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max()};
    Point hi{std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::min()};
    for (size_t i = 0; i < n; ++i) {
      const Point d = Device(pts[i]);
      lo = {std::min(lo.x, d.x), std::min(lo.y, d.y)};
      hi = {std::max(hi.x, d.x), std::max(hi.y, d.y)};
    }
    WriteRect(lo.x, lo.y, hi.x, hi.y);
  }
  void Points(uint32_t type, const Point* pts, size_t n) {
    const size_t at = Begin(type);
    DeviceBounds(pts, n);
    U32(static_cast<uint32_t>(n));
    for (size_t i = 0; i < n; ++i) WritePoint(pts[i]);
    End(at);
  }
  void Box(uint32_t type, const std::vector<int32_t>& a) {
    const size_t at = Begin(type);
    WriteRect(a[0], a[1], a[2], a[3]);
    End(at);
  }

  void Select(uint32_t handle) { Simple(EMR_SELECTOBJECT, handle); }
  // Selects the object just made in slot, then frees the one it replaces.
  void Replace(uint32_t& current, uint32_t slot) {
    Select(slot);
    if (current < 0x80000000) Simple(EMR_DELETEOBJECT, current);
    current = slot;
  }
  uint32_t NextSlot(uint32_t current, uint32_t first) const { return current == first ? first + 1 : first; }

  void UsePen(const Pen& p) {
    UseRop(p.mode);
    if (penMade_ && p.color == pen_.color && p.width == pen_.width && p.style == pen_.style) return;
    pen_ = p;
    penMade_ = true;
    const uint32_t slot = NextSlot(penHandle_, kPenSlot);
    const uint32_t color = p.color & 0x00FFFFFF;
    if (p.style == PenStyle::psClear || p.width <= 0) {
      // Cosmetic: one device unit wide.
      const size_t at = Begin(EMR_CREATEPEN);
      U32(slot);
      U32(p.style == PenStyle::psClear ? PS_NULL : p.style == PenStyle::psDot ? PS_DOT : PS_SOLID);
      I32(0), I32(0);
      U32(color);
      End(at);
    } else {
      // Flat ends and mitred joins, as our other canvases draw.
      const size_t at = Begin(EMR_EXTCREATEPEN);
      U32(slot);
      U32(0), U32(0), U32(0), U32(0);  // no brush bitmap
      U32(PS_GEOMETRIC | PS_ENDCAP_FLAT | PS_JOIN_MITER | (p.style == PenStyle::psDot ? PS_DOT : PS_SOLID));
      U32(static_cast<uint32_t>(p.width));
      U32(BS_SOLID);
      U32(color);
      U32(0);  // hatch
      U32(0);  // no style entries
      End(at);
    }
    Replace(penHandle_, slot);
  }

  void UseRop(PenMode m) {
    const uint32_t rop = m == PenMode::pmXor ? R2_XORPEN : m == PenMode::pmMask ? R2_MASKPEN : R2_COPYPEN;
    if (rop == rop_) return;
    rop_ = rop;
    Simple(EMR_SETROP2, rop);
  }

  void UseBrush(const Brush& b) {
    if (brushMade_ && b == brush_) return;
    brush_ = b;
    brushMade_ = true;
    const uint32_t slot = NextSlot(brushHandle_, kBrushSlot);
    const size_t at = Begin(EMR_CREATEBRUSHINDIRECT);
    U32(slot);
    const bool hatched = b.style == BrushStyle::bsBDiagonal;
    U32(b.style == BrushStyle::bsClear ? uint32_t{BS_NULL} : hatched ? uint32_t{BS_HATCHED} : uint32_t{BS_SOLID});
    U32(b.color & 0x00FFFFFF);
    U32(hatched ? uint32_t{HS_BDIAGONAL} : 0u);
    End(at);
    Replace(brushHandle_, slot);
  }

  // A positive escapement turns the text counter-clockwise on the page
  // under either mapping, as on our canvases.
  void UseFont() {
    if (fontMade_ && font_ == fontUsed_) return;
    fontUsed_ = font_;
    fontMade_ = true;
    const uint32_t slot = NextSlot(fontHandle_, kFontSlot);
    const int32_t esc = font_.escapement;
    const size_t at = Begin(EMR_EXTCREATEFONTINDIRECTW);
    U32(slot);
    I32(font_.height);
    I32(0);  // width: the font's own
    I32(esc);
    I32(esc);
    I32(font_.style & fsBold ? FW_BOLD : FW_NORMAL);
    U8(font_.style & fsItalic ? 1 : 0);
    U8(font_.style & fsUnderline ? 1 : 0);
    U8(font_.style & fsStrikeOut ? 1 : 0);
    U8(DEFAULT_CHARSET);
    U8(OUT_TT_PRECIS);
    U8(0);  // clip precision
    U8(0);  // quality
    U8(0);  // pitch and family
    std::u16string face = Utf16(font_.name).units.substr(0, 31);
    face.resize(32, u'\0');
    for (char16_t c : face) U16(c);
    End(at);
    Replace(fontHandle_, slot);
    const uint32_t color = font_.color & 0x00FFFFFF;
    if (!textColorSet_ || color != textColor_) {
      textColor_ = color;
      textColorSet_ = true;
      Simple(EMR_SETTEXTCOLOR, color);
    }
  }

  void UseAlign(int32_t flags) {
    if (alignSet_ && flags == alignUsed_) return;
    alignUsed_ = flags;
    alignSet_ = true;
    Simple(EMR_SETTEXTALIGN, static_cast<uint32_t>(flags));
  }

  int32_t CellHeight(const std::string& text) {
    if (measurer_) return measurer_->Extent(font_, text).cy;
    return font_.height > 0 ? font_.height : static_cast<int32_t>(std::lround(-font_.height * 1.15));
  }

  void Text(Point at, const std::string& utf8, int32_t align) {
    const Utf16Text t = Utf16(utf8);
    const std::u16string& s = t.units;
    if (s.empty() || font_.height == 0) return;  // our canvases draw nothing without a size
    UseFont();
    UseAlign(align);
    const uint32_t n = static_cast<uint32_t>(s.size());
    const uint32_t offString = 76;
    const uint32_t offDx = measurer_ ? offString + ((2 * n + 3) & ~3u) : 0;
    const size_t rec = Begin(EMR_EXTTEXTOUTW);
    WriteRect(0, 0, -1, -1);  // bounds not computed
    U32(GM_COMPATIBLE);
    F32(1.0f), F32(1.0f);  // 0.01 mm per device unit
    WritePoint(at);
    U32(n);
    U32(offString);
    U32(0);  // options
    WriteRect(0, 0, -1, -1);
    U32(offDx);
    for (char16_t c : s) U16(c);
    Pad4();
    if (measurer_) {
      // The advances of our layout, so that they add up to the extent it
      // used; the second unit of a pair advances 0.
      std::vector<size_t> ends;
      for (uint32_t i = 0; i < n; ++i)
        if (i == 0 || t.ends[i] != t.ends[i - 1]) ends.push_back(t.ends[i]);
      const std::vector<int32_t> advances = measurer_->Advances(font_, utf8, ends);
      for (uint32_t i = 0, k = 0; i < n; ++i)
        I32(i > 0 && t.ends[i] == t.ends[i - 1] ? 0 : k < advances.size() ? advances[k++] : 0);
    }
    End(rec);
    moveDue_ = true;
  }

  void Play(const MetafileRecord& r) {
    const auto& a = r.args;
    switch (r.op) {
      case RecordOp::SetMapMode:
        hiMetric_ = static_cast<MapMode>(a[0]) == MapMode::mmHiMetric;
        Simple(EMR_SETMAPMODE, hiMetric_ ? MM_HIMETRIC : MM_TEXT);
        break;
      case RecordOp::SetWindowOrg:
        win_ = {a[0], a[1]};
        WithPoint(EMR_SETWINDOWORGEX, win_);
        break;
      case RecordOp::SetViewportOrg:
        vp_ = {a[0], a[1]};
        WithPoint(EMR_SETVIEWPORTORGEX, vp_);
        break;
      case RecordOp::SetBkTransparent: break;  // always transparent, as on our other canvases
      case RecordOp::SetPen:
        UsePen({static_cast<Color>(a[0]), a[1], static_cast<PenStyle>(a[2]), static_cast<PenMode>(a[3])});
        break;
      case RecordOp::SetBrush: UseBrush({static_cast<Color>(a[0]), static_cast<BrushStyle>(a[1])}); break;
      case RecordOp::SetFont: font_ = {r.text, a[0], static_cast<uint8_t>(a[1]), static_cast<Color>(a[2]), a[3]}; break;
      case RecordOp::SetTextAlign: align_ = a[0]; break;
      case RecordOp::MoveTo:
        pos_ = {a[0], a[1]};
        WithPoint(EMR_MOVETOEX, pos_);
        moveDue_ = false;
        break;
      case RecordOp::LineTo:
        // Some readers end the pen's path at a text, so the line is started again.
        if (moveDue_) WithPoint(EMR_MOVETOEX, pos_);
        moveDue_ = false;
        pos_ = {a[0], a[1]};
        WithPoint(EMR_LINETO, pos_);
        break;
      case RecordOp::Polyline:
        if (r.points.size() >= 2) Points(EMR_POLYLINE, r.points.data(), r.points.size());
        break;
      case RecordOp::Polygon:
        if (r.points.size() >= 2) Points(EMR_POLYGON, r.points.data(), r.points.size());
        break;
      case RecordOp::PolyBezier:
        // Start, then whole segments of three points.
        if (r.points.size() >= 4) Points(EMR_POLYBEZIER, r.points.data(), 1 + (r.points.size() - 1) / 3 * 3);
        break;
      case RecordOp::PolyPolygon: PolyPolygon(r.points, r.counts); break;
      case RecordOp::Ellipse: Box(EMR_ELLIPSE, a); break;
      case RecordOp::Rectangle: Box(EMR_RECTANGLE, a); break;
      case RecordOp::Arc: Arc(a); break;
      case RecordOp::FillRect: FillRect(a); break;
      case RecordOp::SetPixel: {
        const size_t at = Begin(EMR_SETPIXELV);
        WritePoint({a[0], a[1]});
        U32(static_cast<uint32_t>(a[2]) & 0x00FFFFFF);
        End(at);
        break;
      }
      case RecordOp::TextOut: Text({a[0], a[1]}, r.text, align_); break;
      case RecordOp::TextRectCentred: TextCentred(a, r.text); break;
    }
  }

  void PolyPolygon(const std::vector<Point>& pts, const std::vector<int32_t>& counts) {
    std::vector<Point> used;
    std::vector<uint32_t> sizes;
    size_t at = 0;
    for (int32_t n : counts) {
      if (n < 0 || at + size_t(n) > pts.size()) break;
      if (n >= 2) {
        used.insert(used.end(), pts.begin() + std::ptrdiff_t(at), pts.begin() + std::ptrdiff_t(at + size_t(n)));
        sizes.push_back(uint32_t(n));
      }
      at += size_t(n);
    }
    if (sizes.empty()) return;
    const size_t rec = Begin(EMR_POLYPOLYGON);
    DeviceBounds(used.data(), used.size());
    U32(static_cast<uint32_t>(sizes.size()));
    U32(static_cast<uint32_t>(used.size()));
    for (uint32_t n : sizes) U32(n);
    for (const Point& p : used) WritePoint(p);
    End(rec);
  }

  // Readers disagree on the sense of arcs under a mapping with y upwards;
  // Béziers leave no doubt. Same geometry as our canvases: the rays towards
  // the two points meet the ellipse at the ends, counter-clockwise on the page.
  void Arc(const std::vector<int32_t>& v) {
    const double cx = (double(v[0]) + v[2]) / 2, cy = (double(v[1]) + v[3]) / 2;
    const double a = std::abs(double(v[2]) - v[0]) / 2, b = std::abs(double(v[3]) - v[1]) / 2;
    if (a <= 0 || b <= 0) return;
    // The curves are worked out with y down the page: logical y is -f times that.
    const double f = hiMetric_ ? 1.0 : -1.0;
    const ArcAngles turn = ArcAnglesBetween({v[4] - cx, -f * (v[5] - cy)}, {v[6] - cx, -f * (v[7] - cy)}, a, b);
    std::vector<Point> pts;
    for (const PointF& p : ArcCurve({cx, -f * cy}, a, b, turn.start, turn.sweep, false))
      pts.push_back({static_cast<int32_t>(std::lround(p.x)), static_cast<int32_t>(std::lround(-f * p.y))});
    Points(EMR_POLYBEZIER, pts.data(), pts.size());
  }

  // The brush alone, in copy mode: a polygon without outline.
  void FillRect(const std::vector<int32_t>& a) {
    if (brush_.style == BrushStyle::bsClear) return;
    const uint32_t rop = rop_;
    if (rop != R2_COPYPEN) Simple(EMR_SETROP2, R2_COPYPEN);
    Select(kStockNullPen);
    const Point corners[4] = {{a[0], a[1]}, {a[2], a[1]}, {a[2], a[3]}, {a[0], a[3]}};
    Points(EMR_POLYGON, corners, 4);
    Select(penHandle_);
    if (rop != R2_COPYPEN) Simple(EMR_SETROP2, rop);
  }

  // Centred on one line: the cell's top-centre point, turned with the text about the centre.
  void TextCentred(const std::vector<int32_t>& a, const std::string& text) {
    if (text.empty() || font_.height == 0) return;
    const double cx = (double(a[0]) + a[2]) / 2, cy = (double(a[1]) + a[3]) / 2;
    const double half = CellHeight(text) / 2.0;
    const double th = font_.escapement / 10.0 * std::numbers::pi / 180;
    // Up the page is +y in the y-up mapping and -y in the pixel one.
    const double up = hiMetric_ ? 1.0 : -1.0;
    const double x = cx - std::sin(th) * half, y = cy + up * std::cos(th) * half;
    Text({static_cast<int32_t>(std::lround(x)), static_cast<int32_t>(std::lround(y))}, text, taCenter | taTop);
  }

  const Metafile& mf_;
  TextMeasurer* measurer_;
  std::vector<uint8_t> buf_;
  uint32_t records_ = 0;
  bool hiMetric_ = false;
  Point win_, vp_;
  Point pos_;  // the pen's, as lines leave it
  bool moveDue_ = false;
  Pen pen_;
  Brush brush_;
  Font font_, fontUsed_;
  bool penMade_ = false, brushMade_ = false, fontMade_ = false;
  uint32_t penHandle_ = kStockBlackPen, brushHandle_ = kStockWhiteBrush, fontHandle_ = kStockSystemFont;
  uint32_t rop_ = R2_COPYPEN;
  int32_t align_ = taLeft | taTop, alignUsed_ = 0;
  bool alignSet_ = false;
  uint32_t textColor_ = 0;
  bool textColorSet_ = false;
};
}  // namespace

std::vector<uint8_t> EmfBytes(const Metafile& mf, TextMeasurer* measurer) {
  return EmfWriter(mf, measurer).Run();
}

bool WriteEmf(const Metafile& mf, const std::string& path, TextMeasurer* measurer, std::string* err) {
  return AtomicWriteFile(path, EmfBytes(mf, measurer), err);
}
