#pragma once
// Reduced axis editor of the dot papers: the three linear scales, and only
// the coarser divisions. The stored division index still counts from the
// start of the full list (DivisionCaptions), so the list position is offset.
#include "shared/AxisChoiceEditor.h"

class DotAxisEditor : public AxisChoiceEditor {
  Q_OBJECT
 public:
  explicit DotAxisEditor(QWidget* parent = nullptr);

  // Full-list index of the first entry shown: 2 ("5 mm") or 3 ("1/10 inch"); 0 otherwise.
  static int DivOffset(uint8_t scaleKind);

  // divCount stays bound for the editor's life and must outlive it.
  void BindDotAxis(const QString& axisName, uint8_t scaleKind, int32_t* divCount, int32_t divIndex);

  void ScaleChange() override;

 protected:
  int ListOffset(uint8_t scaleKind) const override { return DivOffset(scaleKind); }
};
