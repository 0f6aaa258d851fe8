// Any bytes as a font file: the subsetter must refuse or cut without fault, and
// what it cuts must be a font that, cut again whole, comes back byte for byte.
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include "../common/Sfnt.h"
#include "output/FontSubset.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const TTables tables = SfntTables(std::string(reinterpret_cast<const char*>(data), size));
  const auto maxp = tables.find(SfntTag("maxp"));
  if (maxp == tables.end() || maxp->second.size() < 6) return 0;
  const uint16_t numGlyphs = Be16(maxp->second, 4);
  if (numGlyphs == 0) return 0;
  // A text's glyphs, as its cmap would give them: within the font, some repeated.
  std::vector<uint16_t> glyphs;
  for (uint32_t i = 0; i < 40; ++i) glyphs.push_back(uint16_t(i * 7919 % numGlyphs));
  const TFontSubset cut = SubsetTrueType(FontTables(tables), glyphs);
  if (cut.font.empty()) return 0;
  if (cut.newIds.size() != glyphs.size() || cut.advances.empty()) std::abort();
  for (uint16_t id : cut.newIds)
    if (id >= cut.advances.size()) std::abort();
  const TTables subset = SfntTables(cut.font);
  if (subset.empty()) std::abort();  // its own directory does not read
  std::vector<uint16_t> every(cut.advances.size());
  std::iota(every.begin(), every.end(), uint16_t(0));
  const TFontSubset again = SubsetTrueType(FontTables(subset), every);
  if (again.font != cut.font || again.newIds != every || again.advances != cut.advances) std::abort();
  return 0;
}
