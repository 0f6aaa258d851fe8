// tesselor-render: renders designs into a file through the same path as the
// desktop program's Save as.
#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/Codepage.h"
#include "model/DataDir.h"
#include "model/DesignList.h"
#include "model/Design.h"
#include "model/FixedPrinterService.h"
#include "model/Settings.h"
#include "page/PageFrame.h"
#include "page/PaperSize.h"
#include "kinds/Catalog.h"
#include "PrinterModule.h"
#include "QtExport.h"
#include "QtFiles.h"
#include "kinds/KindTable.h"

namespace {
// The page order, numbering and paper rules told here are carried out by PageDesigns, Run,
// TakeTheSheet and SaveDesignFiles, so a change there must be told here too.
const char* const kUsage =
    "usage: tesselor-render [--kind N[,N...]]... [--saved NAME]... [--all-saved] [--copies N]\n"
    "                       [--orientation portrait|landscape] [--diagram | --whole-page]\n"
    "                       [--mode output|zoom|preview] [--printable WxH]\n"
    "                       [--paper A4|A3|A5|Letter|Legal|printable] [--home DIR] [--dpi N] --out FILE\n"
    "       FILE ends in .pdf, .svg, .png, .emf or .json. The pages are the designs in the order\n"
    "       given (kind 0 when none is), each --copies times. A PDF holds every page; the other\n"
    "       formats write a file a page, numbered from 1 after a '-' with leading zeros to the\n"
    "       width of the page count: --out page.png, 12 pages: page-01.png ... page-12.png.\n"
    "       --paper: the PDF page is that paper, with the whole page where the printer would put\n"
    "       it; without --printable the printable area is the paper less 5 mm on each side.\n"
    "       The printer is asked for its printable area only when neither option is given.\n"
    "       tesselor-render --list-kinds | --list-saved [--home DIR] | --help | --version\n";
// Beyond this a run is a mistake rather than a document.
constexpr long kMostPages = 10000;

// Thrown by Fail and caught in main, where status becomes the exit code: 2 through Usage, 1 for
// the other failures.
struct RenderFailure {
  int status;
  std::string message;
};

[[noreturn]] void Fail(int status, const std::string& msg) { throw RenderFailure{status, msg}; }
[[noreturn]] void Usage(const std::string& msg) { Fail(2, msg + " (see --help)"); }

// Refuses an empty text, trailing characters and a value too big for long, all as "not a whole
// number"; a proper number outside lo to hi gets the range message. errno is cleared first because
// a successful strtol leaves an old error in it.
long ParseNumber(const std::string& opt, const std::string& v, long lo, long hi) {
  char* end = nullptr;
  errno = 0;
  const long n = std::strtol(v.c_str(), &end, 10);
  if (v.empty() || *end != '\0' || errno != 0) Usage(opt + ": '" + v + "' is not a whole number");
  if (n < lo || n > hi) Usage(opt + ": " + v + " is out of range " + std::to_string(lo) + " to " + std::to_string(hi));
  return n;
}

std::string FormatMm(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%g", v);
  return b;
}

// Designs with values out of range are left out, said once; the file itself is not touched here.
void LoadSaved() {
  // The result alone does not tell damage from a partial load: only a failure with an empty
  // LeftOut stops the run. Otherwise the names are joined as 'A', 'B' and the remaining designs
  // are used.
  const bool ok = LoadSavedDesigns();
  const std::vector<std::string>& out = SavedDesigns.LeftOut();
  if (!ok && out.empty())
    Fail(1, "cannot read the saved designs in " + DataDir() + SavedDesignsFileName + ": the file is damaged");
  if (out.empty()) return;
  std::string names;
  for (const std::string& n : out) names += (names.empty() ? "'" : ", '") + n + "'";
  std::fprintf(stderr, "tesselor-render: saved designs left out for values out of range: %s\n", names.c_str());
}

// One page source as given: a kind, a saved design's name, or every saved design.
struct RenderRequest {
  // PageDesigns tests allSaved first, then saved, and reads kind last; -1 marks a request that is
  // not for a kind.
  int kind = -1;
  std::string saved;
  bool allSaved = false;
};

// Splits at the commas and keeps order and repeats: "1,0,1" gives three pages. An empty piece, as
// in "1,,0" or "1,", reaches ParseNumber as an empty text and is refused.
std::vector<int> ParseKinds(const std::string& opt, const std::string& v) {
  std::vector<int> kinds;
  size_t from = 0;
  for (;;) {
    const size_t comma = v.find(',', from);
    // At the last piece comma is npos and the length becomes huge; substr cuts it to the end of
    // the text.
    kinds.push_back(static_cast<int>(ParseNumber(opt, v.substr(from, comma - from), 0, kKindCount - 1)));
    if (comma == std::string::npos) return kinds;
    from = comma + 1;
  }
}

// What the command line asks for.
struct RenderOptions {
  std::vector<RenderRequest> asked;
  std::optional<std::string> out, home;
  std::optional<int> orientation;
  bool wholePage = true, diagramAsked = false, listKinds = false, listSaved = false;
  DrawMode mode = dmOutput;
  int dpi = 300;
  long copies = 1;
  std::optional<std::pair<double, double>> printable;
  const PaperSize* paper = nullptr;
  // --help or --version: already answered, nothing else to do.
  bool answered = false;
};

// Reads from left to right, so a wrong option ahead of --help still fails. Repeated options
// overwrite the earlier value, except --kind, --saved and --all-saved, which add pages. Rules
// between options are left to Run, as they may come in any order.
RenderOptions ParseOptions(int argc, char** argv) {
  RenderOptions o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Takes the next argument whatever it looks like and moves i over it, so a value beginning
    // with "--" is not parsed again.
    const auto value = [&]() -> std::string {
      if (i + 1 >= argc) Usage(a + " needs a value");
      return argv[++i];
    };
    if (a == "--help") {
      std::fputs(kUsage, stdout);
      o.answered = true;
      return o;
    } else if (a == "--version") {
      std::printf("tesselor-render %s\n", TESSELOR_VERSION);
      o.answered = true;
      return o;
    } else if (a == "--kind") {
      // Kinds and saved names share one list, which keeps the order across options: "--kind 1,0
      // --saved Star --kind 1" gives kind 1, kind 0, Star, kind 1.
      for (const int k : ParseKinds(a, value())) o.asked.push_back({k, "", false});
    } else if (a == "--saved") {
      o.asked.push_back({-1, value(), false});
    } else if (a == "--all-saved") {
      o.asked.push_back({-1, "", true});
    } else if (a == "--copies") {
      // The upper limit also keeps the product with the number of designs in Run small enough to
      // test against kMostPages.
      o.copies = ParseNumber(a, value(), 1, kMostPages);
    } else if (a == "--orientation") {
      const std::string v = value();
      if (v == "portrait") o.orientation = 0;
      else if (v == "landscape") o.orientation = 1;
      else Usage("--orientation: '" + v + "' is neither portrait nor landscape");
    } else if (a == "--diagram") {
      o.wholePage = false;
      o.diagramAsked = true;
    } else if (a == "--whole-page") {
      o.wholePage = true;
    } else if (a == "--mode") {
      const std::string v = value();
      if (v == "output") o.mode = dmOutput;
      else if (v == "zoom") o.mode = dmZoom;
      else if (v == "preview") o.mode = dmPreview;
      else Usage("--mode: '" + v + "' is not output, zoom or preview");
    } else if (a == "--printable") {
      const std::string v = value();
      double w = 0, h = 0;
      char extra = 0;
      // Exactly two fields must match: a third means text after the height, as in "203x271mm". The
      // negated ranges also turn away NaN and infinity.
      if (std::sscanf(v.c_str(), "%lfx%lf%c", &w, &h, &extra) != 2 || !(w > 0 && w < 10000) || !(h > 0 && h < 10000))
        Usage("--printable: '" + v + "' is not WIDTHxHEIGHT in millimetres, for example 203x271");
      o.printable = {w, h};
    } else if (a == "--paper") {
      const std::string v = value();
      o.paper = FindPaper(v);
      if (!o.paper) Usage("--paper: '" + v + "' is not A4, A3, A5, Letter, Legal or printable");
    } else if (a == "--home") {
      o.home = value();
    } else if (a == "--dpi") {
      // How many pixels a page may have is checked against each page's size.
      o.dpi = static_cast<int>(ParseNumber(a, value(), 10, std::numeric_limits<int32_t>::max()));
    } else if (a == "--out") {
      o.out = value();
    } else if (a == "--list-kinds") {
      o.listKinds = true;
    } else if (a == "--list-saved") {
      o.listSaved = true;
    } else {
      Usage("unknown option '" + a + "'");
    }
  }
  return o;
}

// The printer the sheet comes from: a fixed printable area, or the print
// service only when nothing else says what the sheet is.
struct SheetSource {
  // At most one of the two is filled. SetPrinterService receives its address, so the object must
  // stay in place until the last page is saved; Run holds it for that reason.
  std::optional<FixedPrinterService> fixed;
  std::optional<PrinterModuleService> system;
};

// An explicit --printable wins, then the printable area of the paper, then the printer. With
// "--paper printable" alone no service is set here, and TakePrintableSize works with what is
// already in place.
void TakeTheSheet(RenderOptions& o, bool onPaper, SheetSource& source) {
  double paperW = 0, paperH = 0;
  // Stored in o as if the user had given it, so the fixed service and the margin test below serve
  // both cases. With 5 mm off each side, A4 comes to 200 x 287 mm.
  if (!o.printable && onPaper && PaperPrintableArea(*o.paper, paperW, paperH)) o.printable = {paperW, paperH};
  if (o.printable) {
    source.fixed.emplace(o.printable->first, o.printable->second);
    SetPrinterService(&*source.fixed);
  } else if (!o.paper) {
    source.system.emplace(QCoreApplication::applicationDirPath().toStdString());
    SetPrinterService(&*source.system);
  }
  TakePrintableSize(0);
  // A printer that cannot be asked is no failure: the run goes on and the exit status stays as it
  // would be.
  if (source.system && !source.system->Problem().empty())
    std::fprintf(stderr, "tesselor-render: %s; the sheet for no printer is used\n", source.system->Problem().c_str());
  // Below this the default placement of a design would turn its area inside out.
  const Extended margins = 2 * UnitMargin.Value();
  if (o.printable && (PrintableWidth <= margins || PrintableHeight <= margins)) {
    // The smallest whole number of millimetres to suggest, taken with the larger accuracy so that
    // it holds for both sides. With margins of 3 and accuracies of 1 it is 10 x 3.1 = 31.
    const long least = static_cast<long>(std::ceil(10 * (margins * std::max(GlobalSettings.AccuracyX, GlobalSettings.AccuracyY) + 0.1L)));
    Usage("--printable: " + FormatMm(o.printable->first) + "x" + FormatMm(o.printable->second) +
          " mm cannot hold the margins of a drawing; each side must be more than " + std::to_string(least) + " mm");
  }
}

// The designs of the pages, in the order asked; owned keeps those made here.
std::vector<Design*> PageDesigns(std::vector<RenderRequest> asked, std::vector<std::unique_ptr<Design>>& owned) {
  std::vector<Design*> designs;
  bool savedLoaded = false;
  // Loads at the first request that needs it, so a run on kinds alone never reads the saved
  // designs. Loading once also prints the warning once and leaves the pointers already collected
  // alone.
  const auto loadSaved = [&] {
    if (!savedLoaded) LoadSaved();
    savedLoaded = true;
  };
  // asked is the function's own copy, so this default does not show in the options.
  if (asked.empty()) asked.push_back({0, "", false});
  for (const RenderRequest& a : asked) {
    if (a.allSaved) {
      loadSaved();
      if (SavedDesigns.Count() == 0) Fail(1, "--all-saved: there is no saved design");
      for (size_t i = 0; i < SavedDesigns.Count(); ++i) designs.push_back(SavedDesigns.SavedDesign(i));
    } else if (!a.saved.empty()) {
      loadSaved();
      Design* design = nullptr;
      for (size_t i = 0; i < SavedDesigns.Count() && !design; ++i)
        if (AsciiLower(SavedDesigns.SavedDesign(i)->DesignName) == AsciiLower(a.saved)) design = SavedDesigns.SavedDesign(i);
      if (!design) Fail(1, "no saved design is named '" + a.saved + "'");
      designs.push_back(design);
    } else {
      if (!KindBuilt(a.kind))
        Fail(1, "kind " + std::to_string(a.kind) + " (" + CatalogPlaceName(a.kind) + ") is not built yet");
      // The design itself stays where it is when owned grows, since only the unique_ptr moves; the
      // plain pointer taken next remains valid.
      owned.push_back(CreateDesign(a.kind));
      designs.push_back(owned.back().get());
    }
  }
  return designs;
}

// Each stage needs the ones before it: the data directory before the settings, the settings before
// designs and sheet, the sheet before the designs are made. The cheap checks on --out and --paper
// come before a printer is asked.
int Run(int argc, char** argv) {
  RenderOptions o = ParseOptions(argc, argv);
  if (o.answered) return 0;

  if (o.listKinds) {
    for (int k = 0; k < kKindCount; ++k)
      std::printf("%d\t%s\t%s\n", k, CatalogPlaceName(k).c_str(), KindBuilt(k) ? "built" : "not built");
    return 0;
  }

  if (o.home) SetDataDir(*o.home);
  // Read only: nothing is created, and a data directory that is not one is an error.
  if (const std::string problem = DataDirProblem(); !problem.empty()) Fail(1, "cannot use the data directory " + problem);
  if (!ReadSettings())
    Fail(1, "cannot read the settings in " + DataDir() + ConfigFileName + ": the file is damaged");

  if (o.listSaved) {
    LoadSaved();
    for (size_t i = 0; i < SavedDesigns.Count(); ++i) {
      const Design* d = SavedDesigns.SavedDesign(i);
      std::printf("%zu\t%d\t%s\n", i, d->Kind, d->DesignName.c_str());
    }
    return 0;
  }

  if (!o.out) Usage("--out FILE is required");
  // An empty result means the ending is none of the known formats; it is refused before a design
  // is loaded.
  const std::string ext = OutputFormat(*o.out);
  if (ext.empty()) Usage(std::string("--out: the file name ") + OutputNameRule);
  const bool onPaper = o.paper && !IsPrintableAreaOnly(*o.paper);
  if (o.paper && ext != "pdf") Usage("--paper is for PDF files");
  if (onPaper && o.diagramAsked) Usage("--paper " + std::string(o.paper->name) + " places the whole page: drop --diagram");

  SheetSource source;
  TakeTheSheet(o, onPaper, source);

  // Must outlive SaveDesignFiles, as designs holds plain pointers into it.
  std::vector<std::unique_ptr<Design>> owned;
  const std::vector<Design*> designs = PageDesigns(o.asked, owned);
  // Checked before the first page is asked for, so too large a run writes nothing. 10000 pages
  // still pass: 5 designs with 2000 copies do, with 2001 they do not.
  if (static_cast<long>(designs.size()) * o.copies > kMostPages)
    Usage(std::to_string(designs.size()) + " designs, " + std::to_string(o.copies) + " copies each: more than " +
          std::to_string(kMostPages) + " pages");
  const size_t count = designs.size() * static_cast<size_t>(o.copies);

  // The main window's orientation change: the sheet for it, then the area fitted to it.
  const PageSource page = [&](size_t i) -> const Design& {
    // Copies of one design follow each other: with 2 designs and 3 copies, pages 0 to 2 are the
    // first design and 3 to 5 the second. copies is at least 1, so the division is defined.
    Design& design = *designs[i / static_cast<size_t>(o.copies)];
    // The sheet is taken when a page is asked for, not once for the run, because designs may
    // differ in orientation. A further copy reads back the orientation set by the one before and
    // gets the same target.
    const int target = o.orientation.value_or(design.Orientation);
    design.Orientation = static_cast<uint8_t>(target);
    TakeNewSheet(design, target, o.orientation ? SheetFit::Fit : SheetFit::Keep);
    return design;
  };
  std::string err;
  if (!SaveDesignFiles(count, page, *o.out, {o.wholePage, o.mode, o.paper, o.dpi}, &err))
    Fail(1, "cannot write " + *o.out + (err.empty() ? "" : ": " + err));
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  // Our own messages are the only ones a user of the tool should see.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  // No window system, whatever the desktop's settings say: the offscreen
  // platform, with no theme plugin of a desktop.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qunsetenv("QT_QPA_PLATFORMTHEME");
  // Qt gets a count of 1, the program name, and leaves the options in argv to Run.
  int qargc = 1;
  int status = 0;
  // On the heap and never deleted, so that Qt's teardown does not run at the end.
  auto* app = new QGuiApplication(qargc, argv);
  try {
    status = Run(argc, argv);
  } catch (const RenderFailure& f) {
    std::fprintf(stderr, "tesselor-render: %s\n", f.message.c_str());
    // Kept in status instead of returned, so a failed run also goes through the flush and the
    // quick exit below.
    status = f.status;
  }
  // Every file is written and synced by now. Qt's teardown would load and
  // parse the font configuration only to release it: the process just ends.
  (void)app;
  // _Exit does not flush the C streams; without this, a listing sent to a pipe or file could be
  // lost.
  std::fflush(nullptr);
  std::_Exit(status);
}
