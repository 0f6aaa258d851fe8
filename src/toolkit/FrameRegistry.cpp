#include "toolkit/FrameRegistry.h"

#include <map>

namespace {
std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

std::map<std::string, TFrameFactory>& Registry() {
  static std::map<std::string, TFrameFactory> r;
  return r;
}
}  // namespace

bool RegisterFrame(const std::string& className, TFrameFactory factory) {
  Registry()[Lower(className)] = std::move(factory);
  return true;
}

TFrEditor* CreateFrame(const std::string& className, QWidget* parent) {
  const auto it = Registry().find(Lower(className));
  return it == Registry().end() ? nullptr : it->second(parent);
}

bool FrameRegistered(const std::string& className) { return Registry().count(Lower(className)) != 0; }
