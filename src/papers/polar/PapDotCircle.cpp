/*
 * Draws dots at equal steps along rays spread evenly round a full turn, and stores, copies and
 * checks the fields this takes. Draw turns the scale fields into a step and a count, then walks
 * ray by ray from the centre of the area, handing rounded positions to a TDotStamp. The medium and
 * major periods and the subdivision fields are kept and saved, though Draw does not read them
 * itself.
 */
#include "papers/polar/PapDotCircle.h"

#include <cmath>
#include <numbers>

#include "model/Stream.h"
#include "output/PageFrame.h"
#include "papers/polar/DotStamp.h"
#include "papers/polar/PapDotRect.h"
#include "papers/polar/Lattice.h"

// Starts from TPap::Create rather than the polar paper's, so the polar fields have to be given
// their defaults here.
void TPapDotCircle::Create() {
  TPap::Create();
  TakeRow(3);
  DesignName = "Circle of dots";
  ScaleKind = 0;
  DivIndex = 2;
  DivCount = 10;
  SectorCount = 36;
  WithSubdiv = Settings.WithSubdiv;
  PolarShape = 0;
  SubdivThreshold10 = Settings.SubdivThreshold10;
  SubdivThreshold5 = Settings.SubdivThreshold5;
  SubdivThreshold2 = Settings.SubdivThreshold2;
  MediumEvery = 5;
  MajorEvery = 2;
  IncreasingOutwards = true;
  Ratio = 1.0L;
  LineSet = Settings.DotLineSet;
  TakeSheet();
  PlaceAreaFull(SheetWidth, SheetHeight);
}

// The polar paper's layout: the shape is written before the subdivision flag.
void TPapDotCircle::CreateFromStream(TReader& r) {
  TPap::CreateFromStream(r);
  ScaleKind = r.Byte();
  DivIndex = r.Int32();
  DivCount = r.Int32();
  SectorCount = r.Int32();
  PolarShape = r.Byte();
  WithSubdiv = r.Bool();
  SubdivThreshold10 = r.Ext();
  SubdivThreshold5 = r.Ext();
  SubdivThreshold2 = r.Ext();
  MediumEvery = r.Int32();
  MajorEvery = r.Int32();
  IncreasingOutwards = r.Bool();
}

// Values carry no tag, so the order and width of the writes must match CreateFromStream exactly; a
// change to one needs the same change in the other.
void TPapDotCircle::SaveToStream(TWriter& w) const {
  TPap::SaveToStream(w);
  w.Byte(ScaleKind);
  w.Int32(DivIndex);
  w.Int32(DivCount);
  w.Int32(SectorCount);
  w.Byte(PolarShape);
  w.Bool(WithSubdiv);
  w.Ext(SubdivThreshold10);
  w.Ext(SubdivThreshold5);
  w.Ext(SubdivThreshold2);
  w.Int32(MediumEvery);
  w.Int32(MajorEvery);
  w.Bool(IncreasingOutwards);
}

void TPapDotCircle::Assign(const TPap& other) {
  TPap::Assign(other);
  const auto* o = dynamic_cast<const TPapDotCircle*>(&other);
  // A design of another type passes on its base fields only; the dot fields keep their values.
  if (!o) return;
  ScaleKind = o->ScaleKind;
  DivIndex = o->DivIndex;
  DivCount = o->DivCount;
  SectorCount = o->SectorCount;
  WithSubdiv = o->WithSubdiv;
  PolarShape = o->PolarShape;
  SubdivThreshold10 = o->SubdivThreshold10;
  SubdivThreshold5 = o->SubdivThreshold5;
  SubdivThreshold2 = o->SubdivThreshold2;
  MediumEvery = o->MediumEvery;
  MajorEvery = o->MajorEvery;
  IncreasingOutwards = o->IncreasingOutwards;
}

bool TPapDotCircle::ValuesInRange() const {
  if (!TPap::ValuesInRange()) return false;
  // NaN makes every ordering comparison false, so finiteness is tested explicitly.
  for (Extended t : {SubdivThreshold10, SubdivThreshold5, SubdivThreshold2})
    if (!std::isfinite(t)) return false;
  return DotAxisInRange(ScaleKind, DivIndex, DivCount) && SectorCount >= 0 && SectorCount <= 500 &&
         PolarShape <= 2 && MediumEvery >= 1 && MediumEvery <= 1000 && MajorEvery >= 1 && MajorEvery <= 1000;
}

TDrawResult TPapDotCircle::Draw(TCanvas& c, int32_t width, int32_t height, const TLineSet& ls, TDrawMode mode) const {
  if (!AreaDrawable(*this)) return {};
  const TSideSteps st = SideSteps(ScaleKind, DivIndex, DivCount, AreaWidth, 2, false);
  const int64_t rays = SectorCount > 0 ? SectorCount : 0;
  // The product is taken in 64 bits before anything is stamped: 36 rays of 10 steps count as 37 *
  // 11 = 407 dots. Too many dots, or a negative step count, give an empty drawing.
  if (st.n < 0 || (rays + 1) * (st.n + 1) > kMaxDots) return {};
  const Extended sx = width / AreaWidth, sy = height / AreaHeight;
  const int32_t x0 = -OriginX, y0 = OriginY;
  const Extended cx = x0 + width / 2.0L, cy = y0 + height / 2.0L;
  TDotStamp dots(c, ls, mode, sx, sy, x0, y0);
  // Without sectors there is no ray to follow: the centre alone.
  if (rays == 0) {
    dots.Dot(Nearest(cx), Nearest(cy));
    return {};
  }
  // Radians between neighbouring rays: 36 rays stand 10 degrees apart. The return above keeps zero
  // out of this division.
  const Extended a = 2 * std::numbers::pi_v<Extended> / rays;
  for (int64_t e = 0; e <= rays; ++e) {
    // Steps are in cm and scaled separately per axis, so the figure stays round on paper even if
    // the two resolutions differ.
    const Extended cosE = std::cos(e * a), sinE = std::sin(e * a);
    for (int64_t k = 0; k <= st.n; ++k)
      dots.Dot(Nearest(cx + k * st.s * sx * cosE), Nearest(cy + k * st.s * sy * sinE));
  }
  return {};
}

TESSELOR_DESIGN(TPapDotCircle)
