/*
 * Finds the module's entry function on the first PrintableArea call and forwards queries to it.
 * Load tries once: a failure is final, with its reason kept in problem_.
 */
#include "PrinterModule.h"

#include <dlfcn.h>
#include <unistd.h>

bool PrinterModuleService::Load() {
  if (tried_) return entry_ != nullptr;
  tried_ = true;
  std::string path;
  void* module = nullptr;
  for (const std::string& dir : {dir_, dir_ + "/" TESSELOR_MODULE_FROM_BIN}) {
    path = dir + "/" + kPrinterModuleFile;
    // A file that is there but will not load is named with the loader's reason.
    if (::access(path.c_str(), F_OK) != 0) continue;
    // RTLD_NOW makes unresolved functions fail here, not in a later call. The handle is never
    // closed, as entry_ points into the module.
    module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module) break;
    const char* why = ::dlerror();
    problem_ = "cannot load the print service module " + path + (why ? std::string(": ") + why : "");
    return false;
  }
  if (!module) {
    problem_ = "cannot find the print service module " + std::string(kPrinterModuleFile) + " in " + dir_ + " or " +
               dir_ + "/" TESSELOR_MODULE_FROM_BIN;
    return false;
  }
  entry_ = reinterpret_cast<PrintableAreaEntry*>(::dlsym(module, kPrinterModuleEntry));
  if (!entry_) problem_ = path + " is not the print service module";
  return entry_ != nullptr;
}

bool PrinterModuleService::PrintableArea(int orientation, Extended& widthMM, Extended& heightMM) {
  // Locals first, so the caller's values stay untouched on failure.
  double w = 0, h = 0;
  if (!Load() || !entry_(orientation, &w, &h)) return false;
  widthMM = w;
  heightMM = h;
  return true;
}
