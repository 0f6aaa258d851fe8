/*
 * Draws a design on the printer, in the preview or into a metafile, in units of 0.01 mm with y
 * upwards. Printing and metafiles share one path: scale from the accuracy settings, offsets, then
 * the drawing with its labels last. The preview works from its pixel rectangle and the screen
 * scale instead. Printing, preview and metafile each overwrite the global OriginX and OriginY
 * before they draw, so these hold the values of the latest page.
 */
#include "output/PageFrame.h"

#include <algorithm>
#include <cstdint>

#include "model/Pap.h"
#include "model/Settings.h"
#include "platform/Recording.h"

int32_t OriginX = 0, OriginY = 0;
Extended ScreenScaleX = 26.458333333333333L, ScreenScaleY = 26.458333333333333L;  // 96 dpi
Extended PreviewCmPerPixel = 0.05L;

namespace {
struct TPaperScale {
  Extended sx, sy;
  int32_t L, T;
};

// A centimetre is 1000 units, corrected by the accuracy factor: with AccuracyX 1 and AreaLeft 2
// cm, L is 2000.
TPaperScale PaperScale(const TPap& d) {
  const Extended sx = 1000 * Settings.AccuracyX, sy = 1000 * Settings.AccuracyY;
  return {sx, sy, Nearest(sx * d.AreaLeft), Nearest(sy * d.AreaTop)};
}

// Steps shared by the printer and the metafile once the offsets are set.
void DrawPage(TCanvas& c, const TPap& d, const TPaperScale& p, int32_t w, int32_t h, TDrawMode mode) {
  c.SetBkTransparent(true);
  c.SetMapMode(TMapMode::mmHiMetric);
  c.SetWindowOrg(-kPageCorner, kPageCorner);
  d.Draw(c, w, h, d.LineSet, mode);
  // Labels are placed on the sheet, not on the area.
  c.SetWindowOrg(p.L - kPageCorner, kPageCorner - p.T);
  // With the origin shifted by L and T, the sheet point (L, -T) falls where the area's own corner
  // was drawn.
  d.Labels.DrawLabels(c, p.sx, -p.sy, mode);
  c.SetWindowOrg(-kPageCorner, kPageCorner);
}

// The metafile frame's 1 mm margin, saturating with a size that already does.
int32_t WithFrameMargin(int32_t size) { return static_cast<int32_t>(std::min<int64_t>(int64_t{size} + 100, INT32_MAX)); }
}  // namespace

void PrintPage(TCanvas& printer, const TPap& d) {
  const TPaperScale p = PaperScale(d);
  OriginX = kPageInset - p.L;
  OriginY = kPageInset - p.T;
  // DrawPage moves the window origin, so the caller's is kept here and put back afterwards.
  const TPoint saved = printer.WindowOrg();
  DrawPage(printer, d, p, Nearest(p.sx * d.AreaWidth), Nearest(-p.sy * d.AreaHeight), dmOutput);
  printer.SetWindowOrg(saved.x, saved.y);
}

// The right and bottom are the last pixels inside: at 0.05 cm per pixel, edges at 2 and 10 cm give
// 40 and 199.
TRect PreviewAreaRect(const TPap& d) {
  return {Nearest(d.AreaLeft / PreviewCmPerPixel), Nearest(d.AreaTop / PreviewCmPerPixel),
          Nearest(d.AreaRight / PreviewCmPerPixel) - 1, Nearest(d.AreaBottom / PreviewCmPerPixel) - 1};
}

TDrawResult PreviewPage(TCanvas& c, TPap& d, const TRect& a) {
  c.SetBkTransparent(true);
  OriginX = OriginY = 0;
  const TPoint vp = c.ViewportOrg();
  c.SetViewportOrg(vp.x + a.left, vp.y + a.top);
  c.SetMapMode(TMapMode::mmHiMetric);
  // Top minus bottom makes h negative, as y grows upwards; 159 pixels at 26.4583 give a size of
  // 4207.
  const int32_t w = Nearest((a.right - a.left) * ScreenScaleX), h = Nearest((a.top - a.bottom) * ScreenScaleY);
  TDrawResult r = d.Draw(c, w, h, PreviewLineSet, dmPreview);
  // Zones come in 0.01 mm from the area's corner, y upwards.
  for (TDrawZone& z : r.Zones) {
    z.Left = a.left + Nearest(z.Left / ScreenScaleX), z.Right = a.left + Nearest(z.Right / ScreenScaleX);
    z.Top = a.top - Nearest(z.Top / ScreenScaleY), z.Bottom = a.top - Nearest(z.Bottom / ScreenScaleY);
  }
  c.SetViewportOrg(vp.x, vp.y);
  // Labels are placed from the sheet's corner, so the viewport has to be back in place first.
  d.Labels.DrawLabelsOutlined(c, w / d.AreaWidth, h / d.AreaHeight, dmPreview);
  c.SetMapMode(TMapMode::mmPixel);
  return r;
}

void RenderMetafile(TMetafile& mf, TTextMeasurer& measurer, const TPap& d, bool wholePage, TDrawMode mode) {
  const TPaperScale p = PaperScale(d);
  const int32_t W = Nearest(p.sx * d.AreaWidth), H = Nearest(p.sy * d.AreaHeight);
  mf.Records.clear();
  // A whole page uses the printer's offsets and keeps the area at its place; otherwise the frame
  // fits the area alone and L and T stay out of the offsets.
  if (wholePage) {
    mf.FrameWidth = WithFrameMargin(Nearest(p.sx * PrintableWidth));
    mf.FrameHeight = WithFrameMargin(Nearest(p.sy * PrintableHeight));
    OriginX = kPageInset - p.L;
    OriginY = kPageInset - p.T;
  } else {
    mf.FrameWidth = WithFrameMargin(W);
    mf.FrameHeight = WithFrameMargin(H);
    OriginX = kPageInset;
    OriginY = kPageInset;
  }
  TRecordingCanvas c(mf, measurer);
  DrawPage(c, d, p, W, -H, mode);
}
