// Speed of the standard rectangular paper at 1 mm divisions on the fallback sheet.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "model/Pap.h"
#include "model/Settings.h"
#include "output/PageFrame.h"
#include "papers/rectangular/PapCart.h"
#include "platform/QtCanvas.h"
#include "platform/QtExport.h"
#include "platform/Recording.h"

namespace {
std::unique_ptr<TPap> MillimetreGrid() {
  ResetSettings();
  SetPrinterService(nullptr);
  const TSheet s = QuerySheet(0);
  PrintableWidth = s.width, PrintableHeight = s.height;
  auto d = CreateDesign(0);
  auto* c = static_cast<TPapCart*>(d.get());
  c->XDivIndex = c->YDivIndex = 0;
  d->UpdateAreaSize();
  return d;
}

void BM_DrawRecording(benchmark::State& st) {
  auto d = MillimetreGrid();
  TQtTextMeasurer m;
  for (auto _ : st) {
    TMetafile mf;
    RenderMetafile(mf, m, *d, true, dmOutput);
    benchmark::DoNotOptimize(mf.Records.data());
  }
}
BENCHMARK(BM_DrawRecording)->Unit(benchmark::kMicrosecond);

void BM_RenderPdf(benchmark::State& st) {
  auto d = MillimetreGrid();
  TQtTextMeasurer m;
  for (auto _ : st) {
    TMetafile mf;
    RenderMetafile(mf, m, *d, true, dmOutput);
    const QByteArray pdf = PdfBytes(mf);
    benchmark::DoNotOptimize(pdf.data());
  }
}
BENCHMARK(BM_RenderPdf)->Unit(benchmark::kMillisecond);

void BM_PreviewImage(benchmark::State& st) {
  auto d = MillimetreGrid();
  QImage img(1000, 1400, QImage::Format_RGB32);
  PreviewCmPerPixel = std::max(PrintableWidth / 1000, PrintableHeight / 1400);
  for (auto _ : st) {
    img.fill(Qt::white);
    QPainter p(&img);
    TQtCanvas c(p, 1 / static_cast<double>(ScreenScaleX), 1 / static_cast<double>(ScreenScaleY));
    PreviewPage(c, *d, PreviewAreaRect(*d));
  }
}
BENCHMARK(BM_PreviewImage)->Unit(benchmark::kMillisecond);
// Every rectangular-family kind: its default page to PDF, and a preview repaint.
std::unique_ptr<TPap> DefaultDesign(int kind) {
  ResetSettings();
  SetPrinterService(nullptr);
  const TSheet s = QuerySheet(0);
  PrintableWidth = s.width, PrintableHeight = s.height;
  auto d = CreateDesign(static_cast<int>(kind));
  const TSheet own = QuerySheet(d->Orientation);
  PrintableWidth = own.width, PrintableHeight = own.height;
  d->UpdateAreaSize();
  return d;
}

void BM_KindPdf(benchmark::State& st) {
  auto d = DefaultDesign(static_cast<int>(st.range(0)));
  TQtTextMeasurer m;
  for (auto _ : st) {
    TMetafile mf;
    RenderMetafile(mf, m, *d, true, dmOutput);
    const QByteArray pdf = PdfBytes(mf);
    benchmark::DoNotOptimize(pdf.data());
  }
}
BENCHMARK(BM_KindPdf)->Arg(0)->Arg(1)->Arg(12)->Arg(22)->Arg(26)->Arg(27)->Arg(33)->Unit(benchmark::kMillisecond);

void BM_KindPreview(benchmark::State& st) {
  auto d = DefaultDesign(static_cast<int>(st.range(0)));
  QImage img(1000, 1400, QImage::Format_RGB32);
  PreviewCmPerPixel = std::max(PrintableWidth / 1000, PrintableHeight / 1400);
  for (auto _ : st) {
    img.fill(Qt::white);
    QPainter p(&img);
    TQtCanvas c(p, 1 / static_cast<double>(ScreenScaleX), 1 / static_cast<double>(ScreenScaleY));
    PreviewPage(c, *d, PreviewAreaRect(*d));
  }
}
BENCHMARK(BM_KindPreview)->Arg(0)->Arg(1)->Arg(12)->Arg(22)->Arg(26)->Arg(27)->Arg(33)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qargc = 1;
  QGuiApplication app(qargc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
