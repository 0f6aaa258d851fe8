#pragma once
// The frame every design draws in: 0.01 mm, y upwards, the area's top-left
// corner at the canvas's (-OriginX(), OriginY()). Whole pages for the printer and the metafile.
#include <cstdint>
#include <string>

#include "model/Extended.h"

class Canvas;
class Metafile;
class Design;
class TextMeasurer;
enum DrawMode : int;

// Preview globals: 0.01 mm per screen pixel, and cm of the sheet per paint box pixel.
extern Extended ScreenScaleX, ScreenScaleY, PreviewCmPerPixel;

// The device's top-left corner in logical units, on paper and in metafiles.
constexpr int32_t kPageCorner = 31050;
constexpr int32_t kPageInset = 31000;

// None of these draws a design whose area is out of range (Design::AreaInRange)
// or whose sizes are not set (UpdateAreaSize); the kinds' drawings cap their own counts.
// One page of the design on a printer canvas whose device origin is the
// printable area's top-left corner. Leaves the window origin as found.
void PrintPage(Canvas& printer, const Design& design);
// The print job's name, and the title of a PDF of the design: "Graph paper: " and the design's name.
std::string PrintDocumentTitle(const Design& design);

// The drawing area in paint box pixels at PreviewCmPerPixel; right and bottom are the last pixel inside.
struct Rect;
Rect PreviewAreaRect(const Design& design);
// The design and its labels on a paint box canvas in pixel mapping whose
// device origin is the sheet's top-left corner; ends in pixel mapping.
// Returns what the design's Draw handed back, its zones in paint box pixels;
// the labels keep their outlines for the preview's hit tests.
struct DrawResult;
DrawResult PreviewPage(Canvas& c, Design& design, const Rect& areaRect);

// Renders the design into an empty metafile and sets its frame. wholePage:
// the usable sheet with the design at its place; else only the drawing area.
// measurer: the font metrics of whatever will show the metafile.
// The frame RenderMetafile gives the metafile, 0.01 mm; known before any drawing.
struct Size;
Size MetafileFrame(const Design& design, bool wholePage);
// Returns false, with nothing drawn, for a design whose area is out of range.
bool RenderMetafile(Metafile& mf, TextMeasurer& measurer, const Design& design, bool wholePage, DrawMode mode);
