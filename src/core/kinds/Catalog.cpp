/*
 * Builds the paper catalog at compile time from the rows of Kinds.inc and answers where a kind
 * sits in it. Each row names its category and entry, BuildCatalog puts it there, and a static
 * assertion stops the build when a place is left empty. The lookups then search the finished
 * table, which never changes at run time.
 */
#include "kinds/Catalog.h"

#include <array>

#include "model/Design.h"
#include "kinds/KindTable.h"

namespace {
struct EntryPlace {
  int category, entry;
  const char* caption;
  int kind;
};
// Planned kinds get a place as well, so the catalog lists them before they can be made.
constexpr EntryPlace kPlaces[] = {
#define BUILT(n, D, F, frameName, c, e, caption) {c, e, caption, n},
#define PLANNED(n, D, F, frameName, c, e, caption) {c, e, caption, n},
#include "kinds/Kinds.inc"
#undef BUILT
#undef PLANNED
};

constexpr const char* kCategoryNames[kCategoryCount] = {
    "Rectangular coordinates", "Polar coordinates", "Polygonal coordinates", "Paper with dots", "Perspective",
    "Patterns", "Shapes", "Papers for music", "Statistics", "Handwriting papers", "Miscellaneous", "Calendars",
    "Saved designs"};

// The categories with their entries, each kind in the place its row gives.
constexpr std::array<CatalogCategory, kCategoryCount> BuildCatalog() {
  std::array<CatalogCategory, kCategoryCount> cat{};
  for (int c = 0; c < kCategoryCount; ++c) cat[c].Name = kCategoryNames[c];
  for (const EntryPlace& p : kPlaces) {
    CatalogCategory& c = cat[p.category];
    c.Entries[p.entry] = {p.caption, p.kind};
    // The count follows the highest entry seen, so rows may come in any order. Entries 0 and 2
    // alone give a count of 3, and entry 1 keeps Kind -1, which EveryPlaceFilled rejects.
    if (p.entry + 1 > c.Count) c.Count = p.entry + 1;
  }
  cat[kSavedCategory].Count = 1;
  cat[kSavedCategory].Entries[0] = {"", -1};
  return cat;
}

constexpr std::array<CatalogCategory, kCategoryCount> kCatalog = BuildCatalog();

constexpr bool EveryPlaceFilled() {
  for (int c = 0; c < kSavedCategory; ++c) {
    if (kCatalog[c].Count < 1) return false;
    for (int e = 0; e < kCatalog[c].Count; ++e)
      if (kCatalog[c].Entries[e].Kind < 0) return false;
  }
  return true;
}
static_assert(EveryPlaceFilled(), "Kinds.inc: every catalog place holds one kind");
}  // namespace

const CatalogCategory* const Catalog = kCatalog.data();

// Writes category and entry only when it finds the kind. The saved designs' category is not
// searched, because its entry holds no kind number.
bool CatalogPlace(int kind, int& category, int& entry) {
  for (int c = 0; c < kSavedCategory; ++c)
    for (int e = 0; e < Catalog[c].Count; ++e)
      if (Catalog[c].Entries[e].Kind == kind) {
        category = c, entry = e;
        return true;
      }
  return false;
}

std::string CatalogPlaceName(int kind) {
  int c = -1, e = -1;
  if (!CatalogPlace(kind, c, e)) return "-";
  std::string place = Catalog[c].Name;
  if (*Catalog[c].Entries[e].Name) place += std::string(" / ") + Catalog[c].Entries[e].Name;
  return place;
}
