#include "papers/polar/DotStamp.h"

#include <cmath>

#include "output/PageFrame.h"

TDotStamp::TDotStamp(TCanvas& c, const TLineSet& ls, TDrawMode mode, Extended sx, Extended sy, int32_t x0, int32_t y0)
    : c_(c), mode_(mode), savedBrush_(c.Brush()), savedMode_(c.MapMode()), savedWin_(c.WindowOrg()),
      colour_(ls.MajorColour), x0_(x0), y0_(y0) {
  const int32_t D = ls.MajorWidth;
  switch (mode) {
    case dmPreview: break;
    case dmZoom: {
      // The stamp of a screen pixel grid: the dot's diameter in pixels, plus the outline.
      pixels_ = ScreenScaleY > 0 ? Nearest(D / ScreenScaleY) + 2 : 0;
      if (pixels_ < 1) pixels_ = 1;
      if (!(ScreenScaleX > 0) || !(ScreenScaleY > 0)) break;
      // Screen pixels with pixel (0, 0) at the area's corner: every stamp the
      // same whole number of pixels, wherever it falls.
      c.SetMapMode(TMapMode::mmPixel);
      c.SetWindowOrg(-Nearest((x0 - savedWin_.x) / ScreenScaleX), -Nearest((savedWin_.y - y0) / ScreenScaleY));
      onPixels_ = true;
      break;
    }
    default:
      dW_ = Nearest(D * sx / 1000);
      dH_ = Nearest(D * sy / 1000);
      break;
  }
  if (mode != dmPreview) {
    c.SetPen({colour_, 0, TPenStyle::psSolid, TPenMode::pmCopy});
    c.SetBrush({colour_, TBrushStyle::bsSolid});
  }
}

TDotStamp::~TDotStamp() {
  if (mode_ == dmPreview) return;
  c_.SetBrush(savedBrush_);
  if (!onPixels_) return;
  c_.SetMapMode(savedMode_);
  c_.SetWindowOrg(savedWin_.x, savedWin_.y);
}

void TDotStamp::Dot(int32_t x, int32_t y) {
  switch (mode_) {
    case dmPreview: c_.SetPixel(x, y, 0); break;
    case dmZoom: {
      if (!onPixels_) return;
      // Whole screen pixels from the area's corner, the stamp centred on the dot.
      const int32_t px = Nearest((x - x0_) / ScreenScaleX) - pixels_ / 2;
      const int32_t py = Nearest((y0_ - y) / ScreenScaleY) - pixels_ / 2;
      c_.Ellipse(px, py, px + pixels_, py + pixels_);
      break;
    }
    default: {
      const int32_t x1 = x - dW_ / 2, y1 = y - dH_ / 2;
      c_.Ellipse(x1, y1, x1 + dW_, y1 + dH_);
      break;
    }
  }
}
