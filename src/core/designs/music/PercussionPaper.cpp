/*
 * Draws percussion scores made of the staff rows whose LineCount is above zero. Positions are
 * counted in whole line spaces and turned into drawing units only when a line is drawn. ScorePitch
 * and LastSpace give the distance between scores and the gap not needed after the last one;
 * ScoreCount uses them to fit scores and Draw to centre them. The staves of a score come first, as
 * its vertical lines run from its first line to its last.
 */
#include "designs/music/PercussionPaper.h"

#include <algorithm>
#include <cmath>

#include "model/Primitives.h"
#include "model/Stream.h"
#include "page/PageFrame.h"
#include "canvas/Canvas.h"
#include "kinds/KindTable.h"

namespace {
constexpr int32_t kMaxScores = 10000;
}

void PercussionPaper::Create() {
  Design::Create();
  TakeRow(KindNumberOf<PercussionPaper>());
  DesignName = "Paper for percussion notation";
  LineSpacing = UnitTable{0.25L, 0.254L}.Value();
  BarsPerStaff = 4;
  KeySpace = 5;
  // Every row starts unused; the first four then get 5, 2, 1 and 3 lines, which gives a pitch of 9
  // + 6 + 5 + 7 = 27 spaces.
  Staves.fill({0, 5});
  const int32_t first[] = {5, 2, 1, 3};
  for (int i = 0; i < 4; ++i) Staves[size_t(i)].LineCount = first[i];
  LineStyles = GlobalSettings.MultiLineSet;
  TakeSheet();
  PlaceAreaInsetNoRight(SheetWidth, SheetHeight);
}

void PercussionPaper::CreateFromStream(StreamReader& r) {
  DesignWithFields::CreateFromStream(r);
  // All rows are streamed, used or not, so the amount of data does not depend on LineCount.
  for (PercussionStaff& s : Staves) ReadFields(r, s, PercussionStaff::FieldList());
}

void PercussionPaper::SaveToStream(StreamWriter& w) const {
  DesignWithFields::SaveToStream(w);
  for (const PercussionStaff& s : Staves) WriteFields(w, s, PercussionStaff::FieldList());
}

void PercussionPaper::Assign(const Design& other) {
  DesignWithFields::Assign(other);
  if (const auto* o = dynamic_cast<const PercussionPaper*>(&other)) Staves = o->Staves;
}

bool PercussionPaper::OwnValuesInRange() const {
  // Unused rows are checked as well, so their SpaceAfter must also be within its limits.
  return std::all_of(Staves.begin(), Staves.end(),
                     [](const PercussionStaff& s) { return FieldsInRange(s, PercussionStaff::FieldList()); });
}

int32_t PercussionPaper::ScorePitch() const {
  int64_t e = 0;
  for (const PercussionStaff& s : Staves)
    if (s.LineCount > 0) e += int64_t(s.LineCount) - 1 + s.SpaceAfter;
  // The sum is built in 64 bits so that damaged rows cannot overflow it, then limited to the
  // return type.
  return static_cast<int32_t>(std::clamp<int64_t>(e, INT32_MIN, INT32_MAX));
}

int32_t PercussionPaper::LastSpace() const {
  // Searched from the end, because unused rows may follow the last used one or lie between used
  // ones.
  for (auto s = Staves.rbegin(); s != Staves.rend(); ++s)
    if (s->LineCount > 0) return s->SpaceAfter;
  return 0;
}

int32_t PercussionPaper::ScoreCount(Extended areaHeight) const {
  const int32_t E = ScorePitch();
  if (E <= 0 || !(LineSpacing > 0)) return 0;
  // n scores take n * E less the last space, so that space is added to the room. For 25 cm,
  // spacing 0.25 and the default rows this is (100 + 5) / 27 = 3.89, room for three.
  const Extended n = WholeSteps((areaHeight / LineSpacing + LastSpace()) / E);
  return n > 0 && std::isfinite(n) ? static_cast<int32_t>(std::min<Extended>(n, kMaxScores)) : 0;
}

DrawResult PercussionPaper::Draw(Canvas& c, int32_t w, int32_t h, const LineSet& ls, DrawMode mode) const {
  const int32_t E = ScorePitch(), S = LastSpace();
  if (E <= 0 || !(AreaHeight > 0) || !(AreaWidth > 0)) return {};
  const int32_t n = ScoreCount(AreaHeight);
  if (n == 0) {
    if (mode == dmPreview) NotRoomNotice(c, w, h);
    return {};
  }
  const Extended sD = h * LineSpacing / AreaHeight, kx = w / AreaWidth, ex = kx * LineSpacing;
  const int32_t xL = 1 - c.OriginX(), xR = w - 1 - c.OriginX();
  // The origin is already included here, so Y needs no further shift.
  const int32_t yTop = (h - Nearest((Extended(n) * E - S) * sD)) / 2 + c.OriginY();
  const auto Y = [&](int64_t i) { return Nearest(i * sD + yTop); };  // a damaged space saturates
  // The double line's offset follows the design's own frame pen, not the pens drawn with.
  const Extended t = std::max<Extended>(2 * Extended(LineStyles.MajorWidth), 50) / 1000;
  const int32_t xDouble = Nearest(t * kx) - c.OriginX();
  const int32_t xK = Nearest(FieldOf<&PercussionPaper::KeySpace>().Clamp(KeySpace) * ex) - c.OriginX();
  int64_t i = 0;
  for (int32_t score = 0; score < n; ++score) {
    SelectPen(c, ls.LevelPen(1));
    // The default rows put their lines at 0-4, 9-10, 15 and 20-22 and leave i at 27, the pitch,
    // where the next score starts.
    const int64_t first = i;
    int64_t last = i;
    for (const PercussionStaff& s : Staves) {
      if (s.LineCount <= 0) continue;
      const int32_t lines = FieldOf<&PercussionStaff::LineCount>().Clamp(s.LineCount);
      for (int32_t l = 0; l < lines; ++l) {
        const int32_t y = Y(i + l);
        c.MoveTo(xL, y);
        c.LineTo(xR, y);
      }
      last = i + lines - 1;
      i = last + s.SpaceAfter;
    }
    // A score with a single line has no height for vertical lines to span.
    if (last <= first) continue;
    const int32_t yA = Y(first), yB = Y(last);
    SelectPen(c, ls.LevelPen(0));
    c.MoveTo(xL, yA);
    c.LineTo(xL, yB);
    c.MoveTo(xDouble, yA);
    c.LineTo(xDouble, yB);
    SelectPen(c, ls.LevelPen(1));
    for (int32_t k = 1; k <= BarsPerStaff && k <= 1000; ++k) {
      // The product is taken in 64 bits to avoid overflow. With xK 100, xR 1100 and 4 bars the
      // lines fall at 349, 599, 849 and 1099; with 0 bars the loop never runs, so nothing is
      // divided by zero.
      const int32_t x = xK + static_cast<int32_t>((int64_t(xR) - xK) * k / BarsPerStaff) - 1;
      c.MoveTo(x, yA);
      c.LineTo(x, yB);
    }
  }
  return {};
}

TESSELOR_DESIGN(PercussionPaper)
