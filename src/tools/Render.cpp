// tesselor-render: renders a design into a file through the same path as the
// clipboard copy.
#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "model/Codepage.h"
#include "model/DataDir.h"
#include "model/ListPap.h"
#include "model/Pap.h"
#include "model/Settings.h"
#include "output/PageFrame.h"
#include "output/Paper.h"
#include "papers/Catalog.h"
#include "platform/QtExport.h"
#include "platform/QtOutput.h"
#include "platform/QtPrinter.h"

namespace {
// Printed on --help alone; a usage error names the wrong option and points here. Every option
// listed needs its branch in Run.
const char* const kUsage =
    "usage: tesselor-render [--kind N | --saved NAME] [--orientation portrait|landscape]\n"
    "                       [--diagram | --whole-page] [--mode output|zoom|preview]\n"
    "                       [--printable WxH] [--paper A4|A3|A5|Letter|Legal|printable]\n"
    "                       [--home DIR] [--dpi N] --out FILE\n"
    "       FILE ends in .pdf, .svg, .png, .emf or .json; --paper: the PDF page is that paper,\n"
    "       with the whole page where the printer would put it\n"
    "       tesselor-render --list-kinds | --list-saved [--home DIR] | --help | --version\n";

// Carries the exit status and the message up to main: 2 for a wrong command line, 1 for data,
// designs or output that cannot be used.
struct TFail {
  int status;
  std::string message;
};

// Throwing rather than exiting lets the locals of Run be destroyed on the way to main. Callers
// rely on it not returning: they go on as if their check had passed.
[[noreturn]] void Fail(int status, const std::string& msg) { throw TFail{status, msg}; }
[[noreturn]] void Usage(const std::string& msg) { Fail(2, msg + " (see --help)"); }

// Both bounds are allowed values. The whole text must be used up, so "12x" fails at the x and an
// empty text is refused. strtol reports overflow through errno, which it never clears, so errno is
// reset first.
long ParseNumber(const std::string& opt, const std::string& v, long lo, long hi) {
  char* end = nullptr;
  errno = 0;
  const long n = std::strtol(v.c_str(), &end, 10);
  if (v.empty() || *end != '\0' || errno != 0) Usage(opt + ": '" + v + "' is not a whole number");
  if (n < lo || n > hi) Usage(opt + ": " + v + " is out of range " + std::to_string(lo) + " to " + std::to_string(hi));
  return n;
}

// %g drops trailing zeros, so 203.0 prints as 203 and 210.5 stays 210.5.
std::string FormatMm(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%g", v);
  return b;
}

// Designs with values out of range are left out, said once; the file itself is not touched here.
void LoadSaved() {
  // A failed load that names left-out designs is only a warning and the rest stay usable; a failed
  // load that names none is fatal. The warning goes to stderr to keep the --list-saved output on
  // stdout clear of it.
  const bool ok = LoadSavedDesigns();
  const std::vector<std::string>& out = SavedDesigns.LeftOut();
  if (!ok && out.empty())
    Fail(1, "cannot read the saved designs in " + DataDir() + SavedDesignsFileName + ": the file is damaged");
  if (out.empty()) return;
  std::string names;
  for (const std::string& n : out) names += (names.empty() ? "'" : ", '") + n + "'";
  std::fprintf(stderr, "tesselor-render: saved designs left out for values out of range: %s\n", names.c_str());
}

// The order matters: options, then --list-kinds, which needs no data directory, then directory and
// settings, then the checks on --out and --paper, the sheet, the design and at last the file.
int Run(int argc, char** argv) {
  // Optional because 0 is a real kind: Run must tell "--kind 0" from no --kind at all in order to
  // refuse it beside --saved.
  std::optional<int> kind;
  std::optional<std::string> saved, out, home;
  std::optional<int> orientation;
  bool wholePage = true, listKinds = false, listSaved = false;
  TDrawMode mode = dmOutput;
  int dpi = 300;
  std::optional<std::pair<double, double>> printable;
  const TPaperSize* paper = nullptr;
  bool diagramAsked = false;

  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Steps i past the value, so the loop never reads it as an option: "--out --help" names a file
    // "--help".
    const auto value = [&]() -> std::string {
      if (i + 1 >= argc) Usage(a + " needs a value");
      return argv[++i];
    };
    if (a == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (a == "--version") {
      std::printf("tesselor-render %s\n", TESSELOR_VERSION);
      return 0;
    } else if (a == "--kind") {
      kind = static_cast<int>(ParseNumber(a, value(), 0, kKindCount - 1));
    } else if (a == "--saved") {
      saved = value();
    } else if (a == "--orientation") {
      const std::string v = value();
      if (v == "portrait") orientation = 0;
      else if (v == "landscape") orientation = 1;
      else Usage("--orientation: '" + v + "' is neither portrait nor landscape");
    } else if (a == "--diagram") {
      wholePage = false;
      diagramAsked = true;
    } else if (a == "--whole-page") {
      wholePage = true;
    } else if (a == "--mode") {
      const std::string v = value();
      if (v == "output") mode = dmOutput;
      else if (v == "zoom") mode = dmZoom;
      else if (v == "preview") mode = dmPreview;
      else Usage("--mode: '" + v + "' is not output, zoom or preview");
    } else if (a == "--printable") {
      const std::string v = value();
      double w = 0, h = 0;
      char extra = 0;
      // The %c catches anything after the height: "203x271" fills two fields and passes,
      // "203x271mm" fills three and fails. The comparisons are written as negated ranges so that
      // NaN is refused too.
      if (std::sscanf(v.c_str(), "%lfx%lf%c", &w, &h, &extra) != 2 || !(w > 0 && w < 10000) || !(h > 0 && h < 10000))
        Usage("--printable: '" + v + "' is not WIDTHxHEIGHT in millimetres, for example 203x271");
      printable = {w, h};
    } else if (a == "--paper") {
      const std::string v = value();
      paper = FindPaper(v);
      if (!paper) Usage("--paper: '" + v + "' is not A4, A3, A5, Letter, Legal or printable");
    } else if (a == "--home") {
      home = value();
    } else if (a == "--dpi") {
      dpi = static_cast<int>(ParseNumber(a, value(), 10, 2400));
    } else if (a == "--out") {
      out = value();
    } else if (a == "--list-kinds") {
      listKinds = true;
    } else if (a == "--list-saved") {
      listSaved = true;
    } else {
      Usage("unknown option '" + a + "'");
    }
  }
  if (kind && saved) Usage("--kind and --saved exclude each other");

  if (listKinds) {
    for (int k = 0; k < kKindCount; ++k) {
      int c = -1, e = -1;
      std::string place = "-";
      if (CatalogPlace(KindClasses[k].ClassName, c, e)) {
        place = std::string(Catalog[c].Name);
        // A category with an unnamed entry is listed by the category alone, without the slash.
        if (*Catalog[c].Entries[e].Name) place += std::string(" / ") + Catalog[c].Entries[e].Name;
      }
      std::printf("%d\t%s\t%s\t%s\n", k, KindClasses[k].ClassName, place.c_str(),
                  KindBuilt(k) ? "built" : "not built");
    }
    return 0;
  }

  // Has to come before the directory check and ReadSettings, which would otherwise look in the
  // default place.
  if (home) SetDataDir(*home);
  // Read only: nothing is created, and a data directory that is not one is an error.
  if (const std::string problem = DataDirProblem(); !problem.empty()) Fail(1, "cannot use the data directory " + problem);
  if (!ReadSettings())
    Fail(1, "cannot read the settings in " + DataDir() + ConfigFileName + ": the file is damaged");

  if (listSaved) {
    LoadSaved();
    for (size_t i = 0; i < SavedDesigns.Count(); ++i) {
      const TPap* d = SavedDesigns.SavedDesign(i);
      std::printf("%zu\t%d\t%s\n", i, d->Kind, d->DesignName.c_str());
    }
    return 0;
  }

  if (!out) Usage("--out FILE is required");
  const std::string ext = OutputFormat(*out);
  if (ext.empty()) Usage("--out: the file name must end in .pdf, .svg, .png, .emf or .json");
  // The "printable" paper is not a sheet to place a page on, so it can go with --diagram while A4
  // cannot.
  const bool onPaper = paper && !IsPrintableAreaOnly(*paper);
  if (paper && ext != "pdf") Usage("--paper is for PDF files");
  if (onPaper && diagramAsked) Usage("--paper " + std::string(paper->name) + " places the whole page: drop --diagram");

  // Declared out here, not in the branches, because SetPrinterService gets a pointer to one of
  // them and the service must live until the file is saved.
  std::optional<TFixedPrinterService> fixed;
  std::optional<TQtPrinterService> system;
  if (printable) {
    fixed.emplace(printable->first, printable->second);
    SetPrinterService(&*fixed);
  } else {
    system.emplace();
    SetPrinterService(&*system);
  }
  // Must follow SetPrinterService; the printable width and height tested below are those of the
  // chosen service.
  TakePrintableSize(0);
  // Below this the default placement of a design would turn its area inside out.
  const Extended margins = 2 * UnitMargin.Value();
  if (printable && (PrintableWidth <= margins || PrintableHeight <= margins)) {
    // Turns the margins back into millimetres and rounds up, with 0.1 added so that the stated
    // size really exceeds them. Margins of 2 with both accuracies at 1 give 10 x 2.1 = 21 mm.
    const long least = static_cast<long>(std::ceil(10 * (margins * std::max(Settings.AccuracyX, Settings.AccuracyY) + 0.1L)));
    Usage("--printable: " + FormatMm(printable->first) + "x" + FormatMm(printable->second) +
          " mm cannot hold the margins of a drawing; each side must be more than " + std::to_string(least) + " mm");
  }

  // Holds a design made here; a saved one stays with SavedDesigns, and design is a plain pointer
  // to either.
  std::unique_ptr<TPap> owned;
  TPap* design = nullptr;
  if (saved) {
    LoadSaved();
    // The search stops at the first match, so of several designs with the same name the earliest
    // is rendered. Letter case is ignored as far as AsciiLower goes.
    for (size_t i = 0; i < SavedDesigns.Count() && !design; ++i)
      if (AsciiLower(SavedDesigns.SavedDesign(i)->DesignName) == AsciiLower(*saved)) design = SavedDesigns.SavedDesign(i);
    if (!design) Fail(1, "no saved design is named '" + *saved + "'");
  } else {
    const int k = kind.value_or(0);
    if (!KindBuilt(k)) Fail(1, "kind " + std::to_string(k) + " (" + KindClasses[k].ClassName + ") is not built yet");
    owned = CreateDesign(k);
    design = owned.get();
  }

  // The main window's orientation change: the sheet for it, then the area fitted to it.
  const int target = orientation.value_or(design->Orientation);
  design->Orientation = static_cast<uint8_t>(target);
  TakeNewSheet(*design, target, orientation ? TSheetFit::Fit : TSheetFit::Keep);

  std::string err;
  const bool ok = SaveDesignFile(*design, *out, {wholePage, mode, paper, dpi}, &err);
  if (!ok) Fail(1, "cannot write " + *out + (err.empty() ? "" : ": " + err));
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  // Our own messages are the only ones a user of the tool should see.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  // A command-line tool needs no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt is shown the program name alone, so it cannot take options meant for Run out of argv.
  int qargc = 1;
  QGuiApplication app(qargc, argv);
  try {
    return Run(argc, argv);
  } catch (const TFail& f) {
    std::fprintf(stderr, "tesselor-render: %s\n", f.message.c_str());
    return f.status;
  }
}
