/*
 * Loads the print service module from a shared library on first use and asks its entry point for
 * the printable area; a failed load leaves its reason in problem_.
 */
#include "platform/PrinterModule.h"

#include <dlfcn.h>

bool TPrinterModuleService::Load() {
  // Only one attempt is made: a failure is remembered too and not retried.
  if (tried_) return entry_ != nullptr;
  tried_ = true;
  const std::string path = dir_ + "/" + kPrinterModuleFile;
  void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    const char* why = ::dlerror();
    problem_ = "cannot load the print service module " + path + (why ? std::string(": ") + why : "");
    return false;
  }
  entry_ = reinterpret_cast<TPrintableAreaEntry*>(::dlsym(module, kPrinterModuleEntry));
  if (!entry_) problem_ = path + " is not the print service module";
  return entry_ != nullptr;
}

bool TPrinterModuleService::PrintableArea(int orientation, Extended& widthMM, Extended& heightMM) {
  double w = 0, h = 0;
  if (!Load() || !entry_(orientation, &w, &h)) return false;
  widthMM = w;
  heightMM = h;
  return true;
}
