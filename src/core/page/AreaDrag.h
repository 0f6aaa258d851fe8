#pragma once
// The arithmetic of the preview's mouse drags on the drawing area: pixels of
// the paint box to centimetres of the sheet, the edges kept apart and on the
// sheet, the ratio kept. The preview window only forwards the pointer.
#include <array>
#include <cstdint>

#include "model/Extended.h"
#include "canvas/Canvas.h"

class Canvas;
class Design;

enum class DragTarget : uint8_t {
  None = 0, Move = 1, Left = 2, Right = 3, Top = 4, Bottom = 5,
  TopLeft = 6, TopRight = 7, BottomRight = 8, BottomLeft = 9, Label = 10,
  RowLine = 11, ColumnLine = 12,
};

// The drag state of grab handle i: the four corners from the top-left clockwise, then the edge middles.
DragTarget HandleDragState(int handle);

// An area's edges and size in cm, as the margins and size panel shows them.
struct AreaBox {
  Extended AreaLeft = 0, AreaTop = 0, AreaRight = 0, AreaBottom = 0;
  Extended AreaWidth = 0, AreaHeight = 0;
};

// The paint box the sheet is shown in.
struct PreviewPaintBox {
  Extended CmPerPixel = 0.05L;
  int32_t MinAreaPixels = 1;
  int32_t LastCol = 0, LastRow = 0;  // the last pixel inside
  Extended SheetWidth = 0, SheetHeight = 0;  // cm
};

// A drag in progress: its state, the last pointer (or edge) position, the moving outline.
struct AreaDrag {
  DragTarget State = DragTarget::None;
  int32_t X = 0, Y = 0;
  Rect Moving{};
};

// Where the pointer sits when the drag of a handle starts: on the edge or corner it moves.
Point HandleDragStart(const Rect& areaRect, int handle);

// One pointer step of an area drag (Move to BottomLeft). Moving changes only the outline;
// an edge or corner moves the design's area edges with it. Returns the outline to show.
Rect DragAreaTo(Design& design, const Rect& areaRect, AreaDrag& drag, int32_t x, int32_t y, const PreviewPaintBox& box);

// The area the moving outline stands for, as the panel shows it during a move.
AreaBox MovingArea(const Design& design, const Rect& moving, const PreviewPaintBox& box);

// The end of an area drag: the design's area edges where the area was dropped, pushed back
// onto the sheet; returns the area's new rectangle in paint box pixels.
Rect ReleaseArea(Design& design, const Rect& areaRect, const AreaDrag& drag, const PreviewPaintBox& box);

// The 8 grab handles of an area (6 x 6 pixels): the four corners from the
// top-left clockwise, then the middles of the top, right, bottom and left edges.
std::array<Rect, 8> AreaHandles(const Rect& area);
// Left and top edges inside, right and bottom outside.
bool InRect(const Rect& r, int x, int y);
// The area's red outline and its first handleCount handles, on a canvas in pixel mapping.
void DrawAreaOutline(Canvas& c, const Rect& area, int handleCount);
