#include "toolkit/FrameRegistry.h"

#include <map>

#include "model/Codepage.h"

namespace {
std::map<std::string, TFrameFactory>& Registry() {
  static std::map<std::string, TFrameFactory> r;
  return r;
}
}  // namespace

bool RegisterFrame(const std::string& className, TFrameFactory factory) {
  Registry()[AsciiLower(className)] = std::move(factory);
  return true;
}

TFrEditor* CreateFrame(const std::string& className, QWidget* parent) {
  const auto it = Registry().find(AsciiLower(className));
  return it == Registry().end() ? nullptr : it->second(parent);
}
