/*
 * Draws through a RecordingCanvas into a Metafile, turns that into bytes with EmfBytes and checks
 * the bytes as a reader of the format would see them. Parse cuts the bytes into records, Of picks
 * those of one type in file order, and the tests then read single fields by their byte offset
 * within the record. Most tests draw on a DrawnPage, whose window origin puts the logical point
 * (-31050, 31050) at device zero with y going up. Text is written with a measurer passed to
 * EmfBytes, which supplies the advances of the characters.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "Fixtures.h"
#include "model/Design.h"
#include "canvas/EmfWriter.h"
#include "designs/rectangular/CartesianPaper.h"
#include "kinds/KindTable.h"

namespace {
// Record types and values of the EMF format, written out here on purpose.
enum : uint32_t {
  // A wrong record number in the writer shows up as a mismatch, because these numbers are not
  // taken from it.
  kHeader = 1, kPolyBezier = 2, kPolygon = 3, kPolyline = 4, kPolyPolygon = 8, kSetWindowOrgEx = 10, kEof = 14,
  kSetMapMode = 17, kSetBkMode = 18, kSetPolyFillMode = 19, kSetTextAlign = 22, kSetTextColor = 24, kMoveToEx = 27,
  kSelectObject = 37, kCreatePen = 38, kCreateBrushIndirect = 39, kDeleteObject = 40, kLineTo = 54,
  kExtCreateFontIndirectW = 82, kExtTextOutW = 84, kExtCreatePen = 95,
};

// Offsets count from the start of the record: the type is at 0, the size at 4, and the record's
// own fields begin at 8.
struct Rec {
  uint32_t type;
  std::vector<uint8_t> bytes;  // the whole record
  // Copies the four bytes because an offset into a byte vector need not suit a direct 32-bit read.
  // The caller must keep at + 4 within the record.
  uint32_t U(size_t at) const {
    uint32_t v = 0;
    std::memcpy(&v, bytes.data() + at, 4);
    return v;
  }
  int32_t I(size_t at) const { return static_cast<int32_t>(U(at)); }
  Point P(size_t at) const { return {I(at), I(at + 4)}; }
};

// Walks the records; fails the test on any that does not tile the file.
std::vector<Rec> Parse(const std::vector<uint8_t>& b) {
  std::vector<Rec> out;
  size_t at = 0;
  // Fewer than 8 bytes left over cannot hold a type and a size. The loop then ends with at short
  // of the file's size, and the last check reports it.
  while (at + 8 <= b.size()) {
    uint32_t type, size;
    std::memcpy(&type, &b[at], 4);
    std::memcpy(&size, &b[at + 4], 4);
    EXPECT_EQ(size % 4, 0u) << "record " << out.size() << " type " << type;
    EXPECT_GE(size, 8u);
    // The walk cannot go on from such a size: a size of 0 would never advance, and one beyond the
    // end would copy bytes that are not there. The records read so far are still returned.
    if (size < 8 || at + size > b.size()) {
      ADD_FAILURE() << "record " << out.size() << " overruns the file";
      break;
    }
    out.push_back({type, std::vector<uint8_t>(b.begin() + std::ptrdiff_t(at), b.begin() + std::ptrdiff_t(at + size))});
    at += size;
  }
  EXPECT_EQ(at, b.size()) << "records tile the file";
  return out;
}

std::vector<Rec> Of(const std::vector<Rec>& recs, uint32_t type) {
  std::vector<Rec> out;
  for (const Rec& r : recs)
    if (r.type == type) out.push_back(r);
  return out;
}

// A metafile begun as the page frame does it.
struct DrawnPage {
  Metafile mf;
  FixedTextMeasurer m;
  // The canvas holds on to the metafile and the measurer, so it must be declared after both.
  RecordingCanvas c{mf, m};
  DrawnPage() {
    mf.FrameWidth = 12345, mf.FrameHeight = 6789;
    c.SetBkTransparent(true);
    c.SetMapMode(MapMode::mmHiMetric);
    c.SetWindowOrg(-31050, 31050);
  }
};

std::u16string StringOf(const Rec& text) {
  // A text record has its count of UTF-16 units at 44 and, at 48, the string's offset from the
  // start of the record. Each unit takes two bytes.
  const uint32_t n = text.U(44), off = text.U(48);
  std::u16string s(n, u'\0');
  std::memcpy(s.data(), text.bytes.data() + off, 2 * n);
  return s;
}
}  // namespace

class EmfTest : public CoreTest {};

TEST_F(EmfTest, HeaderAndEnd) {
  DrawnPage d;
  d.c.SetPen({0, 10, PenStyle::psSolid, PenMode::pmCopy});
  d.c.MoveTo(0, 0);
  d.c.LineTo(100, 100);
  const std::vector<uint8_t> bytes = EmfBytes(d.mf);
  const std::vector<Rec> recs = Parse(bytes);
  ASSERT_GE(recs.size(), 2u);
  const Rec& h = recs.front();
  ASSERT_EQ(h.type, kHeader);
  // The last header field read below is the pair at 100, which ends at byte 108.
  ASSERT_GE(h.bytes.size(), 108u);
  EXPECT_EQ(h.U(40), 0x464D4520u) << "signature";
  EXPECT_EQ(h.U(44), 0x00010000u) << "version";
  EXPECT_EQ(h.U(48), bytes.size()) << "nBytes";
  EXPECT_EQ(h.U(52), recs.size()) << "nRecords";
  // The frame in 0.01 mm, and one device unit per 0.01 mm.
  EXPECT_EQ(h.P(24), (Point{0, 0}));
  EXPECT_EQ(h.P(32), (Point{12345, 6789}));
  const Point device = h.P(72), mm = h.P(80);
  EXPECT_EQ(device.x, 100 * mm.x);
  EXPECT_EQ(device.y, 100 * mm.y);
  // The device is described in whole millimetres, so it has to be rounded up to cover the frame:
  // 123.45 mm needs at least 124.
  EXPECT_GE(mm.x * 100, 12345);
  EXPECT_GE(mm.y * 100, 6789);
  EXPECT_EQ(h.P(100), (Point{mm.x * 1000, mm.y * 1000})) << "micrometres";
  // The object table covers every handle used.
  const uint16_t handles = static_cast<uint16_t>(h.U(56) & 0xFFFF);
  // Handle 0 stands for the metafile itself, so the count in the header has to be greater than the
  // highest index in use. The count is only 16 bits wide, hence the mask above.
  ASSERT_EQ(Of(recs, kExtCreatePen).size(), 1u);
  EXPECT_LT(Of(recs, kExtCreatePen)[0].U(8), handles);
  const Rec& eof = recs.back();
  EXPECT_EQ(eof.type, kEof);
  EXPECT_EQ(eof.bytes.size(), 20u);
  // The end record closes with its own size, so that a reader can find it from the end of the
  // file.
  EXPECT_EQ(eof.U(16), 20u);
}

TEST_F(EmfTest, FrameMappingAndOriginsOfARenderedDesign) {
  auto d = CreateDesign(0);
  d->AreaLeft = 1, d->AreaTop = 2, d->AreaRight = 19.93L, d->AreaBottom = 28.7L;
  // Needed after setting the edges by hand, since the width and height are kept separately.
  d->UpdateAreaSize();
  auto& label = d->Labels.Append(std::make_unique<TextLabel>());
  label.LabelText = "label";
  Metafile mf;
  FixedTextMeasurer m;
  RenderMetafile(mf, m, *d, true, dmOutput);
  const std::vector<Rec> recs = Parse(EmfBytes(mf, &m));
  // The frame is the area's far corner plus 1 mm: 19.93 cm is 19930 hundredths of a millimetre,
  // and 100 more makes 20030.
  EXPECT_EQ(recs.front().P(32), (Point{20030, 28800}));
  ASSERT_EQ(Of(recs, kSetMapMode).size(), 1u);
  EXPECT_EQ(Of(recs, kSetMapMode)[0].U(8), 3u) << "MM_HIMETRIC";
  EXPECT_EQ(Of(recs, kSetBkMode).at(0).U(8), 1u) << "TRANSPARENT";
  EXPECT_EQ(Of(recs, kSetPolyFillMode).at(0).U(8), 2u) << "WINDING";
  std::vector<Point> origins;
  for (const Rec& r : Of(recs, kSetWindowOrgEx)) origins.push_back(r.P(8));
  // The origin starts at the page's, shifts by the area's left of 1 cm and top of 2 cm, and
  // returns for the labels. The top is subtracted because y goes up.
  EXPECT_EQ(origins, (std::vector<Point>{{-31050, 31050}, {1000 - 31050, 31050 - 2000}, {-31050, 31050}}));
  // The grid's lines came through, the label after them.
  EXPECT_FALSE(Of(recs, kLineTo).empty());
  ASSERT_FALSE(Of(recs, kExtTextOutW).empty());
  // The label is drawn last, so it is the last text even if the grid writes numbers of its own.
  const Rec lastText = Of(recs, kExtTextOutW).back();
  EXPECT_EQ(StringOf(lastText), u"label");
}

TEST_F(EmfTest, PensAndLines) {
  DrawnPage d;
  // A solid pen with a width becomes an extended pen record; the dotted pen of width 0 below
  // becomes a plain one.
  d.c.SetPen({0x00123456, 25, PenStyle::psSolid, PenMode::pmCopy});
  d.c.MoveTo(-30000, 30000);
  d.c.LineTo(-20000, 30000);
  d.c.SetPen({0x00ABCDEF, 0, PenStyle::psDot, PenMode::pmCopy});
  d.c.MoveTo(-30000, 29000);
  d.c.LineTo(-20000, 29000);
  const std::vector<Rec> recs = Parse(EmfBytes(d.mf));
  std::vector<uint32_t> seq;
  for (const Rec& r : recs)
    if (r.type == kExtCreatePen || r.type == kCreatePen || r.type == kSelectObject || r.type == kDeleteObject ||
        r.type == kMoveToEx || r.type == kLineTo)
      seq.push_back(r.type);
  // Each pen is created just before its first line. The pen still selected at the end gets no
  // delete record.
  EXPECT_EQ(seq, (std::vector<uint32_t>{kExtCreatePen, kSelectObject, kMoveToEx, kLineTo, kCreatePen, kSelectObject,
                                         kDeleteObject, kMoveToEx, kLineTo}));

  const Rec wide = Of(recs, kExtCreatePen).at(0);
  EXPECT_EQ(wide.U(28), 0x10000u | 0x200u | 0x2000u) << "geometric, flat ends, mitred joins, solid";
  EXPECT_EQ(wide.U(32), 25u);
  EXPECT_EQ(wide.U(40), 0x00123456u);
  const Rec dotted = Of(recs, kCreatePen).at(0);
  EXPECT_EQ(dotted.U(12), 2u) << "PS_DOT";
  // A plain pen stores its width as a point. The unused y takes the four bytes at 20, which puts
  // the colour at 24.
  EXPECT_EQ(dotted.I(16), 0);
  EXPECT_EQ(dotted.U(24), 0x00ABCDEFu);
  // The new pen is selected before the old one is deleted, never the one in use.
  const auto selects = Of(recs, kSelectObject);
  EXPECT_EQ(selects[0].U(8), wide.U(8));
  EXPECT_EQ(selects[1].U(8), dotted.U(8));
  // The old pen is still alive when the new one is made, so its handle cannot be given out again
  // yet.
  EXPECT_NE(wide.U(8), dotted.U(8));
  EXPECT_EQ(Of(recs, kDeleteObject).at(0).U(8), wide.U(8));
  EXPECT_EQ(Of(recs, kMoveToEx).at(0).P(8), (Point{-30000, 30000}));
  EXPECT_EQ(Of(recs, kLineTo).at(1).P(8), (Point{-20000, 29000}));
}

TEST_F(EmfTest, ShapesKeepTheirPoints) {
  DrawnPage d;
  d.c.Polyline({{0, 0}, {10, 0}, {10, 10}});
  // A Bezier run needs 1 + 3n points, so of these five only the first four can be used.
  d.c.PolyBezier({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}});  // a stray point after the segment
  // The counts split the seven points into a triangle, the lone point (5, 5) and another triangle.
  d.c.PolyPolygon({{0, 0}, {9, 0}, {9, 9}, {5, 5}, {1, 1}, {2, 1}, {2, 2}}, {3, 1, 3});
  const std::vector<Rec> recs = Parse(EmfBytes(d.mf));
  const Rec line = Of(recs, kPolyline).at(0);
  EXPECT_EQ(line.U(24), 3u);
  // Points start at 28 and take 8 bytes each, so this is the third one.
  EXPECT_EQ(line.P(28 + 16), (Point{10, 10}));
  // Device bounds: x right from -31050, y down from 31050.
  EXPECT_EQ(line.P(8), (Point{31050, 31040}));
  EXPECT_EQ(line.P(16), (Point{31060, 31050}));
  EXPECT_EQ(Of(recs, kPolyBezier).at(0).U(24), 4u);
  const Rec pp = Of(recs, kPolyPolygon).at(0);
  EXPECT_EQ(pp.U(24), 2u) << "the single point is no polygon";
  EXPECT_EQ(pp.U(28), 6u);
  EXPECT_EQ(pp.U(32), 3u);
  EXPECT_EQ(pp.U(36), 3u);
  // With two polygons the points start at 40. The fourth is (1, 1), so the lone point has gone
  // from the point list as well as from the counts.
  EXPECT_EQ(pp.P(40 + 3 * 8), (Point{1, 1}));
}

TEST_F(EmfTest, ArcsBecomeBeziersCounterClockwiseOnThePage) {
  const struct {
    MapMode mode;
    Point end, last, secondControl;
  } cases[] = {
      // y up: from east to north is the upper right quarter.
      {MapMode::mmHiMetric, {0, 2000}, {0, 1000}, {552, 1000}},
      // y down: north is -y.
      {MapMode::mmPixel, {0, -2000}, {0, -1000}, {552, -1000}},
  };
  for (const auto& c : cases) {
    Metafile mf;
    mf.FrameWidth = mf.FrameHeight = 100;
    FixedTextMeasurer m;
    RecordingCanvas canvas(mf, m);
    canvas.SetMapMode(c.mode);
    // The start and end points give directions only. They lie at 2000, outside the circle of
    // radius 1000, and the curve still begins and ends on the circle.
    canvas.Arc(-1000, -1000, 1000, 1000, 2000, 0, c.end.x, c.end.y);
    const Rec b = Of(Parse(EmfBytes(mf)), kPolyBezier).at(0);
    ASSERT_EQ(b.U(24), 4u) << "one segment for a quarter";
    EXPECT_EQ(b.P(28), (Point{1000, 0}));
    // The control points of a quarter circle lie about 0.5523 of the radius along the tangent,
    // which gives 552 for a radius of 1000.
    EXPECT_EQ(b.P(28 + 16), c.secondControl);
    EXPECT_EQ(b.P(28 + 24), c.last);
  }
  // Three quarters the other way round take three segments.
  DrawnPage d;
  // Counter-clockwise from north to east passes west and south, 270 degrees in all. Three segments
  // that share their joints make 1 + 3 x 3 = 10 points.
  d.c.Arc(-1000, -1000, 1000, 1000, 0, 2000, 2000, 0);
  EXPECT_EQ(Of(Parse(EmfBytes(d.mf)), kPolyBezier).at(0).U(24), 10u);
}

TEST_F(EmfTest, FillRectUsesNoOutline) {
  DrawnPage d;
  d.c.SetPen({0, 30, PenStyle::psSolid, PenMode::pmCopy});
  d.c.SetBrush({0x00FF0000, BrushStyle::bsSolid});
  // y goes up here, so a bottom of -50 lies below the top of 0.
  d.c.FillRect({0, 0, 100, -50});
  d.c.SetBrush({0, BrushStyle::bsClear});
  d.c.FillRect({0, 0, 100, -50});  // nothing to fill with
  const std::vector<Rec> recs = Parse(EmfBytes(d.mf));
  ASSERT_EQ(Of(recs, kPolygon).size(), 1u);
  EXPECT_EQ(Of(recs, kCreateBrushIndirect).at(0).U(16), 0x00FF0000u);
  const uint32_t pen = Of(recs, kExtCreatePen).at(0).U(8);
  std::vector<uint32_t> selected;
  bool filled = false;
  for (const Rec& r : recs) {
    if (r.type == kPolygon) filled = true;
    if (r.type == kSelectObject) selected.push_back(r.U(8));
    // Stops at the first selection after the polygon, which must be the pen coming back. Anything
    // selected later has no bearing on the fill.
    if (filled && selected.size() == 4) break;
  }
  // pen, brush, the stock null pen for the fill, then the pen again.
  EXPECT_EQ(selected, (std::vector<uint32_t>{pen, Of(recs, kCreateBrushIndirect).at(0).U(8), 0x80000008u, pen}));
}

TEST_F(EmfTest, TextFontAlignmentAndAdvances) {
  DrawnPage d;
  // The angle is in tenths of a degree, so 900 is a quarter turn. The colour is no part of the
  // font record and arrives as a text colour record of its own.
  d.c.SetFont({"Arial", 600, fsBold | fsItalic, 0x000000FF, 900});
  d.c.SetTextAlign(taLeft | taBottom);
  d.c.TextOut(-30000, 30000, "Aé€");
  // Centred text needs another alignment than the one set above, so it writes its own alignment
  // record first.
  d.c.TextRectCentred({-30000, 30000, -29000, 29000}, "mid");
  const std::vector<Rec> recs = Parse(EmfBytes(d.mf, &d.m));
  const Rec f = Of(recs, kExtCreateFontIndirectW).at(0);
  EXPECT_EQ(f.I(12), 600) << "cell height";
  EXPECT_EQ(f.I(20), 900) << "escapement, counter-clockwise on the page";
  EXPECT_EQ(f.I(24), 900) << "orientation";
  EXPECT_EQ(f.I(28), 700) << "bold";
  EXPECT_EQ(f.bytes[32], 1) << "italic";
  EXPECT_EQ(f.bytes[33], 0) << "underline";
  std::u16string face(5, u'\0');
  std::memcpy(face.data(), f.bytes.data() + 40, 10);
  EXPECT_EQ(face, std::u16string(u"Arial"));
  EXPECT_EQ(Of(recs, kSetTextColor).at(0).U(8), 0x000000FFu);
  const auto aligns = Of(recs, kSetTextAlign);
  ASSERT_EQ(aligns.size(), 2u);
  EXPECT_EQ(aligns[0].U(8), 8u) << "TA_BOTTOM";
  EXPECT_EQ(aligns[1].U(8), 6u) << "TA_CENTER | TA_TOP for the centred text";

  const auto texts = Of(recs, kExtTextOutW);
  ASSERT_EQ(texts.size(), 2u);
  const Rec& t = texts[0];
  EXPECT_EQ(t.P(36), (Point{-30000, 30000}));
  // Three UTF-16 units, though the same text takes 1 + 2 + 3 = 6 bytes in UTF-8.
  EXPECT_EQ(StringOf(t), std::u16string(u"Aé€"));
  // Advances add up to the measured extent.
  const uint32_t offDx = t.U(72);
  // Offset 0 would mean a text without advances, and the loop below would add up the record's
  // header instead.
  ASSERT_NE(offDx, 0u);
  int32_t sum = 0;
  for (uint32_t i = 0; i < 3; ++i) sum += t.I(offDx + 4 * i);
  EXPECT_EQ(sum, d.m.Extent(d.c.CurrentFont(), "Aé€").cx);
  // Turned 90 degrees counter-clockwise: the top-centre of the cell lies left of the centre.
  const Point mid = texts[1].P(36);
  // The rectangle's centre is (-29500, 29500) and half the cell height of 600 is 300. The turned
  // text has its top on the left, so the reference point moves left by 300.
  EXPECT_EQ(mid, (Point{-29500 - 300, 29500}));
}

namespace {
// Answers each text's advances by their place, and notes how it was asked.
class AdvanceMeasurer : public FixedTextMeasurer {
 public:
  Size Extent(const Font& f, const std::string& utf8) override {
    ++extents;
    return FixedTextMeasurer::Extent(f, utf8);
  }
  // The ends are byte offsets into the UTF-8 text, one for each character. The answers 10, 20, 30
  // and so on differ by place, so an advance given to the wrong character is noticed.
  std::vector<int32_t> Advances(const Font&, const std::string& utf8, const std::vector<size_t>& ends) override {
    asked.push_back({utf8, ends});
    std::vector<int32_t> out;
    for (size_t k = 0; k < ends.size(); ++k) out.push_back(int32_t(10 * (k + 1)));
    return out;
  }
  int extents = 0;
  std::vector<std::pair<std::string, std::vector<size_t>>> asked;
};

// The advances lie at the offset stored at 72, one for each UTF-16 unit.
std::vector<int32_t> AdvancesOf(const Rec& text) {
  std::vector<int32_t> out;
  for (uint32_t i = 0; i < text.U(44); ++i) out.push_back(text.I(text.U(72) + 4 * i));
  return out;
}
}  // namespace

// The advances come from one measure of the whole text, a character at a
// time: a pair of code units advances once, a bad byte is a character.
TEST_F(EmfTest, AdvancesFromOneMeasureOfTheText) {
  Metafile mf;
  AdvanceMeasurer m;
  RecordingCanvas c(mf, m);
  c.SetMapMode(MapMode::mmHiMetric);
  c.SetFont({"Arial", -400, 0, 0, 0});
  const std::string text = "A\xC3\xA9\xF0\x9F\x98\x80\xFF\xE2\x82\xAC";  // A é 😀, a stray byte, €
  c.TextOut(0, 0, text);
  const std::string longer(5000, 'x');
  c.TextOut(0, 0, longer);
  // Recording the texts may measure them too; only the measuring done while the bytes are written
  // counts here.
  m.extents = 0;
  const std::vector<Rec> texts = Of(Parse(EmfBytes(mf, &m)), kExtTextOutW);
  ASSERT_EQ(texts.size(), 2u);
  ASSERT_EQ(m.asked.size(), 2u);
  EXPECT_EQ(m.asked[0].first, text);
  // The characters take 1, 2, 4, 1 and 3 bytes, so they end at 1, 3, 7, 8 and 11.
  EXPECT_EQ(m.asked[0].second, (std::vector<size_t>{1, 3, 7, 8, 11}));
  EXPECT_EQ(StringOf(texts[0]), (std::u16string{u'A', u'\u00E9', 0xD83D, 0xDE00, 0xFFFD, u'\u20AC'}));
  // Five characters make six units. The second half of the surrogate pair gets 0, and the stray
  // byte, written as U+FFFD, gets 40 like any other character.
  EXPECT_EQ(AdvancesOf(texts[0]), (std::vector<int32_t>{10, 20, 30, 0, 40, 50}));
  EXPECT_EQ(m.asked[1].second.size(), longer.size());
  // The last of 5000 characters gets 10 x 5000, so the long text was also asked for in one piece.
  EXPECT_EQ(AdvancesOf(texts[1]).back(), 50000);
  EXPECT_EQ(m.extents, 0) << "no text measured again in parts";
}

// A line drawn after a text starts again at the pen's position, for readers
// that end the pen's path at a text; lines that follow lines do not.
TEST_F(EmfTest, LineAfterATextMovesToThePenAgain) {
  DrawnPage d;
  d.c.SetFont({"Arial", -400, 0, 0, 0});
  d.c.MoveTo(-30000, 30000);
  d.c.TextOut(-30100, 29000, "0");
  // The text does not move the pen, so the line still starts at (-30000, 30000), and the move to
  // that point is written a second time.
  d.c.LineTo(-30000, 29000);
  d.c.LineTo(-29000, 29000);
  d.c.TextOut(-31000, 30800, "20");
  // This move follows a text but precedes the line, so no extra move is needed before the line.
  d.c.MoveTo(-30500, 30500);
  d.c.LineTo(-20000, 30500);
  d.c.TextOut(-31000, 30800, "");  // draws nothing
  // The empty text writes no record, so the pen's path is unbroken and this line follows without a
  // move.
  d.c.LineTo(-20000, 20000);
  std::vector<std::pair<uint32_t, Point>> seq;
  // Moves and lines keep their point at 8, texts their reference point at 36.
  for (const Rec& r : Parse(EmfBytes(d.mf, &d.m)))
    if (r.type == kMoveToEx || r.type == kLineTo) seq.push_back({r.type, r.P(8)});
    else if (r.type == kExtTextOutW) seq.push_back({r.type, r.P(36)});
  const std::vector<std::pair<uint32_t, Point>> want = {
      {kMoveToEx, {-30000, 30000}}, {kExtTextOutW, {-30100, 29000}}, {kMoveToEx, {-30000, 30000}},
      {kLineTo, {-30000, 29000}},   {kLineTo, {-29000, 29000}},      {kExtTextOutW, {-31000, 30800}},
      {kMoveToEx, {-30500, 30500}}, {kLineTo, {-20000, 30500}},      {kLineTo, {-20000, 20000}},
  };
  EXPECT_EQ(seq, want);
}

TEST_F(EmfTest, WriteIsAtomic) {
  DrawnPage d;
  d.c.Rectangle(0, 0, 10, 10);
  const std::string path = dir_ + "/out.emf";
  ASSERT_TRUE(WriteEmf(d.mf, path));
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(back, EmfBytes(d.mf));
  std::string err;
  // The folder does not exist, so the write must fail and say why.
  EXPECT_FALSE(WriteEmf(d.mf, dir_ + "/missing/out.emf", nullptr, &err));
  EXPECT_FALSE(err.empty());

  // A write that fails half-way keeps the old file and leaves no temporary file.
  DrawnPage bigger;
  for (int i = 0; i < 200; ++i) bigger.c.Rectangle(i, i, i + 10, i + 10);
  err.clear();
  // Starts as true, so the check below passes only if WriteEmf itself returned false.
  bool wrote = true;
  {
    // The limit applies to this block alone, so that the checks after it run without it.
    const FileSizeLimit limit(64);
    wrote = WriteEmf(bigger.mf, path, nullptr, &err);
  }
  EXPECT_FALSE(wrote);
  EXPECT_FALSE(err.empty());
  std::ifstream again(path, std::ios::binary);
  EXPECT_EQ(std::vector<uint8_t>((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>()), back);
  // A temporary file left by either failed write in this folder would show up as a second name.
  EXPECT_EQ(NamesIn(dir_), std::vector<std::string>{"out.emf"});
}
