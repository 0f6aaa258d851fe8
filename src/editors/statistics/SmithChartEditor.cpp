/*
 * Binds one line set panel to the design's LineStyles and handles no signals itself.
 */
#include "statistics/SmithChartEditor.h"

#include "shared/LineSetEditor.h"

SmithChartEditor::SmithChartEditor(SmithChartPaper& design, QWidget* parent) : EditorOf(design, parent) {
  LineSetPanel = AddLineSet(design_.LineStyles);
}

TESSELOR_EDITOR(SmithChartEditor, SmithChartPaper)
