#pragma once
// The paper catalog: categories and their entries, each naming a design class.
#include <string>

constexpr int kCategoryCount = 13;  // the last one is "Saved designs"
constexpr int kSavedCategory = 12;

struct TCatalogEntry {
  const char* Name = nullptr;
  const char* ClassName = nullptr;
};

struct TCatalogCategory {
  const char* Name = nullptr;
  int Count = 0;
  TCatalogEntry Entries[7]{};
};

// kCategoryCount categories, filled from the kind table's catalog places.
extern const TCatalogCategory* const Catalog;

// Kind number of a design class, -1 when none.
int KindOfClass(const std::string& className);
// Where a class sits in the catalog; false when it has no entry.
bool CatalogPlace(const std::string& className, int& category, int& entry);
