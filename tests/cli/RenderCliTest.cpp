// tesselor-render as a user runs it: files out, exit codes, messages.
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "../common/Files.h"
#include "../common/StaleTable.h"
#include "model/DataDir.h"
#include "model/DesignList.h"
#include "model/Design.h"
#include "model/Settings.h"
#include "designs/rectangular/CartesianPaper.h"
#include "kinds/KindTable.h"
#include "kinds/Catalog.h"

namespace {
struct RunResult {
  int status;
  std::string out, err;
};


class RenderCli : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name into this buffer, so it has to be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/tesselor-cli-XXXXXX";
    dir_ = mkdtemp(tmpl);
    // Only named here, not created. DataDirectoryIsOnlyRead depends on its absence, and tests that
    // put files there themselves make it first.
    home_ = dir_ + "/home";
  }
  void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }

  RunResult Run(const std::string& args) {
    const std::string out = dir_ + "/stdout", err = dir_ + "/stderr";
    const std::string cmd = std::string("QT_QPA_PLATFORM=offscreen TESSELOR_HOME='") + home_ + "' " TESSELOR_RENDER " " +
                            args + " >'" + out + "' 2>'" + err + "'";
    const int rc = std::system(cmd.c_str());
    return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, Slurp(out), Slurp(err)};
  }

  // Saved designs written through the program's own code.
  void SaveDesigns() {
    SetDataDir(home_);
    ResetSettings();
    SavedDesigns.Clear();
    auto d = CreateDesign(0);
    d->Orientation = 1;
    d->AreaLeft = 2, d->AreaTop = 3, d->AreaRight = 12, d->AreaBottom = 13;
    SavedDesigns.AddCopy(*d, "Small Square");
    auto* c = static_cast<CartesianPaper*>(SavedDesigns.AddCopy(*d, "Second"));
    c->XScaleKind = skNDivided;
    ASSERT_TRUE(WriteSavedDesigns());
    SavedDesigns.Clear();
    SetDataDir("");
  }

  std::string dir_, home_;
};

int Count(const std::string& s, const std::string& what) {
  int n = 0;
  // Steps on by one character, so overlapping matches count too. The tests use it for line ends
  // and drawing operations.
  for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
  return n;
}
}  // namespace

TEST_F(RenderCli, ListKinds) {
  const RunResult r = Run("--list-kinds");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Count(r.out, "\n"), 44);
  EXPECT_NE(r.out.find("0\tRectangular coordinates / Standard divisions\tbuilt\n"), std::string::npos);
  EXPECT_NE(r.out.find("7\tPerspective\tbuilt\n"), std::string::npos);
  EXPECT_NE(r.out.find("43\tCalendars / Weekly\tbuilt\n"), std::string::npos);
}

TEST_F(RenderCli, JsonIsTheDisplayList) {
  const std::string out = dir_ + "/page.json";
  const RunResult r = Run("--kind 0 --printable 200x287 --out " + out);
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string j = Slurp(out);
  // (20.0 - 0.1) x (28.7 - 0.1) cm, plus 1 mm.
  EXPECT_NE(j.find("\"frameWidth\":20000,\"frameHeight\":28700"), std::string::npos);
  EXPECT_NE(j.find("{\"op\":\"SetWindowOrg\",\"x\":-31050,\"y\":31050}"), std::string::npos);
  // 2 mm grid over 18 x 27 cm: 91 + 136 lines.
  EXPECT_EQ(Count(j, "\"op\":\"LineTo\""), 91 + 136);

  const RunResult l = Run("--kind 0 --printable 200x287 --orientation landscape --diagram --out " + out);
  ASSERT_EQ(l.status, 0) << l.err;
  // Landscape sheet 28.6 x 19.9: the area (1, 0)-(19.9, 27.6) moves up and is cut to (1, 0)-(19.9, 19.9).
  EXPECT_NE(Slurp(out).find("\"frameWidth\":19000,\"frameHeight\":20000"), std::string::npos);
}

TEST_F(RenderCli, VectorAndRasterFiles) {
  const RunResult p = Run("--kind 0 --printable 200x287 --out " + dir_ + "/page.pdf");
  ASSERT_EQ(p.status, 0) << p.err;
  const std::string pdf = Slurp(dir_ + "/page.pdf");
  ASSERT_EQ(pdf.rfind("%PDF", 0), 0u);
  // 200 x 287 mm in points.
  std::smatch m;
  ASSERT_TRUE(std::regex_search(pdf, m, std::regex(R"(/MediaBox \[([0-9.]+) ([0-9.]+) ([0-9.]+) ([0-9.]+) *\])")));
  EXPECT_NEAR(std::stod(m[3]) - std::stod(m[1]), 200 / 25.4 * 72, 0.05);
  EXPECT_NEAR(std::stod(m[4]) - std::stod(m[2]), 287 / 25.4 * 72, 0.05);

  const RunResult s = Run("--kind 0 --printable 200x287 --out " + dir_ + "/page.svg");
  ASSERT_EQ(s.status, 0) << s.err;
  EXPECT_NE(Slurp(dir_ + "/page.svg").find("200mm"), std::string::npos);

  const RunResult g = Run("--kind 0 --printable 200x287 --dpi 100 --out " + dir_ + "/page.png");
  ASSERT_EQ(g.status, 0) << g.err;
  const std::string png = Slurp(dir_ + "/page.png");
  ASSERT_GT(png.size(), 24u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  auto be32 = [&](size_t at) {
    return (static_cast<uint8_t>(png[at]) << 24) | (static_cast<uint8_t>(png[at + 1]) << 16) |
           (static_cast<uint8_t>(png[at + 2]) << 8) | static_cast<uint8_t>(png[at + 3]);
  };
  EXPECT_NEAR(be32(16), 200 / 25.4 * 100, 1.0);
  EXPECT_NEAR(be32(20), 287 / 25.4 * 100, 1.0);
}

namespace {
// The first dark column and row of a page turned into an 8-bit grey image.
struct InkBox {
  int left = -1, top = -1, right = -1, bottom = -1;  // the dark pixels' box, inclusive
};
InkBox FirstInk(const std::string& pgm) {
  std::istringstream in(pgm);
  std::string magic;
  int w = 0, h = 0, max = 0;
  in >> magic >> w >> h >> max;
  in.get();
  const std::string px((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  InkBox ink;
  if (magic != "P5" || px.size() < size_t(w) * size_t(h)) return ink;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (static_cast<uint8_t>(px[size_t(y) * size_t(w) + size_t(x)]) < 128) {
        if (ink.left < 0 || x < ink.left) ink.left = x;
        if (ink.top < 0) ink.top = y;
        ink.right = std::max(ink.right, x);
        ink.bottom = y;
      }
  return ink;
}
}  // namespace

// On a paper, the PDF page is the paper and the whole page sits where the
// printer puts it: the printable area centred, every line moved by the margin.
TEST_F(RenderCli, PdfOnPaper) {
  const struct {
    const char* paper;
    const char* orientation;
    double wMM, hMM;
  } cases[] = {{"A4", "portrait", 210, 297}, {"Letter", "landscape", 279.4, 215.9}, {"a3", "portrait", 297, 420}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.paper);
    const std::string file = dir_ + "/" + c.paper + ".pdf";
    const RunResult r = Run(std::string("--kind 0 --printable 199.3x265 --orientation ") + c.orientation + " --paper " +
                       c.paper + " --out " + file);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string pdf = Slurp(file);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(pdf, m, std::regex(R"(/MediaBox \[([0-9.]+) ([0-9.]+) ([0-9.]+) ([0-9.]+) *\])")));
    EXPECT_NEAR(std::stod(m[3]) - std::stod(m[1]), c.wMM / 25.4 * 72, 0.05);
    EXPECT_NEAR(std::stod(m[4]) - std::stod(m[2]), c.hMM / 25.4 * 72, 0.05);
  }
  if (std::system("command -v pdftoppm >/dev/null 2>&1") != 0) GTEST_SKIP() << "needs pdftoppm";
  // Lines at 0.1 mm a pixel: the A4 page against the printable area alone.
  ASSERT_EQ(Run("--kind 0 --printable 199.3x265 --paper printable --out " + dir_ + "/alone.pdf").status, 0);
  for (const char* name : {"A4", "alone"})
    ASSERT_EQ(std::system(("pdftoppm -r 254 -gray '" + dir_ + "/" + name + ".pdf' '" + dir_ + "/" + name + "'").c_str()), 0);
  const InkBox onA4 = FirstInk(Slurp(dir_ + "/A4-1.pgm")), alone = FirstInk(Slurp(dir_ + "/alone-1.pgm"));
  ASSERT_GE(alone.left, 0);
  // Printable 198.3 x 264 mm plus the 1 mm frame: (210 - 199.3) / 2 and (297 - 265) / 2.
  EXPECT_NEAR(onA4.left - alone.left, 53.5, 1.0);
  EXPECT_NEAR(onA4.top - alone.top, 160, 1.0);
}

// Zoom mode in a file: the dots of the lattice where output mode prints
// them, each the stamp of a few screen pixels the zoom view shows, whatever
// the format and the resolution.
TEST_F(RenderCli, ZoomedDotsInFilesSpanThePrintedLattice) {
  if (std::system("command -v pdftoppm >/dev/null 2>&1 && command -v convert >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "needs pdftoppm and convert (imagemagick)";
  const std::string common = "--kind 2 --printable 200x287 ";
  ASSERT_EQ(Run(common + "--mode output --out " + dir_ + "/output.pdf").status, 0);
  ASSERT_EQ(Run(common + "--mode zoom --out " + dir_ + "/zoom.pdf").status, 0);
  for (const char* name : {"output", "zoom"})
    ASSERT_EQ(std::system(("pdftoppm -r 100 -gray '" + dir_ + "/" + name + ".pdf' '" + dir_ + "/" + name + "'").c_str()), 0);
  const auto mm = [](const InkBox& ink, double dpi) {
    const double k = 25.4 / dpi;
    return std::vector<double>{ink.left * k, ink.top * k, (ink.right + 1) * k, (ink.bottom + 1) * k};
  };
  const std::vector<double> printed = mm(FirstInk(Slurp(dir_ + "/output-1.pgm")), 100);
  ASSERT_GT(printed[2] - printed[0], 150);
  std::vector<std::pair<std::string, std::vector<double>>> zoomed{
      {"pdf", mm(FirstInk(Slurp(dir_ + "/zoom-1.pgm")), 100)}};
  for (int dpi : {100, 254}) {
    const std::string png = dir_ + "/zoom" + std::to_string(dpi) + ".png", pgm = png + ".pgm";
    ASSERT_EQ(Run(common + "--mode zoom --dpi " + std::to_string(dpi) + " --out " + png).status, 0);
    ASSERT_EQ(std::system(("convert '" + png + "' -colorspace gray -depth 8 'pgm:" + pgm + "'").c_str()), 0);
    zoomed.push_back({"png at " + std::to_string(dpi) + " dpi", mm(FirstInk(Slurp(pgm)), dpi)});
  }
  // A stamp of 4 pixels at 96 dpi is 1.06 mm across, the printed dot 0.4 mm.
  for (const auto& [format, box] : zoomed)
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(box[i], printed[i], 0.6) << format << " edge " << i;
}

TEST_F(RenderCli, SavedDesigns) {
  SaveDesigns();
  const RunResult l = Run("--list-saved");
  ASSERT_EQ(l.status, 0) << l.err;
  EXPECT_EQ(l.out, "0\t0\tSmall Square\n1\t0\tSecond\n");
  const std::string out = dir_ + "/saved.json";
  const RunResult r = Run("--saved 'small SQUARE' --diagram --printable 200x287 --out " + out);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(Slurp(out).find("\"frameWidth\":10100,\"frameHeight\":10100"), std::string::npos);
}

// A stored table whose labels hold places from before its lines moved renders
// them as the preview shows them: centred in their cells, none of a cell gone.
TEST_F(RenderCli, SavedTableShowsItsLabelsInTheirCells) {
  SetDataDir(home_);
  ResetSettings();
  SavedDesigns.Clear();
  SavedDesigns.AddCopy(*StoredTableWithStaleLabels(), "Stale");
  SavedDesigns.AddCopy(*StoredTableWithStaleLabels(true), "Fitted");
  ASSERT_TRUE(WriteSavedDesigns());
  SavedDesigns.Clear();
  SetDataDir("");
  std::string pages[2];
  for (int i = 0; i < 2; ++i) {
    const std::string out = dir_ + "/table" + std::to_string(i) + ".json";
    const RunResult r = Run(std::string("--saved ") + (i ? "Fitted" : "Stale") + " --printable 200x287 --out " + out);
    ASSERT_EQ(r.status, 0) << r.err;
    pages[i] = Slurp(out);
  }
  EXPECT_EQ(Count(pages[0], "\"text\":\"In cell\""), 1);
  EXPECT_EQ(pages[0].find("Gone"), std::string::npos);
  EXPECT_EQ(pages[0], pages[1]);
}

// The first kind still to build, -1 once every kind is built.
int FirstUnbuiltKind() {
  for (int k = 0; k < kKindCount; ++k)
    if (!KindBuilt(k)) return k;
  return -1;
}

TEST_F(RenderCli, EveryBuiltKindRendersItsDefaultPage) {
  for (int k = 0; k < kKindCount; ++k) {
    if (!KindBuilt(k)) continue;
    const std::string out = dir_ + "/kind" + std::to_string(k) + ".pdf";
    const RunResult r = Run("--kind " + std::to_string(k) + " --printable 200x287 --out " + out);
    EXPECT_EQ(r.status, 0) << "kind " << k << ": " << r.err;
    EXPECT_EQ(Slurp(out).substr(0, 5), "%PDF-") << "kind " << k;
  }
}

TEST_F(RenderCli, BadInput) {
  const std::string out = dir_ + "/x.pdf";
  struct CliCase {
    std::string args;
    int status;
    std::string says;
  };
  std::vector<CliCase> cases = {
      {"--bogus --out " + out, 2, "unknown option '--bogus'"},
      {"--kind 44 --out " + out, 2, "--kind: 44 is out of range"},
      {"--kind two --out " + out, 2, "not a whole number"},
      {"--kind 0", 2, "--out FILE is required"},
      {"--kind 0 --out " + dir_ + "/x.doc", 2, "must end in"},
      {"--printable 20 --out " + out, 2, "--printable"},
      {"--saved nothing --out " + out, 1, "no saved design is named 'nothing'"},
      {"--kind 0 --out " + dir_ + "/no/such/dir/x.pdf", 1, "cannot write"},
      {"--kind 0 --paper B4 --out " + out, 2, "--paper: 'B4' is not A4"},
      {"--kind 0 --paper A4 --out " + dir_ + "/x.png", 2, "--paper is for PDF files"},
      {"--kind 0 --paper A4 --diagram --out " + out, 2, "drop --diagram"},
      {"--kind 0 --paper A5 --printable 199.3x287 --out " + out, 1, "does not fit on A5 paper"},
      {"--kind 0,x --out " + out, 2, "--kind: 'x' is not a whole number"},
      {"--kind 0, --out " + out, 2, "--kind: '' is not a whole number"},
      {"--kind 3,44 --out " + out, 2, "--kind: 44 is out of range"},
      {"--copies 0 --out " + out, 2, "--copies: 0 is out of range"},
      {"--all-saved --out " + out, 1, "--all-saved: there is no saved design"},
      {"--kind 0,1,2,3,4,5,6,7,8,9 --copies 1001 --out " + out, 2, "more than 10000 pages"},
      {"--dpi 99999999999 --out " + dir_ + "/x.png", 2, "--dpi: 99999999999 is out of range"},
  };
  if (const int unbuilt = FirstUnbuiltKind(); unbuilt >= 0)
    cases.push_back({"--kind " + std::to_string(unbuilt) + " --out " + out, 1,
                      CatalogPlaceName(unbuilt) + ") is not built yet"});
  for (const auto& c : cases) {
    const RunResult r = Run(c.args);
    EXPECT_EQ(r.status, c.status) << c.args;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << ": " << r.err;
    EXPECT_EQ(Count(r.err, "\n"), 1) << "one line: " << r.err;
    EXPECT_FALSE(Exists(out)) << c.args;
  }
}

TEST_F(RenderCli, DamagedFilesAreNamed) {
  ::mkdir(home_.c_str(), 0700);
  std::ofstream(home_ + "/PersoPap.qvx") << "not a design file";
  RunResult r = Run("--list-saved");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("PersoPap.qvx"), std::string::npos) << r.err;
  std::ofstream(home_ + "/Config.qvx") << "not a settings file";
  r = Run("--kind 0 --out " + dir_ + "/x.json");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("Config.qvx"), std::string::npos) << r.err;
  EXPECT_FALSE(Exists(dir_ + "/x.json"));
}

TEST_F(RenderCli, OutputNamesAreUsedByteForByte) {
  for (const char* ext : {"pdf", "svg", "png", "emf", "json"}) {
    const std::string out = dir_ + "/\xe9t\xe9." + ext;  // Latin-1 bytes, not UTF-8
    const RunResult r = Run("--kind 0 --printable 200x287 --dpi 30 --out '" + out + "'");
    EXPECT_EQ(r.status, 0) << ext << ": " << r.err;
    EXPECT_TRUE(Exists(out)) << ext;
    EXPECT_FALSE(Exists(dir_ + "/\xef\xbf\xbdt\xef\xbf\xbd." + ext)) << ext << ": written under replacement characters";
  }
}

TEST_F(RenderCli, EveryFailedWriteNamesItsReason) {
  std::ofstream(dir_ + "/plain") << "x";
  for (const char* ext : {"pdf", "svg", "png", "emf", "json"}) {
    const std::string out = dir_ + "/plain/page." + ext;
    const RunResult r = Run("--kind 0 --printable 200x287 --dpi 30 --out " + out);
    EXPECT_EQ(r.status, 1) << ext;
    EXPECT_EQ(r.err.rfind("tesselor-render: cannot write " + out + ": ", 0), 0u) << ext << ": " << r.err;
    const std::string reason = ": Not a directory\n";
    EXPECT_EQ(r.err.substr(r.err.size() - std::min(r.err.size(), reason.size())), reason) << ext << ": " << r.err;
  }
  EXPECT_EQ(Slurp(dir_ + "/plain"), "x");
}

TEST_F(RenderCli, DataDirectoryIsOnlyRead) {
  // Nothing is created by reading commands.
  for (const std::string& args : {std::string("--list-saved"), "--kind 0 --printable 200x287 --out " + dir_ + "/p.json"}) {
    const RunResult r = Run(args);
    EXPECT_EQ(r.status, 0) << args << ": " << r.err;
    EXPECT_FALSE(Exists(home_)) << args;
  }
  // A regular file where the directory should be is an error, not an empty home.
  std::ofstream(home_) << "x";
  for (const std::string& args : {"--list-saved --home " + home_, "--kind 0 --printable 200x287 --out " + dir_ + "/q.json"}) {
    const RunResult r = Run(args);
    EXPECT_EQ(r.status, 1) << args;
    EXPECT_NE(r.err.find(home_ + " is not a directory"), std::string::npos) << args << ": " << r.err;
  }
  EXPECT_FALSE(Exists(dir_ + "/q.json"));
}

TEST_F(RenderCli, SheetsAndImagesTooSmallOrLargeAreRefusedFirst) {
  const std::string out = dir_ + "/x.png";
  const RunResult tiny = Run("--kind 0 --printable 0.5x0.5 --out " + out);
  EXPECT_EQ(tiny.status, 2);
  EXPECT_NE(tiny.err.find("0.5x0.5 mm cannot hold the margins"), std::string::npos) << tiny.err;
  // 20 mm of margins, 1 mm kept from the edges: 21 mm is not enough, 22 mm is.
  EXPECT_EQ(Run("--kind 0 --printable 21x300 --out " + out).status, 2);
  EXPECT_EQ(Run("--kind 0 --printable 22x300 --dpi 30 --out " + dir_ + "/narrow.png").status, 0);

  const auto start = std::chrono::steady_clock::now();
  // 599 mm at 23 million dpi: 542 million pixels a side, past 32-bit pixel rows.
  const RunResult big = Run("--kind 0 --printable 599x599 --dpi 23000000 --out " + out);
  EXPECT_EQ(big.status, 1);
  EXPECT_NE(big.err.find("x 542"), std::string::npos) << big.err;
  EXPECT_NE(big.err.find("more than 32-bit pixel rows hold"), std::string::npos) << big.err;
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20)) << "refused before drawing";
  EXPECT_FALSE(Exists(out));
}

TEST_F(RenderCli, SavedDesignWithAnAbsurdValueIsLeftOut) {
  SaveDesigns();
  SetDataDir(home_);
  ASSERT_TRUE(LoadSavedDesigns());
  static_cast<CartesianPaper*>(SavedDesigns.SavedDesign(1))->XDivCount = 1946157106;
  SavedDesigns.SavedDesign(0)->DesignName = "Grid A";
  ASSERT_TRUE(WriteSavedDesigns());
  SavedDesigns.Clear();
  SetDataDir("");
  std::string bytes = Slurp(home_ + "/PersoPap.qvx");
  // The first name's length byte covers the NUL bytes after it.
  ASSERT_EQ(bytes[24 + 169], 6);
  bytes[24 + 169] = 30;
  std::ofstream(home_ + "/PersoPap.qvx", std::ios::binary) << bytes;

  const RunResult l = Run("--list-saved");
  ASSERT_EQ(l.status, 0) << l.err;
  EXPECT_EQ(l.out, "0\t0\tGrid A\n");
  EXPECT_EQ(l.err, "tesselor-render: saved designs left out for values out of range: 'Second'\n");
  const RunResult r = Run("--saved 'Grid A' --printable 200x287 --out " + dir_ + "/a.json");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(Exists(dir_ + "/a.json"));
  EXPECT_EQ(Run("--saved Second --printable 200x287 --out " + dir_ + "/b.json").status, 1);
  // A reading command leaves the file as it was.
  EXPECT_EQ(Slurp(home_ + "/PersoPap.qvx"), bytes);
}

namespace {
// Each page's MediaBox size in points, in page order.
std::vector<std::pair<double, double>> PageSizes(const std::string& pdf) {
  // Takes the boxes in the order they stand in the file. Each size is a difference of corners, as
  // in VectorAndRasterFiles.
  std::vector<std::pair<double, double>> sizes;
  const std::regex box(R"(/MediaBox \[([0-9.]+) ([0-9.]+) ([0-9.]+) ([0-9.]+) *\])");
  for (auto it = std::sregex_iterator(pdf.begin(), pdf.end(), box); it != std::sregex_iterator(); ++it)
    sizes.push_back({std::stod((*it)[3]) - std::stod((*it)[1]), std::stod((*it)[4]) - std::stod((*it)[2])});
  return sizes;
}
}  // namespace

// One PDF, a page per design in the order given, each design its copies in a
// row, each page the size the design has alone.
TEST_F(RenderCli, ManyDesignsMakeOnePdf) {
  SaveDesigns();
  const std::string common = " --printable 200x287 --diagram --out ";
  const RunResult r = Run("--kind 0,4 --saved second --all-saved --copies 2" + common + dir_ + "/many.pdf");
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<std::pair<double, double>> want;
  for (const char* alone : {"--kind 0", "--kind 4", "--saved Second", "--saved 'Small Square'", "--saved Second"}) {
    ASSERT_EQ(Run(alone + common + dir_ + "/one.pdf").status, 0) << alone;
    const auto one = PageSizes(Slurp(dir_ + "/one.pdf"));
    ASSERT_EQ(one.size(), 1u) << alone;
    want.insert(want.end(), 2, one[0]);
  }
  // The saved designs' pages are smaller than the kinds' defaults, so the order shows.
  ASSERT_NE(want[3], want[4]);
  const auto got = PageSizes(Slurp(dir_ + "/many.pdf"));
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].first, want[i].first, 0.002) << "page " << i + 1;
    EXPECT_NEAR(got[i].second, want[i].second, 0.002) << "page " << i + 1;
  }
  if (std::system("command -v pdfinfo >/dev/null 2>&1") == 0) {
    ASSERT_EQ(std::system(("pdfinfo '" + dir_ + "/many.pdf' >'" + dir_ + "/info'").c_str()), 0);
    EXPECT_NE(Slurp(dir_ + "/info").find("Pages:           10\n"), std::string::npos) << Slurp(dir_ + "/info");
  }
}

namespace {
struct Measured {
  int status = -1;
  long peakKb = 0;  // the most memory the run held
};

// Runs a shell command as a child of its own, so that its peak memory is its own.
Measured Measure(const std::string& cmd) {
  Measured m;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  struct rusage use {};
  if (pid > 0 && ::wait4(pid, &status, 0, &use) == pid) {
    m.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    m.peakKb = use.ru_maxrss;
  }
  return m;
}

std::string Title(const std::string& pdf) {
  std::smatch m;
  return std::regex_search(pdf, m, std::regex(R"(/Title \(([^)]*)\))")) ? m[1].str() : "";
}
}  // namespace

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// Ten thousand pages take the memory of one and the bytes of a page object
// each, and every reader still takes the file.
TEST_F(RenderCli, TenThousandCopiesTakeTheMemoryOfOnePage) {
  const std::string env = "QT_QPA_PLATFORM=offscreen TESSELOR_HOME='" + home_ + "' " TESSELOR_RENDER " --printable 200x287 ";
  for (const int kind : {0, 39}) {
    SCOPED_TRACE("kind " + std::to_string(kind));
    const std::string one = dir_ + "/one.pdf", many = dir_ + "/many.pdf";
    ASSERT_EQ(Measure(env + "--kind " + std::to_string(kind) + " --out " + one).status, 0);
    const Measured m = Measure(env + "--kind " + std::to_string(kind) + " --copies 10000 --out " + many);
    ASSERT_EQ(m.status, 0);
    // Under AddressSanitizer the renderer's own memory is the sanitizer's; the plain build measures it.
    if (!kSanitized) {
      EXPECT_LT(m.peakKb, 100 * 1024);
    }
    const std::string pdf = Slurp(many);
    EXPECT_LT(double(pdf.size()) - double(Slurp(one).size()), 10000.0 * 200);
    EXPECT_NE(pdf.find("/Count 10000 "), std::string::npos);
    // The page tree in lines of the length PDF asks for, however many pages it holds.
    const size_t kids = pdf.find("/Kids ["), kidsEnd = pdf.find("]", kids);
    ASSERT_NE(kids, std::string::npos);
    for (size_t at = kids, next; at < kidsEnd; at = next + 1) {
      next = pdf.find('\n', at);
      EXPECT_LE(next - at, 255u);
    }
    // qpdf reads every page's content: two minutes for the charts, seconds for the grid.
    if (kind == 0 && std::system("command -v qpdf >/dev/null 2>&1") == 0) {
      EXPECT_EQ(std::system(("qpdf --check '" + many + "' >'" + dir_ + "/check' 2>&1").c_str()), 0) << Slurp(dir_ + "/check");
      EXPECT_EQ(Slurp(dir_ + "/check").find("WARNING"), std::string::npos) << Slurp(dir_ + "/check");
    }
    if (std::system("command -v pdfinfo >/dev/null 2>&1") == 0) {
      ASSERT_EQ(std::system(("pdfinfo '" + many + "' >'" + dir_ + "/info' 2>&1").c_str()), 0);
      EXPECT_NE(Slurp(dir_ + "/info").find("Pages:           10000\n"), std::string::npos) << Slurp(dir_ + "/info");
    }
  }
}

// The document is named as the print job of its design is; several designs
// by the first and how many others follow.
TEST_F(RenderCli, PdfTitleNamesTheDesigns) {
  SaveDesigns();
  const struct {
    std::string args, title;
  } cases[] = {
      {"--kind 39 --copies 3", "Graph paper: Smith chart"},
      {"--kind 39,0 --kind 4", "Graph paper: Smith chart and 2 more"},
      {"--saved second --all-saved", "Graph paper: Second and 1 more"},  // Second twice is one design
  };
  for (const auto& c : cases) {
    const RunResult r = Run(c.args + " --printable 200x287 --out " + dir_ + "/t.pdf");
    ASSERT_EQ(r.status, 0) << c.args << ": " << r.err;
    EXPECT_EQ(Title(Slurp(dir_ + "/t.pdf")), c.title) << c.args;
  }
}

// A document that cannot be written whole leaves no file, and what was there before stays.
TEST_F(RenderCli, APdfThatCannotBeWrittenWholeLeavesNothing) {
  const std::string out = dir_ + "/x.pdf";
  std::ofstream(out) << "before";
  // Past about the first page the file may not grow: a write in the middle of the document fails.
  const Measured m = Measure("trap '' XFSZ; ulimit -f 300; QT_QPA_PLATFORM=offscreen TESSELOR_HOME='" + home_ +
                              "' " TESSELOR_RENDER " --kind 39,4,39,4,39,4,39,4 --printable 200x287 --out " + out +
                              " 2>'" + dir_ + "/err'");
  EXPECT_EQ(m.status, 1);
  const std::string err = Slurp(dir_ + "/err");
  EXPECT_EQ(err.rfind("tesselor-render: cannot write " + out + ": ", 0), 0u) << err;
  EXPECT_NE(err.find("File too large\n"), std::string::npos) << err;
  EXPECT_EQ(Slurp(out), "before");
  DIR* d = ::opendir(dir_.c_str());
  ASSERT_NE(d, nullptr);
  while (const dirent* e = ::readdir(d)) EXPECT_FALSE(IsAtomicTemporaryOf(e->d_name, "x.pdf")) << e->d_name;
  ::closedir(d);
}

// The formats of one page a file: numbered names, each file the page alone.
TEST_F(RenderCli, ManyPagesMakeNumberedFiles) {
  const RunResult r = Run("--kind 0,4 --copies 6 --printable 200x287 --out " + dir_ + "/p.svg");
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(Run("--kind 0 --printable 200x287 --out " + dir_ + "/k0.svg").status, 0);
  ASSERT_EQ(Run("--kind 4 --printable 200x287 --out " + dir_ + "/k4.svg").status, 0);
  for (int i = 1; i <= 12; ++i) {
    const std::string name = dir_ + (i < 10 ? "/p-0" : "/p-") + std::to_string(i) + ".svg";
    EXPECT_EQ(Slurp(name), Slurp(dir_ + (i <= 6 ? "/k0.svg" : "/k4.svg"))) << name;
  }
  EXPECT_FALSE(Exists(dir_ + "/p.svg"));
  EXPECT_FALSE(Exists(dir_ + "/p-13.svg"));

  ASSERT_EQ(Run("--kind 0,12 --dpi 30 --printable 200x287 --out " + dir_ + "/q.png").status, 0);
  EXPECT_EQ(Slurp(dir_ + "/q-1.png").substr(1, 3), "PNG");
  EXPECT_EQ(Slurp(dir_ + "/q-2.png").substr(1, 3), "PNG");
  EXPECT_NE(Slurp(dir_ + "/q-1.png"), Slurp(dir_ + "/q-2.png"));

  // A page that cannot be written takes the pages before it away too.
  ASSERT_EQ(::mkdir((dir_ + "/f-2.json").c_str(), 0700), 0);
  const RunResult f = Run("--kind 0,4,12 --printable 200x287 --out " + dir_ + "/f.json");
  EXPECT_EQ(f.status, 1);
  EXPECT_NE(f.err.find("page 2 ("), std::string::npos) << f.err;
  EXPECT_NE(f.err.find("f-2.json"), std::string::npos) << f.err;
  EXPECT_EQ(Count(f.err, "\n"), 1) << f.err;
  EXPECT_FALSE(Exists(dir_ + "/f-1.json"));
  EXPECT_FALSE(Exists(dir_ + "/f-3.json"));
}

// Print support is loaded only to ask the printer, and only when no option says what the sheet is.
TEST_F(RenderCli, PrintServiceOnlyWhenNothingElseGivesTheSheet) {
  const struct {
    std::string args;
    bool asks;
  } cases[] = {{"--printable 200x287", false}, {"--paper A4", false}, {"--paper printable", false}, {"", true}};
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    // A new name for each case, so that the log of one run cannot be mistaken for another's.
    const std::string trace = dir_ + "/ld" + std::to_string(n++);
    // The loader's own account of every library it opened.
    ASSERT_EQ(std::system(("LD_DEBUG=files LD_DEBUG_OUTPUT='" + trace + "' QT_QPA_PLATFORM=offscreen TESSELOR_HOME='" +
                           home_ + "' " TESSELOR_RENDER " --kind 0 " + c.args + " --out " + dir_ + "/s.pdf")
                              .c_str()),
              0);
    // The loader adds a dot and the process id to the name, and the shell may leave a log beside
    // the tool's. They are joined under the bare name, which the pattern does not match.
    ASSERT_EQ(std::system(("cat '" + trace + "'.* >'" + trace + "'").c_str()), 0);
    const std::string log = Slurp(trace);
    // Shows that the log does list the tool's libraries; without this an empty log would pass the
    // cases that expect none.
    ASSERT_NE(log.find("libQt6Gui"), std::string::npos);
    EXPECT_EQ(log.find("libQt6PrintSupport") != std::string::npos, c.asks);
    // Widgets come in along with print support, so both must be absent whenever an option gives
    // the sheet.
    EXPECT_EQ(log.find("libQt6Widgets") != std::string::npos, c.asks);
  }
  // On a paper with no printable area given, the page is the paper.
  ASSERT_EQ(Run("--kind 0 --paper A4 --out " + dir_ + "/a4.pdf").status, 0);
  const auto sizes = PageSizes(Slurp(dir_ + "/a4.pdf"));
  ASSERT_EQ(sizes.size(), 1u);
  EXPECT_NEAR(sizes[0].first, 210 / 25.4 * 72, 0.05);
  EXPECT_NEAR(sizes[0].second, 297 / 25.4 * 72, 0.05);
}

// Without its print service module the renderer says so and uses the sheet for no printer.
TEST_F(RenderCli, MissingPrintModuleFallsBackToNoPrinter) {
  // The tool is copied alone into a new directory. It looks for the module beside its own
  // executable, so it cannot find one here.
  ASSERT_EQ(::mkdir((dir_ + "/bin").c_str(), 0700), 0);
  ASSERT_EQ(std::system(("cp " TESSELOR_RENDER " '" + dir_ + "/bin/'").c_str()), 0);
  const std::string cmd = "QT_QPA_PLATFORM=offscreen TESSELOR_HOME='" + home_ + "' '" + dir_ +
                          "/bin/tesselor-render' --kind 0 --out '" + dir_ + "/n.json' 2>'" + dir_ + "/err'";
  // The missing module costs only a message on stderr: the run must still succeed and write its
  // page.
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  const std::string err = Slurp(dir_ + "/err");
  EXPECT_NE(err.find("cannot find the print service module tesselor_printer.so in " + dir_ + "/bin"), std::string::npos)
      << err;
  EXPECT_NE(err.find("the sheet for no printer is used"), std::string::npos) << err;
  // 19.93 x 28.7 cm, plus 1 mm.
  EXPECT_NE(Slurp(dir_ + "/n.json").find("\"frameWidth\":20030,\"frameHeight\":28800"), std::string::npos);
}

// A PNG of several bands, read by another program: its size, resolution and palette.
TEST_F(RenderCli, BandedPngReadsBackElsewhere) {
  if (std::system("command -v identify >/dev/null 2>&1") != 0) GTEST_SKIP() << "needs ImageMagick's identify";
  const std::string png = dir_ + "/big.png";
  const RunResult r = Run("--kind 0 --printable 200x287 --dpi 600 --out " + png);
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(std::system(("identify -regard-warnings -units PixelsPerInch -format '%w %h %x %[type]' '" + png + "' >'" +
                         dir_ + "/id' 2>&1").c_str()),
            0)
      << Slurp(dir_ + "/id");
  // 200 x 287 mm at 600 dpi; graph paper in a handful of colours.
  EXPECT_EQ(Slurp(dir_ + "/id").substr(0, 10), "4724 6780 ") << Slurp(dir_ + "/id");
  EXPECT_NE(Slurp(dir_ + "/id").find("600"), std::string::npos) << Slurp(dir_ + "/id");
  EXPECT_NE(Slurp(dir_ + "/id").find("Palette"), std::string::npos) << Slurp(dir_ + "/id");
}

namespace {
// Straight segments of the unfilled paths of an SVG, counted only in the
// paths a reader can draw: data that does not begin with a move is dropped whole.
int DrawnLineSegments(const std::string& svg, const std::regex& unfilled) {
  static const std::regex tag(R"(<path\b[^>]*>)"), data(R"(\sd="([^"]*)\")"), command(R"(([A-Za-z])([^A-Za-z]*))"),
      number(R"(-?[0-9.]+(e-?[0-9]+)?)");
  int n = 0;
  for (std::sregex_iterator p(svg.begin(), svg.end(), tag), end; p != end; ++p) {
    const std::string path = p->str();
    std::smatch d;
    if (!std::regex_search(path, unfilled) || !std::regex_search(path, d, data)) continue;
    const std::string cmds = d[1].str();
    std::sregex_iterator c(cmds.begin(), cmds.end(), command);
    if (c == end || (c->str(1) != "M" && c->str(1) != "m")) continue;
    for (; c != end; ++c) {
      const std::string args = c->str(2);
      const auto count = std::distance(std::sregex_iterator(args.begin(), args.end(), number), std::sregex_iterator());
      const std::string op = c->str(1);
      if (op == "L" || op == "l") n += int(count / 2);
      if (op == "H" || op == "h" || op == "V" || op == "v") n += int(count);
    }
  }
  return n;
}

// What one outside program makes of our EMF: an SVG named as the EMF in the
// folder given. {in}, {out} (the SVG) and {folder} (its folder) are filled in.
struct EmfReader {
  const char* program;
  std::string command;
  std::regex unfilled;
};

std::string Filled(std::string s, const std::vector<std::pair<std::string, std::string>>& values) {
  for (const auto& [key, value] : values)
    for (size_t at; (at = s.find(key)) != std::string::npos;) s.replace(at, key.size(), value);
  return s;
}

// Every line of the kinds whose lines meet their labels (kind 12's darker
// lines start at a number, kind 26's ticks too) reaches the reader.
void EveryLineReadBy(const EmfReader& reader, const std::function<RunResult(const std::string&)>& run,
                     const std::string& dir) {
  if (std::system((std::string("command -v ") + reader.program + " >/dev/null 2>&1").c_str()) != 0)
    GTEST_SKIP() << "needs " << reader.program;
  const std::string folder = dir + "/" + reader.program;
  ::mkdir(folder.c_str(), 0755);
  for (int kind : {12, 26}) {
    const std::string name = "k" + std::to_string(kind), emf = dir + "/" + name + ".emf";
    ASSERT_EQ(run("--kind " + std::to_string(kind) + " --out " + emf).status, 0);
    ASSERT_EQ(run("--kind " + std::to_string(kind) + " --out " + dir + "/" + name + ".json").status, 0);
    const int lines = Count(Slurp(dir + "/" + name + ".json"), "\"op\":\"LineTo\"");
    ASSERT_GT(lines, 40);
    const std::string svg = folder + "/" + name + ".svg", log = dir + "/reader.log";
    const std::string cmd = "timeout 180 " +
                            Filled(reader.command, {{"{in}", emf}, {"{out}", svg}, {"{folder}", folder}, {"{dir}", dir}}) +
                            " >'" + log + "' 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << Slurp(log);
    EXPECT_EQ(DrawnLineSegments(Slurp(svg), reader.unfilled), lines) << "kind " << kind << "\n" << Slurp(log);
  }
}
}  // namespace

TEST_F(RenderCli, InkscapeImportsEveryLineOfTheEmf) {
  EveryLineReadBy({"inkscape", "inkscape '{in}' --export-type=svg --export-plain-svg --export-filename='{out}'",
                   std::regex("fill:none")},
                  [this](const std::string& a) { return Run(a); }, dir_);
}

TEST_F(RenderCli, LibreOfficeImportsEveryLineOfTheEmf) {
  // Its own profile, so that it runs beside any other LibreOffice.
  EveryLineReadBy({"soffice",
                   "soffice -env:UserInstallation=file://{dir}/profile --headless --convert-to svg --outdir '{folder}' "
                   "'{in}'",
                   std::regex("fill=\"none\"")},
                  [this](const std::string& a) { return Run(a); }, dir_);
}
