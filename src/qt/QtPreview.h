#pragma once
// The preview's page as pixels: the page image, and the dotted band drawn
// over it while the mouse drags, repainted in thin strips.
#include <QImage>
#include <QRect>
#include <QRegion>
#include <array>
#include <cstdint>
#include <vector>

#include "canvas/Canvas.h"

class QPainter;
struct DrawResult;
class Design;

// The outline drawn over the page while the mouse drags.
struct RubberBand {
  enum KindNumber : uint8_t { rbNone, rbRect, rbLabel } kind = rbNone;
  Rect rect{};                     // rbRect: through its four corners
  std::array<Point, 5> outline{};  // rbLabel: the label where it is being dragged
  std::array<Point, 5> selected{}; // rbLabel: the solid red frame where the drag started
};

// The page as the paint box shows it: white sheet, the design in preview
// colours and its labels (their screen outlines recomputed), and unless
// locked the red outline with the first handleCount handles. Returns the
// design's zones in paint box pixels.
DrawResult RenderPreviewPage(QImage& page, Design* design, const Rect& area, int handleCount, bool locked);
// The pixels a band covers, part by part: the four sides of a rectangle, a label's two frames.
std::vector<QRect> BandRects(const RubberBand& band);
// What to repaint when the band moves from one place to the other.
std::vector<QRect> BandRepaint(const RubberBand& from, const RubberBand& to);
// The rendered page over dirty, then the band over it: a dotted exclusive-or
// of the page (aqua), and for a label the solid red frame where it started.
void PaintPreviewBox(QPainter& p, const QImage& page, const QRegion& dirty, const RubberBand& band);
