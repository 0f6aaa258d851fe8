#pragma once
// The arithmetic of the preview's mouse drags on the drawing area: pixels of
// the paint box to centimetres of the sheet, the edges kept apart and on the
// sheet, the ratio kept. The preview window only forwards the pointer.
#include <array>
#include <cstdint>

#include "model/Extended.h"
#include "platform/Canvas.h"

class TCanvas;
class TPap;

enum class TDragState : uint8_t {
  None = 0, Move = 1, Left = 2, Right = 3, Top = 4, Bottom = 5,
  TopLeft = 6, TopRight = 7, BottomRight = 8, BottomLeft = 9, Label = 10,
  RowLine = 11, ColumnLine = 12,
};

// The drag state of grab handle i: the four corners from the top-left clockwise, then the edge middles.
TDragState HandleDragState(int handle);

// An area's edges and size in cm, as the margins and size panel shows them.
struct TAreaBox {
  Extended AreaLeft = 0, AreaTop = 0, AreaRight = 0, AreaBottom = 0;
  Extended AreaWidth = 0, AreaHeight = 0;
};

// The paint box the sheet is shown in.
struct TPaintBox {
  Extended CmPerPixel = 0.05L;
  int32_t MinAreaPixels = 1;
  int32_t LastCol = 0, LastRow = 0;  // the last pixel inside
  Extended SheetWidth = 0, SheetHeight = 0;  // cm
};

// A drag in progress: its state, the last pointer (or edge) position, the moving outline.
struct TAreaDrag {
  TDragState State = TDragState::None;
  int32_t X = 0, Y = 0;
  TRect Moving{};
};

// Where the pointer sits when the drag of a handle starts: on the edge or corner it moves.
TPoint HandleDragStart(const TRect& areaRect, int handle);

// One pointer step of an area drag (Move to BottomLeft). Moving changes only the outline;
// an edge or corner moves the design's area edges with it. Returns the outline to show.
TRect DragAreaTo(TPap& design, const TRect& areaRect, TAreaDrag& drag, int32_t x, int32_t y, const TPaintBox& box);

// The area the moving outline stands for, as the panel shows it during a move.
TAreaBox MovingArea(const TPap& design, const TRect& moving, const TPaintBox& box);

// The end of an area drag: the design's area edges where the area was dropped, pushed back
// onto the sheet; returns the area's new rectangle in paint box pixels.
TRect ReleaseArea(TPap& design, const TRect& areaRect, const TAreaDrag& drag, const TPaintBox& box);

// The 8 grab handles of an area (6 x 6 pixels): the four corners from the
// top-left clockwise, then the middles of the top, right, bottom and left edges.
std::array<TRect, 8> AreaHandles(const TRect& area);
// Left and top edges inside, right and bottom outside.
bool InRect(const TRect& r, int x, int y);
// The area's red outline and its first handleCount handles, on a canvas in pixel mapping.
void DrawAreaOutline(TCanvas& c, const TRect& area, int handleCount);
