#pragma once
// The paper catalog: categories and their entries, each holding a kind number.
#include <string>

#include "kinds/Categories.h"

struct CatalogEntry {
  const char* Name = nullptr;
  int Kind = -1;  // -1: the saved designs' entry
};

struct CatalogCategory {
  const char* Name = nullptr;
  int Count = 0;
  CatalogEntry Entries[7]{};
};

// kCategoryCount categories, filled from the kind table's catalog places.
extern const CatalogCategory* const Catalog;

// Where a kind sits in the catalog; false when it has no entry.
bool CatalogPlace(int kind, int& category, int& entry);
// "Category / Entry" (the category alone when its entry has no caption), "-" for no place.
std::string CatalogPlaceName(int kind);
