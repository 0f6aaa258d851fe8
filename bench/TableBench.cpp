// The table in the preview: one pointer move while a column line is dragged
// (the line's band only), and a line dropped with the page drawn again.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "BenchDesigns.h"
#include "model/Design.h"
#include "page/PageFrame.h"
#include "page/TableDrag.h"
#include "designs/miscellaneous/TablePaper.h"
#include "QtPreview.h"
#include "kinds/KindTable.h"

namespace {
constexpr int kBoxWidth = 1000, kBoxHeight = 1400;

std::unique_ptr<Design> PreviewTable() {
  auto d = CreateDesign(28);
  d->UpdateAreaSize();
  PreviewCmPerPixel = PrintableHeight / kBoxHeight;
  return d;
}

void BM_TableDragStep(benchmark::State& st) {
  auto d = PreviewTable();
  auto& t = dynamic_cast<TablePaper&>(*d);
  const Rect area = PreviewAreaRect(*d);
  QImage page(kBoxWidth, kBoxHeight, QImage::Format_RGB32);
  RenderPreviewPage(page, d.get(), area, 8, false);
  QImage shown(kBoxWidth, kBoxHeight, QImage::Format_ARGB32_Premultiplied);
  QPainter(&shown).drawImage(0, 0, page);
  // Column line 4 picked up, then moved to and fro by the pointer.
  AreaDrag drag = t.StartLineDrag(area, true, 4);
  RubberBand band{RubberBand::rbRect, TableLineBand(area, drag), {}, {}};
  int step = 0;
  for (auto _ : st) {
    const RubberBand next{RubberBand::rbRect, DragTableLineTo(area, drag, drag.X + (step++ % 2 ? 7 : -7), 300), {}, {}};
    QPainter p(&shown);
    for (const QRect& r : BandRepaint(band, next)) {
      p.setClipRect(r);
      PaintPreviewBox(p, page, QRegion(r), next);
    }
    band = next;
  }
}
BENCHMARK(BM_TableDragStep)->Unit(benchmark::kMicrosecond);

// The drop itself: the line sorted into place and its labels refitted.
void BM_TableLineDrop(benchmark::State& st) {
  auto d = PreviewTable();
  auto& t = dynamic_cast<TablePaper&>(*d);
  t.SetColumnCount(100);
  const Rect area = PreviewAreaRect(*d);
  t.TakePreviewPixels(area);
  int step = 0;
  for (auto _ : st) {
    const int i = 1 + step % 98;
    benchmark::DoNotOptimize(t.DropColumnLine(i, t.ColPix[size_t(i) + 1] + 1 + (step % 3)));
    t.FitLabels(t.Labels);
    ++step;
  }
}
BENCHMARK(BM_TableLineDrop)->Unit(benchmark::kMicrosecond);
}  // namespace
