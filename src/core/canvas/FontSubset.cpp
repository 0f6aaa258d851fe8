#include "canvas/FontSubset.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

namespace {
constexpr uint32_t Tag(const char (&s)[5]) {
  return uint32_t(uint8_t(s[0])) << 24 | uint32_t(uint8_t(s[1])) << 16 | uint32_t(uint8_t(s[2])) << 8 |
         uint32_t(uint8_t(s[3]));
}

constexpr uint32_t kCvt = Tag("cvt "), kFpgm = Tag("fpgm"), kGlyf = Tag("glyf"), kHead = Tag("head"),
                   kHhea = Tag("hhea"), kHmtx = Tag("hmtx"), kLoca = Tag("loca"), kMaxp = Tag("maxp"),
                   kOs2 = Tag("OS/2"), kPost = Tag("post"), kPrep = Tag("prep");

// Fixed sizes of the tables read or written, and places in them.
constexpr size_t kHeadSize = 54, kHheaSize = 36, kPostSize = 32, kLeastMaxp = 6, kLeastOs2 = 72;
constexpr size_t kHeadAdjustment = 8, kHeadUnits = 18, kHeadBox = 36, kHeadMacStyle = 44, kHeadLocFormat = 50;
constexpr size_t kHheaAscender = 4, kHheaMetrics = 34, kMaxpGlyphs = 4, kOs2TypoAscender = 68;
constexpr size_t kGlyphHeader = 10;  // numberOfContours and the glyph's box
constexpr uint16_t kLeastUnitsPerEm = 16, kMostUnitsPerEm = 16384;
constexpr uint32_t kChecksumMagic = 0xB1B0AFBA;

// Component flags of a composite glyph: what follows its glyph id.
constexpr uint16_t kArgsAreWords = 0x0001, kHaveScale = 0x0008, kMoreComponents = 0x0020, kHaveXYScale = 0x0040,
                   kHaveTwoByTwo = 0x0080;

constexpr uint16_t kNotKept = 0xFFFF;  // no new id: new ids stay below numGlyphs <= 0xFFFF

uint16_t U16(const std::string& s, size_t at) { return uint16_t(uint8_t(s[at]) << 8 | uint8_t(s[at + 1])); }
int16_t S16(const std::string& s, size_t at) { return int16_t(U16(s, at)); }
uint32_t U32(const std::string& s, size_t at) { return uint32_t(U16(s, at)) << 16 | U16(s, at + 2); }

void Put16(char* at, uint16_t v) {
  at[0] = char(v >> 8);
  at[1] = char(v);
}
void Put32(char* at, uint32_t v) {
  Put16(at, uint16_t(v >> 16));
  Put16(at + 2, uint16_t(v));
}

// Sum of the big-endian words of 4-aligned bytes.
uint32_t Checksum(const char* at, size_t size) {
  uint32_t sum = 0;
  for (size_t i = 0; i + 4 <= size; i += 4)
    sum += uint32_t(uint8_t(at[i])) << 24 | uint32_t(uint8_t(at[i + 1])) << 16 | uint32_t(uint8_t(at[i + 2])) << 8 |
           uint32_t(uint8_t(at[i + 3]));
  return sum;
}

size_t Padded(size_t size) { return (size + 3) & ~size_t(3); }

// The tables read, checked against each other before anything is taken from them.
struct FontSource {
  std::string head, hhea, maxp, hmtx, loca, glyf, post, cvt, fpgm, prep;
  uint16_t numGlyphs = 0, numHMetrics = 0;
  bool longLoca = false;

  bool Load(const TableSource& table) {
    if (!table) return false;
    // No loca: outlines of another kind. An empty glyf is one of empty glyphs only, as loca will say.
    loca = table(kLoca), glyf = table(kGlyf);
    if (loca.empty()) return false;
    head = table(kHead), hhea = table(kHhea), maxp = table(kMaxp), hmtx = table(kHmtx), post = table(kPost);
    if (head.size() < kHeadSize || hhea.size() < kHheaSize || maxp.size() < kLeastMaxp) return false;
    if (!post.empty() && post.size() < kPostSize) return false;
    const int16_t locFormat = S16(head, kHeadLocFormat);
    const uint16_t units = U16(head, kHeadUnits);
    if ((locFormat != 0 && locFormat != 1) || units < kLeastUnitsPerEm || units > kMostUnitsPerEm) return false;
    longLoca = locFormat == 1;
    numGlyphs = U16(maxp, kMaxpGlyphs), numHMetrics = U16(hhea, kHheaMetrics);
    if (numGlyphs == 0 || numHMetrics == 0 || numHMetrics > numGlyphs) return false;
    if (hmtx.size() < 4 * size_t(numHMetrics) + 2 * size_t(numGlyphs - numHMetrics)) return false;
    if (loca.size() < (size_t(numGlyphs) + 1) * (longLoca ? 4 : 2)) return false;
    cvt = table(kCvt), fpgm = table(kFpgm), prep = table(kPrep);
    return true;
  }

  // Where glyph g's bytes are in glyf; false when loca puts them outside it. g < numGlyphs.
  bool Range(uint16_t g, uint32_t& start, uint32_t& end) const {
    if (longLoca) {
      start = U32(loca, 4 * size_t(g)), end = U32(loca, 4 * size_t(g) + 4);
    } else {
      start = 2 * uint32_t(U16(loca, 2 * size_t(g))), end = 2 * uint32_t(U16(loca, 2 * size_t(g) + 2));
    }
    return start <= end && end <= glyf.size();
  }

  uint16_t Advance(uint16_t g) const { return U16(hmtx, 4 * size_t(std::min<uint16_t>(g, numHMetrics - 1))); }
  int16_t LeftBearing(uint16_t g) const {
    return g < numHMetrics ? S16(hmtx, 4 * size_t(g) + 2) : S16(hmtx, 4 * size_t(numHMetrics) + 2 * (g - numHMetrics));
  }
};

// Simple glyph flags: what each point's coordinates take, and repeats.
constexpr uint8_t kXShort = 0x02, kYShort = 0x04, kRepeat = 0x08, kXSame = 0x10, kYSame = 0x20;

// Whether the outline of a simple glyph in [start, end) of glyf holds what its
// header claims: contour ends that grow, then its instructions, flags and
// coordinates within its bytes. Readers that trust a claimed count run out of memory.
bool SimpleWhole(const std::string& glyf, uint32_t start, uint32_t end) {
  const int16_t contours = S16(glyf, start);
  size_t at = start + kGlyphHeader;
  if (at + 2 * size_t(contours) + 2 > end) return false;
  uint32_t points = 0;
  for (int16_t c = 0; c < contours; ++c, at += 2) {
    const uint32_t last = U16(glyf, at);
    if (c > 0 && last < points) return false;
    points = last + 1;
  }
  at += 2 + U16(glyf, at);
  size_t xBytes = 0, yBytes = 0;
  for (uint32_t p = 0; p < points;) {
    if (at >= end) return false;
    const uint8_t flags = uint8_t(glyf[at++]);
    uint32_t times = 1;
    if (flags & kRepeat) {
      if (at >= end) return false;
      times += uint8_t(glyf[at++]);
    }
    if (times > points - p) return false;
    p += times;
    xBytes += times * (flags & kXShort ? 1 : flags & kXSame ? 0 : 2);
    yBytes += times * (flags & kYShort ? 1 : flags & kYSame ? 0 : 2);
  }
  return at + xBytes + yBytes <= end;
}

// Calls each(place of the component's glyph id) for the components of the
// composite glyph in [start, end) of glyf; false when its records overrun it.
template <class F>
bool EachComponent(const std::string& glyf, uint32_t start, uint32_t end, F&& each) {
  size_t at = start + kGlyphHeader;
  for (uint16_t flags = kMoreComponents; flags & kMoreComponents;) {
    if (at + 4 > end) return false;
    flags = U16(glyf, at);
    if (!each(uint32_t(at + 2))) return false;
    at += 4 + (flags & kArgsAreWords ? 4 : 2) +
          (flags & kHaveScale ? 2 : flags & kHaveXYScale ? 4 : flags & kHaveTwoByTwo ? 8 : 0);
  }
  return at <= end;
}

struct KeptGlyphs {
  uint16_t old;
  uint32_t start, end;  // in the old glyf
  uint32_t firstComponent;
};

// The glyphs of the new font, in new id order, with the places of their components' glyph ids.
class FontCut {
 public:
  explicit FontCut(const FontSource& src) : src_(src), newOf_(src.numGlyphs, kNotKept) {}

  // The glyph's new id, taking it on when new; false when it is not a glyph of the font.
  bool Keep(uint16_t g, uint16_t& id) {
    if (g >= src_.numGlyphs) return false;
    if (newOf_[g] == kNotKept) {
      newOf_[g] = uint16_t(kept_.size());
      kept_.push_back({g, 0, 0, 0});
    }
    id = newOf_[g];
    return true;
  }

  // Every kept glyph's place read, and the components of composites kept in turn.
  bool FollowComponents() {
    for (size_t i = 0; i < kept_.size(); ++i) {
      // kept_ grows while it is walked: no reference is held across Keep.
      uint32_t start, end;
      if (!src_.Range(kept_[i].old, start, end)) return false;
      kept_[i].start = start, kept_[i].end = end, kept_[i].firstComponent = uint32_t(componentAt_.size());
      if (start == end) continue;  // no outline, as a space
      if (end - start < kGlyphHeader) return false;
      if (S16(src_.glyf, start) >= 0) {
        if (!SimpleWhole(src_.glyf, start, end)) return false;
        continue;
      }
      const bool read = EachComponent(src_.glyf, start, end, [this](uint32_t idAt) {
        uint16_t id;
        componentAt_.push_back(idAt);
        return Keep(U16(src_.glyf, idAt), id);
      });
      if (!read) return false;
    }
    componentsEnd_ = uint32_t(componentAt_.size());
    return true;
  }

  // No composite nests deeper than kMostComponentDepth, and none holds itself.
  bool DepthsBounded() {
    depth_.assign(kept_.size(), kUnknown);
    for (size_t i = 0; i < kept_.size(); ++i)
      if (Depth(i, 0) < 0) return false;
    return true;
  }

  size_t Count() const { return kept_.size(); }
  const KeptGlyphs& Glyph(size_t i) const { return kept_[i]; }
  uint32_t ComponentsEnd(size_t i) const { return i + 1 < kept_.size() ? kept_[i + 1].firstComponent : componentsEnd_; }
  uint32_t ComponentAt(uint32_t c) const { return componentAt_[c]; }
  uint16_t NewId(uint16_t old) const { return newOf_[old]; }

 private:
  static constexpr int8_t kUnknown = -1, kWalking = -2;

  // Composites nested in kept glyph i (0 for a simple glyph), with above composites over it; -1 when too deep.
  int Depth(size_t i, int above) {
    if (depth_[i] >= 0) return above + depth_[i] > kMostComponentDepth ? -1 : depth_[i];
    const uint32_t first = kept_[i].firstComponent, last = ComponentsEnd(i);
    if (first == last) return depth_[i] = 0;
    if (depth_[i] == kWalking || above >= kMostComponentDepth) return -1;
    depth_[i] = kWalking;
    int deepest = 0;
    for (uint32_t c = first; c < last; ++c) {
      const int d = Depth(newOf_[U16(src_.glyf, componentAt_[c])], above + 1);
      if (d < 0) return -1;
      deepest = std::max(deepest, d);
    }
    return depth_[i] = int8_t(deepest + 1);
  }

  const FontSource& src_;
  std::vector<uint16_t> newOf_;
  std::vector<KeptGlyphs> kept_;
  std::vector<uint32_t> componentAt_;  // in the old glyf, of each component's glyph id
  uint32_t componentsEnd_ = 0;
  std::vector<int8_t> depth_;
};

// Nesting of each glyph: composites down to the simple outlines, to one past the bound.
constexpr int8_t kDepthUnknown = -1, kDepthWalking = -2, kDepthDamaged = -3, kTooDeep = kMostComponentDepth + 1;
}  // namespace

struct TrueTypeGlyphs::StateCase {
  FontSource src;
  std::vector<int8_t> depth;  // by glyph

  // The glyph's components, or false when its bytes do not read.
  bool Components(uint16_t g, std::vector<uint16_t>& ids, bool& simple) const {
    ids.clear();
    uint32_t start, end;
    if (!src.Range(g, start, end)) return false;
    simple = start == end || (end - start >= kGlyphHeader && S16(src.glyf, start) >= 0);
    if (start == end) return true;  // no outline, as a space
    if (end - start < kGlyphHeader) return false;
    if (simple) return SimpleWhole(src.glyf, start, end);
    return EachComponent(src.glyf, start, end, [&](uint32_t idAt) {
      ids.push_back(U16(src.glyf, idAt));
      return ids.back() < src.numGlyphs;
    });
  }

  // The glyph's nesting, kDepthDamaged when it cannot be cut. Walked without
  // recursion: a damaged font may chain composites as long as it has glyphs.
  int8_t Depth(uint16_t top) {
    struct Frame {
      uint16_t g;
      std::vector<uint16_t> ids;
      size_t next = 0;
      int8_t deepest = 0;
    };
    std::vector<Frame> walk;
    // The glyph's depth when known at once; otherwise its frame is pushed.
    const auto enter = [&](uint16_t g) -> int8_t {
      if (depth[g] == kDepthWalking) return kDepthDamaged;  // holds itself
      if (depth[g] != kDepthUnknown) return depth[g];
      Frame f{g, {}};
      bool simple = false;
      if (!Components(g, f.ids, simple)) return depth[g] = kDepthDamaged;
      if (simple) return depth[g] = 0;
      depth[g] = kDepthWalking;
      walk.push_back(std::move(f));
      return kDepthUnknown;
    };
    int8_t last = enter(top);
    while (!walk.empty()) {
      Frame& f = walk.back();
      if (last == kDepthDamaged) {
        depth[f.g] = kDepthDamaged;
        walk.pop_back();
        continue;  // and so every composite holding it
      }
      if (last >= 0) f.deepest = std::max(f.deepest, last);
      if (f.next == f.ids.size()) {
        last = depth[f.g] = int8_t(std::min<int>(f.deepest + 1, kTooDeep));
        walk.pop_back();
        continue;
      }
      last = enter(f.ids[f.next++]);  // may move f
    }
    return last;
  }
};

TrueTypeGlyphs::TrueTypeGlyphs(const TableSource& table) : state_(std::make_unique<StateCase>()) {
  if (!state_->src.Load(table)) return;
  state_->depth.assign(state_->src.numGlyphs, kDepthUnknown);
  sound_ = Whole(0);
}

TrueTypeGlyphs::~TrueTypeGlyphs() = default;

bool TrueTypeGlyphs::Whole(uint16_t glyph) {
  if (glyph >= state_->depth.size()) return false;
  const int8_t d = state_->Depth(glyph);
  return d >= 0 && d <= kMostComponentDepth;
}

namespace {
void FillDescriptor(const FontSource& src, const TableSource& table, FontSubset& out) {
  out.unitsPerEm = U16(src.head, kHeadUnits);
  out.xMin = S16(src.head, kHeadBox), out.yMin = S16(src.head, kHeadBox + 2);
  out.xMax = S16(src.head, kHeadBox + 4), out.yMax = S16(src.head, kHeadBox + 6);
  out.ascender = S16(src.hhea, kHheaAscender), out.descender = S16(src.hhea, kHheaAscender + 2);
  if (out.ascender == 0 && out.descender == 0) {
    const std::string os2 = table(kOs2);
    if (os2.size() >= kLeastOs2) out.ascender = S16(os2, kOs2TypoAscender), out.descender = S16(os2, kOs2TypoAscender + 2);
  }
  if (!src.post.empty()) {
    out.italicAngle = int32_t(U32(src.post, 4)) / 65536.0;
    out.fixedPitch = U32(src.post, 12) != 0;
  }
  out.italic = (U16(src.head, kHeadMacStyle) & 2) != 0 || out.italicAngle != 0;
}

struct EntryPlace {
  uint32_t tag;
  size_t size, at = 0;
};
}  // namespace

FontSubset SubsetTrueType(const TableSource& table, const std::vector<uint16_t>& glyphs) {
  FontSource src;
  if (!src.Load(table)) return {};
  FontCut cut(src);
  FontSubset out;
  out.newIds.reserve(glyphs.size());
  uint16_t id;
  cut.Keep(0, id);
  for (uint16_t g : glyphs) {
    if (!cut.Keep(g, id)) return {};
    out.newIds.push_back(id);
  }
  if (!cut.FollowComponents() || !cut.DepthsBounded()) return {};
  const size_t n = cut.Count();
  uint64_t glyfSize = 0;
  for (size_t i = 0; i < n; ++i) glyfSize += Padded(cut.Glyph(i).end - cut.Glyph(i).start);

  std::array<EntryPlace, 10> places{{{kHead, kHeadSize},
                                 {kHhea, kHheaSize},
                                 {kMaxp, src.maxp.size()},
                                 {kHmtx, 4 * n},
                                 {kLoca, 4 * (n + 1)},
                                 {kGlyf, size_t(glyfSize)},
                                 {kPost, kPostSize},
                                 {kCvt, src.cvt.size()},
                                 {kFpgm, src.fpgm.size()},
                                 {kPrep, src.prep.size()}}};
  // The hinting tables when the font has them; glyf even when every glyph kept is empty.
  const auto last =
      std::remove_if(places.begin(), places.end(), [](const EntryPlace& p) { return p.size == 0 && p.tag != kGlyf; });
  const size_t numTables = size_t(last - places.begin());
  std::sort(places.begin(), last, [](const EntryPlace& a, const EntryPlace& b) { return a.tag < b.tag; });
  uint64_t size = 12 + 16 * numTables;
  for (auto p = places.begin(); p != last; ++p) p->at = size_t(size), size += Padded(p->size);
  if (size > std::numeric_limits<uint32_t>::max()) return {};  // beyond the directory's offsets

  std::string& font = out.font;
  font.assign(size_t(size), '\0');
  char* const f = font.data();
  auto at = [&](uint32_t tag) {
    return f + std::find_if(places.begin(), last, [tag](const EntryPlace& p) { return p.tag == tag; })->at;
  };

  char* const head = at(kHead);
  std::memcpy(head, src.head.data(), kHeadSize);
  Put32(head + kHeadAdjustment, 0);
  Put16(head + kHeadLocFormat, 1);
  char* const hhea = at(kHhea);
  std::memcpy(hhea, src.hhea.data(), kHheaSize);
  Put16(hhea + kHheaMetrics, uint16_t(n));
  char* const maxp = at(kMaxp);
  std::memcpy(maxp, src.maxp.data(), src.maxp.size());
  Put16(maxp + kMaxpGlyphs, uint16_t(n));
  char* const post = at(kPost);
  Put32(post, 0x00030000);  // no glyph names
  if (!src.post.empty()) std::memcpy(post + 4, src.post.data() + 4, 12);  // angle, underline, fixed pitch
  for (uint32_t tag : {kCvt, kFpgm, kPrep}) {
    const std::string& t = tag == kCvt ? src.cvt : tag == kFpgm ? src.fpgm : src.prep;
    if (!t.empty()) std::memcpy(at(tag), t.data(), t.size());
  }

  out.advances.resize(n);
  char* const hmtx = at(kHmtx);
  char* const loca = at(kLoca);
  char* const glyf = at(kGlyf);
  uint32_t offset = 0;
  for (size_t i = 0; i < n; ++i) {
    const KeptGlyphs& k = cut.Glyph(i);
    out.advances[i] = src.Advance(k.old);
    Put16(hmtx + 4 * i, out.advances[i]);
    Put16(hmtx + 4 * i + 2, uint16_t(src.LeftBearing(k.old)));
    Put32(loca + 4 * i, offset);
    char* const g = glyf + offset;
    std::memcpy(g, src.glyf.data() + k.start, k.end - k.start);
    for (uint32_t c = k.firstComponent, e = cut.ComponentsEnd(i); c < e; ++c) {
      const uint32_t idAt = cut.ComponentAt(c);
      Put16(g + (idAt - k.start), cut.NewId(U16(src.glyf, idAt)));
    }
    offset += uint32_t(Padded(k.end - k.start));
  }
  Put32(loca + 4 * n, offset);

  Put32(f, 0x00010000);
  Put16(f + 4, uint16_t(numTables));
  uint16_t power = 1, log2 = 0;
  while (power * 2 <= numTables) power *= 2, ++log2;
  Put16(f + 6, uint16_t(power * 16));
  Put16(f + 8, log2);
  Put16(f + 10, uint16_t(numTables * 16 - power * 16));
  for (size_t t = 0; t < numTables; ++t) {
    const EntryPlace& p = places[t];
    char* const entry = f + 12 + 16 * t;
    Put32(entry, p.tag);
    Put32(entry + 4, Checksum(f + p.at, Padded(p.size)));
    Put32(entry + 8, uint32_t(p.at));
    Put32(entry + 12, uint32_t(p.size));
  }
  Put32(head + kHeadAdjustment, kChecksumMagic - Checksum(f, font.size()));
  FillDescriptor(src, table, out);
  return out;
}
