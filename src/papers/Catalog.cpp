/*
 * Builds the catalog of categories and design classes at compile time from the rows of Kinds.inc
 * and answers lookups by class name. Each row is first reduced to its place, then copied into a
 * fixed table that the public pointer exposes. A compile-time check on the finished table guards
 * the lookups, which are plain linear searches and change nothing.
 */
#include "papers/Catalog.h"

#include <array>

#include "model/Pap.h"

namespace {
struct TPlace {
  int category, entry;
  const char* caption;
  const char* className;
};
constexpr TPlace kPlaces[] = {
#define BUILT(n, D, F, frameName, c, e, caption) {c, e, caption, #D},
#define PLANNED(n, D, F, frameName, c, e, caption) {c, e, caption, #D},
#include "papers/Kinds.inc"
#undef BUILT
#undef PLANNED
};

constexpr const char* kCategoryNames[kCategoryCount] = {
    "Rectangular coordinates", "Polar coordinates", "Polygonal coordinates", "Paper with dots", "Perspective",
    "Patterns", "Shapes", "Papers for music", "Statistics", "Handwriting papers", "Miscellaneous", "Calendars",
    "Saved designs"};

// The categories with their entries, each kind in the place its row gives.
constexpr std::array<TCatalogCategory, kCategoryCount> BuildCatalog() {
  std::array<TCatalogCategory, kCategoryCount> cat{};
  for (int c = 0; c < kCategoryCount; ++c) cat[c].Name = kCategoryNames[c];
  for (const TPlace& p : kPlaces) {
    TCatalogCategory& c = cat[p.category];
    c.Entries[p.entry] = {p.caption, p.className};
    // Rows may come in any order, since Count ends as the highest entry plus one: entries 2, 0, 1
    // give 3. An entry past the array bound stops the build.
    if (p.entry + 1 > c.Count) c.Count = p.entry + 1;
  }
  // The last category has no rows of its own; its single entry carries no class name.
  cat[kSavedCategory].Count = 1;
  cat[kSavedCategory].Entries[0] = {"", nullptr};
  return cat;
}

constexpr std::array<TCatalogCategory, kCategoryCount> kCatalog = BuildCatalog();

// A gap shows as a null ClassName below Count, for example when entries 0 and 2 are given without
// 1.
constexpr bool EveryPlaceFilled() {
  for (int c = 0; c < kSavedCategory; ++c) {
    if (kCatalog[c].Count < 1) return false;
    for (int e = 0; e < kCatalog[c].Count; ++e)
      if (!kCatalog[c].Entries[e].ClassName) return false;
  }
  return true;
}
static_assert(EveryPlaceFilled(), "Kinds.inc: every catalog place holds one kind");
}  // namespace

const TCatalogCategory* const Catalog = kCatalog.data();

int KindOfClass(const std::string& className) {
  for (int k = 0; k < kKindCount; ++k)
    if (className == KindClasses[k].ClassName) return k;
  return -1;
}

bool CatalogPlace(const std::string& className, int& category, int& entry) {
  // The saved category is left out because comparing a string with its null ClassName would be
  // undefined. On failure category and entry keep their old values.
  for (int c = 0; c < kSavedCategory; ++c)
    for (int e = 0; e < Catalog[c].Count; ++e)
      if (className == Catalog[c].Entries[e].ClassName) {
        category = c, entry = e;
        return true;
      }
  return false;
}
