// Our PDF writer without any font engine: the document's structure and the
// operators the canvas writes for each primitive.
#include <gtest/gtest.h>

#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <regex>
#include <string>

#include "../common/FakePdfFonts.h"
#include "canvas/PdfFile.h"
#include "canvas/RecordingCanvas.h"

namespace {
using DrawFunction = std::function<void(Canvas&)>;

// A page of w x h (0.01 mm), y upwards from its top left corner at (0, 0).
Metafile Page(int32_t w, int32_t h, const DrawFunction& draw) {
  Metafile mf;
  mf.FrameWidth = w;
  mf.FrameHeight = h;
  FixedTextMeasurer m;
  RecordingCanvas c(mf, m);
  c.SetMapMode(MapMode::mmHiMetric);
  draw(c);
  return mf;
}

std::string Pdf(const std::vector<std::pair<Metafile, PaperPage>>& pages) {
  PdfFile file(nullptr, "Tesselor test");
  for (const auto& [mf, page] : pages)
    if (!file.AddPage(mf, page)) return {};
  return file.Finish();
}

std::string Pdf(const Metafile& mf) { return Pdf({{mf, PaperPage{mf.FrameWidth, mf.FrameHeight, 0, 0}}}); }

std::string Inflate(const std::string& z) {
  std::string out(z.size() * 50 + 1024, '\0');
  uLongf size = uLongf(out.size());
  if (uncompress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(z.data()), uLong(z.size())) != Z_OK)
    return {};
  out.resize(size);
  return out;
}

// Every content stream, inflated, in file order.
std::vector<std::string> Contents(const std::string& pdf) {
  std::vector<std::string> out;
  const std::regex len(R"(<< /Length (\d+) /Filter /FlateDecode >>\nstream\n)");
  for (auto it = std::sregex_iterator(pdf.begin(), pdf.end(), len); it != std::sregex_iterator(); ++it) {
    const size_t at = size_t(it->position() + it->length());
    out.push_back(Inflate(pdf.substr(at, std::stoul((*it)[1]))));
  }
  return out;
}

size_t Count(const std::string& s, const std::string& what) {
  size_t n = 0;
  for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
  return n;
}
}  // namespace

// The cross-reference table names every object where it is, the trailer
// where the table is: readers that trust them find every page.
TEST(PdfFileTest, CrossReferencesPointAtTheirObjects) {
  const Metafile a = Page(21000, 29700, [](Canvas& c) {
    c.SetPen({0, 10});
    c.MoveTo(0, 0);
    c.LineTo(1000, -1000);
  });
  const Metafile b = Page(10001, 7777, [](Canvas& c) { c.Ellipse(100, -100, 900, -700); });
  const std::string pdf = Pdf({{a, {21000, 29700, 0, 0}}, {b, {21000, 29700, 1234, 567}}, {a, {29700, 21000, 0, 0}}});
  ASSERT_EQ(pdf.rfind("%PDF-1.4\n", 0), 0u);
  ASSERT_EQ(pdf.substr(pdf.size() - 6), "%%EOF\n");
  const size_t start = pdf.rfind("startxref\n");
  ASSERT_NE(start, std::string::npos);
  const size_t xref = std::stoul(pdf.substr(start + 10));
  ASSERT_EQ(pdf.compare(xref, 5, "xref\n"), 0);
  std::smatch m;
  const std::string table = pdf.substr(xref);
  ASSERT_TRUE(std::regex_search(table, m, std::regex(R"(^xref\n0 (\d+)\n)")));
  const int objects = std::stoi(m[1]);
  EXPECT_NE(pdf.find("/Size " + std::to_string(objects) + " "), std::string::npos);
  size_t at = xref + size_t(m.length());
  for (int i = 0; i < objects; ++i, at += 20) {
    const std::string entry = pdf.substr(at, 20);
    ASSERT_EQ(entry.size(), 20u);
    if (i == 0) {
      EXPECT_EQ(entry, "0000000000 65535 f \n");
      continue;
    }
    const size_t offset = std::stoul(entry.substr(0, 10));
    EXPECT_EQ(pdf.compare(offset, std::to_string(i).size() + 7, std::to_string(i) + " 0 obj\n"), 0) << i;
  }
  EXPECT_NE(pdf.find("/Count 3 "), std::string::npos);
  // Each page exactly its size; the frame at its place on it.
  EXPECT_NE(pdf.find("/MediaBox [0 0 595.276 841.89]"), std::string::npos);
  EXPECT_NE(pdf.find("/MediaBox [0 0 841.89 595.276]"), std::string::npos);
  const std::vector<std::string> contents = Contents(pdf);
  ASSERT_EQ(contents.size(), 3u);
  EXPECT_EQ(contents[0].rfind("0.028346456 0 0 -0.028346456 0 841.890 cm\n", 0), 0u);
  EXPECT_NE(contents[1].find("1 0 0 1 1234 567 cm\n"), std::string::npos);
  EXPECT_EQ(contents[2].rfind("0.028346456 0 0 -0.028346456 0 595.276 cm\n", 0), 0u);
}

TEST(PdfFileTest, NothingFromAnEmptyPageOrTextWithoutFonts) {
  EXPECT_TRUE(Pdf(Metafile{}).empty());
  EXPECT_TRUE(Pdf(std::vector<std::pair<Metafile, PaperPage>>{}).empty());
  // A text that cannot be written fails the document rather than leaving the text out.
  EXPECT_TRUE(Pdf(Page(1000, 1000, [](Canvas& c) { c.TextOut(100, -100, "1"); })).empty());
  EXPECT_FALSE(Pdf(Page(1000, 1000, [](Canvas& c) { c.TextOut(100, -100, ""); })).empty());
}

// What each primitive writes, with the pen and brush it is drawn with.
TEST(PdfFileTest, PrimitivesAndTheirPens) {
  const struct {
    const char* name;
    DrawFunction draw;
    std::vector<std::string> has;  // in this order
    std::vector<std::string> hasNot;
  } cases[] = {
      {"lines of one pen: one path, the pen once",
       [](Canvas& c) {
         c.SetPen({0x0000FF, 8});
         for (int i = 0; i < 3; ++i) c.MoveTo(0, -100 * i), c.LineTo(500, -100 * i);
       },
       {"1 0 0 RG\n", "8 w\n", "0 0 m\n500 0 l\n0 100 m\n500 100 l\n0 200 m\n500 200 l\nS\n"},
       {"RG\n1", "S\n0"}},
      {"a dotted hairline dots every 0.15 mm",
       [](Canvas& c) {
         c.SetPen({0, 0, PenStyle::psDot});
         c.MoveTo(0, 0), c.LineTo(500, 0);
       },
       {"0 w\n", "[15 15] 0 d\n", "0 0 m\n500 0 l\nS\n"},
       {}},
      {"a wide dotted pen dots by its width",
       [](Canvas& c) {
         c.SetPen({0, 20, PenStyle::psDot});
         c.MoveTo(0, 0), c.LineTo(500, 0);
       },
       {"20 w\n", "[20 40] 0 d\n"},
       {}},
      {"a clear pen draws nothing, a clear brush fills nothing",
       [](Canvas& c) {
         c.SetPen({0, 0, PenStyle::psClear});
         c.SetBrush({0, BrushStyle::bsClear});
         c.MoveTo(0, 0), c.LineTo(500, 0);
         c.Polygon({{0, 0}, {100, 0}, {100, -100}});
         c.FillRect({0, 0, 100, -100});
       },
       {},
       {" m\n", " re\n"}},
      {"a polygon filled and outlined, winding",
       [](Canvas& c) {
         c.SetPen({0, 0});
         c.SetBrush({0x00FF00, BrushStyle::bsSolid});
         c.Polygon({{0, 0}, {100, 0}, {100, -100}});
       },
       {"0 1 0 rg\n", "0 0 m\n100 0 l\n100 100 l\nh\nB\n"},
       {"B*"}},
      {"filled without an outline",
       [](Canvas& c) {
         c.SetPen({0, 0, PenStyle::psClear});
         c.SetBrush({0x0000FF, BrushStyle::bsSolid});
         c.Rectangle(0, 0, 300, -200);
         c.FillRect({10, -10, 20, -30});
       },
       {"1 0 0 rg\n", "0 0 300 200 re\nf\n", "10 10 10 20 re\nf\n"},
       {"B\n", "S\n"}},
      {"a point: its box filled and outlined with the thinnest line, which every reader shows",
       [](Canvas& c) { c.SetPixel(7, -9, 0x00FFFF); },
       {"1 1 0 rg\n", "1 1 0 RG\n", "0 w\n", "0 2 15 15 re\nB\n"},
       {"f\n"}},
      {"discs of one colour: round-capped points, one path a size",
       [](Canvas& c) {
         c.SetPen({0, 0});
         c.SetBrush({0, BrushStyle::bsSolid});
         for (int i = 0; i < 3; ++i) c.Ellipse(100 * i, 0, 100 * i + 40, -40);
         c.Ellipse(0, -500, 60, -560);
       },
       {"40 w\n1 J\n", "20 20 m\n20 20 l\n120 20 m\n120 20 l\n220 20 m\n220 20 l\nS\n60 w\n30 530 m\n30 530 l\nS\n"},
       {" c\n"}},
      {"a hatched ellipse: its lines 2 mm apart under its outline",
       [](Canvas& c) {
         c.SetPen({0x0000FF, 0});
         c.SetBrush({0x00FF00, BrushStyle::bsBDiagonal});
         c.Ellipse(0, 0, 1000, -1000);
       },
       {"0 1 0 RG\n", "S\n1 0 0 RG\n", " c\nh\nS\n"},
       {"rg\n"}},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.name);
    const std::vector<std::string> contents = Contents(Pdf(Page(2000, 2000, t.draw)));
    ASSERT_EQ(contents.size(), 1u);
    const std::string& s = contents[0];
    size_t at = 0;
    for (const std::string& h : t.has) {
      const size_t found = s.find(h, at);
      EXPECT_NE(found, std::string::npos) << h << "\nin\n" << s;
      if (found != std::string::npos) at = found + h.size();
    }
    for (const std::string& h : t.hasNot) EXPECT_EQ(s.find(h), std::string::npos) << h << "\nin\n" << s;
  }
}

// The hatch of a 1 cm circle: lines 2 mm apart along x, all inside it.
TEST(PdfFileTest, HatchLinesInsideTheirEllipse) {
  const std::string s = Contents(Pdf(Page(2000, 2000, [](Canvas& c) {
    c.SetPen({0, 0, PenStyle::psClear});
    c.SetBrush({0, BrushStyle::bsBDiagonal});
    c.Ellipse(0, 0, 1000, -1000);
  })))[0];
  const std::regex line(R"(([-\d.]+) ([-\d.]+) m\n([-\d.]+) ([-\d.]+) l\n)");
  int lines = 0;
  for (auto it = std::sregex_iterator(s.begin(), s.end(), line); it != std::sregex_iterator(); ++it, ++lines) {
    const double x1 = std::stod((*it)[1]), y1 = std::stod((*it)[2]), x2 = std::stod((*it)[3]), y2 = std::stod((*it)[4]);
    EXPECT_NEAR(std::fmod(x1 + y1 + 1e6, 200), 0, 1e-3);
    EXPECT_NEAR(x1 + y1, x2 + y2, 1e-3);
    EXPECT_NEAR(std::hypot(x1 - 500, y1 - 500), 500, 1e-3);  // written to 0.0001
    EXPECT_NEAR(std::hypot(x2 - 500, y2 - 500), 500, 1e-3);
  }
  EXPECT_EQ(lines, 7);  // x + y = 200 ... 1400 cross the circle of centre (500, 500), radius 500
}

// A shape seen just before is written relative to its first point under a
// move of the page: repeated shapes give repeated bytes.
TEST(PdfFileTest, RepeatedShapesAreWrittenAlike) {
  std::vector<Point> zig;
  for (int32_t i = 0; i < 10; ++i) zig.push_back({300 * i, -400 * (i % 2)});
  const std::string s = Contents(Pdf(Page(9000, 9000, [&](Canvas& c) {
    c.SetPen({0, 10});
    for (int k = 0; k < 3; ++k) {
      c.SetWindowOrg(-1000 * k, 0);
      c.Polyline(zig);
    }
  })))[0];
  EXPECT_EQ(Count(s, " cm\n"), 3u) << s;  // the page's own, then the two repeats
  EXPECT_NE(s.find("q 1 0 0 1 1000 0 cm\n0 0 m\n300 400 l\n"), std::string::npos) << s;
  EXPECT_NE(s.find("q 1 0 0 1 2000 0 cm\n0 0 m\n300 400 l\n"), std::string::npos) << s;
  EXPECT_EQ(Count(s, "Q\n"), 2u);
}

// Text in a face of outlines: one byte a glyph, numbered as first used, each
// mapped back to its character, placed from the anchor as the alignment says.
TEST(PdfFileTest, TextInAFontOfOutlines) {
  FakePdfFonts fonts;
  PdfFile file(&fonts, "Tesselor test");
  ASSERT_TRUE(file.AddPage(Page(4000, 2000, [](Canvas& c) {
    Font f;
    f.height = -200;  // an em of 2 mm
    f.color = 0x0000FF;
    f.style = fsUnderline;
    c.SetFont(f);
    c.SetTextAlign(taCenter | taBaseline);
    c.TextOut(2000, -1000, "ABBA");
  }), {4000, 2000, 0, 0}));
  const std::string pdf = file.Finish();
  const std::vector<std::string> streams = Contents(pdf);
  ASSERT_FALSE(streams.empty());
  const std::string& page = streams[0];
  // Centred: the text is 4 glyphs of half an em, 400 units; it starts 200 left of the anchor.
  EXPECT_NE(page.find("1 0 0 rg\nBT\n"), std::string::npos) << page;
  EXPECT_NE(page.find("200 0 0 -200 1800 1000 Tm\n[<01020201>] TJ\nET\n"), std::string::npos) << page;
  // The underline: a band of the font's line width along the text, centred on its place below the baseline.
  EXPECT_NE(page.find("1800 1015 m\n2200 1015 l\n2200 1025 l\n1800 1025 l\nh\nf\n"), std::string::npos) << page;
  EXPECT_NE(pdf.find("/Subtype /Type3"), std::string::npos);
  EXPECT_NE(pdf.find("/Widths [500 500 ]"), std::string::npos);
  EXPECT_NE(pdf.find("/Differences [1 /g1 /g2]"), std::string::npos);
  bool mapped = false;
  for (const std::string& st : streams)
    mapped = mapped || st.find("2 beginbfchar\n<01> <0041>\n<02> <0042>\nendbfchar\n") != std::string::npos;
  EXPECT_TRUE(mapped);
}

namespace {
// A page of many lines, none like another, that compress badly.
Metafile ManyLines(int lines) {
  return Page(20000, 28000, [&](Canvas& c) {
    c.SetPen({0, 10});
    for (int i = 0; i < lines; ++i) c.MoveTo(i * 7 % 19997, -(i * 13 % 27991)), c.LineTo(i * 31 % 19993, -(i * 17 % 27997));
  });
}

// Runs a shell command quietly; whether it succeeded.
bool Succeeds(const std::string& cmd) { return std::system((cmd + " >/dev/null 2>&1").c_str()) == 0; }
bool Have(const std::string& program) { return Succeeds("command -v " + program); }

std::string WriteTemp(const std::string& bytes) {
  char name[] = "/tmp/tesselor-pdf-XXXXXX";
  const int fd = ::mkstemp(name);
  if (fd < 0) return {};
  const bool ok = ::write(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size());
  ::close(fd);
  return ok ? name : "";
}

std::string Output(const std::string& cmd) {
  std::string out;
  if (FILE* p = ::popen(cmd.c_str(), "r")) {
    char b[4096];
    for (size_t n; (n = std::fread(b, 1, sizeof b, p)) > 0;) out.append(b, n);
    ::pclose(p);
  }
  return out;
}
}  // namespace

// Pages drawn alike share one content stream, whether drawn again or added as
// copies: each costs its page object, whatever its drawing holds.
TEST(PdfFileTest, CopiesCostBytesPerPageNotPerLine) {
  const Metafile a = ManyLines(3000), b = ManyLines(2000);
  const PaperPage page{20000, 28000, 0, 0};
  const auto size = [&](int copies, bool replay) {
    PdfFile file(nullptr, "Tesselor test");
    EXPECT_TRUE(file.AddPage(a, page));
    for (int i = 1; i < copies; ++i) EXPECT_TRUE(replay ? file.AddPage(a, page) : file.AddCopy());
    const std::string pdf = file.Finish();
    EXPECT_EQ(Contents(pdf).size(), 1u);
    EXPECT_NE(pdf.find("/Count " + std::to_string(copies) + " "), std::string::npos);
    return double(pdf.size());
  };
  const double one = size(1, true);
  ASSERT_GT(one, 20000);  // the drawing is what is large
  for (const bool replay : {true, false}) {
    SCOPED_TRACE(replay ? "drawn again" : "as copies");
    EXPECT_LT((size(201, replay) - one) / 200, 150);
  }
  // Only a page like the one before shares: a a b b a has three contents.
  PdfFile file(nullptr, "Tesselor test");
  for (const Metafile* mf : {&a, &a, &b, &b, &a}) ASSERT_TRUE(file.AddPage(*mf, page));
  const std::string pdf = file.Finish();
  EXPECT_EQ(Contents(pdf).size(), 3u);
  EXPECT_NE(pdf.find("/Count 5 "), std::string::npos);
  // A copy of nothing is no page.
  PdfFile none(nullptr, "Tesselor test");
  EXPECT_FALSE(none.AddCopy());
  EXPECT_TRUE(none.Finish().empty());
}

// With a sink the writer keeps no page: each is given away whole as it is added,
// and what the sink gets is the document the writer would have held.
TEST(PdfFileTest, PagesGoToTheSinkAsTheyAreMade) {
  const PaperPage page{20000, 28000, 0, 0};
  const Metafile pages[] = {ManyLines(500), ManyLines(600), ManyLines(700)};
  const PdfInfo info{"Pages", 1799066008};
  std::string got;
  PdfFile file(nullptr, "Tesselor test", info, [&](const char* data, size_t size) {
    got.append(data, size);
    return true;
  });
  PdfFile held(nullptr, "Tesselor test", info);
  for (int k = 0; k < 3; ++k) {
    ASSERT_TRUE(file.AddPage(pages[k], page));
    ASSERT_TRUE(held.AddPage(pages[k], page));
    EXPECT_EQ(Count(got, "/Type /Page "), size_t(k + 1));
    EXPECT_EQ(Count(got, "endstream"), size_t(k + 1));
    EXPECT_EQ(got.substr(got.size() - 8), "\nendobj\n");
  }
  ASSERT_TRUE(file.Close());
  EXPECT_EQ(got, held.Finish());
  EXPECT_FALSE(file.Close());  // once only

  // A sink that refuses fails the page and the document.
  int calls = 0;
  PdfFile refused(nullptr, "Tesselor test", info, [&](const char*, size_t) { return ++calls < 2; });
  EXPECT_TRUE(refused.AddPage(pages[0], page));
  EXPECT_FALSE(refused.AddPage(pages[1], page));
  EXPECT_FALSE(refused.AddCopy());
  EXPECT_FALSE(refused.Close());
  EXPECT_EQ(calls, 2);  // nothing more is given once one is refused
}

// The Info dictionary names the document and when it was made; the trailer identifies it.
TEST(PdfFileTest, TheDocumentSaysWhatItIsAndWhenItWasMade) {
  const Metafile mf = Page(1000, 1000, [](Canvas& c) { c.FillRect({0, 0, 500, -500}); });
  const std::time_t made = 1799066008;  // 2027-01-04 12:33:28 UTC
  const auto pdf = [&](const std::string& title) {
    PdfFile file(nullptr, "Tesselor test", {title, made});
    EXPECT_TRUE(file.AddPage(mf, {1000, 1000, 0, 0}));
    return file.Finish();
  };
  const struct {
    std::string title, written;
  } cases[] = {
      {"Graph paper: Squared", "/Title (Graph paper: Squared)"},
      {"Graph paper: a (b) c\\ and 2 more", "/Title (Graph paper: a \\(b\\) c\\\\ and 2 more)"},
      {"Graph paper: \xC3\x87" "a \xF0\x9F\x93\x90", "/Title <FEFF00470072006100700068002000700061007000650072003A002000C700610020D83DDCD0>"},
      {"tab\there", "/Title <FEFF00740061006200090068006500720065>"},
      {"", "<< /Producer"},
  };
  std::vector<std::string> ids;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    const std::string doc = pdf(c.title);
    EXPECT_NE(doc.find(c.written), std::string::npos) << doc.substr(0, 2000);
    if (c.title.empty()) {
      EXPECT_EQ(doc.find("/Title"), std::string::npos);
    }
    EXPECT_NE(doc.find("/CreationDate (D:20270104123328Z) >>"), std::string::npos);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(doc, m, std::regex("/ID \\[<([0-9A-F]{32})> <([0-9A-F]{32})>\\] >>\nstartxref\n")));
    EXPECT_EQ(m[1], m[2]);
    ids.push_back(m[1]);
  }
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end()) << "each document its own identifier";

  if (!Have("pdfinfo")) GTEST_SKIP() << "needs pdfinfo";
  const std::string path = WriteTemp(pdf("Graph paper: (\xC3\x87" "a) \xF0\x9F\x93\x90"));
  ASSERT_FALSE(path.empty());
  const std::string info = Output("pdfinfo -isodates '" + path + "'");
  ::unlink(path.c_str());
  EXPECT_NE(info.find("Title:           Graph paper: (\xC3\x87" "a) \xF0\x9F\x93\x90\n"), std::string::npos) << info;
  EXPECT_NE(info.find("CreationDate:    2027-01-04T12:33:28Z\n"), std::string::npos) << info;
  EXPECT_NE(info.find("Producer:        Tesselor test\n"), std::string::npos) << info;
}

// Every reader takes a document of many pages, copies, pages of their own and
// text among them, without a warning.
TEST(PdfFileTest, ReadersTakeADocumentOfManyPages) {
  FakePdfFonts fonts;
  PdfFile file(&fonts, "Tesselor test", {"Graph paper: Many and 1 more"});
  const Metafile lines = ManyLines(400);
  const Metafile text = Page(4000, 2000, [](Canvas& c) {
    Font f;
    f.height = -200;
    c.SetFont(f);
    c.TextOut(100, -1000, "Many pages");
  });
  for (int i = 0; i < 30; ++i) ASSERT_TRUE(i % 10 ? file.AddCopy() : file.AddPage(i % 20 ? lines : text, {20000, 28000, 0, 0}));
  ASSERT_TRUE(file.AddPage(text, {4000, 2000, 0, 0}));
  const std::string path = WriteTemp(file.Finish());
  ASSERT_FALSE(path.empty());
  const struct {
    const char* program;
    std::string command, quiet;  // what it must not print
  } readers[] = {
      {"qpdf", "qpdf --check '" + path + "' 2>&1", "WARNING"},
      {"mutool", "mutool info '" + path + "' 2>&1", "error"},
      {"gs", "gs -q -dNOPAUSE -dBATCH -dSAFER -dPDFSTOPONERROR -sDEVICE=nullpage '" + path + "' 2>&1", "rror"},
      {"pdfinfo", "pdfinfo '" + path + "' 2>&1", "rror"},
  };
  int ran = 0;
  for (const auto& r : readers) {
    if (!Have(r.program)) continue;
    ++ran;
    SCOPED_TRACE(r.program);
    const std::string out = Output(r.command + "; echo \"status $?\"");
    EXPECT_NE(out.find("status 0\n"), std::string::npos) << out;
    EXPECT_EQ(out.find(r.quiet), std::string::npos) << out;
    if (std::string(r.program) == "pdfinfo") {
      EXPECT_NE(out.find("Pages:           31\n"), std::string::npos) << out;
    }
    if (std::string(r.program) == "qpdf") {
      EXPECT_NE(out.find("No syntax or stream encoding errors"), std::string::npos) << out;
    }
  }
  ::unlink(path.c_str());
  if (ran == 0) GTEST_SKIP() << "needs qpdf, mutool, gs or pdfinfo";
}
