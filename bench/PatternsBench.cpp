// The densest pattern each pattern editor allows, on an A3 printable area, to PDF.
#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>

#include "BenchDesigns.h"
#include "papers/patterns/PapBee.h"
#include "papers/patterns/PapBrick.h"
#include "papers/patterns/PapDiamond.h"
#include "papers/patterns/PapEllipsePat.h"
#include "papers/patterns/PapLego.h"
#include "papers/patterns/PapOcto.h"
#include "papers/patterns/PapStripBoard.h"
#include "papers/patterns/PapTriPat.h"

namespace {
// Stands in for a printer with A3 paper: 287 x 410 is the 297 x 420 mm sheet less 5 mm at each
// edge.
class TA3Printer : public TPrinterService {
 public:
  bool PrintableArea(int orientation, Extended& w, Extended& h) override {
    // Orientation 1 swaps the sides, giving 410 wide and 287 high; any other value gives the
    // upright sheet.
    w = orientation == 1 ? 410 : 287;
    h = orientation == 1 ? 287 : 410;
    return true;
  }
};

// Times one design to PDF after set has changed its sizes. The kind number and D must belong
// together: the cast to D& throws std::bad_cast when the created design is not a D.
template <class D>
void Densest(benchmark::State& st, int kind, const std::function<void(D&)>& set) {
  // Static, because the service is handed over by address and is used until the end of the call.
  static TA3Printer printer;
  ResetSettings();
  SetPrinterService(&printer);
  auto d = CreateDesign(kind);
  // Asked with the design's own orientation, so a design whose Orientation is 1 gets 410 x 287.
  const TSheet s = QuerySheet(d->Orientation);
  PrintableWidth = s.width, PrintableHeight = s.height;
  set(dynamic_cast<D&>(*d));
  // Must follow set, so that the area is worked out from the new sizes and not from the defaults.
  d->UpdateAreaSize();
  // Only the loop inside PdfLoop is timed; creating and setting up the design stays outside the
  // measurement.
  PdfLoop(st, *d);
  // Later benchmarks then start without this printer.
  SetPrinterService(nullptr);
}

void BM_DensestPdf_TriPat(benchmark::State& st) {
  Densest<TPapTriPat>(st, 13, [](TPapTriPat& d) {
    // The height of an equilateral triangle is its side times half the root of 3: 0.4 gives about
    // 0.346.
    d.Width = 0.4L, d.Height = 0.4L * std::sqrt(3.0L) / 2, d.Equilateral = true;
  });
}
void BM_DensestPdf_Bee(benchmark::State& st) { Densest<TPapBee>(st, 14, [](TPapBee& d) { d.Diameter = 0.4L; }); }
void BM_DensestPdf_Octo(benchmark::State& st) { Densest<TPapOcto>(st, 15, [](TPapOcto& d) { d.Width = 0.4L; }); }
void BM_DensestPdf_Brick(benchmark::State& st) {
  Densest<TPapBrick>(st, 16, [](TPapBrick& d) { d.Width = d.Height = 0.4L; });
}
void BM_DensestPdf_EllipsePat(benchmark::State& st) {
  Densest<TPapEllipsePat>(st, 17, [](TPapEllipsePat& d) { d.Width = d.Height = 0.3L, d.WithFrame = true; });
}
void BM_DensestPdf_Shell(benchmark::State& st) {
  // Kind 18 shares its class with kind 17, so only the kind number and the settings tell the two
  // benchmarks apart.
  Densest<TPapEllipsePat>(st, 18, [](TPapEllipsePat& d) { d.Width = d.Height = 0.5L; });
}
void BM_DensestPdf_Diamond(benchmark::State& st) {
  Densest<TPapDiamond>(st, 19, [](TPapDiamond& d) { d.Width = d.Height = 0.3L; });
}
void BM_DensestPdf_Lego(benchmark::State& st) {
  Densest<TPapLego>(st, 34, [](TPapLego& d) { d.ScaleIndex = 2, d.StudCount = 1; });
}
void BM_DensestPdf_StripBoard(benchmark::State& st) {
  Densest<TPapStripBoard>(st, 36, [](TPapStripBoard& d) { d.ScaleIndex = 0, d.BlackOutlines = true; });
}
}  // namespace

BENCHMARK(BM_DensestPdf_TriPat)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DensestPdf_Bee)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DensestPdf_Octo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DensestPdf_Brick)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DensestPdf_EllipsePat)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DensestPdf_Shell)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DensestPdf_Diamond)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DensestPdf_Lego)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DensestPdf_StripBoard)->Unit(benchmark::kMillisecond);
