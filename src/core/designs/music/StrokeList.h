#pragma once
// Clef glyphs: outlines of straight segments kept in the program, drawn as
// one filled winding poly-polygon scaled into a box.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "canvas/Canvas.h"

// a + b in drawing units, kept within the int32 range.
int32_t Shifted(int32_t a, int64_t b);

// One segment of an outline, from (X1, Y1) to (X2, Y2), y upwards.
struct StrokeRecord {
  int32_t Contour = 0, X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  bool operator==(const StrokeRecord&) const = default;
};

class StrokeList {
 public:
  static constexpr size_t kRecordSize = 20;

  // From a blob: int32 count, then that many records of five int32, little-endian.
  // A blob shorter than its count says yields the records it holds whole.
  static StrokeList FromBlob(const uint8_t* data, size_t size);

  size_t Count() const { return records_.size(); }
  void Clear() { records_.clear(); }
  void Add(const StrokeRecord& r) { records_.push_back(r); }

  // 0 for an empty list, else the last record's contour number + 1.
  int32_t ContourCount() const;
  // -1 when c is not a contour of the list.
  int32_t FirstIndex(int32_t c) const;
  // -1 when c is not a contour of the list.
  int32_t PointCount(int32_t c) const;
  // The record at index into out; out is left untouched for an index out of range.
  bool Record(int32_t index, StrokeRecord& out) const;
  // Least and greatest x and y of all end points; an empty list gives
  // left, top 2147483647 and right, bottom -2147483647.
  Rect Bounds() const;

  using PolygonList = std::vector<std::vector<Point>>;
  // The contours' start points mapped into the box as Draw paints them.
  PolygonList Polygons(int32_t x, int32_t y, int32_t width, int32_t height) const;
  // The same outlines without the points that lie within half a drawing unit
  // of the straight line between the points kept around them (repeats too):
  // the fill moves less than the rounding of the points already does, and
  // page files get smaller. Each outline keeps its first and last point.
  static PolygonList Thinned(PolygonList polygons);
  // The glyph stretched into the box at (x, y), width by height in drawing
  // units (height negative downwards), filled black whatever the pens are.
  void Draw(Canvas& c, int32_t x, int32_t y, int32_t width, int32_t height) const;
  // Polygons as Polygons maps them, shifted by (dx, dy) and filled as Draw does:
  // a glyph mapped once at (0, 0) serves every box of that size.
  static void Fill(Canvas& c, const PolygonList& polygons, int32_t dx, int32_t dy);

 private:
  std::vector<StrokeRecord> records_;
};

enum ClefShape { cgG = 1, cgF = 2, cgC = 3 };
// The embedded glyph of that number (1 G, 2 F, 3 C); an empty list otherwise.
const StrokeList& ClefGlyph(int number);
// The embedded blob of that number, as stored in the program.
struct ClefOutline {
  const uint8_t* data;
  size_t size;
};
ClefOutline ClefBlob(int number);
