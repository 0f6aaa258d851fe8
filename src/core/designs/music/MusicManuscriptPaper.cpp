/*
 * Fills a page with scores of music staves, centred vertically. ScoresThatFit settles how many
 * there are, and Draw then walks down the page through one MusicLayout, whose yTop is the running
 * position. Staff draws a staff with its clef and moves yTop to its last line; Draw adds the gaps
 * between staves and scores. Bar lines and the lines at the left come after the staves of a score,
 * because they need the y of its last line.
 */
#include "designs/music/MusicManuscriptPaper.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "model/Primitives.h"
#include "model/Stream.h"
#include "page/PageFrame.h"
#include "designs/music/StrokeList.h"
#include "canvas/Canvas.h"
#include "kinds/KindTable.h"

namespace {
// Whatever a file holds, a drawing stays bounded.
constexpr int64_t kMaxLinesDrawn = 64, kMaxBarsDrawn = 1000, kMaxScoresDrawn = 1000;

// The clef box relative to the staff's top line, in line spaces: top offset
// (in sy), width (in ex) and height (in sy).
struct ClefBox {
  int glyph;
  Extended top, width, height;
};

bool ClefBoxOf(uint8_t clef, ClefBox& box) {
  switch (clef) {
    case MusicManuscriptPaper::kGClef: box = {cgG, -1.1L, 2.6L, 6.6L}; return true;
    case MusicManuscriptPaper::kFClef: box = {cgF, 0, 2.5L, 3.3L}; return true;
    case MusicManuscriptPaper::kC1Clef:
    case MusicManuscriptPaper::kC2Clef:
    case MusicManuscriptPaper::kC3Clef:
    case MusicManuscriptPaper::kC4Clef:
      // Centred on the bottom, second, middle and fourth line.
      box = {cgC, Extended(MusicManuscriptPaper::kC3Clef - clef), 2.5L, 4};
      return true;
    default: return false;
  }
}

// What one drawing works with.
struct MusicLayout {
  Canvas& c;
  const LineSet& ls;
  const MusicManuscriptPaper& d;
  bool preview;
  // sy and ex are the height and width of one line space in drawing units, and kx is the drawing
  // units per cm across.
  Extended sy, kx, ex;
  int32_t w, xL, xR, ox, oy;
  int32_t clefX;
  int64_t lines;
  // Kept unrounded and without the canvas origin: strokes add oy when drawn, while preview zones
  // are stored without it.
  Extended yTop;
  DrawResult result;

  void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
  }

  // Staff p of a score from yTop, which ends on its last line; the y of that line.
  int32_t Staff(int p) {
    int32_t y = 0, yLast = 0;
    for (int64_t k = 0; k < lines; ++k) {
      const bool outer = !d.UniformLines && (k == 0 || k == lines - 1);
      SelectPen(c, ls.LevelPen(outer ? 0 : 1));
      // Each line is rounded from the exact position, so rounding errors do not add up down the
      // staff.
      yLast = Nearest(k * sy + yTop);
      y = Shifted(yLast, oy);
      Line(xL, y, xR, y);
    }
    // The clef and the zone read yTop as the staff's top line, so both must come before it is
    // advanced.
    Clef(d.Clefs[size_t(p)]);
    if (preview) result.Zones.push_back({0, Nearest(yTop), w, yLast, p});
    yTop += (lines - 1) * sy;
    return y;
  }

  // Each clef's box has one size on the whole page: its glyph is mapped once.
  std::array<std::optional<StrokeList::PolygonList>, MusicManuscriptPaper::kC4Clef + 1> clefs;

  void Clef(uint8_t clef) {
    ClefBox b;
    // This test also guards the index below: only values up to kC4Clef get past it, and a clef
    // byte from a file can be anything.
    if (!ClefBoxOf(clef, b)) return;
    std::optional<StrokeList::PolygonList>& glyph = clefs[clef];
    if (!glyph)
      glyph = StrokeList::Thinned(
          ClefGlyph(b.glyph).Polygons(0, 0, Nearest(b.width * ex), Nearest(b.height * sy)));
    StrokeList::Fill(c, *glyph, clefX, Shifted(Nearest(yTop + b.top * sy), oy));
  }
};
}  // namespace

void MusicManuscriptPaper::Create() {
  Design::Create();
  TakeRow(KindNumberOf<MusicManuscriptPaper>());
  DesignName = "Music manuscript";
  // The defaults are the members' own.
  const MusicManuscriptPaper defaults;
  CopyFields(*this, defaults, FieldList());
  CopyUnlisted(defaults);
  // Set after the copy, because LineSpacing is one of the copied fields and would be overwritten.
  LineSpacing = QuarterStep.Value();
  LineStyles = GlobalSettings.MultiLineSet;
  TakeSheet();
  PlaceAreaInsetNoRight(SheetWidth, SheetHeight);
}

void MusicManuscriptPaper::CreateFromStream(StreamReader& r) {
  DesignWithFields::CreateFromStream(r);
  // The clef bytes and then the flag follow the listed fields, in the order SaveToStream writes
  // them.
  const uint8_t* clefs = r.Raw(Clefs.size());
  std::copy(clefs, clefs + Clefs.size(), Clefs.begin());
  UniformLines = r.Bool();
}

void MusicManuscriptPaper::SaveToStream(StreamWriter& w) const {
  DesignWithFields::SaveToStream(w);
  w.Raw(Clefs.data(), Clefs.size());
  w.Bool(UniformLines);
}

void MusicManuscriptPaper::Assign(const Design& other) {
  DesignWithFields::Assign(other);
  if (const auto* o = dynamic_cast<const MusicManuscriptPaper*>(&other)) CopyUnlisted(*o);
}

void MusicManuscriptPaper::CopyUnlisted(const MusicManuscriptPaper& o) {
  Clefs = o.Clefs;
  UniformLines = o.UniformLines;
}

int64_t MusicManuscriptPaper::ScoreHeight() const {
  const int64_t L = LinesPerStaff, S = StavesPerScore, N = NextStavesGap;
  if (S == 1) return L - 1;
  // Counts every staff with NextStavesGap after it, then takes off the one after the last staff
  // and swaps the first for Staff12Gap. Three staves of 5 lines with gaps 4 and 3 give 3 * 7 + 4 -
  // 6 = 19. A single staff has no gap to swap, hence the case above.
  return S * (L - 1 + N) + Staff12Gap - 2 * N;
}

int32_t MusicManuscriptPaper::ScoresThatFit(Extended areaHeight) const {
  const Extended per = Extended(ScoreHeight()) + ScoreGap;
  // Written as negated comparisons so that NaN is refused along with zero and negative values.
  if (!(LineSpacing > 0) || !std::isfinite(LineSpacing) || !(per > 0) || !std::isfinite(areaHeight)) return 0;
  // The last score needs no gap below it, so one ScoreGap is added to the room, after 0.1 cm is
  // held back. For 25 cm, spacing 0.25 and the default two staves this is (99.6 + 5) / 17 = 6.15,
  // room for six.
  const Extended n = WholeSteps(((areaHeight - 0.1L) / LineSpacing + ScoreGap) / per);
  if (!(n > 0)) return 0;
  return static_cast<int32_t>(std::min<Extended>(n, kMaxScoresDrawn));
}

DrawResult MusicManuscriptPaper::Draw(Canvas& c, int32_t w, int32_t h, const LineSet& ls, DrawMode mode) const {
  const Extended AH = AreaHeight, AW = AreaWidth;
  const int32_t n = AH > 0 && AW > 0 && LinesPerStaff > 0 && StavesPerScore > 0 ? ScoresThatFit(AH) : 0;
  MusicLayout m{c, ls, *this, mode == dmPreview, 0, 0, 0, w, 1 - c.OriginX(), w - 1 - c.OriginX(), c.OriginX(), c.OriginY(),
                 0, std::min<int64_t>(LinesPerStaff, kMaxLinesDrawn), 0, {}, {}};
  // Leaving here also protects the divisions by AH and AW below, as n is 0 when either is not
  // positive.
  if (n == 0) {
    if (m.preview) NotRoomNotice(c, w, h);
    return {};
  }
  m.sy = h * LineSpacing / AH;
  m.kx = w / AW;
  m.ex = m.kx * LineSpacing;
  m.clefX = Shifted(Nearest((3 * Extended(LineStyles.MajorWidth) / 1000 + 0.05L) * m.kx), -int64_t(m.ox));
  const int staves = std::min(StavesPerScore, kMaxStaves);
  const Extended total = Extended(ScoreHeight() + ScoreGap) * n - ScoreGap;
  m.yTop = (h - total * m.sy) / 2;
  const int64_t bars = std::min<int64_t>(BarsPerStaff, kMaxBarsDrawn);
  const Extended ks = KeySpace * m.ex;
  // Like the clefs, the second score line stands off by the design's own major pen, so the
  // preview puts it where the page will have it.
  const Extended t = std::max(2 * Extended(LineStyles.MajorWidth) / 1000, 0.05L);
  const int32_t xScore = Shifted(Nearest(t * m.kx), -int64_t(m.ox));
  for (int32_t s = 0; s < n; ++s) {
    const Extended yScore = m.yTop;
    int32_t yB = m.Staff(0);
    if (staves > 1) {
      m.yTop += Staff12Gap * m.sy;
      for (int i = 2; i <= staves; ++i) {
        yB = m.Staff(i - 1);
        // No gap after the last staff, because ScoreGap is added there instead.
        if (i < staves) m.yTop += NextStavesGap * m.sy;
      }
    }
    // Rounded exactly as Staff rounds its first line, so the vertical lines start on it.
    const int32_t yA = Shifted(Nearest(yScore), m.oy);
    if (bars > 0) {
      // Staff may have left the major pen selected.
      SelectPen(c, ls.LevelPen(1));
      for (int64_t j = 1; j <= bars; ++j) {
        // The key space is taken off before dividing: with ks 100, w 1100 and 4 bars the lines
        // fall at 350, 600, 850 and 1100.
        const int32_t x = Shifted(Nearest(ks + j * (w - ks) / bars), -int64_t(m.ox));
        m.Line(x, yA, x, yB);
      }
      m.Line(m.xR, yA, m.xR, yB);
    }
    if (staves > 1) {
      SelectPen(c, ls.LevelPen(0));
      m.Line(m.xL, yA, m.xL, yB);
      m.Line(xScore, yA, xScore, yB);
    }
    m.yTop += ScoreGap * m.sy;
  }
  // A member of a local is not moved implicitly on return, so without this the zones would be
  // copied.
  return std::move(m.result);
}

TESSELOR_DESIGN(MusicManuscriptPaper)
