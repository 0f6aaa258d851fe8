/*
 * Draws horizontal writing lines, single or paired, over optional slanted guides. Draw fits whole
 * groups into the area and centres them, which gives the top and bottom edges that DrawSlantLines
 * clips its guides to. SingleLinesPaper changes only the defaults and the pair-gap check; a
 * PairGap of 0 is what makes Draw leave out the second line.
 */
#include "designs/handwriting/PairedLinesPaper.h"

#include <cmath>
#include <numbers>

#include "model/Primitives.h"
#include "page/PageFrame.h"
#include "canvas/Canvas.h"
#include "kinds/KindTable.h"

namespace {
// No drawing loop runs longer than this whatever the fields hold.
constexpr int32_t kMaxLines = 100000;

Extended ByUnit(Extended metric, Extended imperial) { return UnitTable{metric, imperial}.Value(); }
}  // namespace

void PairedLinesPaper::Create() {
  Design::Create();
  TakeRow(KindNumberOf<PairedLinesPaper>());
  DesignName = "Paired-lines Handwriting paper";
  GroupGap = ByUnit(0.7L, 0.762L);
  PairGap = ByUnit(0.3L, 0.3048L);
  SlantGap = ByUnit(0.5L, 0.508L);
  SlantAngle = 75;
  ShowSlant = true;
  LineStyles = GlobalSettings.SingleLineSet;
  TakeSheet();
  PlaceAreaInsetNoRight(SheetWidth, SheetHeight);
}

void SingleLinesPaper::Create() {
  PairedLinesPaper::Create();
  TakeRow(KindNumberOf<SingleLinesPaper>());
  DesignName = "Single-lines handwriting paper";
  GroupGap = ByUnit(1.0L, 1.016L);
  PairGap = 0;
}

bool PairedLinesPaper::OwnValuesInRange() const {
  // The field list admits 0 because the single-lines paper shares it, so the paired paper adds its
  // own lower bound here.
  return NearlyInRange(PairGap, kLeastPairGap, FieldOf<&PairedLinesPaper::PairGap>().Most);
}

bool SingleLinesPaper::OwnValuesInRange() const { return PairGap == 0; }

void DrawSlantLines(Canvas& c, int32_t xL, int32_t xR, int32_t yTop, int32_t yBottom, Extended sx,
                    int32_t verticalCount, Extended angle) {
  if (!(sx > 0) || !std::isfinite(sx)) return;
  // Towards 90 degrees the cotangent below nears 0 and dividing by it grows without bound, so
  // steep angles are drawn as verticals.
  if (angle > 89) {
    // Upright: anchored at the left edge.
    for (int32_t a = 0; a <= verticalCount && a < kMaxLines; ++a) {
      const int32_t x = Nearest(xL + a * sx);
      c.MoveTo(x, yTop);
      c.LineTo(x, yBottom);
    }
    return;
  }
  // ct is the run to the right per unit of rise; it turns distances along the bottom edge into
  // heights on the side edges and back.
  const Extended ct = 1 / std::tan(angle * kPi / 180);
  if (!(ct > 0) || !std::isfinite(ct)) return;
  const Extended w = static_cast<Extended>(xR) - xL;
  // Line 0 is the bottom-right corner alone: nothing to draw.
  for (int32_t k = 1; k < kMaxLines; ++k) {
    // Summed before rounding, so that damaged gaps saturate instead of overflowing.
    Point s{Nearest(xR - k * sx), yBottom};
    if (s.x < xL) s = {xL, Nearest((k * sx - w) / ct + yBottom)};
    Point e{xR, Nearest(k * sx / ct + yBottom)};
    if (e.y > yTop) e = {Nearest(xR - (k * sx / ct - yTop + yBottom) * ct), yTop};
    // Each line lies further up and left than the one before, so the first to miss the area ends
    // the loop.
    if (!(s.y < yTop && e.x > xL)) break;
    c.MoveTo(s.x, s.y);
    c.LineTo(e.x, e.y);
  }
}

DrawResult PairedLinesPaper::Draw(Canvas& c, int32_t width, int32_t height, const LineSet& ls, DrawMode) const {
  const Extended G = GroupGap, P = PairGap, d = P + G;
  if (!(AreaHeight > 0) || !(AreaWidth > 0) || !(d > 0) || !std::isfinite(d)) return {};
  const Extended kv = height / AreaHeight;
  // Half a group gap is set aside below the last line: 27 cm with gaps of 0.7 and 0.3 gives (27 -
  // 0.35) / 1.0, so 26 groups.
  const Extended groups = WholeSteps((AreaHeight - G / 2) / d);
  const int32_t n = groups > 0 ? static_cast<int32_t>(std::min<Extended>(groups, kMaxLines)) : 0;
  const Extended B = (G / 2 + d * n) * kv;
  const int32_t xL = -c.OriginX(), xR = width - c.OriginX();
  const int32_t yTop = Nearest((height - B) / 2 + c.OriginY());
  const int32_t yBottom = Nearest(B + yTop);
  // The guides come first, so that the writing lines are drawn over them.
  if (ShowSlant) {
    SelectPen(c, ls.LevelPen(1));
    const Extended sx = width * SlantGap / AreaWidth;
    const Extended across = WholeSteps(AreaWidth / SlantGap);
    DrawSlantLines(c, xL, xR, yTop, yBottom, sx, across >= 0 && across < kMaxLines ? int32_t(across) : kMaxLines,
                   SlantAngle);
  }
  SelectPen(c, ls.LevelPen(0));
  const int32_t pair = Nearest(kv * P);
  for (int32_t i = 1; i <= n; ++i) {
    const int32_t y = Nearest(i * d * kv + yTop);
    c.MoveTo(xL, y);
    c.LineTo(xR, y);
    if (P > 0) {
      c.MoveTo(xL, Saturated(int64_t{y} - pair));
      c.LineTo(xR, Saturated(int64_t{y} - pair));
    }
  }
  return {};
}

TESSELOR_DESIGN(PairedLinesPaper)
TESSELOR_DESIGN(SingleLinesPaper)
