#pragma once
// The paper catalog: categories and their entries, each naming a design class.
#include <string>

constexpr int kCategoryCount = 13;  // the last one is "Saved designs"
constexpr int kSavedCategory = 12;

struct TCatalogEntry {
  const char* Name;
  const char* ClassName;
};

struct TCatalogCategory {
  const char* Name;
  int Count;
  TCatalogEntry Entries[7];
};

extern const TCatalogCategory Catalog[kCategoryCount];

// Kind number of a design class, -1 when none.
int KindOfClass(const std::string& className);
// Where a class sits in the catalog; false when it has no entry.
bool CatalogPlace(const std::string& className, int& category, int& entry);
