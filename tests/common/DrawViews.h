#pragma once
// Every view a design is drawn in, on the recording canvas: the whole page,
// the diagram, the preview's zoom, the printer's page and the preview's paint box.
#include <algorithm>
#include <cstddef>
#include <functional>

#include "model/Pap.h"
#include "output/PageFrame.h"
#include "platform/Recording.h"

// The most records any one view took. each: given every page drawn.
inline size_t DrawEveryView(TPap& d, TTextMeasurer& measurer, const std::function<void(const TMetafile&)>& each = {}) {
  d.UpdateAreaSize();  // as every path that makes a design current does
  size_t most = 0;
  const struct {
    bool wholePage;
    TDrawMode mode;
  } pages[] = {{true, dmOutput}, {false, dmZoom}, {false, dmPreview}};
  for (const auto& p : pages) {
    TMetafile mf;
    RenderMetafile(mf, measurer, d, p.wholePage, p.mode);
    most = std::max(most, mf.Records.size());
    if (each) each(mf);
  }
  TMetafile printed, previewed;
  TRecordingCanvas printer(printed, measurer), screen(previewed, measurer);
  PrintPage(printer, d);
  PreviewPage(screen, d, PreviewAreaRect(d));
  return std::max({most, printed.Records.size(), previewed.Records.size()});
}
