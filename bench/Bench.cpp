// Speed of the standard rectangular paper at 1 mm divisions on the fallback sheet.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>

#include "BenchDesigns.h"
#include "page/PageFrame.h"
#include "QtCanvas.h"
#include "QtExport.h"
#include "canvas/RecordingCanvas.h"
#include "kinds/KindTable.h"

// The whole page to PDF, from drawing the recording on.
void PdfLoop(benchmark::State& st, Design& d) {
  QtTextMeasurer m;
  for (auto _ : st) {
    Metafile mf;
    RenderMetafile(mf, m, d, true, dmOutput);
    const QByteArray pdf = PdfBytes(mf);
    benchmark::DoNotOptimize(pdf.data());
  }
}

namespace {

// The page drawn in preview colours into a 1000 x 1400 image.
void PreviewLoop(benchmark::State& st, Design& d) {
  QImage img(1000, 1400, QImage::Format_RGB32);
  FitPreviewToBox();
  for (auto _ : st) {
    img.fill(Qt::white);
    QPainter p(&img);
    QtCanvas c(p, 1 / static_cast<double>(ScreenScaleX), 1 / static_cast<double>(ScreenScaleY));
    PreviewPage(c, d, PreviewAreaRect(d));
  }
}

void BM_DrawRecording(benchmark::State& st) {
  auto d = MillimetreGrid();
  QtTextMeasurer m;
  for (auto _ : st) {
    Metafile mf;
    RenderMetafile(mf, m, *d, true, dmOutput);
    benchmark::DoNotOptimize(mf.Records.data());
  }
}
BENCHMARK(BM_DrawRecording)->Unit(benchmark::kMicrosecond);

void BM_RenderPdf(benchmark::State& st) { PdfLoop(st, *MillimetreGrid()); }
BENCHMARK(BM_RenderPdf)->Unit(benchmark::kMillisecond);

void BM_PreviewImage(benchmark::State& st) { PreviewLoop(st, *MillimetreGrid()); }
BENCHMARK(BM_PreviewImage)->Unit(benchmark::kMillisecond);
// Every built kind: its default page drawn, to PDF, into a preview image and as a preview repaint.
std::unique_ptr<Design> DefaultDesign(int kind) {
  UseFallbackSheet();
  auto d = CreateDesign(static_cast<int>(kind));
  const Sheet own = QuerySheet(d->Orientation);
  PrintableWidth = own.width, PrintableHeight = own.height;
  d->UpdateAreaSize();
  return d;
}

void DrawLoop(benchmark::State& st, Design& d) {
  QtTextMeasurer m;
  for (auto _ : st) {
    Metafile mf;
    RenderMetafile(mf, m, d, true, dmOutput);
    benchmark::DoNotOptimize(mf.Records.data());
  }
}

// Registered from the kind table, so that a new kind is timed once its row says built.
void RegisterKinds() {
  for (int k = 0; k < kKindCount; ++k) {
    if (!KindBuilt(k)) continue;
    const std::string name = KindRows[k].ClassName;
    benchmark::RegisterBenchmark(("BM_KindDraw/" + name).c_str(),
                                 [k](benchmark::State& st) { DrawLoop(st, *DefaultDesign(k)); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("BM_KindPdf/" + name).c_str(),
                                 [k](benchmark::State& st) { PdfLoop(st, *DefaultDesign(k)); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("BM_KindPreview/" + name).c_str(),
                                 [k](benchmark::State& st) { PreviewLoop(st, *DefaultDesign(k)); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("BM_KindRepaint/" + name).c_str(),
                                 [k](benchmark::State& st) {
                                   auto d = DefaultDesign(k);
                                   FitPreviewToBox();
                                   RepaintLoop(st, *d);
                                 })
        ->Unit(benchmark::kMillisecond);
  }
}
}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qargc = 1;
  QGuiApplication app(qargc, argv);
  RegisterKinds();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
