/*
 * Passes true to select the fish-scale form of the ellipse frame.
 */
#include "patterns/FishScaleEditor.h"

FishScaleEditor::FishScaleEditor(FishScalePaper& design, QWidget* parent) : EllipsePatternEditor(design, parent, true) {}

TESSELOR_EDITOR(FishScaleEditor, FishScalePaper)
