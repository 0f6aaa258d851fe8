/*
 * Fills the area with whole toy bricks, seen either from above with a circle per stud or from the
 * side with plate and stud divisions. PlaceTiles settles how many bricks fit and where they start,
 * and the drawing is then derived from those two axes. The finer detail goes first with one pen,
 * and the brick outlines follow over it with another.
 */
#include "designs/miscellaneous/LegoPaper.h"

#include <algorithm>

#include "model/Primitives.h"
#include "model/Stream.h"
#include "page/PageFrame.h"
#include "designs/patterns/Tiling.h"
#include "canvas/Canvas.h"
#include "kinds/KindTable.h"

namespace {
constexpr Extended kStudPitch = 0.8L, kStud = 0.4L, kSideRow = 0.96L;  // cm at 100 %
}  // namespace

void LegoPaper::Create() {
  StartCreate("Lego paper");
  ScaleIndex = 0;
  StudCount = 3;
  TopView = true;
  PlaceOnSheet();
}

void LegoPaper::CreateFromStream(StreamReader& r) {
  Design::CreateFromStream(r);
  // 20 bytes: the count is taken from its second copy, the rest is not read.
  const uint8_t* own = r.Raw(20);
  ScaleIndex = GetInt32(own);
  StudCount = GetInt32(own + 10);
  TopView = true;
}

void LegoPaper::SaveToStream(StreamWriter& w) const {
  Design::SaveToStream(w);
  w.Int32(ScaleIndex);
  w.Int32(StudCount);
  w.Bool(TopView);
  w.Zeros(1);
  w.Int32(StudCount);
  w.Bool(TopView);
  w.Zeros(5);
}

Extended LegoPaper::ScaleFactor() const {
  static const Extended kScales[] = {1, 0.75L, 0.5L};
  return kScales[std::clamp(ScaleIndex, 0, 2)];
}

DrawResult LegoPaper::Draw(Canvas& c, int32_t width, int32_t height, const LineSet& ls, DrawMode) const {
  const Extended s = ScaleFactor();
  const int32_t studs = std::clamp(StudCount, 1, 6);
  const TileAxis x = PlaceTiles(AreaWidth, studs * kStudPitch * s, width, -c.OriginX());
  const TileAxis y = PlaceTiles(AreaHeight, (TopView ? kStudPitch : kSideRow) * s, height, c.OriginY());
  if (!FewEnough(x.Count, y.Count, studs)) return {};
  const int32_t x0 = x.Start, xR = x.End(), y0 = y.Start, yB = y.End();
  SelectPen(c, ls.LevelPen(2));
  if (!TopView) {
    // Two plate lines inside each row, the stud divisions inside each brick.
    for (int64_t g = 1; g < 3 * static_cast<int64_t>(y.Count); ++g) {
      // Each third line is a row boundary, which the outline pen draws further down.
      if (g % 3 == 0) continue;
      const int32_t yg = Nearest(g * y.Step / 3) + y0;
      c.MoveTo(x0, yg);
      c.LineTo(xR, yg);
    }
    for (int64_t g = 1; g < static_cast<int64_t>(x.Count) * studs; ++g) {
      if (g % studs == 0) continue;
      const int32_t xg = Nearest(g * x.Step / studs) + x0;
      c.MoveTo(xg, y0);
      c.LineTo(xg, yB);
    }
  } else {
    const Extended sp = x.Step / studs;
    const int32_t d = Nearest(width * kStud / AreaWidth * s);
    // Centres a circle in its cell. With a pitch of 800 and d = 400 the left offset is 200;
    // downwards the step is -800, so the offset is (-800 - 400) / 2 = -600 and the circle spans
    // -600 to -200.
    const int32_t xs = (Nearest(sp) - d) / 2 + x0, ys = (Nearest(y.Step) - d) / 2 + y0;
    const int64_t columns = static_cast<int64_t>(x.Count) * studs;
    for (int32_t r = 0; r < y.Count; ++r) {
      const int32_t top = ys + Nearest(r * y.Step);
      for (int64_t k = 0; k < columns; ++k) {
        const int32_t left = xs + Nearest(k * sp);
        c.Ellipse(left, top, left + d, top + d);
      }
    }
  }
  SelectPen(c, ls.LevelPen(1));
  for (int32_t g = 0; g <= y.Count; ++g) {
    c.MoveTo(x0, y.At(g));
    c.LineTo(xR, y.At(g));
  }
  for (int32_t g = 0; g <= x.Count; ++g) {
    c.MoveTo(x.At(g), y0);
    c.LineTo(x.At(g), yB);
  }
  return {};
}

TESSELOR_DESIGN(LegoPaper)
