#pragma once
// Where the preview and the main window go on the desktop's work area.
struct WindowBox {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const WindowBox&) const = default;
};

struct WindowPlacement {
  WindowBox preview;
  int mainLeft = 0, mainTop = 0;
  // What the main window must lose in height to lie on the work area.
  int mainShrink = 0;
};

// work: the work area; mainW, mainH: the main window's outer size;
// buttonsWidth: the preview's buttons panel width. Both windows end up
// wholly on the work area, however small it is.
WindowPlacement ComputePlacement(const WindowBox& work, int mainW, int mainH, int buttonsWidth);

// The screen is big enough: wider than 800 pixels, or 641 to 800 with at most 96 dpi.
bool ScreenTestPasses(int widthPixels, int dpi);
extern const char* const LowResolutionMessage;
