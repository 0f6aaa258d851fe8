/*
 * Draws a grid with numbered axes whose step is worked out from a minimum, a maximum and a
 * density. SetRange stores the ends and has ChooseStep derive the step, decimals, rounded ends and
 * division count. Create, CreateFromStream and Assign go through it, because Draw relies on those
 * derived fields while the stream holds only the inputs. Draw takes its margins from the end
 * labels, then paints the secondary lines before the main ones.
 */
#include "designs/rectangular/GraduatedAxesPaper.h"

#include <algorithm>
#include <cmath>

#include "model/Entry.h"
#include "model/Primitives.h"
#include "model/Stream.h"
#include "page/PageFrame.h"
#include "canvas/Canvas.h"
#include "kinds/KindTable.h"

const Extended NiceSteps[9] = {0.01L, 0.02L, 0.05L, 0.1L, 0.2L, 0.5L, 1, 2, 5};

void GraduatedAxesPaper::Create() {
  Design::Create();
  TakeRow(KindNumberOf<GraduatedAxesPaper>());
  DesignName = "Custom graduated axes";
  FontSize = 400;
  XLabelEvery = YLabelEvery = 1;
  XAxis = GraduatedAxis{};
  YAxis = GraduatedAxis{};
  XAxis.Density = YAxis.Density = 4;
  XAxis.SubDivs = YAxis.SubDivs = 5;
  // The densities must be set before these calls, which use them: 0 to 10 gives a step of 2 and
  // five divisions, 0 to 20 a step of 5 and four.
  SetRange(XAxis, 10, 0);
  SetRange(YAxis, 20, 0);
  LineStyles = GlobalSettings.MultiLineSet;
  TakeSheet();
  PlaceAreaFull(SheetWidth, SheetHeight);
}

void GraduatedAxesPaper::SetRange(GraduatedAxis& a, Extended max, Extended min) {
  a.Min = min;
  a.Max = max;
  ChooseStep(a, a.Density);
}

// A larger density gives a coarser step, as it moves further along NiceSteps. For a span of 20 and
// density 4, p is 10, r is 2 and c is 1, so the step is 10 * 0.5 = 5.
void GraduatedAxesPaper::ChooseStep(GraduatedAxis& a, int32_t density) {
  a.Density = std::clamp(density, 0, kMostDensity);
  const Extended d = a.Max - a.Min;
  Extended p = 10;
  if (d > 1) {
    while (p < d) p *= 10;
    p /= 10;
  } else {
    // Bounded for a degenerate range: the frame refuses equal values.
    for (int guard = 0; p > d && guard < 400; ++guard) p /= 10;
  }
  const Extended r = d / p;
  const int c = r < 1.2L ? 0 : r < 3 ? 1 : r < 6 ? 2 : 3;
  // c is at most 3 and the density at most 5, so index 8, the last entry, is the highest reached.
  a.Step = p * NiceSteps[c + a.Density];
  a.Decimals = 0;
  // Steps are 1, 2 or 5 times a power of ten, so the first e not above the step gives enough
  // digits: 0.5 needs one, 0.02 two.
  if (a.Step < 1) {
    Extended e = 1;
    while (e > a.Step && a.Decimals < 30) {
      e /= 10;
      ++a.Decimals;
    }
  }
  // Both ends move outward to whole steps, and eps keeps an end already on a step from moving one
  // further. truncl cuts toward zero, hence the extra 1 by sign: with step 2, -3 gives trunc(-2.5)
  // = -2 and First -4, while 9 gives trunc(5.5) = 5 and Last 10.
  const Extended eps = 0.0000000001L;
  a.First = a.Min >= 0 ? a.Step * std::truncl((a.Min + eps) / a.Step) : a.Step * std::truncl((a.Min + eps) / a.Step - 1);
  a.Last = a.Max >= 0 ? a.Step * std::truncl((a.Max - eps) / a.Step + 1) : a.Step * std::truncl((a.Max - eps) / a.Step);
  a.Count = Nearest(std::fabs(a.Last - a.First) / a.Step);
}

std::string GraduatedAxesPaper::AxisLabel(const GraduatedAxis& a, Extended value) const { return FormatFixed(value, a.Decimals); }

// The reading order must match SaveToStream. The ends wait in locals because SetRange takes them
// together, maximum first.
void GraduatedAxesPaper::CreateFromStream(StreamReader& r) {
  Design::CreateFromStream(r);
  XAxis.Density = r.Int32();
  const Extended xmin = r.Ext(), xmax = r.Ext();
  YAxis.Density = r.Int32();
  const Extended ymin = r.Ext(), ymax = r.Ext();
  FontSize = r.Int32();
  XAxis.SubDivs = r.Int32();
  YAxis.SubDivs = r.Int32();
  XLabelEvery = r.Int32();
  YLabelEvery = r.Int32();
  // The step takes the density within its range; the value read stays, so that a damaged one is seen.
  for (GraduatedAxis* a : {&XAxis, &YAxis}) {
    const int32_t density = a->Density;
    SetRange(*a, a == &XAxis ? xmax : ymax, a == &XAxis ? xmin : ymin);
    a->Density = density;
  }
}

bool GraduatedAxesPaper::ValuesInRange() const {
  const auto oneOf = [](int32_t v, const auto& choices) {
    return std::find(choices.begin(), choices.end(), v) != choices.end();
  };
  const auto axis = [&](const GraduatedAxis& a, int32_t every) {
    return InRange(a.Min, kLeastValue, kMostValue) && InRange(a.Max, kLeastValue, kMostValue) &&
           a.Max - a.Min >= kLeastSpan && InRange(a.Density, 0, kMostDensity) && oneOf(a.SubDivs, kSubDivs) &&
           oneOf(every, kLabelEvery);
  };
  return Design::ValuesInRange() && InRange(FontSize, kLeastFontSize, kMostFontSize) && axis(XAxis, XLabelEvery) &&
         axis(YAxis, YLabelEvery);
}

void GraduatedAxesPaper::SaveToStream(StreamWriter& w) const {
  Design::SaveToStream(w);
  w.Int32(XAxis.Density);
  w.Ext(XAxis.Min);
  w.Ext(XAxis.Max);
  w.Int32(YAxis.Density);
  w.Ext(YAxis.Min);
  w.Ext(YAxis.Max);
  w.Int32(FontSize);
  w.Int32(XAxis.SubDivs);
  w.Int32(YAxis.SubDivs);
  w.Int32(XLabelEvery);
  w.Int32(YLabelEvery);
}

void GraduatedAxesPaper::Assign(const Design& other) {
  Design::Assign(other);
  const auto* o = dynamic_cast<const GraduatedAxesPaper*>(&other);
  if (!o) return;
  FontSize = o->FontSize;
  XAxis.Density = o->XAxis.Density;
  YAxis.Density = o->YAxis.Density;
  XAxis.SubDivs = o->XAxis.SubDivs;
  YAxis.SubDivs = o->YAxis.SubDivs;
  XLabelEvery = o->XLabelEvery;
  YLabelEvery = o->YLabelEvery;
  // Recomputes the derived fields from the densities copied above, so those assignments have to
  // come first.
  SetRange(XAxis, o->XAxis.Max, o->XAxis.Min);
  SetRange(YAxis, o->YAxis.Max, o->YAxis.Min);
}

DrawResult GraduatedAxesPaper::Draw(Canvas& c, int32_t width, int32_t height, const LineSet& ls, DrawMode mode) const {
  // Within the editor's sizes: a damaged one cannot push the layout past the int32 range.
  const int32_t fontSize = std::clamp(FontSize, kLeastFontSize, kMostFontSize);
  // FontSize is in 0.01 mm and the area in cm, hence the 1000. The result takes the sign of
  // height: -1000 over 25 cm at size 400 gives -16, gap -3 and half -1, so subtracting gap then
  // widens the left margin.
  const int32_t fontHeight = Nearest(static_cast<Extended>(height) * fontSize / AreaHeight / 1000);
  const bool black = mode == dmPreview || BlackGraduations;
  c.SetFont({"Arial", fontHeight, 0, black ? 0u : LineStyles.MajorColor, 0});
  const int32_t gap = fontHeight / 5, half = gap / 2;
  // Label extents.
  const auto w = [&](const GraduatedAxis& a, Extended v) { return c.TextExtent(AxisLabel(a, v)); };
  const Size xf = w(XAxis, XAxis.First), xl = w(XAxis, XAxis.Last);
  const Size yf = w(YAxis, YAxis.First), yl = w(YAxis, YAxis.Last);
  const int32_t xHalfFirst = xf.cx / 2, xHalfLast = xl.cx / 2, xHeight = std::max(xf.cy, xl.cy);
  const int32_t yWidth = std::max(yf.cx, yl.cx), yHeight = std::max(yf.cy, yl.cy);
  const int32_t top = c.OriginY() - yHeight;
  const int32_t right = width - xHalfLast - c.OriginX();
  const int32_t left = std::max(xHalfFirst, yWidth) - gap - c.OriginX();
  const int32_t bottom = height + xHeight + c.OriginY() - gap;
  // Both counts are divisors below, and a count past the limit would ask for too many lines, so
  // either case draws no grid.
  if (XAxis.Count <= 0 || YAxis.Count <= 0 || XAxis.Count > kMaxDrawLines || YAxis.Count > kMaxDrawLines) return {};
  // Secondary lines are as many as the divisions times their parts.
  const auto parts = [](const GraduatedAxis& a) {
    // The 64-bit product cannot overflow; past the limit only the secondary lines are dropped.
    return a.SubDivs > 0 && int64_t{a.Count} * a.SubDivs <= kMaxDrawLines ? a.SubDivs : 0;
  };
  const int32_t xParts = parts(XAxis), yParts = parts(YAxis);
  const Extended sx = static_cast<Extended>(right - left) / XAxis.Count;
  const Extended sy = static_cast<Extended>(bottom - top) / YAxis.Count;

  SelectPen(c, ls.LevelPen(1));
  if (xParts > 0)
    for (int32_t k = 0; k < XAxis.Count; ++k)
      for (int32_t f = 1; f < xParts; ++f) {
        const int32_t X = Nearest(k * sx) + left + Nearest(sx / xParts * f);
        c.MoveTo(X, top);
        c.LineTo(X, bottom);
      }
  if (yParts > 0)
    for (int32_t k = 0; k < YAxis.Count; ++k)
      for (int32_t f = 1; f < yParts; ++f) {
        const int32_t Y = Nearest(k * sy) + top + Nearest(sy / yParts * f);
        c.MoveTo(left, Y);
        c.LineTo(right, Y);
      }

  SelectPen(c, ls.LevelPen(0));
  for (int32_t a = 0; a <= XAxis.Count; ++a) {
    const int32_t X = Nearest(a * sx) + left;
    c.MoveTo(X, top);
    if (XLabelEvery > 0 && a % XLabelEvery == 0) {
      const std::string t = AxisLabel(XAxis, a * XAxis.Step + XAxis.First);
      c.TextOut(X - c.TextWidth(t) / 2, bottom + half, t);
      c.LineTo(X, bottom + half);
    } else {
      c.LineTo(X, bottom);
    }
  }
  for (int32_t a = 0; a <= YAxis.Count; ++a) {
    const int32_t Y = Nearest(a * sy) + top;
    if (YLabelEvery > 0 && a % YLabelEvery == 0) {
      // Rows run from top to bottom, so values count back from the last: with four divisions of 5
      // starting at 0, row 1 reads 15.
      const std::string t = AxisLabel(YAxis, (YAxis.Count - a) * YAxis.Step + YAxis.First);
      c.TextOut(left + gap - c.TextWidth(t), Y + gap - fontHeight, t);
      c.MoveTo(left + half, Y);
    } else {
      c.MoveTo(left, Y);
    }
    c.LineTo(right, Y);
  }
  return {};
}

TESSELOR_DESIGN(GraduatedAxesPaper)
