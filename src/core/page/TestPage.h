#pragma once
// The printer line-width test page: for each pen colour of a line set,
// fourteen lines of increasing width.
#include <array>
#include <cstdint>
#include <string>

class Canvas;
struct LineSet;

// The widths shown and drawn, in the display unit of pen widths of the unit
// system (0 metric: 1/100 mm, 1 imperial: 1/1000 in).
const std::array<int32_t, 14>& TestPageWidths(int unitSystem);

// Draws the page on a printer canvas whose device origin is the printable
// area's top-left corner. pageWidth: the printable width in 0.01 mm. Uses
// the line set's name and colours, not its widths; the series follows
// Settings.UnitSystem and the widths UnitFactor.
void DrawTestPage(Canvas& c, int32_t pageWidth, const LineSet& lineSet, const std::string& unitLabel);
