#pragma once
// The preview's table tools in paint box pixels: the line handles offered, a
// line picked up, following the pointer and dropped back into the table's
// ordered list, a right click flagging a part, a label dropped into a cell.
// The table offers them as its PreviewTools, defined here; the preview
// window only forwards the pointer. After the table's page is drawn: the
// pixels of the lines taken for the tools, and unless locked the red ruler
// along the edge of the mode and the inner lines' handles.
#include <cstdint>

#include "page/AreaDrag.h"
#include "canvas/Canvas.h"

class TablePaper;

// The inner lines offered for dragging: 1 .. columns - 1 (or rows - 1).
int32_t TableInnerLines(const TablePaper& table, bool columns);
// The handle of a line in paint box pixels: column handles on the area's middle row, row handles on its middle column.
Rect TableLineHandle(const TablePaper& table, const Rect& areaRect, bool columns, int32_t line);
// The line the rubber band shows for the drag: across the whole area.
Rect TableLineBand(const Rect& areaRect, const AreaDrag& drag);
// One pointer step: the line follows only while 5 pixels clear of the area's edges. Returns the band.
Rect DragTableLineTo(const Rect& areaRect, AreaDrag& drag, int32_t x, int32_t y);
