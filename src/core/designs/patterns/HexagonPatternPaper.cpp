#include "designs/patterns/HexagonPatternPaper.h"

#include <cmath>
#include <vector>

#include "model/Primitives.h"
#include "page/PageFrame.h"
#include "designs/patterns/Tiling.h"
#include "canvas/Canvas.h"
#include "kinds/KindTable.h"

void HexagonPatternPaper::Create() {
  StartCreate("Hex paper");
  Diameter = DoubleStep.Value();
  PlaceOnSheet();
}

DrawResult HexagonPatternPaper::Draw(Canvas& c, int32_t width, int32_t height, const LineSet& ls, DrawMode) const {
  // Across in quarter diameters: a hexagon spans 4, the next full one starts 6 further.
  const Extended a = Diameter / 4;
  const int32_t t = WholePitches(AreaWidth, a);
  if (t < 4) return {};
  const int32_t N = 3 * ((t - 4) / 3) + 4;
  const TileAxis x = CentredAxis(N, AreaWidth, a, width, -c.OriginX());
  const int32_t M = N / 6;
  const int32_t d1 = Nearest(x.Step), d3 = Nearest(3 * x.Step), d4 = Nearest(4 * x.Step);
  auto X = [&x](int32_t j) { return x.At(6 * static_cast<int64_t>(j)); };
  // Down in half heights (flat to flat); a band is one row of full hexagons.
  const Extended b = Diameter * std::sqrt(3.0L) / 4;
  const int32_t R = WholePitches(AreaHeight, b);
  const int32_t R2 = R / 2;
  if (!FewEnough(M + 1, R2, 3)) return {};  // each: a hexagon, a connector's move and line
  const TileAxis y = CentredAxis(R, AreaHeight, b, height, c.OriginY());
  const int32_t dy = Nearest(y.Step);
  auto Y = [&y](int32_t i) { return y.At(2 * static_cast<int64_t>(i)); };

  SelectPen(c, ls.LevelPen(1));
  std::vector<Point> hex(7);
  auto Hexagon = [&](int32_t j, int32_t top, int32_t bottom, int32_t ym) {
    const int32_t X0 = X(j);
    hex[0] = {X0, ym}, hex[1] = {X0 + d1, top}, hex[2] = {X0 + d3, top}, hex[3] = {X0 + d4, ym};
    hex[4] = {X0 + d3, bottom}, hex[5] = {X0 + d1, bottom}, hex[6] = hex[0];
    c.Polyline(hex);
  };
  const bool endsBetween = (N - 4) % 2 == 1;
  for (int32_t i = 1; i <= R2; ++i) {
    const int32_t top = Y(i - 1), bottom = Y(i), ym = top + dy;
    for (int32_t s = 0; s < M; ++s) {
      Hexagon(s, top, bottom, ym);
      // The top and bottom edges of the hexagons in between, centred on the band lines.
      c.MoveTo(X(s) + d4, ym);
      c.LineTo(X(s + 1), ym);
    }
    if (endsBetween) {
      // Only the left quarter of the last full column fits: its slanted edges.
      if (i != R2) {
        c.MoveTo(X(M), ym);
        c.LineTo(X(M) + d1, bottom);
      }
      if (i != 1) {
        c.MoveTo(X(M), ym);
        c.LineTo(X(M) + d1, top);
      }
    } else {
      Hexagon(M, top, bottom, ym);
    }
  }
  if (R % 2 == 1) {
    // One more half height: the lower halves of the hexagons centred on the last band line.
    const int32_t yl = Y(R2);
    for (int32_t s = 0; s < M; ++s)
      c.Polyline({{X(s) + d3, yl}, {X(s) + d4, yl + dy}, {X(s + 1), yl + dy}, {X(s + 1) + d1, yl}});
    c.MoveTo(X(M) + d1, yl);
    c.LineTo(X(M), yl - dy);
  }
  return {};
}

TESSELOR_DESIGN(HexagonPatternPaper)
