// Any bytes as a font file: the subsetter must refuse or cut without fault, and
// what it cuts must be a font that, cut again whole, comes back byte for byte.
// What the glyph check tells before a cut is what the cut then finds: the
// glyphs it calls whole are cut together, each one it refuses stops a cut.
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include "../common/Sfnt.h"
#include "canvas/FontSubset.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const TableSet tables = SfntTables(std::string(reinterpret_cast<const char*>(data), size));
  const auto maxp = tables.find(SfntTag("maxp"));
  if (maxp == tables.end() || maxp->second.size() < 6) return 0;
  const uint16_t numGlyphs = Be16(maxp->second, 4);
  if (numGlyphs == 0) return 0;
  // A text's glyphs, as its cmap would give them: within the font, some repeated.
  std::vector<uint16_t> glyphs;
  for (uint32_t i = 0; i < 40; ++i) glyphs.push_back(uint16_t(i * 7919 % numGlyphs));
  TrueTypeGlyphs check(FontTables(tables));
  if (check.Sound() == SubsetTrueType(FontTables(tables), {}).font.empty()) std::abort();
  if (check.Sound()) {
    std::vector<uint16_t> whole;
    for (size_t i = 0; i < glyphs.size(); ++i) {
      const bool ok = check.Whole(glyphs[i]);
      if (ok) whole.push_back(glyphs[i]);
      // A few alone, as the first use of each glyph asks.
      if (i < 8 && ok == SubsetTrueType(FontTables(tables), {glyphs[i]}).font.empty()) std::abort();
    }
    if (SubsetTrueType(FontTables(tables), whole).font.empty()) std::abort();
  }
  const FontSubset cut = SubsetTrueType(FontTables(tables), glyphs);
  if (cut.font.empty()) return 0;
  if (cut.newIds.size() != glyphs.size() || cut.advances.empty()) std::abort();
  for (uint16_t id : cut.newIds)
    if (id >= cut.advances.size()) std::abort();
  const TableSet subset = SfntTables(cut.font);
  if (subset.empty()) std::abort();  // its own directory does not read
  std::vector<uint16_t> every(cut.advances.size());
  std::iota(every.begin(), every.end(), uint16_t(0));
  const FontSubset again = SubsetTrueType(FontTables(subset), every);
  if (again.font != cut.font || again.newIds != every || again.advances != cut.advances) std::abort();
  return 0;
}
