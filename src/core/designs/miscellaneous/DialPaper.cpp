/*
 * Draws a dial by walking page angles from one edge of a gap to the other and putting a tick,
 * sometimes with a number, at each stop. Draw clamps the stored values again, so values out of
 * range still give a picture. Two helpers inside it do the geometry: g maps a page angle to the
 * ellipse parameter, and drawTick places one tick with it. The fields outside the field list are
 * streamed and copied by hand here.
 */
#include "designs/miscellaneous/DialPaper.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/Primitives.h"
#include "model/Stream.h"
#include "designs/statistics/SmithChartPaper.h"
#include "designs/shapes/Shapes.h"
#include "canvas/Canvas.h"
#include "kinds/KindTable.h"

void DialPaper::Create() {
  Design::Create();
  TakeRow(KindNumberOf<DialPaper>());
  DesignName = "Dial";
  OriginSide = 3;
  MainCount = 50;
  SecondaryCount = 5;
  LabelEvery = 3;
  Clockwise = true;
  ShowCenter = true;
  HideOutline = false;
  FontHeight = 600;
  DeadAngle = kPi / 2;
  TickSize = 5;
  FontColor = 0;
  FontStyle = 0;
  FontName = "Arial";
  Ratio = 1.0L;
  LineStyles = GlobalSettings.SingleLineSet;
  TakeSheet();
  PlaceAreaFull(SheetWidth, SheetHeight);
}

// The reads must keep the order of the writes in SaveToStream: listed fields first, then name,
// tick size, gap angle and outline flag.
void DialPaper::CreateFromStream(StreamReader& r) {
  DesignWithFields::CreateFromStream(r);
  FontName = r.String();
  TickSize = r.Int32();
  DeadAngle = r.Ext();
  HideOutline = r.Bool();
}

void DialPaper::SaveToStream(StreamWriter& w) const {
  DesignWithFields::SaveToStream(w);
  w.String(FontName);
  w.Int32(TickSize);
  w.Ext(DeadAngle);
  w.Bool(HideOutline);
}

void DialPaper::Assign(const Design& other) {
  DesignWithFields::Assign(other);
  const auto* o = dynamic_cast<const DialPaper*>(&other);
  if (!o) return;
  FontName = o->FontName;
  TickSize = o->TickSize;
  DeadAngle = o->DeadAngle;
  HideOutline = o->HideOutline;
}

bool DialPaper::OwnValuesInRange() const {
  // The field list admits a font height of 0, so zero is refused here; the negated test refuses
  // NaN too.
  if (!(FontHeight > 0) || !InRange(TickSize, 1, 10)) return false;
  return NearlyInRange(DeadAngle, 0, 3 * kPi / 2);
}

int32_t DialPaper::LabelDivisor() const {
  static const int32_t divisors[4] = {0, 1, 2, 5};
  return divisors[std::clamp(LabelEvery, 0, 3)];
}

DrawResult DialPaper::Draw(Canvas& c, int32_t width, int32_t height, const LineSet& ls, DrawMode) const {
  // Both values are divisors further down: AreaHeight for the font scale, height through ry for
  // the axis ratio b.
  if (!(AreaHeight > 0) || height == 0) return {};
  const Point centre = AreaCentre(c, width, height);
  const Extended rx = width / 2.0L, ry = height / 2.0L;
  const int32_t tick = std::clamp(TickSize, 1, 10);
  const int32_t lMain = tick * 100, lSec = tick * 50;
  const Extended sy = height / AreaHeight;
  const Extended fontHeight = std::isfinite(FontHeight) ? FieldOf<&DialPaper::FontHeight>().Clamp(FontHeight) : 600;
  c.SetFont({FontName, Nearest(sy * fontHeight / 1000), FontStyle, FontColor, 0});
  c.SetBkTransparent(false);
  SelectPen(c, ls.LevelPen(0));

  const Extended dead = std::isfinite(DeadAngle) ? std::clamp(DeadAngle, 0.0L, 3 * kPi / 2) : 0;
  const Extended side = FieldOf<&DialPaper::OriginSide>().Clamp(OriginSide) * kPi / 2;
  const bool circle = Ratio > 0.01L;
  const Extended b = rx / std::fabs(ry);
  // The ellipse parameter of the outline point on the ray at page angle phi.
  const auto g = [&](Extended phi) {
    const Extended cs = std::cos(phi);
    if (circle || std::fabs(cs) <= 0.0001L) return phi;
    // For rx = 2, ry = 1 and phi = 45 degrees, t = atan(2), about 63.4 degrees, which gives the
    // point (0.89, 0.89), truly on the 45 degree ray. atan covers just the right half, so the left
    // half needs the added pi. The full turn added past 3 pi / 2 keeps the outline's end parameter
    // above its start.
    Extended t = std::atan(b * std::tan(phi));
    if (cs < 0) t += kPi;
    if (phi > 3 * kPi / 2) t += 2 * kPi;
    return t;
  };
  bool transparent = false;
  const auto drawTick = [&](Extended phi, int32_t length, const std::string& text) {
    Extended st, ct, sp, cp;
    SinCos(g(phi), st, ct);
    SinCos(phi, sp, cp);
    const Point B{centre.x + Nearest(rx * ct), centre.y + Nearest(-ry * st)};
    const Point E{B.x - Nearest(length * cp), B.y - Nearest(length * sp)};
    c.MoveTo(B.x, B.y);
    c.LineTo(E.x, E.y);
    if (text.empty()) return;
    if (!transparent) c.SetBkTransparent(transparent = true);
    // The text angle is in tenths of a degree: at the top, phi = pi / 2 gives 900 - 900 = 0.
    RotatedText(c, E.x, E.y, Nearest(900 - phi * 1800 / kPi), taTop | taCenter, text);
  };

  const int32_t mains = FieldOf<&DialPaper::MainCount>().Clamp(MainCount),
                secs = FieldOf<&DialPaper::SecondaryCount>().Clamp(SecondaryCount);
  if (mains > 0) {
    const Extended step = (2 * kPi - dead) / mains, sub = step / secs;
    const Extended sign = Clockwise ? -1 : 1;
    // With the values from Create the gap is 90 degrees at the bottom, so the clockwise dial
    // starts at 270 - 45 = 225 degrees and takes 50 steps of 5.4 degrees.
    const Extended phi0 = side + sign * dead / 2;
    const int32_t divisor = LabelDivisor();
    for (int32_t n = 0; n <= mains; ++n) {
      const Extended phi = phi0 + sign * n * step;
      // Without a gap, tick 0 would fall on the last tick and print two numbers in one place, so
      // it is left out.
      if (n > 0 || dead > 0.00001L)
        drawTick(phi, lMain, divisor > 0 && n % divisor == 0 ? std::to_string(n) : std::string());
      if (n == mains) break;
      for (int32_t j = 1; j < secs; ++j) drawTick(phi + sign * j * sub, lSec, {});
    }
  }
  if (!HideOutline) {
    const Extended s = side + dead / 2;
    BezierArc(c, centre.x, centre.y, rx, ry, g(s), g(s + 2 * kPi - dead));
  }
  if (ShowCenter) {
    Pen p = c.CurrentPen();
    p.width = 0;
    c.SetPen(p);
    c.MoveTo(centre.x - 100, centre.y);
    c.LineTo(centre.x + 100, centre.y);
    c.MoveTo(centre.x, centre.y - 100);
    c.LineTo(centre.x, centre.y + 100);
  }
  return {};
}

TESSELOR_DESIGN(DialPaper)
