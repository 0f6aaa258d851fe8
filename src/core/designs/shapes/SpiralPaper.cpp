/*
 * Draws a spiral as one chain of Bezier curves over optional radii. Both parts start from EndSide
 * and TurnCount, so the radii meet the outer turn only while their formulas agree.
 */
#include "designs/shapes/SpiralPaper.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "model/Primitives.h"
#include "model/Stream.h"
#include "designs/shapes/Shapes.h"
#include "kinds/KindTable.h"

namespace {
}

void SpiralPaper::Create() {
  Design::Create();
  TakeRow(KindNumberOf<SpiralPaper>());
  DesignName = "Archimedes's spiral";
  TurnCount = 10;
  EndSide = 0;
  SectorCount = 24;
  Clockwise = true;
  LineStyles = GlobalSettings.SingleLineSet;
  TakeSheet();
  PlaceAreaFull(SheetWidth, SheetHeight);
}

DrawResult SpiralPaper::Draw(Canvas& c, int32_t width, int32_t height, const LineSet& ls, DrawMode) const {
  if (!(AreaWidth > 0) || !(AreaHeight > 0)) return {};
  const Point centre = AreaCentre(c, width, height);
  const Extended sx = width / AreaWidth, sy = height / AreaHeight;
  const Extended a = AreaWidth / 2, b = AreaHeight / 2;
  const int32_t turns = FieldOf<&SpiralPaper::TurnCount>().Clamp(TurnCount);
  const int32_t S = FieldOf<&SpiralPaper::SectorCount>().Clamp(SectorCount);
  const int32_t side = EndSide;

  if (S > 0) {
    SelectPen(c, ls.LevelPen(1));
    const Extended step = (Clockwise ? 2 : -2) * kPi / S;
    for (int32_t k = 0; k < S; ++k) {
      const Extended phi = k * step - side * kPi / 2;
      // Ray k meets the spiral k/S of a turn before its outer end, so it is shortened to that
      // radius: with 10 turns and 24 sectors, ray 12 reaches 9.5 / 10 = 0.95 of the full size.
      const Extended g = (turns - static_cast<Extended>(k) / S) / turns;
      c.MoveTo(centre.x, centre.y);
      c.LineTo(centre.x + Nearest(a * g * std::cos(phi) * sx), centre.y - Nearest(b * g * std::sin(phi) * sy));
    }
  }

  // Each point with the tangent handle of its curve segments.
  const int32_t N = 24 * turns + 1;
  // Nodes lie 15 degrees apart, 24 to a turn. Ten turns give 241 nodes and 3 * 241 - 2 = 721
  // points, as the first node has no incoming handle and the last no outgoing one.
  const Extended delta = (Clockwise ? 1 : -1) * kPi / 12;
  const Extended k1 = a / (kPi * N), k2 = b / (kPi * N);
  std::vector<Point> pts(static_cast<size_t>(3 * N - 2));
  const auto put = [&](size_t at, Extended x, Extended y) {
    pts[at] = {Nearest(x) + centre.x, Nearest(y) + centre.y};
  };
  for (int32_t i = 0; i < N; ++i) {
    const Extended psi = i * delta + side * kPi / 2;
    const Extended t = static_cast<Extended>(i) / (N - 1);
    const Extended cs = std::cos(psi), sn = std::sin(psi);
    const Extended px = a * t * sx * cs, py = b * t * sy * sn;
    // The tangential part of a handle is a third of the arc covered in one step; k1 and k2 add the
    // outward part.
    const Extended h1 = delta * a * t / 3, h2 = delta * b * t / 3;
    const Extended tx = (-h1 * sn + k1 * cs) * sx, ty = (h2 * cs + k2 * sn) * sy;
    const size_t at = static_cast<size_t>(3 * i);
    put(at, px, py);
    if (i > 0) put(at - 1, px - tx, py - ty);
    if (i < N - 1) put(at + 1, px + tx, py + ty);
  }
  SelectPen(c, ls.LevelPen(0));
  c.PolyBezier(pts);
  return {};
}

TESSELOR_DESIGN(SpiralPaper)
