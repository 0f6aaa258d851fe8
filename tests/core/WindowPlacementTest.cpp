#include <gtest/gtest.h>

#include "page/WindowPlacement.h"

namespace {
bool Inside(const WindowBox& b, const WindowBox& work) {
  return b.left >= work.left && b.top >= work.top && b.left + b.width <= work.left + work.width &&
         b.top + b.height <= work.top + work.height;
}
}  // namespace

TEST(PlaceWindows, Formula) {
  const WindowPlacement p = ComputePlacement({0, 0, 1024, 738}, 316, 508, 470);
  EXPECT_EQ(p.preview, (WindowBox{72, 0, 492, 738}));
  EXPECT_EQ(p.mainLeft, 636);
  EXPECT_EQ(p.mainTop, 115);
  EXPECT_EQ(p.mainShrink, 0);
  // No room beside: the preview takes the minimum width at the left.
  const WindowPlacement q = ComputePlacement({0, 0, 800, 600}, 316, 508, 500);
  EXPECT_EQ(q.preview, (WindowBox{0, 0, 510, 600}));
  EXPECT_EQ(q.mainLeft, 800 - 316);
}

// Whatever the screen, both windows lie wholly on its work area; the main
// window loses only the height that is missing.
TEST(PlaceWindows, EveryWindowOnTheWorkArea) {
  struct Case {
    const char* screen;
    WindowBox work;
    int mainW, mainH, buttons;
    int shrink;
  } const cases[] = {
      {"640 x 480", {0, 0, 640, 480}, 380, 715, 470, 715 - 480},
      {"800 x 600 with a panel", {0, 24, 800, 576}, 380, 715, 470, 715 - 576},
      {"1024 x 768", {0, 0, 1024, 768}, 380, 715, 470, 0},
      {"1024 x 768 with a panel", {0, 0, 1024, 740}, 380, 715, 470, 0},
      {"1600 x 1000", {0, 0, 1600, 1000}, 380, 715, 470, 0},
      {"2x scale of 2560 x 1600", {0, 0, 1280, 800}, 380, 715, 470, 0},
      {"second screen, offset", {1920, 100, 1280, 700}, 380, 715, 470, 15},
      {"wide buttons, narrow screen", {0, 0, 700, 900}, 380, 715, 690, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    const WindowPlacement p = ComputePlacement(c.work, c.mainW, c.mainH, c.buttons);
    EXPECT_EQ(p.mainShrink, c.shrink);
    EXPECT_TRUE(Inside(p.preview, c.work));
    EXPECT_TRUE(Inside({p.mainLeft, p.mainTop, c.mainW, c.mainH - p.mainShrink}, c.work));
  }
  // Where the stated layout fits, it is kept as it is.
  const WindowPlacement wide = ComputePlacement({0, 0, 1600, 1000}, 380, 715, 470);
  EXPECT_EQ(wide.preview, (WindowBox{184, 0, 666, 1000}));  // gap (1600 - 380 - 666) div 3
  EXPECT_EQ(wide.mainLeft, 184 + 666 + 184);
  EXPECT_EQ(wide.mainTop, (1000 - 715) / 2);
}
