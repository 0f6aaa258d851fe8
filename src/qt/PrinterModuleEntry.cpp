// The print service module's entry (see PrinterModule.h).
#include "PrinterModule.h"
#include "QtPrinter.h"

extern "C" __attribute__((visibility("default"))) bool tesselor_printable_area(int orientation, double* widthMM,
                                                                                double* heightMM) {
  static QtPrinterService printer;
  Extended w = 0, h = 0;
  if (!printer.PrintableArea(orientation, w, h)) return false;
  *widthMM = double(w);
  *heightMM = double(h);
  return true;
}
// The loader's type of the entry, checked by the compiler.
[[maybe_unused]] static PrintableAreaEntry* const kEntryType = &tesselor_printable_area;
