#pragma once
// Editor frame of the Smith chart: its line set, the only choice it has.
#include "designs/statistics/SmithChartPaper.h"
#include "shared/DesignEditor.h"

class LineSetEditor;

class SmithChartEditor : public EditorOf<SmithChartPaper> {
 public:
  SmithChartEditor(SmithChartPaper& design, QWidget* parent = nullptr);

  LineSetEditor* LineSetPanel;
};
