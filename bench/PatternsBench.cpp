// The densest pattern each pattern editor allows, on an A3 printable area, to PDF.
#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>

#include "BenchDesigns.h"
#include "designs/patterns/HexagonPatternPaper.h"
#include "designs/patterns/BrickPatternPaper.h"
#include "designs/patterns/DiamondPatternPaper.h"
#include "designs/patterns/EllipsePatternPaper.h"
#include "designs/miscellaneous/LegoPaper.h"
#include "designs/patterns/OctagonPatternPaper.h"
#include "designs/miscellaneous/StripboardPaper.h"
#include "designs/patterns/TrianglePatternPaper.h"
#include "kinds/KindTable.h"

namespace {
class A3Printer : public PrinterService {
 public:
  bool PrintableArea(int orientation, Extended& w, Extended& h) override {
    // Orientation 1 swaps the sides, giving 410 wide and 287 high; any other value gives the
    // upright sheet.
    w = orientation == 1 ? 410 : 287;
    h = orientation == 1 ? 287 : 410;
    return true;
  }
};

template <class D>
void Densest(benchmark::State& st, int kind, const std::function<void(D&)>& set) {
  static A3Printer printer;
  ResetSettings();
  SetPrinterService(&printer);
  auto d = CreateDesign(kind);
  const Sheet s = QuerySheet(d->Orientation);
  PrintableWidth = s.width, PrintableHeight = s.height;
  set(dynamic_cast<D&>(*d));
  d->UpdateAreaSize();
  PdfLoop(st, *d);
  SetPrinterService(nullptr);
}

void BM_DensestPdf_TriPat(benchmark::State& st) {
  Densest<TrianglePatternPaper>(st, 13, [](TrianglePatternPaper& d) {
    d.Width = 0.4L, d.Height = 0.4L * std::sqrt(3.0L) / 2, d.Equilateral = true;
  });
}
void BM_DensestPdf_Bee(benchmark::State& st) { Densest<HexagonPatternPaper>(st, 14, [](HexagonPatternPaper& d) { d.Diameter = 0.4L; }); }
void BM_DensestPdf_Octo(benchmark::State& st) { Densest<OctagonPatternPaper>(st, 15, [](OctagonPatternPaper& d) { d.Width = 0.4L; }); }
void BM_DensestPdf_Brick(benchmark::State& st) {
  Densest<BrickPatternPaper>(st, 16, [](BrickPatternPaper& d) { d.Width = d.Height = 0.4L; });
}
void BM_DensestPdf_EllipsePat(benchmark::State& st) {
  Densest<EllipsePatternPaper>(st, 17, [](EllipsePatternPaper& d) { d.Width = d.Height = 0.3L, d.WithFrame = true; });
}
void BM_DensestPdf_Shell(benchmark::State& st) {
  Densest<EllipsePatternPaper>(st, 18, [](EllipsePatternPaper& d) { d.Width = d.Height = 0.5L; });
}
void BM_DensestPdf_Diamond(benchmark::State& st) {
  Densest<DiamondPatternPaper>(st, 19, [](DiamondPatternPaper& d) { d.Width = d.Height = 0.3L; });
}
void BM_DensestPdf_Lego(benchmark::State& st) {
  Densest<LegoPaper>(st, 34, [](LegoPaper& d) { d.ScaleIndex = 2, d.StudCount = 1; });
}
void BM_DensestPdf_StripBoard(benchmark::State& st) {
  Densest<StripboardPaper>(st, 36, [](StripboardPaper& d) { d.ScaleIndex = 0, d.BlackOutlines = true; });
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
