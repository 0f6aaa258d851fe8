// Drives the print path against a real print queue, and checks what came out.
//   print_driver print N EXPECT [QUEUE]
//                                 prints a test design in N copies on the default
//                                 printer, or on QUEUE chosen in the printer setup
//                                 dialog; writes where its major lines must lie
//   print_driver check EXPECT PAGE.pgm...
//                                 checks pages rasterised by pdftoppm -gray
#include <QApplication>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "PrinterSetupDialog.h"
#include "model/Design.h"
#include "model/Settings.h"
#include "page/PageFrame.h"
#include "QtOutput.h"
#include "QtPrinter.h"
#include "canvas/RecordingCanvas.h"
#include "kinds/KindTable.h"

namespace {
// Print tells major lines by this pen width alone. The medium and minor styles are set to 8 and 4,
// so giving either of them 30 would add its lines to the expectation.
constexpr int32_t kMajorWidth = 30;

// Where the lines must lie: mm from the paper's left and top edges.
struct Expect {
  // Check scales a page image by the paper's width and then tests its height against the paper's.
  double paperW = 0, paperH = 0;
  // Places of the vertical lines in xs and of the horizontal ones in ys, in drawing order until
  // Check sorts them.
  std::vector<double> xs, ys;
};

// The printer setup as a user goes through it: QUEUE picked in the list, then OK.
bool ChooseQueue(QtPrinterService& printer, const QString& queue) {
  // Set by the timer callback while ChoosePrinter blocks below, then read once that call returns.
  bool listed = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    // Ticks that come before the dialog is up find no match and leave the timer running for
    // another try.
    auto* dlg = dynamic_cast<PrinterSetupDialog*>(QApplication::activeModalWidget());
    if (!dlg) return;
    // Stopped before the click, so that a later tick cannot work the same dialog again.
    poll.stop();
    // findText gives -1 for an unknown queue. Cancel is then clicked, which closes the dialog and
    // lets ChoosePrinter return.
    listed = dlg->PrinterCombo->findText(queue) >= 0;
    dlg->PrinterCombo->setCurrentText(queue);
    (listed ? dlg->OkButton : dlg->CancelButton)->click();
  });
  poll.start(10);
  return ChoosePrinter(nullptr, printer) && listed && printer.Name() == queue.toStdString();
}

// Writes the expectation first and prints second, so EXPECT exists even when PrintDesign fails.
int Print(int copies, const std::string& expectPath, const std::string& queue) {
  QtPrinterService printer;
  if (!printer.Present()) {
    std::fprintf(stderr, "print_driver: no default printer\n");
    return 1;
  }
  if (!queue.empty() && !ChooseQueue(printer, QString::fromStdString(queue))) {
    std::fprintf(stderr, "print_driver: the printer setup did not take %s\n", queue.c_str());
    return 1;
  }
  // Both take the address of a local, so they hold good only until Print returns. They come after
  // ChooseQueue, so the sheet queried below is that of the chosen queue.
  SetSystemPrinter(&printer);
  SetPrinterService(&printer);
  PrinterPresent = true;
  const Sheet sheet = QuerySheet(0);
  PrintableWidth = sheet.width, PrintableHeight = sheet.height;

  auto design = CreateDesign(0);
  design->DesignName = "Cups check";
  design->LineStyles.MajorColor = 0, design->LineStyles.MajorWidth = kMajorWidth;
  design->LineStyles.MediumColor = 0x00D0D0D0, design->LineStyles.MediumWidth = 8;
  design->LineStyles.MinorColor = 0x00E8E8E8, design->LineStyles.MinorWidth = 4;
  // Off centre on purpose, so that a lost offset shows.
  design->AreaLeft = 1.3L, design->AreaTop = 2.1L;
  // The four margins differ (1.3, 2.1, 0.7, 1.1), so mirrored or swapped axes show as well.
  design->AreaRight = PrintableWidth - 0.7L, design->AreaBottom = PrintableHeight - 1.1L;
  design->UpdateAreaSize();

  // The same page recorded: the lines PrintPage draws, in 0.01 mm from the printable corner.
  Metafile mf;
  FixedTextMeasurer m;
  RecordingCanvas rec(mf, m);
  PrintPage(rec, *design);
  // Recorded coordinates count from the printable corner, whereas a rasterised page starts at the
  // paper's edge. The offset of paint within full makes up the difference.
  const QRectF paint = printer.Printer()->pageLayout().paintRect(QPageLayout::Millimeter);
  const QRectF full = printer.Printer()->pageLayout().fullRect(QPageLayout::Millimeter);
  Expect e{full.width(), full.height(), {}, {}};
  Pen pen;
  Point at;
  for (const MetafileRecord& r : mf.Records) {
    if (r.op == RecordOp::SetPen) pen.width = r.args[1];
    if (r.op == RecordOp::MoveTo) at = {r.args[0], r.args[1]};
    if (r.op == RecordOp::LineTo && pen.width == kMajorWidth) {
      // Equal x at both ends means a vertical line. With paint.left() at 4.2 and at.x +
      // kPageCorner at 1300, the line lies 4.2 + 13 = 17.2 mm from the paper's left edge.
      if (at.x == r.args[0]) e.xs.push_back(paint.left() + (at.x + kPageCorner) / 100.0);
      // Recorded y grows upwards and paper y downwards, hence the reversed subtraction: at.y equal
      // to kPageCorner lands on paint.top().
      if (at.y == r.args[1]) e.ys.push_back(paint.top() + (kPageCorner - at.y) / 100.0);
    }
    // A LineTo moves the current point too, so the next segment of a polyline is judged from the
    // right start.
    if (r.op == RecordOp::LineTo) at = {r.args[0], r.args[1]};
  }
  // Paper size, then a count and the x values, then a count and the y values. Check reads them
  // back in this order.
  std::ofstream out(expectPath);
  out << e.paperW << ' ' << e.paperH << '\n' << e.xs.size();
  for (double x : e.xs) out << ' ' << x;
  out << '\n' << e.ys.size();
  for (double y : e.ys) out << ' ' << y;
  out << '\n';
  if (!out) {
    std::fprintf(stderr, "print_driver: cannot write %s\n", expectPath.c_str());
    return 1;
  }
  std::printf("printer %s, %d dpi, printable area %.2f x %.2f mm at (%.2f, %.2f) mm, title \"%s\"\n",
              printer.Name().c_str(), printer.ResolutionX(), paint.width(), paint.height(), paint.left(), paint.top(),
              PrintDocumentTitle(*design).c_str());
  std::printf("%zu vertical and %zu horizontal major lines to find\n", e.xs.size(), e.ys.size());
  std::string err;
  if (!PrintDesign(*design, copies, &err)) {
    std::fprintf(stderr, "print_driver: %s\n", err.c_str());
    return 1;
  }
  return 0;
}

// Centres of the runs of columns (or rows) that are dark over more than half the page.
std::vector<double> DarkLines(const QImage& g, bool vertical) {
  // n counts the candidate columns (or rows), len the pixels along each of them.
  const int n = vertical ? g.width() : g.height(), len = vertical ? g.height() : g.width();
  std::vector<int> dark(size_t(n), 0);
  for (int y = 0; y < g.height(); ++y) {
    const uchar* row = g.constScanLine(y);
    // Below 100 of 255 counts as dark. The medium and minor greys, 0xD0 (208) and 0xE8 (232), stay
    // well above that.
    for (int x = 0; x < g.width(); ++x)
      if (row[x] < 100) ++dark[size_t(vertical ? x : y)];
  }
  std::vector<double> out;
  int start = -1;
  // Runs one step past the end, so that a line touching the last column is closed too. The i < n
  // test keeps that step from reading dark.
  for (int i = 0; i <= n; ++i) {
    const bool line = i < n && dark[size_t(i)] > len / 2;
    if (line && start < 0) start = i;
    if (!line && start >= 0) {
      // Columns 10 to 12 dark: start is 10, i is 13, giving 22 / 2 + 0.5 = 11.5, the middle of the
      // span from 10 to 13.
      out.push_back((start + i - 1) / 2.0 + 0.5);  // pixel centres
      start = -1;
    }
  }
  return out;
}

// Pairs lines by index, so both lists must be in ascending order. A differing count fails at once
// and leaves worst as it was.
bool Compare(const char* what, const std::vector<double>& expect, const std::vector<double>& found, double& worst) {
  if (expect.size() != found.size()) {
    std::fprintf(stderr, "  %s: %zu lines expected, %zu found\n", what, expect.size(), found.size());
    return false;
  }
  for (size_t i = 0; i < expect.size(); ++i) worst = std::max(worst, std::abs(expect[i] - found[i]));
  return true;
}

int Check(const std::string& expectPath, const std::vector<std::string>& pages) {
  std::ifstream in(expectPath);
  Expect e;
  size_t nx = 0, ny = 0;
  in >> e.paperW >> e.paperH >> nx;
  e.xs.resize(nx);
  for (double& x : e.xs) in >> x;
  in >> ny;
  e.ys.resize(ny);
  for (double& y : e.ys) in >> y;
  if (!in || nx < 3 || ny < 3) {
    std::fprintf(stderr, "print_driver: %s holds no usable expectation\n", expectPath.c_str());
    return 1;
  }
  // DarkLines returns ascending positions, while the file keeps drawing order.
  std::sort(e.xs.begin(), e.xs.end());
  std::sort(e.ys.begin(), e.ys.end());
  bool ok = true;
  double worst = 0;
  for (const std::string& page : pages) {
    const QImage g = QImage(QString::fromStdString(page)).convertToFormat(QImage::Format_Grayscale8);
    // A file that fails to load gives a null image. The remaining pages are still checked, but the
    // exit code will be 1.
    if (g.isNull()) {
      std::fprintf(stderr, "  %s: not an image\n", page.c_str());
      ok = false;
      continue;
    }
    // A page 1240 px wide on 210 mm paper has 5.905 px per mm. A height of 1754 px is then 297.05
    // mm, within the 1 mm allowed for 297.
    const double pxPerMM = g.width() / e.paperW;
    if (std::abs(g.height() / pxPerMM - e.paperH) > 1) {
      std::fprintf(stderr, "  %s: page %.1f mm high, not %.1f\n", page.c_str(), g.height() / pxPerMM, e.paperH);
      ok = false;
      continue;
    }
    std::vector<double> xs = DarkLines(g, true), ys = DarkLines(g, false);
    for (double& x : xs) x /= pxPerMM;
    for (double& y : ys) y /= pxPerMM;
    std::fprintf(stderr, "  %s: %zu vertical and %zu horizontal major lines\n", page.c_str(), xs.size(), ys.size());
    // Compare stands left of && so that it runs, and reports, even when ok is already false.
    ok = Compare("vertical", e.xs, xs, worst) && ok;
    ok = Compare("horizontal", e.ys, ys, worst) && ok;
  }
  std::printf("%zu pages, largest line offset %.3f mm\n", pages.size(), worst);
  if (worst >= 0.25) {
    std::fprintf(stderr, "print_driver: lines are up to %.3f mm off their places\n", worst);
    ok = false;
  }
  return ok ? 0 : 1;
}
}  // namespace

int main(int argc, char** argv) {
  // Must precede the QApplication, which loads the platform plugin as it is built. A value set by
  // the user wins.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const std::vector<std::string> args(argv + 1, argv + argc);
  if ((args.size() == 3 || args.size() == 4) && args[0] == "print")
    return Print(std::max(1, std::atoi(args[1].c_str())), args[2], args.size() == 4 ? args[3] : "");
  if (args.size() >= 3 && args[0] == "check")
    return Check(args[1], std::vector<std::string>(args.begin() + 2, args.end()));
  std::fprintf(stderr, "usage: print_driver print COPIES EXPECT [QUEUE] | check EXPECT PAGE.pgm...\n");
  return 2;
}
