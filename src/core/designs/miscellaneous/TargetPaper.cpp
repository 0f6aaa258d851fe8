/*
 * Draws a shooting target of concentric circles: first the unfilled outer circles, then the filled
 * ones, then the scores on top. RadiusFactor supplies both the circle sizes and the heights at
 * which the scores stand, so rings and text stay matched. Loading and saving pass the listed
 * fields first, then the scores and the flag by hand, and both must keep the same order.
 */
#include "designs/miscellaneous/TargetPaper.h"

#include <algorithm>
#include <cmath>

#include "model/Primitives.h"
#include "model/Stream.h"
#include "designs/shapes/Shapes.h"
#include "canvas/Canvas.h"
#include "kinds/KindTable.h"

namespace {
constexpr Color kWhite = 0x00FFFFFF;
}

void TargetPaper::Create() {
  Design::Create();
  TakeRow(KindNumberOf<TargetPaper>());
  DesignName = "Target for shooting";
  Ratio = 1.0L;
  ZoneCount = 5;
  FilledCount = 2;
  Expo = 3;
  FontSize = 500;
  FillStyle = 0;
  Scores = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
  ShowScores = true;
  LineStyles = GlobalSettings.SingleLineSet;
  TakeSheet();
  PlaceAreaInset(SheetWidth, SheetHeight);
}

void TargetPaper::CreateFromStream(StreamReader& r) {
  DesignWithFields::CreateFromStream(r);
  for (int32_t& s : Scores) s = r.Int32();
  ShowScores = r.Bool();
}

void TargetPaper::SaveToStream(StreamWriter& w) const {
  DesignWithFields::SaveToStream(w);
  for (int32_t s : Scores) w.Int32(s);
  w.Bool(ShowScores);
}

void TargetPaper::Assign(const Design& other) {
  DesignWithFields::Assign(other);
  const auto* o = dynamic_cast<const TargetPaper*>(&other);
  // A design of another kind has no scores to give, so this one keeps its own.
  if (!o) return;
  Scores = o->Scores;
  ShowScores = o->ShowScores;
}

bool TargetPaper::OwnValuesInRange() const {
  // The fill is one of two radio buttons.
  if (FilledCount > ZoneCount || (FillStyle != 0 && FillStyle != 5)) return false;
  return std::all_of(Scores.begin() + 1, Scores.end(), [](int32_t s) { return InRange(s, -1, 100); });
}

Extended TargetPaper::RadiusFactor(int32_t a) const {
  // The clamp keeps the divisor away from zero when a damaged count was loaded. The outermost
  // circle gets 1; with 5 zones and Expo 3, circle 1 gets 0.2^1.3, about 0.12, instead of the 0.2
  // of even spacing.
  const int32_t zones = FieldOf<&TargetPaper::ZoneCount>().Clamp(ZoneCount);
  return std::pow(static_cast<Extended>(a) / zones, 1 + FieldOf<&TargetPaper::Expo>().Clamp(Expo) / 10.0L);
}

DrawResult TargetPaper::Draw(Canvas& c, int32_t width, int32_t height, const LineSet& ls, DrawMode) const {
  if (!(AreaHeight > 0)) return {};
  const Point centre = AreaCentre(c, width, height);
  const Extended rx = width / 2.0L, ry = height / 2.0L;
  const int32_t zones = FieldOf<&TargetPaper::ZoneCount>().Clamp(ZoneCount), filled = std::clamp(FilledCount, 0, zones);
  const bool solid = FillStyle == 0;
  const PenSpec pen = ls.LevelPen(1);
  SelectPen(c, pen);
  for (int32_t a = zones; a > filled; --a) {
    const Extended k = RadiusFactor(a);
    BezierEllipse(c, 0, centre.x, centre.y, k * rx, k * ry);
  }
  c.SetBrush({pen.color, solid ? BrushStyle::bsSolid : BrushStyle::bsBDiagonal});
  // Solid circles share one colour, so only a white outline keeps neighbouring ones apart.
  if (solid) {
    Pen white = c.CurrentPen();
    white.color = kWhite;
    c.SetPen(white);
  }
  // Largest first, since a solid fill covers whatever was drawn inside it.
  for (int32_t a = filled; a >= 1; --a) {
    const Extended k = RadiusFactor(a);
    const int32_t hx = Nearest(k * rx), hy = Nearest(k * ry);
    c.Ellipse(centre.x - hx, centre.y - hy, centre.x + hx, centre.y + hy);
  }
  c.SetBrush({kWhite, BrushStyle::bsSolid});
  if (!ShowScores) return {};

  // A damaged size would ask the backend for an enormous font.
  const Extended size = FieldOf<&TargetPaper::FontSize>().Clamp(FontSize);
  // FontSize / 1000 is the height in cm, so 500 gives 0.5 cm, and height / AreaHeight is the
  // drawing units per cm.
  Font font{"Arial", Nearest(size * height / AreaHeight / 1000), 0, pen.color, 0};
  c.SetFont(font);
  c.SetBkTransparent(true);
  c.SetTextAlign(taTop | taCenter);
  const int32_t hh = font.height * 3 / 5;
  const auto whiten = [&] {
    if (font.color == kWhite) return;
    font.color = kWhite;
    c.SetFont(font);
  };
  // Ring i lies between circles zones - i and zones - i - 1. With 5 zones this writes Scores[1] to
  // Scores[4], each above and below the centre; Scores[5] is left for the middle.
  for (int32_t i = 0; i <= zones - 2; ++i) {
    const int32_t score = Scores[size_t(i + 1)];
    if (score < 0) continue;
    // With 5 zones and 2 filled, white starts at i = 3, the ring inside circle 2. The loop runs
    // inwards, so the font never has to change back.
    if (solid && i >= zones - filled) whiten();
    const int32_t d = Nearest((RadiusFactor(zones - i) + RadiusFactor(zones - i - 1)) * ry / 2);
    const std::string text = std::to_string(score);
    c.TextOut(centre.x, centre.y - d - hh, text);
    c.TextOut(centre.x, centre.y + d - hh, text);
  }
  if (Scores[size_t(zones)] >= 0) {
    if (solid && filled > 0) whiten();
    c.TextOut(centre.x, centre.y - hh, std::to_string(Scores[size_t(zones)]));
  }
  return {};
}

TESSELOR_DESIGN(TargetPaper)
