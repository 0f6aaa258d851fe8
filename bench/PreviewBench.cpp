// The preview's repaint in a 1000 x 1400 paint box (the standard rectangular
// paper at 1 mm divisions, or any design), and one mouse step of a drag (rubber band only).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <algorithm>

#include "BenchDesigns.h"
#include "page/PageFrame.h"
#include "QtPreview.h"

namespace {
constexpr int kBoxWidth = 1000, kBoxHeight = 1400;

std::unique_ptr<Design> PreviewGrid() {
  auto d = MillimetreGrid();
  // As the layout sets it for a box higher than wide.
  PreviewCmPerPixel = PrintableHeight / kBoxHeight;
  return d;
}

// Rendering the page into the cache and putting it on the paint box.
void BM_PreviewRepaint(benchmark::State& st) { RepaintLoop(st, *PreviewGrid()); }
BENCHMARK(BM_PreviewRepaint)->Unit(benchmark::kMillisecond);

// One pointer move while the area is dragged: the old band's pixels come
// back from the cached page, the new band is drawn over them.
void BM_PreviewDragStep(benchmark::State& st) {
  auto d = PreviewGrid();
  const Rect area = PreviewAreaRect(*d);
  QImage page(kBoxWidth, kBoxHeight, QImage::Format_RGB32);
  RenderPreviewPage(page, d.get(), area, 8, false);
  QImage box(kBoxWidth, kBoxHeight, QImage::Format_ARGB32_Premultiplied);
  {
    QPainter p(&box);
    p.drawImage(0, 0, page);
  }
  RubberBand band{RubberBand::rbRect, area, {}, {}};
  int step = 0;
  for (auto _ : st) {
    const int dx = (step++ % 40) - 20;
    RubberBand next = band;
    next.rect = {area.left + dx, area.top + dx, area.right + dx, area.bottom + dx};
    // As the paint box repaints: one strip at a time.
    QPainter p(&box);
    for (const QRect& r : BandRepaint(band, next)) {
      p.setClipRect(r);
      PaintPreviewBox(p, page, QRegion(r), next);
    }
    band = next;
  }
}
BENCHMARK(BM_PreviewDragStep)->Unit(benchmark::kMicrosecond);
}  // namespace

void RepaintLoop(benchmark::State& st, Design& d) {
  const Rect area = PreviewAreaRect(d);
  QImage page(kBoxWidth, kBoxHeight, QImage::Format_RGB32);
  QImage box(kBoxWidth, kBoxHeight, QImage::Format_ARGB32_Premultiplied);
  const QRegion all(0, 0, kBoxWidth, kBoxHeight);
  for (auto _ : st) {
    RenderPreviewPage(page, &d, area, 8, false);
    QPainter p(&box);
    PaintPreviewBox(p, page, all, RubberBand{});
  }
}
