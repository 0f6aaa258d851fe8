// The font of a document's text cut down to its glyphs, the tables already read from the file.
#include <benchmark/benchmark.h>

#include "../tests/common/Files.h"
#include "../tests/common/Sfnt.h"
#include "canvas/FontSubset.h"

namespace {
// count glyphs spread over the whole font, a composite now and then among them.
void Subset(benchmark::State& st, size_t count) {
  const TableSet tables = SfntTables(Slurp(std::string(kLiberationDir) + "LiberationSans-Regular.ttf"));
  if (tables.empty()) return st.SkipWithError("fonts-liberation2 is needed");
  const uint16_t numGlyphs = Be16(tables.at(SfntTag("maxp")), 4);
  std::vector<uint16_t> glyphs;
  for (size_t i = 0; i < count; ++i) glyphs.push_back(uint16_t(3 + i * (numGlyphs - 3) / count));
  const TableSource fetch = FontTables(tables);
  size_t bytes = 0;
  for (auto _ : st) {
    const FontSubset s = SubsetTrueType(fetch, glyphs);
    bytes = s.font.size();
    benchmark::DoNotOptimize(s.font.data());
  }
  st.counters["font_bytes"] = double(bytes);
}

// A calendar's text is about 60 glyphs.
void BM_FontSubset(benchmark::State& st) { Subset(st, size_t(st.range(0))); }
BENCHMARK(BM_FontSubset)->Arg(60)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
}  // namespace
