#pragma once
// What a kind offers on the preview besides its drawing, asked for through
// Design::PreviewTools: lines the mouse drags and parts a right click flags
// (tables), cells that take a dropped label, clefs picked on the staves.
// Each does nothing unless the kind says otherwise. Points and areas in paint
// box pixels; columns: column lines, else row lines.
#include <cstdint>
#include <string>

#include "page/AreaDrag.h"
#include "canvas/Canvas.h"

class TextLabel;

class PreviewTools {
 public:
  virtual ~PreviewTools() = default;

  // Once the page is drawn: the kind's marks over it, unless locked, and what its tools need of the drawing.
  virtual void AfterPreview(Canvas& c, const Rect& area, bool locked, const std::string& fontFamily) {
    (void)c, (void)area, (void)locked, (void)fontFamily;
  }
  // The line whose handle holds the point, -1 for none.
  virtual int32_t LineAt(const Rect& area, bool columns, int32_t x, int32_t y) const {
    (void)area, (void)columns, (void)x, (void)y;
    return -1;
  }
  // The line picked up; state None when there is no such line.
  virtual AreaDrag StartLineDrag(const Rect& area, bool columns, int32_t line) const {
    (void)columns, (void)line;
    return {DragTarget::None, 0, 0, area};
  }
  virtual void DropLine(const Rect& area, const AreaDrag& drag, int32_t line) { (void)area, (void)drag, (void)line; }
  // Whether the lines the mouse takes are columns (else rows), as the kind's editor has it.
  virtual bool LinesAreColumns() const { return true; }
  // Whether a right click in the area flags a part: the area then has no menu.
  virtual bool FlagsParts() const { return false; }
  // A right click in the area; true when it flagged or unflagged a part.
  virtual bool TogglePartAt(const Rect& area, bool columns, int32_t x, int32_t y) {
    (void)area, (void)columns, (void)x, (void)y;
    return false;
  }
  // A label dropped at the point: true when it keeps to a place of the kind there, else it is free.
  virtual bool DropLabel(const Rect& area, TextLabel& label, int32_t x, int32_t y) const {
    (void)area, (void)label, (void)x, (void)y;
    return false;
  }

  // Whether the staves take their clef from the preview: then the drawing's zones are the staves.
  virtual bool ClefsChosenInPreview() const { return false; }
  // The staff a zone stands for, by its position in its score.
  virtual int32_t StaffOfZone(int32_t index) const { return index; }
  // False when the kind has no such staff.
  virtual bool ChooseClef(int32_t staff, uint8_t clef) {
    (void)staff, (void)clef;
    return false;
  }
};
