// Any bytes as PersoPap.qvx, then every design the reader kept drawn as whole
// page, diagram, printer page and preview on the recording canvas: no drawing
// may fault, overflow or grow past the page's primitive limit, whatever the file held.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "model/ListPap.h"
#include "model/Pap.h"
#include "model/Settings.h"
#include "output/PageFrame.h"
#include "platform/Recording.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    ResetSettings();
    PrintableWidth = 19.93L;
    PrintableHeight = 28.7L;
    return true;
  }();
  (void)ready;
  TListPap list;
  if (!list.Parse(std::vector<uint8_t>(data, data + size))) return 0;
  TFixedTextMeasurer measurer;
  for (size_t i = 0; i < list.Count(); ++i) {
    TPap& d = *list.SavedDesign(i);
    d.UpdateAreaSize();  // as every path that makes a design current does
    const struct {
      bool wholePage;
      TDrawMode mode;
    } pages[] = {{true, dmOutput}, {false, dmZoom}, {false, dmPreview}};
    for (const auto& p : pages) {
      TMetafile mf;
      RenderMetafile(mf, measurer, d, p.wholePage, p.mode);
      if (mf.Records.size() > kMaxPagePrimitives) std::abort();  // the limit did not hold
    }
    // The printer's page and the preview's paint box, through the same canvas.
    TMetafile printed, previewed;
    TRecordingCanvas printer(printed, measurer), screen(previewed, measurer);
    PrintPage(printer, d);
    PreviewPage(screen, d, PreviewAreaRect(d));
    if (printed.Records.size() > kMaxPagePrimitives || previewed.Records.size() > kMaxPagePrimitives) std::abort();
  }
  return 0;
}
