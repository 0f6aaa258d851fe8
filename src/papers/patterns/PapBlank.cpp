/*
 * Draws a silver grid of SquareSide squares, except in dmOutput mode, where it draws nothing.
 * Create calls TakeSheet before PlaceAreaFull, which is given the sheet's size.
 */
#include "papers/patterns/PapBlank.h"

#include "output/PageFrame.h"
#include "papers/patterns/Tiling.h"
#include "platform/Canvas.h"

namespace {
constexpr TColour kSilver = 0x00C0C0C0;
}  // namespace

void TPapBlank::Create() {
  TPap::Create();
  TakeRow(37);
  DesignName = "Blank paper";
  TakeSheet();
  PlaceAreaFull(SheetWidth, SheetHeight);
}

Extended TPapBlank::SquareSide() { return UnitStep.Value(); }

TDrawResult TPapBlank::Draw(TCanvas& c, int32_t width, int32_t height, const TLineSet&, TDrawMode mode) const {
  if (mode == dmOutput) return {};
  TPen pen = c.Pen();
  pen.colour = kSilver;
  pen.style = TPenStyle::psSolid;
  c.SetPen(pen);
  const Extended u = SquareSide();
  // Device units per square: a width of 1000 over 20 cm with 1 cm squares gives 50. An empty area
  // gives 0 instead of a division by zero.
  const Extended ux = AreaWidth > 0 ? width / AreaWidth * u : 0, uy = AreaHeight > 0 ? height / AreaHeight * u : 0;
  // The first line of each set is drawn whatever the step; a step too small to advance stops the set.
  for (int32_t k = 0; k <= kMaxTiles; ++k) {
    const int32_t x = -OriginX + Nearest(k * ux);
    if (k > 0 && (x > width - OriginX || !(ux >= 1))) break;
    c.MoveTo(x, OriginY);
    c.LineTo(x, height + OriginY);
  }
  for (int32_t n = 0; n <= kMaxTiles; ++n) {
    const int32_t y = OriginY + Nearest(n * uy);
    // Rows advance only while uy is negative: with -50 they lie at OriginY, OriginY - 50 and so
    // on, down to height + OriginY.
    if (n > 0 && (y < height + OriginY || !(uy <= -1))) break;
    c.MoveTo(-OriginX, y);
    c.LineTo(width - OriginX, y);
  }
  return {};
}

TESSELOR_DESIGN(TPapBlank)
