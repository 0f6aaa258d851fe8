#pragma once
#include "model/Settings.h"

// A printer that only reports a fixed printable area (portrait sizes in mm).
class FixedPrinterService : public PrinterService {
 public:
  FixedPrinterService(Extended widthMM, Extended heightMM) : w_(widthMM), h_(heightMM) {}
  bool PrintableArea(int orientation, Extended& widthMM, Extended& heightMM) override {
    widthMM = orientation == 1 ? h_ : w_;
    heightMM = orientation == 1 ? w_ : h_;
    return true;
  }

 private:
  Extended w_, h_;
};
