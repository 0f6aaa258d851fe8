// The kind table, read from the rows of Kinds.inc.
#include "kinds/KindTable.h"

#include <string>

#include "model/Design.h"
#include "model/Stream.h"

// The table below takes the address of each factory, so they are declared first. TESSELOR_DESIGN
// defines them in the designs' own source files; a planned kind has none and gets a null Make.
#define BUILT(n, D, F, frameName, c, e, caption) std::unique_ptr<Design> MakeDesign_##D();
#define PLANNED(n, D, F, frameName, c, e, caption)
#include "kinds/Kinds.inc"
#undef BUILT
#undef PLANNED

constexpr KindRow KindRows[kKindCount] = {
#define BUILT(n, D, F, frameName, c, e, caption) {n, #D, frameName, c, e, caption, &MakeDesign_##D},
#define PLANNED(n, D, F, frameName, c, e, caption) {n, #D, frameName, c, e, caption, nullptr},
#include "kinds/Kinds.inc"
#undef BUILT
#undef PLANNED
};

namespace {
// The functions below use the kind number directly as the row index, so a row out of order would
// make the wrong class.
constexpr bool RowsInKindOrder() {
  for (int k = 0; k < kKindCount; ++k)
    if (KindRows[k].Kind != k) return false;
  return true;
}
static_assert(RowsInKindOrder(), "Kinds.inc: one row per kind number, in order");
}  // namespace

bool KindBuilt(int kind) { return kind >= 0 && kind < kKindCount && KindRows[kind].Make != nullptr; }

std::unique_ptr<Design> CreateDesign(int kind) {
  if (!KindBuilt(kind)) return nullptr;
  std::unique_ptr<Design> d = KindRows[kind].Make();
  d->Create();
  return d;
}

// Unlike CreateDesign, it throws for a kind it cannot make, and the design takes its values from
// the stream instead of from Create.
std::unique_ptr<Design> CreateDesignFromStream(int kind, StreamReader& r) {
  if (!KindBuilt(kind)) throw StreamError("unknown design kind " + std::to_string(kind));
  std::unique_ptr<Design> d = KindRows[kind].Make();
  d->CreateFromStream(r);
  return d;
}

// Indexes the table without asking KindBuilt, so src.Kind must be the number of a built kind.
std::unique_ptr<Design> CopyDesign(const Design& src) {
  std::unique_ptr<Design> d = KindRows[src.Kind].Make();
  d->Assign(src);
  return d;
}
