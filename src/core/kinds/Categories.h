#pragma once
// The catalog's categories, in the order the catalog shows them; the last one
// holds the saved designs.
struct Category {
  enum : int {
    Rectangular,
    Polar,
    Polygonal,
    Dots,
    Perspective,
    Patterns,
    Shapes,
    Music,
    Statistics,
    Handwriting,
    Miscellaneous,
    Calendars,
    SavedDesigns,
    Count
  };
};
constexpr int kCategoryCount = Category::Count;
constexpr int kSavedCategory = Category::SavedDesigns;
