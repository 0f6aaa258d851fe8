#include "papers/patterns/PapDiamond.h"

#include "model/Primitives.h"
#include "model/Stream.h"
#include "output/PageFrame.h"
#include "papers/patterns/Tiling.h"
#include "platform/Canvas.h"

void TPapDiamond::Create() {
  TPap::Create();
  TakeRow(19);
  DesignName = "Diamond pattern";
  const bool imperial = Settings.UnitSystem == 1;
  Width = imperial ? 1.27L : 1;
  Height = imperial ? 1.27L : 1;
  WithFrame = true;
  LineSet = Settings.SingleLineSet;
  TakeSheet();
  PlaceAreaFull(SheetWidth, SheetHeight);
}

void TPapDiamond::CreateFromStream(TReader& r) {
  TPap::CreateFromStream(r);
  Width = r.Ext();
  Height = r.Ext();
  WithFrame = r.Bool();
}

void TPapDiamond::Assign(const TPap& other) {
  TPap::Assign(other);
  const auto& o = dynamic_cast<const TPapDiamond&>(other);
  Width = o.Width;
  Height = o.Height;
  WithFrame = o.WithFrame;
}

void TPapDiamond::SaveToStream(TWriter& w) const {
  TPap::SaveToStream(w);
  w.Ext(Width);
  w.Ext(Height);
  w.Bool(WithFrame);
}

bool TPapDiamond::ValuesInRange() const {
  return TPap::ValuesInRange() && LengthIn(Width, 0.3L, 5) && LengthIn(Height, 0.3L, 5);
}

TDrawResult TPapDiamond::Draw(TCanvas& c, int32_t width, int32_t height, const TLineSet& ls, TDrawMode) const {
  const TTileAxis x = PlaceTiles(AreaWidth, Width / 2, width, -OriginX);
  const TTileAxis y = PlaceTiles(AreaHeight, Height / 2, height, OriginY);
  if (!FewEnough(x.Count, y.Count)) return {};
  SelectPen(c, ls.Pen(1));
  DrawLattice(c, x, y);
  if (WithFrame) {
    SelectPen(c, ls.Pen(0));
    const int32_t l = x.Start, r = x.End(), t = y.Start, b = y.End();
    c.Polyline({{l, t}, {r, t}, {r, b}, {l, b}, {l, t}});
  }
  return {};
}

TESSELOR_DESIGN(TPapDiamond)
