/*
 * Turns pointer positions into new edges for a design's drawing area, keeping its pixel rectangle
 * and its cm edges in step. A drag takes its state and start point from a handle, goes through
 * DragAreaTo for each pointer step and ends in ReleaseArea, with the AreaDrag carrying the state
 * between the calls. Single edges are held on the sheet at every step, while corners and moves may
 * run off it until the release pushes them back.
 */
#include "page/AreaDrag.h"

#include <algorithm>

#include "model/Design.h"

namespace {
constexpr int kHandleSize = 6;
constexpr Color kRed = 0x000000FF;

// Indexed like the points in HandleDragStart and the rectangles of AreaHandles; a new order in one
// must be made in all three, or a handle would drag the wrong edge.
constexpr DragTarget kHandleState[8] = {DragTarget::TopLeft,  DragTarget::TopRight, DragTarget::BottomRight,
                                        DragTarget::BottomLeft, DragTarget::Top,    DragTarget::Right,
                                        DragTarget::Bottom,   DragTarget::Left};

// The left or top edge at pointer p: on the sheet, the minimum short of the far edge.
int32_t NearEdgeTo(int32_t p, int32_t far, int32_t minPixels, Extended cmPerPixel, Extended& edge) {
  p = std::max(0, std::min(p, far - minPixels));
  edge = p * cmPerPixel;
  return p;
}

// The right or bottom edge at pointer p: the minimum past the near edge; at the sheet's
// last pixel it takes the sheet's exact size.
int32_t FarEdgeTo(int32_t p, int32_t near, int32_t minPixels, int32_t last, Extended sheet, Extended cmPerPixel,
                  Extended& edge) {
  p = std::max(p, near + minPixels);
  // With 420 pixels of 0.05 cm, the last one, 419, would give 20.95 cm; taking the sheet's size
  // instead lets the area reach the full 21 cm.
  if (p >= last) {
    edge = sheet;
    return last;
  }
  edge = p * cmPerPixel;
  return p;
}

// One axis of a dropped area: a span of the given size pushed back inside 0..sheet.
void DropSpan(int32_t& lo, int32_t& hi, int32_t last, Extended sheet, Extended size, Extended cmPerPixel,
              Extended& near, Extended& far) {
  if (lo < 0) {
    hi -= lo;
    lo = 0;
    near = 0;
    far = size;
  } else if (hi < last) {
    near = lo * cmPerPixel;
    far = near + size;
  } else {
    // The far edge is pinned and the near one derived from the cm size, so rounding to pixels
    // cannot alter that size: 5 cm on a 21 cm sheet at 0.05 cm per pixel starts at 16 cm, pixel
    // 320.
    far = sheet;
    near = sheet - size;
    hi = last;
    lo = Nearest(near / cmPerPixel);
  }
}
}  // namespace

DragTarget HandleDragState(int handle) { return handle >= 0 && handle < 8 ? kHandleState[handle] : DragTarget::None; }

Point HandleDragStart(const Rect& a, int handle) {
  const int32_t mx = (a.left + a.right) / 2, my = (a.top + a.bottom) / 2;
  const Point at[8] = {{a.left, a.top}, {a.right, a.top}, {a.right, a.bottom}, {a.left, a.bottom},
                        {mx, a.top},     {a.right, my},    {mx, a.bottom},     {a.left, my}};
  return handle >= 0 && handle < 8 ? at[handle] : Point{};
}

Rect DragAreaTo(Design& d, const Rect& areaRect, AreaDrag& drag, int32_t x, int32_t y, const PreviewPaintBox& box) {
  const Extended P = box.CmPerPixel;
  const int32_t M = box.MinAreaPixels;
  const int32_t L = areaRect.left, T = areaRect.top, R = areaRect.right, B = areaRect.bottom;
  Rect band = areaRect;
  switch (drag.State) {
    case DragTarget::Move: {
      // drag.X and drag.Y keep the point where the move began, so the offset is the whole way from
      // areaRect, which must stay the unmoved rectangle; otherwise earlier steps would count
      // twice.
      const int32_t dx = x - drag.X, dy = y - drag.Y;
      drag.Moving = {L + dx, T + dy, R + dx, B + dy};
      return drag.Moving;
    }
    case DragTarget::Left: drag.X = band.left = NearEdgeTo(x, R, M, P, d.AreaLeft); break;
    case DragTarget::Top: drag.Y = band.top = NearEdgeTo(y, B, M, P, d.AreaTop); break;
    case DragTarget::Right: drag.X = band.right = FarEdgeTo(x, L, M, box.LastCol, box.SheetWidth, P, d.AreaRight); break;
    case DragTarget::Bottom:
      drag.Y = band.bottom = FarEdgeTo(y, T, M, box.LastRow, box.SheetHeight, P, d.AreaBottom);
      break;
    case DragTarget::TopLeft:
    case DragTarget::TopRight:
    case DragTarget::BottomRight:
    case DragTarget::BottomLeft: {
      const bool leftSide = drag.State == DragTarget::TopLeft || drag.State == DragTarget::BottomLeft;
      const bool topSide = drag.State == DragTarget::TopLeft || drag.State == DragTarget::TopRight;
      int32_t w = std::max(leftSide ? R - x : x - L, M);
      int32_t h = std::max(topSide ? B - y : y - T, M);
      const Extended r = d.Ratio;
      // Ratio is height over width; 0 or less leaves both sides free. The side that is too short
      // grows: with 0.5, 100 x 80 becomes 160 x 80, and 100 x 30 becomes 100 x 50.
      if (r > 0) {
        if (h >= w * r)
          w = Nearest(h / r);
        else
          h = Nearest(w * r);
      }
      // Recomputed from the final size, since the minimum or the ratio may have moved the corner
      // off the pointer. It can lie outside the sheet here.
      x = leftSide ? R - w : L + w;
      y = topSide ? B - h : T + h;
      (leftSide ? d.AreaLeft : d.AreaRight) = x * P;
      (topSide ? d.AreaTop : d.AreaBottom) = y * P;
      drag.X = x, drag.Y = y;
      (leftSide ? band.left : band.right) = x;
      (topSide ? band.top : band.bottom) = y;
      break;
    }
    default: break;
  }
  return band;
}

AreaBox MovingArea(const Design& d, const Rect& moving, const PreviewPaintBox& box) {
  AreaBox a;
  a.AreaLeft = moving.left * box.CmPerPixel;
  a.AreaTop = moving.top * box.CmPerPixel;
  // The size comes from the design's own edges, which a move leaves untouched until the release,
  // so pixel rounding cannot change it.
  a.AreaRight = a.AreaLeft + (d.AreaRight - d.AreaLeft);
  a.AreaBottom = a.AreaTop + (d.AreaBottom - d.AreaTop);
  return a;
}

Rect ReleaseArea(Design& d, const Rect& areaRect, const AreaDrag& drag, const PreviewPaintBox& box) {
  const Extended P = box.CmPerPixel;
  const Extended r = d.Ratio;
  const int32_t lastCol = box.LastCol, lastRow = box.LastRow;
  Rect a = areaRect;
  int32_t x = drag.X, y = drag.Y;
  switch (drag.State) {
    case DragTarget::Move: {
      Rect m = drag.Moving;
      const Extended w = d.AreaRight - d.AreaLeft, h = d.AreaBottom - d.AreaTop;
      DropSpan(m.left, m.right, lastCol, box.SheetWidth, w, P, d.AreaLeft, d.AreaRight);
      DropSpan(m.top, m.bottom, lastRow, box.SheetHeight, h, P, d.AreaTop, d.AreaBottom);
      return m;
    }
    // Single edges were already limited and written to the design by DragAreaTo; only the pixel
    // rectangle is left to update.
    case DragTarget::Left: a.left = x; break;
    case DragTarget::Right: a.right = x; break;
    case DragTarget::Top: a.top = y; break;
    case DragTarget::Bottom: a.bottom = y; break;
    case DragTarget::TopLeft:
      if (x < 0) {
        x = 0;
        if (r > 0) y = a.bottom - Nearest(a.right * r);
      }
      // Checked after x because the height derived from the ratio may now overshoot the top; this
      // second fit only narrows the area, so x stays on the sheet. With right 200, bottom 100 and
      // ratio 1, x = -10 gives x 0, y -100, then y 0, x 100.
      if (y < 0) {
        y = 0;
        if (r > 0) x = a.right - Nearest(a.bottom / r);
      }
      a.left = x, a.top = y;
      d.AreaLeft = x * P, d.AreaTop = y * P;
      break;
    case DragTarget::TopRight:
      if (x >= lastCol) {
        x = lastCol;
        if (r > 0) y = a.bottom - Nearest((x - a.left) * r);
      }
      if (y < 0) {
        y = 0;
        if (r > 0) x = Nearest(a.bottom / r) + a.left;
      }
      a.right = x, a.top = y;
      d.AreaRight = x * P, d.AreaTop = y * P;
      break;
    case DragTarget::BottomRight:
      if (x >= lastCol) {
        x = lastCol;
        if (r > 0) y = Nearest((x - a.left) * r) + a.top;
      }
      if (y >= lastRow) {
        y = lastRow;
        if (r > 0) x = Nearest((y - a.top) / r) + a.left;
      }
      a.right = x, a.bottom = y;
      d.AreaRight = x * P, d.AreaBottom = y * P;
      break;
    case DragTarget::BottomLeft:
      if (x < 0) {
        x = 0;
        if (r > 0) y = Nearest(a.right * r) + a.top;
      }
      if (y >= lastRow) {
        y = lastRow;
        if (r > 0) x = a.right - Nearest((y - a.top) / r);
      }
      a.left = x, a.bottom = y;
      d.AreaLeft = x * P, d.AreaBottom = y * P;
      break;
    default: break;
  }
  return a;
}

std::array<Rect, 8> AreaHandles(const Rect& a) {
  const int mx = (a.left + a.right - 3) / 2, my = (a.top + a.bottom - 3) / 2;
  const int s = kHandleSize;
  return {Rect{a.left, a.top, a.left + s, a.top + s},
          Rect{a.right - s, a.top, a.right, a.top + s},
          Rect{a.right - s, a.bottom - s, a.right, a.bottom},
          Rect{a.left, a.bottom - s, a.left + s, a.bottom},
          Rect{mx, a.top, mx + s, a.top + s},
          Rect{a.right - s, my, a.right, my + s},
          Rect{mx, a.bottom - s, mx + s, a.bottom},
          Rect{a.left, my, a.left + s, my + s}};
}

bool InRect(const Rect& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

void DrawAreaOutline(Canvas& c, const Rect& a, int handleCount) {
  c.SetPen({kRed, 0, PenStyle::psSolid, PenMode::pmCopy});
  c.SetBrush({kRed, BrushStyle::bsSolid});
  c.Polyline({{a.left, a.top}, {a.right, a.top}, {a.right, a.bottom}, {a.left, a.bottom}, {a.left, a.top}});
  const std::array<Rect, 8> h = AreaHandles(a);
  // Clamped to the eight rectangles that exist; 4 draws just the corner handles, 0 the bare
  // outline.
  for (int i = 0; i < std::clamp(handleCount, 0, 8); ++i) c.FillRect(h[i]);
}
