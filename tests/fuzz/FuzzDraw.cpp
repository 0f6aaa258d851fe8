// Any bytes as PersoPap.qvx, then every design the reader kept drawn as whole
// page, diagram, printer page and preview on the recording canvas: no drawing
// may fault, overflow or grow past the page's primitive limit, whatever the file held.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "../common/DrawViews.h"
#include "model/ListPap.h"
#include "model/Pap.h"
#include "model/Settings.h"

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
  for (size_t i = 0; i < list.Count(); ++i)
    if (DrawEveryView(*list.SavedDesign(i), measurer) > kMaxPagePrimitives) std::abort();  // the limit did not hold
  return 0;
}
