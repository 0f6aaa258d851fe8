#pragma once
// The kind table: for each kind number, its design class, its editor's stored
// name, its place in the catalog and its caption (one row each in Kinds.inc).
#include <memory>

#include "kinds/Categories.h"

class Design;
class StreamReader;

// The kind table: one row per kind number (kinds/Kinds.inc).
constexpr int kKindCount = 44;
struct KindRow {
  int Kind;
  const char* ClassName;
  const char* FrameClassName;  // as the designs store it
  int Category, Entry;         // place in the catalog
  const char* Caption;         // the catalog entry's text
  std::unique_ptr<Design> (*Make)();  // nullptr while the kind is not built
};
extern const KindRow KindRows[kKindCount];

// Defines the factory that the kind's row names; one line in the design's source file.
#define TESSELOR_DESIGN(Class) \
  std::unique_ptr<Design> MakeDesign_##Class() { return std::make_unique<Class>(); }

bool KindBuilt(int kind);
// A new design of the kind with its defaults; nullptr for a kind out of range or not built.
std::unique_ptr<Design> CreateDesign(int kind);
// Throws StreamError for a kind out of range or not built.
std::unique_ptr<Design> CreateDesignFromStream(int kind, StreamReader& r);
// A fresh copy of the design (same class, Assign).
std::unique_ptr<Design> CopyDesign(const Design& d);

// The kind number of a design class, from its row.
template <class D>
constexpr int KindNumberOf() = delete;
#define BUILT(n, D, F, frameName, c, e, caption) \
  class D;                                       \
  template <>                                    \
  constexpr int KindNumberOf<D>() {              \
    return n;                                    \
  }
#define PLANNED BUILT
#include "kinds/Kinds.inc"
#undef BUILT
#undef PLANNED
