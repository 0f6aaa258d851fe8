#pragma once
// Every view a design is drawn in, on the recording canvas: the whole page,
// the diagram, the preview's zoom, the printer's page and the preview's paint box.
#include <algorithm>
#include <cstddef>
#include <functional>

#include "model/Design.h"
#include "page/PageFrame.h"
#include "canvas/RecordingCanvas.h"

// The most records any one view took. each: given every page drawn.
inline size_t DrawEveryView(Design& d, TextMeasurer& measurer, const std::function<void(const Metafile&)>& each = {}) {
  d.UpdateAreaSize();  // as every path that makes a design current does
  size_t most = 0;
  const struct {
    bool wholePage;
    DrawMode mode;
  } pages[] = {{true, dmOutput}, {false, dmZoom}, {false, dmPreview}};
  for (const auto& p : pages) {
    Metafile mf;
    RenderMetafile(mf, measurer, d, p.wholePage, p.mode);
    most = std::max(most, mf.Records.size());
    if (each) each(mf);
  }
  // One view's records at a time: a damaged design fills each to the page's limit.
  {
    Metafile printed;
    RecordingCanvas printer(printed, measurer);
    PrintPage(printer, d);
    most = std::max(most, printed.Records.size());
  }
  Metafile previewed;
  RecordingCanvas screen(previewed, measurer);
  PreviewPage(screen, d, PreviewAreaRect(d));
  return std::max(most, previewed.Records.size());
}
