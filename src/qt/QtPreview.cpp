/*
 * Renders the preview page into an image, then keeps a moving drag outline cheap by repainting
 * only small parts from that image. RenderPreviewPage fills the image; during a drag BandRepaint
 * names the rectangles to refresh, and PaintPreviewBox restores the page there and lays the band
 * over it. The band never alters the page image, since pixels are inverted on copies, so drawing
 * from the image again is what erases the old band.
 */
#include "QtPreview.h"

#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <functional>

#include "model/Design.h"
#include "model/Settings.h"
#include "page/AreaDrag.h"
#include "page/PageFrame.h"
#include "page/PreviewTools.h"
#include "QtCanvas.h"

namespace {
constexpr Color kRed = 0x000000FF;

QRect Bounds(const std::array<Point, 5>& pts) {
  int l = pts[0].x, t = pts[0].y, r = l, b = t;
  for (const Point& p : pts) {
    l = std::min(l, p.x), t = std::min(t, p.y);
    r = std::max(r, p.x), b = std::max(b, p.y);
  }
  // A QRect made from two corner points includes both: x from 10 to 20 is 11 pixels wide.
  return QRect(QPoint(l, t), QPoint(r, b));
}
}  // namespace

DrawResult RenderPreviewPage(QImage& page, Design* design, const Rect& area, int handleCount, bool locked) {
  page.fill(Qt::white);
  if (!design) return {};
  if (design->AreaWidth <= 0 || design->AreaHeight <= 0) design->UpdateAreaSize();
  QPainter p(&page);
  // QtCanvas takes pixels per unit, so the screen scales, which are units per pixel, are inverted.
  QtCanvas c(p, 1 / static_cast<double>(ScreenScaleX), 1 / static_cast<double>(ScreenScaleY));
  DrawResult r = PreviewPage(c, *design, area);
  if (!locked) DrawAreaOutline(c, area, handleCount);
  // A design may have no tools. They draw last, over the page and the outline, and run even when
  // locked, with the flag passed on.
  if (PreviewTools* t = design->KindPreviewTools())
    t->AfterPreview(c, area, locked, QGuiApplication::font().family().toStdString());
  return r;
}

std::vector<QRect> BandRects(const RubberBand& b) {
  if (b.kind == RubberBand::rbRect) {
    // A drag may run leftwards or upwards, so the corners are sorted first. Each strip has a pixel
    // to spare around the line: for x from 10 to 20 the top strip starts at 9 and is 13 wide.
    const int l = std::min(b.rect.left, b.rect.right), t = std::min(b.rect.top, b.rect.bottom);
    const int r = std::max(b.rect.left, b.rect.right), bt = std::max(b.rect.top, b.rect.bottom);
    // The four sides only: a thin frame is cheap to repaint whatever the area's size.
    return {QRect(l - 1, t - 1, r - l + 3, 3), QRect(r - 1, t - 1, 3, bt - t + 3), QRect(l - 1, bt - 1, r - l + 3, 3),
            QRect(l - 1, t - 1, 3, bt - t + 3)};
  }
  if (b.kind == RubberBand::rbLabel)
    return {Bounds(b.outline).adjusted(-2, -2, 2, 2), Bounds(b.selected).adjusted(-2, -2, 2, 2)};
  return {};
}

std::vector<QRect> BandRepaint(const RubberBand& from, const RubberBand& to) {
  // Painting through a clip of many thin rectangles costs far more than a
  // few small repaints: each side's old and new place go together.
  constexpr qint64 kSmall = 100000;  // pixels
  std::vector<QRect> a = BandRects(from), b = BandRects(to);
  // The counts differ when a band appears, vanishes or changes kind, for example 0 against 4. The
  // parts cannot be paired then, so all old and new places are returned.
  if (a.size() != b.size()) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }
  std::vector<QRect> out;
  for (size_t i = 0; i < a.size(); ++i) {
    // A strip of 400 by 3 moved down by 5 joins its old place as 400 by 8, 3200 pixels, and is
    // repainted as one. Moved by 300 it would be 400 by 303, over the limit, so the two places
    // stay apart.
    const QRect u = a[i] | b[i];
    if (qint64(u.width()) * u.height() <= kSmall) {
      out.push_back(u);
    } else {
      out.push_back(a[i]);
      out.push_back(b[i]);
    }
  }
  return out;
}

namespace {
// Exclusive-or of the band's colour with the page, dotted, as seen on screen.
constexpr QRgb kXorAqua = 0x0000FFFF;

// One side of a rectangle band: a one-pixel strip of the page with every other pixel inverted.
void PaintXorStrip(QPainter& p, const QImage& page, const QRect& side, const QRect& within) {
  const QRect strip = side & page.rect() & within;
  if (strip.isEmpty()) return;
  QImage s = page.copy(strip).convertToFormat(QImage::Format_RGB32);
  const bool horizontal = strip.height() == 1;
  const int n = horizontal ? strip.width() : strip.height();
  for (int i = 0; i < n; ++i) {
    const int x = strip.left() + (horizontal ? i : 0), y = strip.top() + (horizontal ? 0 : i);
    // The dots follow page coordinates, not the position within the strip, so the pattern stays
    // put however the strip is clipped.
    if ((x + y) & 1) continue;
    reinterpret_cast<QRgb*>(s.scanLine(horizontal ? 0 : i))[horizontal ? i : 0] ^= kXorAqua;
  }
  p.drawImage(strip.topLeft(), s);
}

// Walks the outline with Bresenham's line steps and calls at for each pixel. The count k runs on
// across corners, so dots chosen by it do not restart there. From (0,0) to (3,1) it reports (0,0),
// (1,0) and (2,1).
void PolylinePixels(const std::array<Point, 5>& pts, const std::function<void(int, int, int)>& at) {
  int k = 0;
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    int x = pts[i].x, y = pts[i].y;
    const int x1 = pts[i + 1].x, y1 = pts[i + 1].y;
    const int dx = std::abs(x1 - x), dy = -std::abs(y1 - y), sx = x < x1 ? 1 : -1, sy = y < y1 ? 1 : -1;
    int err = dx + dy;
    // Each segment leaves out its last pixel, where the next one starts.
    while (x != x1 || y != y1) {
      at(x, y, k++);
      const int e2 = 2 * err;
      if (e2 >= dy) err += dy, x += sx;
      if (e2 <= dx) err += dx, y += sy;
    }
  }
}
}  // namespace

void PaintPreviewBox(QPainter& p, const QImage& page, const QRegion& dirty, const RubberBand& b) {
  for (const QRect& r : dirty) p.drawImage(r.topLeft(), page, r);
  // Band pixels between the dirty rectangles may be painted as well. They are computed from the
  // page image, not from the screen, so painting them again gives the same colours instead of
  // cancelling them.
  const QRect within = dirty.boundingRect();
  if (b.kind == RubberBand::rbRect) {
    const int l = std::min(b.rect.left, b.rect.right), t = std::min(b.rect.top, b.rect.bottom);
    const int r = std::max(b.rect.left, b.rect.right), bt = std::max(b.rect.top, b.rect.bottom);
    PaintXorStrip(p, page, QRect(l, t, r - l + 1, 1), within);
    if (bt > t) PaintXorStrip(p, page, QRect(l, bt, r - l + 1, 1), within);
    // The columns leave out the corners, which the rows already cover: for rows 10 and 20 they run
    // from 11 to 19.
    if (bt - t > 1) {
      PaintXorStrip(p, page, QRect(l, t + 1, 1, bt - t - 1), within);
      if (r > l) PaintXorStrip(p, page, QRect(r, t + 1, 1, bt - t - 1), within);
    }
  } else if (b.kind == RubberBand::rbLabel) {
    const auto red = [&](QPainter& q) {
      QtCanvas c(q, 1, 1);
      c.SetPen({kRed, 0, PenStyle::psSolid, PenMode::pmCopy});
      c.Polyline(std::vector<Point>(b.selected.begin(), b.selected.end()));
    };
    red(p);
    const QRect box = Bounds(b.outline) & page.rect();
    if (box.isEmpty()) return;
    // The red frame is drawn into the copy too. Without it, drawing the copy back would wipe out
    // the frame just painted, and the dots would not invert the red where they cross it.
    QImage s = page.copy(box).convertToFormat(QImage::Format_RGB32);
    {
      QPainter q(&s);
      q.translate(-box.topLeft());
      red(q);
    }
    // Marks the pixels already inverted. Where the outline meets a pixel twice, a second
    // exclusive-or would turn it back.
    std::vector<uint8_t> done(size_t(box.width()) * size_t(box.height()), 0);
    PolylinePixels(b.outline, [&](int x, int y, int k) {
      if ((k & 1) || !box.contains(x, y)) return;
      const int u = x - box.left(), v = y - box.top();
      uint8_t& d = done[size_t(v) * size_t(box.width()) + size_t(u)];
      if (d) return;
      d = 1;
      reinterpret_cast<QRgb*>(s.scanLine(v))[u] ^= kXorAqua;
    });
    p.drawImage(box.topLeft(), s);
  }
}

