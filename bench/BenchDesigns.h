#pragma once
// The designs the benchmarks draw, with default settings on the fallback sheet.
#include <algorithm>
#include <memory>

#include "model/Design.h"
#include "model/Settings.h"
#include "page/PageFrame.h"
#include "designs/rectangular/CartesianPaper.h"
#include "kinds/KindTable.h"

namespace benchmark {
class State;
}

// The whole page of d to PDF, from drawing the recording on, once per iteration.
void PdfLoop(benchmark::State& st, Design& d);
// The preview of d rendered into its cached page and put on a 1000 x 1400
// paint box, at the preview scale already set.
void RepaintLoop(benchmark::State& st, Design& d);

// Default settings and no printer: the fallback sheet, portrait.
inline void UseFallbackSheet() {
  ResetSettings();
  SetPrinterService(nullptr);
  const Sheet s = QuerySheet(0);
  PrintableWidth = s.width, PrintableHeight = s.height;
}

// The preview scale at which the whole printable page fits 1000 x 1400 pixels.
inline void FitPreviewToBox() { PreviewCmPerPixel = std::max(PrintableWidth / 1000, PrintableHeight / 1400); }

// The standard rectangular paper at 1 mm divisions.
inline std::unique_ptr<Design> MillimetreGrid() {
  UseFallbackSheet();
  auto d = CreateDesign(0);
  auto* c = static_cast<CartesianPaper*>(d.get());
  c->XDivIndex = c->YDivIndex = 0;
  d->UpdateAreaSize();
  return d;
}
