// The kind table, read from the rows of Kinds.inc.
#include "model/Pap.h"

#define BUILT(n, D, F, frameName, c, e, caption) std::unique_ptr<TPap> MakeDesign_##D();
// Planned kinds have no factory to declare; their table rows hold a null pointer instead.
#define PLANNED(n, D, F, frameName, c, e, caption)
#include "papers/Kinds.inc"
#undef BUILT
#undef PLANNED

constexpr TKindClass KindClasses[kKindCount] = {
#define BUILT(n, D, F, frameName, c, e, caption) {n, #D, frameName, c, e, caption, &MakeDesign_##D},
#define PLANNED(n, D, F, frameName, c, e, caption) {n, #D, frameName, c, e, caption, nullptr},
#include "papers/Kinds.inc"
#undef BUILT
#undef PLANNED
};

namespace {
// Keeps the kind number usable as an index into KindClasses. If the row for kind 5 were left out,
// the row for 6 would land at index 5 and the build would stop.
constexpr bool RowsInKindOrder() {
  for (int k = 0; k < kKindCount; ++k)
    if (KindClasses[k].Kind != k) return false;
  return true;
}
static_assert(RowsInKindOrder(), "Kinds.inc: one row per kind number, in order");
}  // namespace
