#include "papers/patterns/PapBrick.h"

#include <vector>

#include "model/Primitives.h"
#include "model/Stream.h"
#include "output/PageFrame.h"
#include "papers/patterns/Tiling.h"
#include "platform/Canvas.h"

void TPapBrick::Create() {
  TPap::Create();
  TakeRow(16);
  DesignName = "Brickwork pattern";
  const bool imperial = Settings.UnitSystem == 1;
  Width = imperial ? 2.54L : 2;
  Height = imperial ? 1.27L : 1;
  Aligned = false;
  LineSet = Settings.SingleLineSet;
  TakeSheet();
  PlaceAreaFull(SheetWidth, SheetHeight);
}

void TPapBrick::CreateFromStream(TReader& r) {
  TPap::CreateFromStream(r);
  Width = r.Ext();
  Height = r.Ext();
  Aligned = r.Bool();
}

void TPapBrick::Assign(const TPap& other) {
  TPap::Assign(other);
  const auto& o = dynamic_cast<const TPapBrick&>(other);
  Width = o.Width;
  Height = o.Height;
  Aligned = o.Aligned;
}

void TPapBrick::SaveToStream(TWriter& w) const {
  TPap::SaveToStream(w);
  w.Ext(Width);
  w.Ext(Height);
  w.Bool(Aligned);
}

bool TPapBrick::ValuesInRange() const {
  return TPap::ValuesInRange() && LengthIn(Width, 0.4L, 5) && LengthIn(Height, 0.4L, 5);
}

TDrawResult TPapBrick::Draw(TCanvas& c, int32_t width, int32_t height, const TLineSet& ls, TDrawMode) const {
  const TTileAxis x = PlaceTiles(AreaWidth, Width, width, -OriginX);
  const TTileAxis y = PlaceTiles(AreaHeight, Height, height, OriginY);
  if (!FewEnough(x.Count, y.Count)) return {};
  SelectPen(c, ls.Pen(1));
  std::vector<TPoint> p(4);
  const int32_t half = Nearest(x.Step / 2);
  for (int32_t r = 1; r <= y.Count; ++r) {
    const int32_t T = y.At(r - 1), B = y.At(r);
    const bool shifted = !Aligned && r % 2 == 0;
    const int32_t start = shifted ? x.Start + half : x.Start;
    const int32_t count = shifted ? x.Count - 1 : x.Count;
    int32_t left = start;
    for (int32_t b = 1; b <= count; ++b) {
      const int32_t right = start + Nearest(b * x.Step);
      p[0] = {left, T}, p[1] = {right, T}, p[2] = {right, B}, p[3] = {left, B};
      c.Polygon(p);
      left = right;
    }
  }
  return {};
}

TESSELOR_DESIGN(TPapBrick)
