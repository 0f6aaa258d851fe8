#include "designs/dots/DotStamp.h"

#include <cmath>

#include "page/PageFrame.h"

DotStamp::DotStamp(Canvas& c, const LineSet& ls, DrawMode mode, Extended sx, Extended sy, int32_t x0, int32_t y0)
    : c_(c), mode_(mode), savedBrush_(c.CurrentBrush()), color_(ls.MajorColor), x0_(x0), y0_(y0) {
  const int32_t D = ls.MajorWidth;
  switch (mode) {
    case dmPreview: break;
    case dmZoom: {
      // The stamp of a screen pixel grid: the dot's diameter in pixels, plus the outline.
      pixels_ = ScreenScaleY > 0 ? Nearest(D / ScreenScaleY) + 2 : 0;
      if (pixels_ < 1) pixels_ = 1;
      if (!(ScreenScaleX > 0) || !(ScreenScaleY > 0)) break;
      const Point win = c.WindowOrg();
      cornerX_ = Nearest((x0 - win.x) / ScreenScaleX);
      cornerY_ = Nearest((win.y - y0) / ScreenScaleY);
      onPixels_ = true;
      break;
    }
    default:
      dW_ = Nearest(D * sx / 1000);
      dH_ = Nearest(D * sy / 1000);
      break;
  }
  if (mode != dmPreview) {
    c.SetPen({color_, 0, PenStyle::psSolid, PenMode::pmCopy});
    c.SetBrush({color_, BrushStyle::bsSolid});
  }
}

DotStamp::~DotStamp() {
  if (mode_ != dmPreview) c_.SetBrush(savedBrush_);
}

void DotStamp::Dot(int32_t x, int32_t y) {
  switch (mode_) {
    case dmPreview: c_.SetPixel(x, y, 0); break;
    case dmZoom: {
      if (!onPixels_) return;
      // Whole screen pixels from the area's corner, the stamp centred on the
      // dot. Its corners are the 0.01 mm points nearest those pixel corners:
      // the zoom view, at a screen pixel per ScreenScale, puts every stamp on
      // the same whole pixels, and a file shows the lattice at its printed size.
      const int32_t px = cornerX_ + Nearest((x - x0_) / ScreenScaleX) - pixels_ / 2;
      const int32_t py = cornerY_ + Nearest((y0_ - y) / ScreenScaleY) - pixels_ / 2;
      const Point win = c_.WindowOrg();
      const auto ux = [&](int64_t p) { return Saturated(win.x + int64_t{Nearest(p * ScreenScaleX)}); };
      const auto uy = [&](int64_t p) { return Saturated(win.y - int64_t{Nearest(p * ScreenScaleY)}); };
      c_.Ellipse(ux(px), uy(py), ux(int64_t{px} + pixels_), uy(int64_t{py} + pixels_));
      break;
    }
    default: {
      const int32_t x1 = x - dW_ / 2, y1 = y - dH_ / 2;
      c_.Ellipse(x1, y1, x1 + dW_, y1 + dH_);
      break;
    }
  }
}
