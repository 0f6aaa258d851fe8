#include "page/PageFrame.h"

#include <algorithm>
#include <cstdint>

#include "model/Design.h"
#include "model/Settings.h"
#include "canvas/RecordingCanvas.h"

Extended ScreenScaleX = 26.458333333333333L, ScreenScaleY = 26.458333333333333L;  // 96 dpi
Extended PreviewCmPerPixel = 0.05L;

namespace {
struct PaperScale {
  Extended sx, sy;
  int32_t L, T;
};

PaperScale PaperScaleOf(const Design& d) {
  const Extended sx = 1000 * GlobalSettings.AccuracyX, sy = 1000 * GlobalSettings.AccuracyY;
  return {sx, sy, Nearest(sx * d.AreaLeft), Nearest(sy * d.AreaTop)};
}

// The drawing divides by the area's sizes: they must be there too (the files may hold them as 0).
bool Drawable(const Design& d) { return d.AreaInRange() && d.AreaWidth > 0 && d.AreaHeight > 0; }

// Steps shared by the printer and the metafile once the offsets are set.
void DrawPage(Canvas& c, const Design& d, const PaperScale& p, int32_t w, int32_t h, DrawMode mode) {
  c.SetBkTransparent(true);
  c.SetMapMode(MapMode::mmHiMetric);
  c.SetWindowOrg(-kPageCorner, kPageCorner);
  d.Draw(c, w, h, d.LineStyles, mode);
  // Labels are placed on the sheet, not on the area; where the design puts them, as on the preview.
  c.SetWindowOrg(p.L - kPageCorner, kPageCorner - p.T);
  TextLabelList shown;
  shown.AppendCopies(d.Labels);
  d.FitLabels(shown);
  shown.DrawLabels(c, p.sx, -p.sy, mode);
  c.SetWindowOrg(-kPageCorner, kPageCorner);
}
}  // namespace

std::string PrintDocumentTitle(const Design& design) { return "Graph paper: " + design.DesignName; }

void PrintPage(Canvas& printer, const Design& d) {
  if (!Drawable(d)) return;
  const PaperScale p = PaperScaleOf(d);
  const Point saved = printer.WindowOrg();
  printer.SetOrigin(kPageInset - p.L, kPageInset - p.T);
  DrawPage(printer, d, p, Nearest(p.sx * d.AreaWidth), Nearest(-p.sy * d.AreaHeight), dmOutput);
  printer.SetWindowOrg(saved.x, saved.y);
}

Rect PreviewAreaRect(const Design& d) {
  return {Nearest(d.AreaLeft / PreviewCmPerPixel), Nearest(d.AreaTop / PreviewCmPerPixel),
          Nearest(d.AreaRight / PreviewCmPerPixel - 1), Nearest(d.AreaBottom / PreviewCmPerPixel - 1)};
}

DrawResult PreviewPage(Canvas& c, Design& d, const Rect& a) {
  if (!Drawable(d)) return {};
  c.SetBkTransparent(true);
  c.SetOrigin(0, 0);
  const Point vp = c.ViewportOrg();
  c.SetViewportOrg(vp.x + a.left, vp.y + a.top);
  c.SetMapMode(MapMode::mmHiMetric);
  const int32_t w = Nearest((a.right - a.left) * ScreenScaleX), h = Nearest((a.top - a.bottom) * ScreenScaleY);
  DrawResult r = d.Draw(c, w, h, PreviewLineSet, dmPreview);
  // Zones come in 0.01 mm from the area's corner, y upwards.
  for (DrawZone& z : r.Zones) {
    z.Left = a.left + Nearest(z.Left / ScreenScaleX), z.Right = a.left + Nearest(z.Right / ScreenScaleX);
    z.Top = a.top - Nearest(z.Top / ScreenScaleY), z.Bottom = a.top - Nearest(z.Bottom / ScreenScaleY);
  }
  c.SetViewportOrg(vp.x, vp.y);
  // The preview keeps what the fit leaves: the labels the user hits and drags.
  d.FitLabels(d.Labels);
  d.Labels.DrawLabelsOutlined(c, w / d.AreaWidth, h / d.AreaHeight, dmPreview);
  c.SetMapMode(MapMode::mmPixel);
  return r;
}

Size MetafileFrame(const Design& d, bool wholePage) {
  const PaperScale p = PaperScaleOf(d);
  // The even 100 inside the rounding changes nothing but cannot overflow.
  if (wholePage) return {Nearest(p.sx * PrintableWidth + 100), Nearest(p.sy * PrintableHeight + 100)};
  return {Nearest(p.sx * d.AreaWidth + 100), Nearest(p.sy * d.AreaHeight + 100)};
}

bool RenderMetafile(Metafile& mf, TextMeasurer& measurer, const Design& d, bool wholePage, DrawMode mode) {
  mf.Records.clear();
  mf.Stopped = false;
  const Size frame = MetafileFrame(d, wholePage);
  mf.FrameWidth = frame.cx;
  mf.FrameHeight = frame.cy;
  if (!Drawable(d)) return false;
  const PaperScale p = PaperScaleOf(d);
  const int32_t W = Nearest(p.sx * d.AreaWidth), H = Nearest(p.sy * d.AreaHeight);
  RecordingCanvas c(mf, measurer);
  c.SetOrigin(kPageInset - (wholePage ? p.L : 0), kPageInset - (wholePage ? p.T : 0));
  DrawPage(c, d, p, W, -H, mode);
  return true;
}