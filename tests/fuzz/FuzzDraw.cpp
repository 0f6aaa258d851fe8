// Any bytes as PersoPap.qvx, then every design the file holds drawn as whole page,
// diagram, printer page and preview on the recording canvas: no drawing may
// fault, overflow or grow past the page's primitive limit, whatever the file held,
// nor writing those pages to PDF.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "../common/DrawViews.h"
#include "../common/FakePdfFonts.h"
#include "model/DesignList.h"
#include "model/Design.h"
#include "model/Settings.h"
#include "model/Stream.h"
#include "canvas/PdfFile.h"
#include "kinds/KindTable.h"

constexpr size_t kMostWrittenPrimitives = 20000;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    ResetSettings();
    PrintableWidth = 19.93L;
    PrintableHeight = 28.7L;
    return true;
  }();
  (void)ready;
  if (!DesignList().Parse(std::vector<uint8_t>(data, data + size))) return 0;
  // The designs the reader left out as well: no drawing may run away, whatever a design holds.
  StreamReader r(data, size);
  r.RawString();
  const int32_t n = r.Int32();
  FixedTextMeasurer measurer;
  for (int32_t i = 0; i < n; ++i) {
    const uint8_t kind = r.Byte();
    // Each page its own document; the largest pages are left out, as their
    // bytes would only take the memory the fuzzer watches.
    const auto write = [](const Metafile& mf) {
      size_t primitives = 0;
      for (const MetafileRecord& rec : mf.Records) primitives += 1 + rec.points.size();
      if (primitives > kMostWrittenPrimitives) return;
      FakePdfFonts fonts;
      PdfFile pdf(&fonts, "fuzz");
      if (pdf.AddPage(mf, PaperPage{mf.FrameWidth, mf.FrameHeight, 0, 0}) && pdf.Finish().empty()) std::abort();
    };
    if (DrawEveryView(*CreateDesignFromStream(kind, r), measurer, write) > kMaxPagePrimitives) std::abort();  // the limit did not hold
  }
  return 0;
}
