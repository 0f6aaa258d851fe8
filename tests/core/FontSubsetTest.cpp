// The TrueType subsetter on the Liberation fonts. Its output is read back by a
// reader written here from the format's rules: the directory and checksums,
// then every new glyph against the original glyph it stands for.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "../common/Files.h"
#include "../common/Sfnt.h"
#include "canvas/FontSubset.h"

namespace {
// A tag is four characters, so the shorter name "cvt " keeps its trailing space.
constexpr uint32_t kHead = SfntTag("head"), kHhea = SfntTag("hhea"), kMaxp = SfntTag("maxp"),
                   kHmtx = SfntTag("hmtx"), kLoca = SfntTag("loca"), kGlyf = SfntTag("glyf"),
                   kPost = SfntTag("post"), kCvt = SfntTag("cvt "), kFpgm = SfntTag("fpgm"),
                   kPrep = SfntTag("prep"), kOs2 = SfntTag("OS/2");
// Marks a glyph with no counterpart yet. It cannot clash with a real id: the glyph count is itself
// 16 bits wide, so the highest id is 0xFFFE.
constexpr uint16_t kNone = 0xFFFF;

int16_t S16(const std::string& s, size_t at) { return int16_t(Be16(s, at)); }
// Rounds up to a multiple of four: 5 gives 8, and 8 stays 8.
size_t Padded(size_t n) { return (n + 3) / 4 * 4; }

// The checksum of the format: big-endian 32-bit words added up, wrapping at 32 bits. A last word
// of fewer than four bytes is filled with zeros, so 5 bytes count as two words.
uint32_t WordSum(const std::string& s) {
  uint32_t sum = 0;
  for (size_t i = 0; i < s.size(); i += 4) {
    std::string w = s.substr(i, 4);
    w.resize(4, '\0');
    sum += Be32(w, 0);
  }
  return sum;
}

TableSet Liberation(const std::string& name) { return SfntTables(Slurp(kLiberationDir + name)); }

// A font's glyphs and metrics, as this test reads them.
struct Font {
  // Only a reference: the table set must outlive the Font, so a temporary must not be passed.
  // Offsets and glyph bytes are read afresh at each call, while the three figures below are fixed
  // at construction.
  const TableSet& t;
  uint16_t numGlyphs, numHMetrics;
  bool longLoca;

  explicit Font(const TableSet& tables)
      : t(tables),
        numGlyphs(Be16(t.at(kMaxp), 4)),
        numHMetrics(Be16(t.at(kHhea), 34)),
        longLoca(S16(t.at(kHead), 50) == 1) {}

  // The table has one entry more than there are glyphs, so g may equal numGlyphs; that entry is
  // the end of the last glyph. The short form stores half the offset: an entry of 10 means byte
  // 20.
  size_t Loca(uint16_t g) const {
    const std::string& l = t.at(kLoca);
    return longLoca ? Be32(l, 4 * g) : 2 * size_t(Be16(l, 2 * g));
  }
  // A glyph runs from its own offset to the next one's, so two equal offsets give an empty string,
  // as for a space.
  std::string Glyph(uint16_t g) const { return t.at(kGlyf).substr(Loca(g), Loca(g + 1) - Loca(g)); }
  bool Composite(uint16_t g) const {
    // A negative contour count marks a composite. The length is tested first because an empty
    // glyph has no header to read.
    const std::string b = Glyph(g);
    return b.size() >= 10 && S16(b, 0) < 0;
  }
  // Where in the glyph's bytes each component's glyph id is.
  std::vector<size_t> ComponentIds(uint16_t g) const {
    std::vector<size_t> at;
    if (!Composite(g)) return at;
    const std::string b = Glyph(g);
    // The component records start after the 10-byte header, and each has to be measured to find
    // the next.
    for (size_t p = 10;;) {
      const uint16_t flags = Be16(b, p);
      at.push_back(p + 2);
      // Four bytes hold the flags and the id. Then come the arguments, 4 bytes with bit 1 and 2
      // without, and a transform of 2, 4, 8 or no bytes. Flags 0x0041 make 4 + 4 + 4 = 12.
      p += 4 + (flags & 1 ? 4 : 2) + (flags & 8 ? 2 : flags & 0x40 ? 4 : flags & 0x80 ? 8 : 0);
      // Bit 0x20 says that another record follows, so the list ends with the first record that
      // lacks it.
      if (!(flags & 0x20)) return at;
    }
  }
  // Ids come in record order, and one used twice is listed twice; callers that count glyphs must
  // remove duplicates themselves.
  std::vector<uint16_t> Components(uint16_t g) const {
    std::vector<uint16_t> ids;
    for (size_t at : ComponentIds(g)) ids.push_back(Be16(Glyph(g), at));
    return ids;
  }
  // Glyphs beyond the long metrics share the last advance, hence the cap on the index.
  uint16_t Advance(uint16_t g) const { return Be16(t.at(kHmtx), 4 * std::min<size_t>(g, numHMetrics - 1)); }
  int16_t LeftBearing(uint16_t g) const {
    // Long records take 4 bytes, with the bearing in the second half. Past them the table holds
    // bare bearings of 2 bytes each, counted from the first glyph that has no long record.
    return g < numHMetrics ? S16(t.at(kHmtx), 4 * g + 2) : S16(t.at(kHmtx), 4 * numHMetrics + 2 * (g - numHMetrics));
  }

  // The first count glyphs that are simple outlines, composites, or empty, from glyph 1 on.
  std::vector<uint16_t> Find(const std::function<bool(uint16_t)>& is, size_t count) const {
    std::vector<uint16_t> found;
    // Glyph 0 is left out because .notdef is in every subset anyway and would blur what a test
    // asks for. Fewer than count may come back, so a caller that relies on the number has to check
    // it.
    for (uint16_t g = 1; g < numGlyphs && found.size() < count; ++g)
      if (is(g)) found.push_back(g);
    return found;
  }
  std::vector<uint16_t> Simple(size_t count) const {
    return Find([this](uint16_t g) { return !Glyph(g).empty() && !Composite(g); }, count);
  }
  std::vector<uint16_t> Composites(size_t count) const {
    return Find([this](uint16_t g) { return Composite(g); }, count);
  }
  uint16_t Empty() const {
    // at(0) throws if the font has no empty glyph, instead of handing back a meaningless id.
    return Find([this](uint16_t g) { return Glyph(g).empty(); }, 1).at(0);
  }
  // The place of glyph g's component k's id in the glyf table.
  size_t ComponentIdInGlyf(uint16_t g, size_t k) const { return Loca(g) + ComponentIds(g).at(k); }
};

// The directory of a written font: order, search figures, alignment, checksums.
void ExpectSoundDirectory(const std::string& font) {
  // These are ASSERTs because the reads below rely on them. A failure only leaves this function,
  // so the caller has to look for it itself.
  ASSERT_GE(font.size(), 12u);
  ASSERT_EQ(font.size() % 4, 0u);
  EXPECT_EQ(Be32(font, 0), 0x00010000u);
  const uint16_t count = Be16(font, 4);
  // The largest power of two not above the table count, and its logarithm. Ten tables give 8 and
  // 3, so the three search figures are 128, 3 and 160 - 128 = 32.
  uint16_t power = 1, log2 = 0;
  while (power * 2 <= count) power *= 2, ++log2;
  EXPECT_EQ(Be16(font, 6), power * 16);
  EXPECT_EQ(Be16(font, 8), log2);
  EXPECT_EQ(Be16(font, 10), count * 16 - power * 16);
  ASSERT_LE(12u + 16u * count, font.size());
  uint32_t priorTag = 0, headAdjustment = 0;
  for (size_t i = 0; i < count; ++i) {
    const size_t rec = 12 + 16 * i;
    const uint32_t tag = Be32(font, rec), sum = Be32(font, rec + 4), at = Be32(font, rec + 8),
                   size = Be32(font, rec + 12);
    // Strictly ascending, so a table listed twice fails as well as one out of order.
    EXPECT_GT(tag, priorTag) << "tags ascend";
    priorTag = tag;
    EXPECT_EQ(at % 4, 0u);
    // The padding after a table must be in the file too, even after the last one.
    ASSERT_LE(size_t(at) + Padded(size), font.size());
    uint32_t expected = WordSum(font.substr(at, size));
    // The checksum of head is taken with its adjustment field as zero. The field is a whole
    // aligned word of the table, so subtracting it from the sum has the same effect as blanking
    // it.
    if (tag == kHead) headAdjustment = Be32(font, at + 8), expected -= headAdjustment;
    EXPECT_EQ(sum, expected) << std::hex << tag;
  }
  EXPECT_NE(headAdjustment, 0u);
  // The adjustment is chosen so that the words of the whole file add up to this constant; one
  // changed byte anywhere would upset it.
  EXPECT_EQ(WordSum(font), 0xB1B0AFBAu) << "checkSumAdjustment";
}

// A subset of old for the glyphs asked, checked whole: every table, every glyph
// against the original it stands for, which new glyphs there are and in what order.
void ExpectSubset(const TableSet& oldTables, const std::vector<uint16_t>& asked, const FontSubset& s) {
  const Font old(oldTables);
  ASSERT_FALSE(s.font.empty());
  ExpectSoundDirectory(s.font);
  // A failed ASSERT in the helper returns from the helper alone. Without this line the broken
  // directory would be parsed further.
  if (::testing::Test::HasFatalFailure()) return;
  const TableSet t = SfntTables(s.font);
  std::vector<uint32_t> tags;
  for (const auto& [tag, bytes] : t) tags.push_back(tag);
  // The full list is compared, so a table carried over without need, such as OS/2, fails just as a
  // missing one does. The three hinting tables are expected only if the old font has them, and
  // then byte for byte.
  std::vector<uint32_t> expectedTags = {kHead, kHhea, kMaxp, kHmtx, kLoca, kGlyf, kPost};
  for (uint32_t tag : {kCvt, kFpgm, kPrep})
    if (oldTables.count(tag)) {
      expectedTags.push_back(tag);
      EXPECT_EQ(t.at(tag), oldTables.at(tag));
    }
  std::sort(expectedTags.begin(), expectedTags.end());
  ASSERT_EQ(tags, expectedTags);

  const std::string &head = t.at(kHead), &hhea = t.at(kHhea), &maxp = t.at(kMaxp), &post = t.at(kPost);
  const uint16_t n = Be16(maxp, 4);
  ASSERT_GE(n, 1);
  // The subset gives each glyph its own long metric, whatever the old font did, so hmtx has
  // exactly four bytes per glyph. With long offsets, loca has four per glyph and four for the end.
  EXPECT_EQ(Be16(hhea, 34), n);
  ASSERT_EQ(t.at(kHmtx).size(), 4u * n);
  ASSERT_EQ(t.at(kLoca).size(), 4u * (n + 1));
  EXPECT_EQ(S16(head, 50), 1) << "long loca";
  // Compares two tables apart from one field that has to differ, by blanking it in both copies.
  // The tables are taken by value so that the originals stay as they are.
  auto sameBut = [](std::string a, std::string b, size_t at, size_t size) {
    a.replace(at, size, size, '\0');
    b.replace(at, size, size, '\0');
    return a == b;
  };
  // Left out are the checksum adjustment at 8, which belongs to the new file, and the loca format
  // at 50, which was checked above and may differ from the old one.
  EXPECT_TRUE(sameBut(head.substr(0, 50), oldTables.at(kHead).substr(0, 50), 8, 4));
  EXPECT_TRUE(sameBut(hhea, oldTables.at(kHhea).substr(0, 36), 34, 2));
  EXPECT_TRUE(sameBut(maxp, oldTables.at(kMaxp), 4, 2));
  ASSERT_EQ(post.size(), 32u);
  // Version 3 holds no glyph names, so the table is just its 32-byte header. Angle, underline and
  // pitch come from the old font, or are zero where it had no post table; the memory figures are
  // zero.
  EXPECT_EQ(Be32(post, 0), 0x00030000u);
  const std::string oldPost = oldTables.count(kPost) ? oldTables.at(kPost) : std::string(32, '\0');
  EXPECT_EQ(post.substr(4, 12), oldPost.substr(4, 12));
  EXPECT_EQ(post.substr(16), std::string(16, '\0'));

  // The asked glyphs take the first ids, in first-seen order after .notdef.
  std::vector<uint16_t> oldOf(n, kNone), newOf(old.numGlyphs, kNone);
  // The two maps are kept as inverses of each other, and .notdef is glyph 0 in both from the
  // start, asked for or not.
  oldOf[0] = 0, newOf[0] = 0;
  ASSERT_EQ(s.newIds.size(), asked.size());
  uint16_t next = 1;
  for (size_t i = 0; i < asked.size(); ++i) {
    // Only the first sight of a glyph takes a new id. Asking for 5, 3, 5, 0 must give 1, 2, 1, 0.
    if (newOf[asked[i]] == kNone) newOf[asked[i]] = next, oldOf[next] = asked[i], ++next;
    EXPECT_EQ(s.newIds[i], newOf[asked[i]]) << "asked #" << i;
  }
  ASSERT_LE(next, n);

  // The rest are components, each brought in by a glyph before it.
  const Font subset(t);
  ASSERT_EQ(s.advances.size(), n);
  const std::string& glyf = t.at(kGlyf);
  for (uint16_t g = 0; g < n; ++g) {
    // Ids are walked upwards and components are entered in the map as they are met. A glyph still
    // unmapped here was neither asked for nor used by an earlier one, so it does not belong in the
    // subset.
    ASSERT_NE(oldOf[g], kNone) << "new glyph " << g << " not needed by an earlier one";
    const uint16_t o = oldOf[g];
    const size_t at = subset.Loca(g), end = subset.Loca(g + 1);
    ASSERT_EQ(at % 4, 0u);
    ASSERT_LE(at, end);
    ASSERT_LE(end, glyf.size());
    std::string bytes = glyf.substr(at, end - at);
    const std::string oldBytes = old.Glyph(o);
    ASSERT_EQ(bytes.size(), Padded(oldBytes.size())) << "glyph " << g;
    // The bytes added to reach a multiple of four must be zeros; they are then cut off so that the
    // rest can be compared with the original.
    EXPECT_EQ(bytes.substr(oldBytes.size()), std::string(bytes.size() - oldBytes.size(), '\0'));
    bytes.resize(oldBytes.size());
    if (old.Composite(o)) {
      for (size_t idAt : old.ComponentIds(o)) {
        const uint16_t was = Be16(oldBytes, idAt), now = Be16(bytes, idAt);
        ASSERT_LT(now, n);
        // The first mention of a new id settles which old glyph it stands for. If that old glyph
        // already has another id, it has been copied twice.
        if (oldOf[now] == kNone) {
          EXPECT_EQ(newOf[was], kNone) << "old glyph " << was << " kept twice";
          oldOf[now] = was, newOf[was] = now;
        }
        EXPECT_EQ(oldOf[now], was) << "component of new glyph " << g;
        // With the old id put back, the composite must match the original byte for byte, so the
        // comparison below covers everything except the renumbering.
        SetBe16(bytes, idAt, was);
      }
    }
    EXPECT_EQ(bytes, oldBytes) << "glyph " << g << " (old " << o << ")";
    // The advance is told twice, in the result's own list and in the written hmtx, and both have
    // to agree with the old font.
    EXPECT_EQ(s.advances[g], old.Advance(o));
    EXPECT_EQ(subset.Advance(g), old.Advance(o));
    EXPECT_EQ(subset.LeftBearing(g), old.LeftBearing(o));
  }
  // The last offset must be the very end of glyf, so no stray bytes follow the last glyph.
  EXPECT_EQ(subset.Loca(n), glyf.size());
}

FontSubset Cut(const TableSet& t, const std::vector<uint16_t>& glyphs) { return SubsetTrueType(FontTables(t), glyphs); }

class FontSubsetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sans_ = Liberation("LiberationSans-Regular.ttf");
    // A fatal failure in SetUp keeps the test body from running, so a missing font gives one clear
    // message.
    ASSERT_FALSE(sans_.empty()) << "fonts-liberation2 is needed";
    ASSERT_EQ(S16(sans_.at(kHead), 50), 1) << "the fixtures below patch a long loca";
  }
  // A composite glyph's first component made to be another glyph, in place.
  static void PointComponent(TableSet& t, uint16_t composite, uint16_t to) {
    // The id is overwritten with another of the same size, so no offset moves and loca stays
    // valid. Only the first component changes; others the composite has still lead to their own
    // glyphs.
    const size_t at = Font(t).ComponentIdInGlyf(composite, 0);
    SetBe16(t.at(kGlyf), at, to);
  }
  // One entry is both the end of glyph g - 1 and the start of glyph g, so changing it alters two
  // glyphs. To move the end of glyph s, a test sets entry s + 1.
  static void SetLoca(TableSet& t, uint16_t g, uint32_t offset) { SetBe32(t.at(kLoca), 4 * size_t(g), offset); }
  // glyf and a long loca laid out anew, each glyph's bytes as change leaves them.
  static void Relay(TableSet& t, const std::function<void(uint16_t, std::string&)>& change) {
    // The glyphs are read from a copy, because t itself gets new tables below and Font refers to
    // the set it was given.
    const TableSet was = t;
    const Font f(was);
    std::string glyf, loca(4 * (size_t(f.numGlyphs) + 1), '\0');
    for (uint16_t g = 0; g < f.numGlyphs; ++g) {
      SetBe32(loca, 4 * g, uint32_t(glyf.size()));
      std::string bytes = f.Glyph(g);
      // The offset is stored before the change and the length added after it, so change may
      // lengthen, shorten or empty a glyph and the following offsets still fit.
      change(g, bytes);
      glyf += bytes;
    }
    SetBe32(loca, 4 * size_t(f.numGlyphs), uint32_t(glyf.size()));
    t[kGlyf] = glyf, t[kLoca] = loca;
    // The offsets were written as four bytes each, so the format has to say long even if the font
    // came with the short one.
    SetBe16(t[kHead], 50, 1);
  }

  TableSet sans_;
};

TEST_F(FontSubsetTest, SubsetsReadBackWhole) {
  const Font f(sans_);
  // So many composites are taken to be sure of finding two with the same first component; the
  // search below stops at the first such pair.
  const std::vector<uint16_t> simple = f.Simple(5), composites = f.Composites(400);
  ASSERT_EQ(simple.size(), 5u);
  ASSERT_EQ(composites.size(), 400u);
  const uint16_t c = composites[0];
  const std::vector<uint16_t> parts = f.Components(c);
  // Two composites on one base, as two accents over one letter.
  uint16_t c1 = 0, c2 = 0;
  for (size_t i = 0; i < composites.size() && !c2; ++i)
    for (size_t j = i + 1; j < composites.size() && !c2; ++j)
      if (f.Components(composites[i])[0] == f.Components(composites[j])[0]) c1 = composites[i], c2 = composites[j];
  ASSERT_NE(c2, 0);
  std::vector<uint16_t> every(f.numGlyphs);
  // Filling from the back puts the highest id first and 0 last, so the new order is the old one
  // reversed, apart from .notdef, which must stay at 0.
  std::iota(every.rbegin(), every.rend(), uint16_t(0));
  const struct {
    const char* name;
    std::vector<uint16_t> glyphs;
  } cases[] = {
      {"nothing asked: .notdef alone", {}},
      {"simple glyphs", simple},
      {"an empty glyph", {f.Empty(), simple[0]}},
      {"duplicates and .notdef", {simple[2], simple[1], simple[2], 0, simple[1], simple[3]}},
      {"a composite pulls in its components", {simple[0], c}},
      {"a component asked after its composite", {c, parts.back()}},
      {"two composites sharing a component", {c1, c2}},
      {"every glyph, last first", every},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    const FontSubset s = Cut(sans_, k.glyphs);
    ExpectSubset(sans_, k.glyphs, s);
    // Cut again whole, a subset is itself.
    const TableSet subset = SfntTables(s.font);
    // Asking for the glyphs of the subset in their own order changes no id, so the second cut has
    // to give the same bytes. This also shows that the output is accepted as input.
    std::vector<uint16_t> whole(s.advances.size());
    std::iota(whole.begin(), whole.end(), uint16_t(0));
    const FontSubset again = Cut(subset, whole);
    EXPECT_EQ(again.font, s.font);
    EXPECT_EQ(again.newIds, whole);
  }
  const FontSubset one = Cut(sans_, {c});
  // The count is .notdef, the composite, and each component once. A component used twice must not
  // be stored twice, hence the set.
  const size_t distinct = std::set<uint16_t>(parts.begin(), parts.end()).size();
  EXPECT_EQ(Be16(SfntTables(one.font).at(kMaxp), 4), 2 + distinct) << "the composite and its components";
}

TEST_F(FontSubsetTest, GlyphsOfAnyLengthArePadded) {
  const Font f(sans_);
  // Trailing bytes after an outline are allowed; here they make lengths of every remainder.
  TableSet t = sans_;
  // g % 4 adds none to three bytes, and empty glyphs stay empty, since a few loose bytes would be
  // too short for a glyph header.
  Relay(t, [&](uint16_t g, std::string& bytes) {
    if (!bytes.empty()) bytes.append(g % 4, '\0');
  });
  std::vector<uint16_t> glyphs = f.Simple(4);
  glyphs.push_back(f.Composites(1)[0]);
  ExpectSubset(t, glyphs, Cut(t, glyphs));
}

TEST_F(FontSubsetTest, EmptyGlyphsAloneMakeAnEmptyGlyf) {
  const Font f(sans_);
  TableSet t = sans_;
  // Since .notdef goes into every subset, its outline has to be emptied as well before glyf can
  // come out with no bytes.
  Relay(t, [](uint16_t g, std::string& bytes) {
    if (g == 0) bytes.clear();
  });
  const std::vector<uint16_t> spaces = {f.Empty()};
  const FontSubset s = Cut(t, spaces);
  ExpectSubset(t, spaces, s);
  const TableSet subset = SfntTables(s.font);
  ASSERT_TRUE(subset.count(kGlyf));
  EXPECT_EQ(subset.at(kGlyf), "");
  // An empty glyf must not be taken for a missing one, which is refused. The subset has two
  // glyphs, 0 and 1, so asking for both repeats it whole.
  EXPECT_EQ(Cut(subset, {0, 1}).font, s.font) << "read back as a TrueType font";
}

TEST_F(FontSubsetTest, ComponentRecordsOfEveryShape) {
  const Font f(sans_);
  const std::vector<uint16_t> simple = f.Simple(6);
  const uint16_t c = f.Composites(1)[0];
  // Argument and transform sizes vary with the flags: a misread one shifts every record after it.
  const uint16_t shapes[] = {0x0000, 0x0001, 0x0008, 0x0041, 0x0080, 0x0081};
  const std::string instructions = "\xB0\x01\x2C";
  // The header: a contour count of -1, then eight bytes of bounding box left at zero.
  std::string composite = std::string("\xFF\xFF") + std::string(8, '\0');
  for (size_t i = 0; i < std::size(shapes); ++i) {
    const bool last = i + 1 == std::size(shapes);
    // All records but the last announce another one; the last announces the instructions that
    // follow it.
    const uint16_t flags = shapes[i] | 0x0002 | (last ? 0x0100 : 0x0020);  // x/y offsets; more, or instructions
    const size_t at = composite.size();
    composite.resize(at + 4);
    SetBe16(composite, at, flags);
    SetBe16(composite, at + 2, simple[i]);
    // The bytes appended follow the same size rules as the reader above: shape 0x0000 takes 4 + 2
    // = 6 bytes in all, shape 0x0081 takes 4 + 4 + 8 = 16.
    composite.append(flags & 0x0001 ? 4 : 2, char(i + 1));
    composite.append(flags & 0x0008 ? 2 : flags & 0x0040 ? 4 : flags & 0x0080 ? 8 : 0, '\x40');
  }
  // The instruction length is a big-endian 16-bit number, here 0 and 3. The explicit size 1 is
  // needed because a plain "\0" would make an empty string.
  composite += std::string("\0", 1) + char(instructions.size()) + instructions;
  TableSet t = sans_;
  Relay(t, [&](uint16_t g, std::string& bytes) {
    if (g == c) bytes = composite;
  });
  // Makes sure that the handmade glyph reads as intended before the subsetter is judged on it.
  ASSERT_EQ(Font(t).Components(c), std::vector<uint16_t>(simple.begin(), simple.end()));
  const FontSubset s = Cut(t, {c});
  ExpectSubset(t, {c}, s);
  ASSERT_FALSE(s.font.empty());
  EXPECT_EQ(Be16(SfntTables(s.font).at(kMaxp), 4), 2 + simple.size());
}

TEST_F(FontSubsetTest, NestedCompositesAreFollowedToABound) {
  const std::vector<uint16_t> k = Font(sans_).Composites(kMostComponentDepth + 2);
  ASSERT_EQ(k.size(), size_t(kMostComponentDepth + 2));
  // Each composite's first component made the next composite: a chain that deep.
  auto chain = [&](int depth) {
    TableSet t = sans_;
    // chain(3) points k[0] at k[1] and k[1] at k[2]. The last composite keeps its own component,
    // so the chain ends in an ordinary outline.
    for (int i = 0; i + 1 < depth; ++i) PointComponent(t, k[i], k[i + 1]);
    return t;
  };
  for (int depth : {2, 3, kMostComponentDepth}) {
    SCOPED_TRACE(depth);
    const TableSet t = chain(depth);
    const FontSubset s = Cut(t, {k[0]});
    ExpectSubset(t, {k[0]}, s);
    const TableSet got = SfntTables(s.font);
    // At least .notdef, the composites of the chain and one base glyph. There may be more, because
    // the other components of each composite come along.
    EXPECT_GE(Be16(got.at(kMaxp), 4), 1 + depth + 1) << "every composite of the chain and the last one's base";
  }
  // The depth counts from the glyph asked for, not from the font: the same tables are refused from
  // k[0] and accepted from k[1], which has one level less below it.
  EXPECT_TRUE(Cut(chain(kMostComponentDepth + 1), {k[0]}).font.empty()) << "deeper than the bound";
  EXPECT_FALSE(Cut(chain(kMostComponentDepth + 1), {k[1]}).font.empty()) << "within the bound from further down";

  const struct {
    const char* name;
    std::vector<std::pair<int, int>> links;  // composite k[a]'s first component made k[b]
  } loops[] = {
      {"a composite holding itself", {{0, 0}}},
      {"two holding each other", {{0, 1}, {1, 0}}},
      {"a loop below the glyph asked", {{0, 1}, {1, 2}, {2, 1}}},
  };
  for (const auto& l : loops) {
    SCOPED_TRACE(l.name);
    TableSet t = sans_;
    for (auto [a, b] : l.links) PointComponent(t, k[a], k[b]);
    // A loop has no end to its depth, so the cut must give up without a font instead of following
    // it forever.
    EXPECT_TRUE(Cut(t, {k[0]}).font.empty());
  }
}

TEST_F(FontSubsetTest, ShortLocaAndShortMetricsAreRead) {
  const Font f(sans_);
  const std::vector<uint16_t> composites = f.Composites(1);
  // Short offsets reach 128 KiB: glyphs past that left empty, glyf cut there.
  TableSet shortLoca = sans_;
  // The number of glyphs that end within reach of a short offset, whose largest value is 0xFFFF *
  // 2 = 0x1FFFE.
  uint16_t reach = 0;
  while (reach < f.numGlyphs && f.Loca(reach + 1) <= 0x1FFFE) ++reach;
  ASSERT_GT(reach, composites[0]);
  std::string loca;
  for (uint32_t g = 0; g <= f.numGlyphs; ++g) {
    loca.resize(loca.size() + 2);
    // Entries past reach repeat the offset at reach, which makes those glyphs empty. Offsets are
    // halved for storage, so an odd one would not survive.
    SetBe16(loca, loca.size() - 2, uint16_t(f.Loca(uint16_t(std::min<uint32_t>(g, reach))) / 2));
  }
  shortLoca[kLoca] = loca;
  shortLoca[kGlyf].resize(f.Loca(reach));
  SetBe16(shortLoca[kHead], 50, 0);
  // The last glyph with bytes, a composite, a glyph emptied by the cut, and an ordinary id, so
  // both sides of the edge are covered.
  const std::vector<uint16_t> nearEnd = {uint16_t(reach - 1), composites[0], uint16_t(reach + 1), 5};
  ExpectSubset(shortLoca, nearEnd, Cut(shortLoca, nearEnd));

  // Fewer long metrics than glyphs: the rest take the last advance and their own bearing.
  const uint16_t metrics = f.numGlyphs / 2;
  TableSet shortMetrics = sans_;
  std::string hmtx = sans_.at(kHmtx).substr(0, 4 * metrics);
  // Takes only the bearing from each remaining record. This counts on the original font having a
  // long record for every glyph.
  for (uint16_t g = metrics; g < f.numGlyphs; ++g) hmtx += sans_.at(kHmtx).substr(4 * g + 2, 2);
  shortMetrics[kHmtx] = hmtx;
  SetBe16(shortMetrics[kHhea], 34, metrics);
  const std::vector<uint16_t> across = {uint16_t(metrics - 1), metrics, uint16_t(f.numGlyphs - 1)};
  const FontSubset s = Cut(shortMetrics, across);
  ExpectSubset(shortMetrics, across, s);
  ASSERT_FALSE(s.font.empty());
  const TableSet gotTables = SfntTables(s.font);
  const Font got(gotTables);
  for (size_t i = 0; i < across.size(); ++i) {
    // Glyphs from metrics onwards must show the advance of glyph metrics - 1 but keep their own
    // bearing. The three ids asked are the last long one, the first short one and the last of the
    // font.
    EXPECT_EQ(s.advances[s.newIds[i]], f.Advance(std::min(across[i], uint16_t(metrics - 1))));
    EXPECT_EQ(got.LeftBearing(s.newIds[i]), f.LeftBearing(across[i]));
  }
}

TEST_F(FontSubsetTest, OptionalTablesMayBeMissing) {
  const std::vector<uint16_t> glyphs = Font(sans_).Simple(3);
  for (uint32_t gone : {kCvt, kFpgm, kPrep, kPost}) {
    // Spells the tag out again from its four bytes, so that a failure names the table.
    const std::string name = {char(gone >> 24), char(gone >> 16), char(gone >> 8), char(gone)};
    SCOPED_TRACE(name);
    TableSet t = sans_;
    t.erase(gone);
    ExpectSubset(t, glyphs, Cut(t, glyphs));
  }
}

TEST_F(FontSubsetTest, DamagedFontsGiveNoFont) {
  const Font f(sans_);
  const uint16_t s = f.Simple(1)[0], c = f.Composites(1)[0];
  using Damage = std::function<void(TableSet&, std::vector<uint16_t>&)>;
  // Each case spoils a fresh copy of the font in one way, or adds a bad id to the glyphs asked.
  // Offsets are taken from f, which reads the unspoilt sans_.
  const struct {
    const char* name;
    Damage damage;
  } cases[] = {
      {"no glyf nor loca (CFF outlines)", [](TableSet& t, auto&) { t.erase(kGlyf), t.erase(kLoca); }},
      {"no glyf, loca pointing into it", [](TableSet& t, auto&) { t.erase(kGlyf); }},
      {"no loca", [](TableSet& t, auto&) { t.erase(kLoca); }},
      {"no head", [](TableSet& t, auto&) { t.erase(kHead); }},
      {"no hhea", [](TableSet& t, auto&) { t.erase(kHhea); }},
      {"no maxp", [](TableSet& t, auto&) { t.erase(kMaxp); }},
      {"no hmtx", [](TableSet& t, auto&) { t.erase(kHmtx); }},
      {"head cut short", [](TableSet& t, auto&) { t[kHead].resize(50); }},
      {"hhea cut short", [](TableSet& t, auto&) { t[kHhea].resize(34); }},
      {"maxp cut short", [](TableSet& t, auto&) { t[kMaxp].resize(5); }},
      {"post cut short", [](TableSet& t, auto&) { t[kPost].resize(16); }},
      {"unknown loca format", [](TableSet& t, auto&) { SetBe16(t[kHead], 50, 2); }},
      {"no units per em", [](TableSet& t, auto&) { SetBe16(t[kHead], 18, 0); }},
      {"no glyphs", [](TableSet& t, auto&) { SetBe16(t[kMaxp], 4, 0); }},
      {"no long metrics", [](TableSet& t, auto&) { SetBe16(t[kHhea], 34, 0); }},
      {"more long metrics than glyphs", [&](TableSet& t, auto&) { SetBe16(t[kHhea], 34, f.numGlyphs + 1); }},
      {"hmtx short of its metrics", [](TableSet& t, auto&) { t[kHmtx].resize(t[kHmtx].size() - 2); }},
      {"hmtx short of its bearings", [&](TableSet& t, auto&) {
         SetBe16(t[kHhea], 34, f.numGlyphs - 10);
         // With ten glyphs lacking a long metric, ten bearings of 2 bytes are due; this leaves
         // room for nine.
         t[kHmtx].resize(4 * (f.numGlyphs - 10) + 2 * 10 - 2);
       }},
      {"loca short of its glyphs", [](TableSet& t, auto&) { t[kLoca].resize(t[kLoca].size() - 4); }},
      {"more glyphs than loca has", [&](TableSet& t, auto&) {
         SetBe16(t[kMaxp], 4, f.numGlyphs + 1);
         // The extra bearing keeps hmtx long enough for the added glyph, so that loca is the only
         // table found short.
         t[kHmtx] += std::string(2, '\0');
       }},
      {"glyph ending beyond glyf", [&](TableSet& t, auto&) { SetLoca(t, s + 1, uint32_t(t[kGlyf].size() + 4)); }},
      {"glyph starting beyond glyf", [&](TableSet& t, auto&) { SetLoca(t, s, 0xFFFFFFF0u); }},
      {"glyph ending before it starts", [&](TableSet& t, auto&) { SetLoca(t, s + 1, uint32_t(f.Loca(s) - 4)); }},
      {"glyph shorter than its header", [&](TableSet& t, auto&) { SetLoca(t, s + 1, uint32_t(f.Loca(s) + 8)); }},
      {"component beyond the glyphs", [&](TableSet& t, auto&) { PointComponent(t, c, f.numGlyphs); }},
      {"composite cut in its component",
       [&](TableSet& t, auto&) { SetLoca(t, c + 1, uint32_t(f.Loca(c) + 10 + 4 + 1)); }},
      {"composite cut in its last arguments", [&](TableSet& t, auto&) {
         const std::vector<size_t> ids = f.ComponentIds(c);
         // Stops one byte into the arguments after the last id, while even the smallest arguments
         // take two.
         SetLoca(t, c + 1, uint32_t(f.Loca(c) + ids.back() + 2 + 1));
       }},
      {"glyph asked beyond the glyphs", [&](TableSet&, std::vector<uint16_t>& g) { g.push_back(f.numGlyphs); }},
      {"glyph asked at the id no font has", [&](TableSet&, std::vector<uint16_t>& g) { g.push_back(0xFFFF); }},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    TableSet t = sans_;
    std::vector<uint16_t> glyphs = {s, c};
    k.damage(t, glyphs);
    const FontSubset cut = Cut(t, glyphs);
    // A refusal must leave the whole result empty: no ids, advances or figures that a caller could
    // use without a font.
    EXPECT_TRUE(cut.font.empty());
    EXPECT_TRUE(cut.newIds.empty());
    EXPECT_TRUE(cut.advances.empty());
    EXPECT_EQ(cut.unitsPerEm, 0);
    // Told before the cut: the font, or one of the glyphs asked, is refused.
    TrueTypeGlyphs check(FontTables(t));
    // The check object must foresee the refusal, either for the font as a whole or for one glyph
    // asked. Glyphs are looked at only if the font is sound.
    EXPECT_FALSE(check.Sound() && std::all_of(glyphs.begin(), glyphs.end(), [&](uint16_t g) { return check.Whole(g); }));
  }
  EXPECT_TRUE(SubsetTrueType(TableSource(), {s}).font.empty()) << "no tables at all";
  // A damaged glyph that is not asked for, nor a component, does no harm.
  TableSet t = sans_;
  const uint16_t other = f.Simple(2)[1];
  // This entry also starts the glyph after other, so two glyphs are damaged, and neither is needed
  // for the cut.
  SetLoca(t, other + 1, uint32_t(t[kGlyf].size() + 4));
  ExpectSubset(t, {s, c}, Cut(t, {s, c}));
}

TEST_F(FontSubsetTest, OutlinesClaimingMoreThanTheirBytesAreRefused) {
  const Font f(sans_);
  const std::vector<uint16_t> simple = f.Simple(3);
  const uint16_t s = simple[0], c = f.Composites(1)[0];
  // A triangle of short coordinates: 1 contour ending at point 2, no instructions, 3 flags, 3 + 3 bytes.
  const auto triangle = [](uint16_t contours, std::vector<uint16_t> ends, uint16_t instructions,
                           std::string flags, size_t cut) {
    std::string g(10, '\0');
    SetBe16(g, 0, contours);
    for (uint16_t e : ends) g.resize(g.size() + 2), SetBe16(g, g.size() - 2, e);
    g.resize(g.size() + 2), SetBe16(g, g.size() - 2, instructions);
    // 100 stands for a false claim: the length field says 100, but no instruction bytes are
    // written. Smaller numbers get as many bytes as they claim.
    g += std::string(instructions == 100 ? 0 : instructions, '\xB0') + flags + "\x01\x02\x03\x04\x05\x06";
    g.resize(g.size() - cut);
    return g;
  };
  // Two ways to write three flags: one byte for each point, or one byte with the repeat bit and a
  // count of 2 more. With a count of 3, as in a case below, there would be four flags for three
  // points.
  const std::string shortXY = "\x37\x37\x37", repeated = "\x3F\x02";
  // The false cases declare more than the bytes hold, or contour ends that do not rise. An end
  // point of 0xFFFF means 65,536 points, a count that would wrap to 0 in 16 bits.
  const struct {
    const char* name;
    std::string glyph;
    bool whole;
  } cases[] = {
      {"whole", triangle(1, {2}, 0, shortXY, 0), true},
      {"flags repeated", triangle(1, {2}, 0, repeated, 0), true},
      {"instructions", triangle(1, {2}, 3, shortXY, 0), true},
      {"no contours", std::string(10, '\0') + std::string(2, '\0'), true},
      {"one coordinate short", triangle(1, {2}, 0, shortXY, 1), false},
      {"flags repeated past the points", triangle(1, {2}, 0, "\x3F\x03", 0), false},
      {"32,767 contours", triangle(0x7FFF, {2}, 0, shortXY, 0), false},
      {"contour ends going back", triangle(2, {2, 1}, 0, shortXY, 0), false},
      {"an empty contour", triangle(2, {2, 2}, 0, shortXY, 0), false},
      {"instructions beyond the glyph", triangle(1, {2}, 100, shortXY, 0), false},
      {"65,536 points in a few bytes", triangle(1, {0xFFFF}, 0, shortXY, 0), false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    TableSet t = sans_;
    Relay(t, [&](uint16_t g, std::string& bytes) {
      if (g == s) bytes = k.glyph;
    });
    EXPECT_EQ(Cut(t, {s}).font.empty(), !k.whole);
    EXPECT_EQ(Cut(t, {simple[1], s}).font.empty(), !k.whole) << "one glyph refuses the cut";
    TrueTypeGlyphs check(FontTables(t));
    EXPECT_TRUE(check.Sound());
    // The glyph is told apart from the font: the font stays sound and the neighbouring outline
    // whole, while a cut that includes the bad glyph is refused entirely.
    EXPECT_EQ(check.Whole(s), k.whole);
    EXPECT_TRUE(check.Whole(simple[1]));
    // The glyph as a component: its composite goes with it.
    PointComponent(t, c, s);
    TrueTypeGlyphs composite(FontTables(t));
    EXPECT_EQ(composite.Whole(c), k.whole);
    EXPECT_EQ(Cut(t, {c}).font.empty(), !k.whole);
    // As .notdef: the font cannot be cut at all.
    Relay(t, [&](uint16_t g, std::string& bytes) {
      if (g == 0) bytes = k.glyph;
    });
    // Soundness covers glyph 0 because every subset contains it, so a bad .notdef would spoil any
    // cut, whatever was asked.
    EXPECT_EQ(TrueTypeGlyphs(FontTables(t)).Sound(), k.whole);
  }
}

// Guards against a check that is too strict: no glyph of three real fonts may be refused. The id
// just past the last one must be.
TEST_F(FontSubsetTest, EveryGlyphOfTheFontsIsWhole) {
  for (const char* file : {"LiberationSans-Regular.ttf", "LiberationSerif-BoldItalic.ttf", "LiberationMono-Regular.ttf"}) {
    SCOPED_TRACE(file);
    const TableSet t = Liberation(file);
    const Font f(t);
    TrueTypeGlyphs check(FontTables(t));
    ASSERT_TRUE(check.Sound());
    for (uint32_t g = 0; g < f.numGlyphs; ++g) ASSERT_TRUE(check.Whole(uint16_t(g))) << g;
    EXPECT_FALSE(check.Whole(f.numGlyphs));
  }
}

TEST_F(FontSubsetTest, NestingAndLoopsAreToldAsTheCutFindsThem) {
  const std::vector<uint16_t> k = Font(sans_).Composites(kMostComponentDepth + 2);
  const struct {
    const char* name;
    std::vector<std::pair<int, int>> links;  // composite k[a]'s first component made k[b]
    uint16_t asked;
  } cases[] = {
      {"a chain at the bound", {}, 0},
      {"a chain beyond the bound", {}, 0},
      {"a chain within the bound from further down", {}, 1},
      {"a composite holding itself", {{0, 0}}, 0},
      {"two holding each other", {{0, 1}, {1, 0}}, 0},
      {"a loop below the glyph asked", {{0, 1}, {1, 2}, {2, 1}}, 0},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    TableSet t = sans_;
    std::vector<std::pair<int, int>> links = cases[i].links;
    // The first three cases get their chain here, as it depends on the bound. Case 0 is exactly as
    // deep as allowed, cases 1 and 2 one deeper, and case 2 asks for k[1], which brings it back to
    // the bound.
    if (i < 3)
      for (int j = 0; j + 1 < kMostComponentDepth + (i == 0 ? 0 : 1); ++j) links.push_back({j, j + 1});
    for (auto [a, b] : links) PointComponent(t, k[a], k[b]);
    const uint16_t asked = k[cases[i].asked];
    TrueTypeGlyphs check(FontTables(t));
    // Only agreement with the cut is asked here; which chains and loops must be refused is fixed
    // by the test of nested composites above.
    EXPECT_EQ(check.Whole(asked), !Cut(t, {asked}).font.empty());
    // Asked again, or after the glyphs below it: the same answer.
    TrueTypeGlyphs bottomUp(FontTables(t));
    // Walks from the deep end up, so each composite is asked about after the ones below it. An
    // answer must not depend on what the same object was asked before.
    for (size_t j = k.size(); j-- > 0;) bottomUp.Whole(k[j]);
    EXPECT_EQ(bottomUp.Whole(asked), check.Whole(asked));
    EXPECT_EQ(check.Whole(asked), check.Whole(asked));
  }
  EXPECT_TRUE(TrueTypeGlyphs(FontTables(sans_)).Whole(k[0]));
}

TEST(FontSubsetDescriptor, FiguresComeFromTheFont) {
  const struct {
    const char* file;
    bool fixedPitch, italic;
    int angleSign;
  } cases[] = {
      {"LiberationSans-Regular.ttf", false, false, 0},
      {"LiberationSans-Italic.ttf", false, true, -1},
      {"LiberationMono-Regular.ttf", true, false, 0},
      {"LiberationSerif-BoldItalic.ttf", false, true, -1},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.file);
    const TableSet t = Liberation(k.file);
    ASSERT_FALSE(t.empty());
    const std::vector<uint16_t> glyphs = Font(t).Simple(10);
    const FontSubset s = Cut(t, glyphs);
    ExpectSubset(t, glyphs, s);
    const std::string &head = t.at(kHead), &hhea = t.at(kHhea);
    // The fixed number shows that the field is read at the right place; the comparisons with the
    // table then cover all four fonts.
    EXPECT_EQ(s.unitsPerEm, 2048);
    EXPECT_EQ(s.unitsPerEm, Be16(head, 18));
    EXPECT_EQ(s.xMin, S16(head, 36));
    EXPECT_EQ(s.yMin, S16(head, 38));
    EXPECT_EQ(s.xMax, S16(head, 40));
    EXPECT_EQ(s.yMax, S16(head, 42));
    EXPECT_LT(s.xMin, s.xMax);
    EXPECT_LT(s.yMin, 0);
    EXPECT_EQ(s.ascender, S16(hhea, 4));
    EXPECT_EQ(s.descender, S16(hhea, 6));
    EXPECT_GT(s.ascender, 0);
    EXPECT_LT(s.descender, 0);
    EXPECT_EQ(s.fixedPitch, k.fixedPitch);
    EXPECT_EQ(s.italic, k.italic);
    // The angle is a signed fixed-point number with 16 bits after the point: 0xFFF40000 is
    // -786432, and divided by 65536 that is -12 degrees.
    EXPECT_DOUBLE_EQ(s.italicAngle, int32_t(Be32(t.at(kPost), 4)) / 65536.0);
    // The difference of the two comparisons is the sign of the angle: -1, 0 or 1.
    EXPECT_EQ((s.italicAngle > 0) - (s.italicAngle < 0), k.angleSign);

    // Without hhea's, the typographic ones.
    TableSet noHhea = t;
    // One 32-bit write clears two neighbouring 16-bit fields, the ascender at 4 and the descender
    // at 6.
    SetBe32(noHhea[kHhea], 4, 0);
    const FontSubset typo = Cut(noHhea, glyphs);
    EXPECT_EQ(typo.ascender, S16(t.at(kOs2), 68));
    EXPECT_EQ(typo.descender, S16(t.at(kOs2), 70));
    EXPECT_NE(typo.ascender, 0);
  }

  // Either of the two marks an italic.
  TableSet upright = Liberation("LiberationSans-Italic.ttf");
  SetBe32(upright[kPost], 4, 0);
  // No glyph is asked for, since the figures describe the whole font and must be filled in even
  // for .notdef alone.
  const FontSubset styled = Cut(upright, {});
  EXPECT_TRUE(styled.italic) << "macStyle";
  EXPECT_EQ(styled.italicAngle, 0);
  // With the style bits cleared as well as the angle, neither mark is left and the font counts as
  // upright.
  SetBe16(upright[kHead], 44, 0);
  EXPECT_FALSE(Cut(upright, {}).italic);
}
}  // namespace
