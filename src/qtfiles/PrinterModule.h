#pragma once
// The system printer's printable area through a module loaded on first use,
// so that a process that never asks the print service never loads print
// support (and the widgets it needs).
#include <string>
#include <utility>

#include "model/Settings.h"

// The module's one entry: the default printer's printable area in mm for an
// orientation (0 portrait, 1 landscape); false when there is no printer.
extern "C" using PrintableAreaEntry = bool(int orientation, double* widthMM, double* heightMM);
constexpr const char* kPrinterModuleEntry = "tesselor_printable_area";
constexpr const char* kPrinterModuleFile = "tesselor_printer.so";

class PrinterModuleService : public PrinterService {
 public:
  // programDir: the program's own folder; the module lies there (a build)
  // or in the installed module folder relative to it.
  explicit PrinterModuleService(std::string programDir) : dir_(std::move(programDir)) {}
  bool PrintableArea(int orientation, Extended& widthMM, Extended& heightMM) override;
  // Why the module could not serve, once it was tried; "" when it could.
  const std::string& Problem() const { return problem_; }

 private:
  bool Load();
  std::string dir_, problem_;
  bool tried_ = false;
  PrintableAreaEntry* entry_ = nullptr;
};
