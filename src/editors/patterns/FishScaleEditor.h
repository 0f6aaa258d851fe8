#pragma once
// Editor frame of the fish scales: the ellipse frame without the choice of grids.
#include "patterns/EllipsePatternEditor.h"
#include "designs/patterns/FishScalePaper.h"

class FishScaleEditor : public EllipsePatternEditor {
 public:
  FishScaleEditor(FishScalePaper& design, QWidget* parent = nullptr);
};
