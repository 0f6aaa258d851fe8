/*
 * Places the preview and the main window on a work area in two stages. Formula lays them out by
 * fixed proportions, without asking whether they fit. ComputePlacement then trims sizes and moves
 * both windows inside the work area. The screen test is independent of the placement and shares no
 * state with it.
 */
#include "page/WindowPlacement.h"

#include <algorithm>

const char* const LowResolutionMessage =
    "Cannot run Tesselor.\rToo low screen resolution. This program requires:\r - 800 x 600 pixels with the small "
    "screen font (96 dpi)\r - 1024 x 768 pixels with the large screen font (120 dpi)";

namespace {
// The stated layout, which may leave a window partly off a small work area.
WindowPlacement Formula(const WindowBox& work, int mainW, int mainH, int buttonsWidth) {
  const int L = work.left, T = work.top, R = work.left + work.width, B = work.top + work.height;
  const int previewH = B - T;
  const int d = (R - L) - mainW;
  const int minW = buttonsWidth > 472 ? buttonsWidth + 10 : 480;
  const int mainTop = T + (B - T - mainH) / 2;
  // The width left by both windows is split into three equal gaps. With a work area of 1920 x 1040
  // at 0,0 and a main window 800 wide, d is 1120 and w1 is 693, so g is 142: the preview starts at
  // 142 and the main window at 977.
  const auto beside = [&](int w) {
    const int g = (d - w) / 3;
    WindowPlacement p;
    p.preview = {L + g, T, w, previewH};
    p.mainLeft = p.preview.left + w + g;
    p.mainTop = mainTop;
    return p;
  };
  const int w1 = previewH * 2 / 3;
  if (w1 < d && minW < w1) return beside(w1);
  const int w2 = previewH / 2;
  if (w2 < d && minW <= w2) return beside(w2);
  WindowPlacement p;
  p.preview = {L, T, minW, previewH};
  p.mainLeft = R - mainW;
  p.mainTop = mainTop;
  return p;
}

// The max keeps the upper bound from falling below lo, which std::clamp requires. A window larger
// than the span therefore lands at lo.
int Within(int v, int lo, int size, int span) { return std::clamp(v, lo, lo + std::max(0, span - size)); }
}  // namespace

WindowPlacement ComputePlacement(const WindowBox& work, int mainW, int mainH, int buttonsWidth) {
  WindowPlacement p = Formula(work, mainW, mainH, buttonsWidth);
  WindowBox& v = p.preview;
  v.width = std::min(v.width, work.width);
  v.height = std::min(v.height, work.height);
  v.left = Within(v.left, work.left, v.width, work.width);
  v.top = Within(v.top, work.top, v.height, work.height);
  // Must come before mainTop is clamped, which uses the reduced height.
  p.mainShrink = std::max(0, mainH - work.height);
  p.mainLeft = Within(p.mainLeft, work.left, mainW, work.width);
  p.mainTop = Within(p.mainTop, work.top, mainH - p.mainShrink, work.height);
  return p;
}

bool ScreenTestPasses(int widthPixels, int dpi) {
  if (widthPixels > 800) return true;
  return widthPixels >= 641 && dpi <= 96;
}
