#pragma once
// A TrueType font cut down to the glyphs a document uses, for embedding as a
// CID font whose CIDs are the new glyph ids, and the figures its descriptor needs.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The tables a cut and its descriptor read: all a font supplier need hand over.
inline constexpr const char* kTrueTypeTables[] = {"head", "hhea", "maxp", "hmtx", "loca", "glyf",
                                                  "cvt ", "fpgm", "prep", "post", "OS/2"};

// The font's table of that tag (big-endian four bytes, e.g. 'glyf' = 0x676C7966); "" when it has none.
using TableSource = std::function<std::string(uint32_t tag)>;

struct FontSubset {
  std::string font;               // the cut-down font file (an sfnt); empty when the font cannot be cut
  std::vector<uint16_t> newIds;   // the new glyph id of each glyph asked for, in the order asked
  std::vector<uint16_t> advances; // advance width of each glyph of the new font, font units (from hmtx)
  uint16_t unitsPerEm = 0;
  int16_t xMin = 0, yMin = 0, xMax = 0, yMax = 0;  // head's font box
  int16_t ascender = 0, descender = 0;             // hhea's (or OS/2 typo when hhea's are both 0)
  bool fixedPitch = false, italic = false;         // post.isFixedPitch, head.macStyle / post.italicAngle != 0
  double italicAngle = 0;                          // post's, degrees
};

// Deepest nesting of composite glyphs followed; a deeper (or looping) one marks the font damaged.
constexpr int kMostComponentDepth = 16;

// The font cut down to the glyphs asked for (duplicates allowed) and what a PDF font descriptor needs.
// New glyph 0 is the old glyph 0 (.notdef); then the glyphs asked for in first-seen order; then the
// components composite glyphs need, with the composites' component ids rewritten. Empty font (and
// every other field at its default) when the font has no TrueType outlines (no loca: a CFF font) or
// a table it needs is missing or damaged (offsets out of bounds, counts beyond the tables, glyph ids
// beyond numGlyphs). An empty glyf is a font of empty glyphs only, and is written so.
FontSubset SubsetTrueType(const TableSource& table, const std::vector<uint16_t>& glyphs);

// A TrueType font's tables read once, to tell the glyphs a cut will take from
// those it refuses, before any is shown in the font.
class TrueTypeGlyphs {
 public:
  explicit TrueTypeGlyphs(const TableSource& table);
  ~TrueTypeGlyphs();
  TrueTypeGlyphs(const TrueTypeGlyphs&) = delete;
  TrueTypeGlyphs& operator=(const TrueTypeGlyphs&) = delete;
  // Whether the font can be cut at all: its tables agree and its .notdef is whole.
  bool Sound() const { return sound_; }
  // Whether a cut takes the glyph: within the font, its outline whole, and so
  // the glyphs it is made of, nested no deeper than kMostComponentDepth.
  bool Whole(uint16_t glyph);

 private:
  struct StateCase;
  std::unique_ptr<StateCase> state_;
  bool sound_ = false;
};
