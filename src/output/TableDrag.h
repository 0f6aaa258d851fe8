#pragma once
// The preview's table tools in paint box pixels: the line handles offered, a
// line picked up, following the pointer and dropped back into the table's
// ordered list, a right click flagging a part, a label dropped into a cell.
// The preview window only forwards the pointer.
#include <cstdint>
#include <string>

#include "output/AreaDrag.h"
#include "platform/Canvas.h"

class TPap;
class TPapTable;
class TEtiquette;

// The preview's page of a table, after its drawing: the pixels of the lines taken for the
// tools below, and unless locked the red ruler along the edge of the mode and the inner
// lines' handles. Other designs are left alone.
void AfterTablePreview(TCanvas& c, TPap& design, const TRect& areaRect, bool locked, const std::string& fontFamily);

// The inner lines offered for dragging: 1 .. columns - 1 (or rows - 1).
int32_t TableInnerLines(const TPapTable& table, bool columns);
// The handle of a line in paint box pixels: column handles on the area's middle row, row handles on its middle column.
TRect TableLineHandle(const TPapTable& table, const TRect& areaRect, bool columns, int32_t line);
// The inner line whose handle holds the point, -1 for none.
int32_t TableLineAt(const TPapTable& table, const TRect& areaRect, bool columns, int32_t x, int32_t y);
// A line picked up: state ColumnLine (or RowLine), the line's pixel in X (or Y).
TAreaDrag StartTableLineDrag(const TPapTable& table, const TRect& areaRect, bool columns, int32_t line);
// The line the rubber band shows for the drag: across the whole area.
TRect TableLineBand(const TRect& areaRect, const TAreaDrag& drag);
// One pointer step: the line follows only while 5 pixels clear of the area's edges. Returns the band.
TRect DragTableLineTo(const TRect& areaRect, TAreaDrag& drag, int32_t x, int32_t y);
// The dragged line takes its dropped position and keeps the list ordered; its index afterwards.
int32_t DropTableLine(TPapTable& table, const TRect& areaRect, const TAreaDrag& drag, int32_t line);
// A right click at the point flags the column (or row) holding it; false outside the table.
bool ToggleTablePartAt(TPapTable& table, const TRect& areaRect, bool columns, int32_t x, int32_t y);
// A label dropped at the point: attached to the cell there, else free. False when it is free.
bool DropLabelOnTable(const TPapTable& table, const TRect& areaRect, TEtiquette& label, int32_t x, int32_t y);
