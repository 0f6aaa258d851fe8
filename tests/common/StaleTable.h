#pragma once
// A stored table whose labels were placed before its lines moved, and the
// same table with its labels where the preview leaves them, worked out by hand.
#include <memory>

#include "model/TextLabel.h"
#include "model/Design.h"
#include "model/Stream.h"
#include "designs/miscellaneous/TablePaper.h"
#include "kinds/KindTable.h"

// Area 16 x 20 cm at (2, 3); columns at 0, 0.3, 0.7, 1, rows at 0, 0.1, 0.25, 0.5, 1;
// "In cell" attached to cell (2, 3) but still at (1 cm, 1 cm), "Gone" attached to column 7.
// fitted: "In cell" at the centre of its cell, (10 cm, 10.5 cm), and no "Gone".
inline std::unique_ptr<Design> StoredTableWithStaleLabels(bool fitted = false) {
  auto p = CreateDesign(28);
  auto& t = dynamic_cast<TablePaper&>(*p);
  t.AreaLeft = 2, t.AreaTop = 3, t.AreaRight = 18, t.AreaBottom = 23;
  t.UpdateAreaSize();
  t.SetColumnCount(3);
  t.SetRowCount(4);
  t.ColPos = {0, 0.3L, 0.7L, 1};
  t.RowPos = {0, 0.1L, 0.25L, 0.5L, 1};
  const auto label = [&t](const char* text, int32_t column, Extended x, Extended y) {
    auto l = std::make_unique<TextLabel>();
    l->LabelText = text;
    l->CellColumn = column, l->CellRow = 3;
    l->LabelX = x, l->LabelY = y;
    t.Labels.Append(std::move(l));
  };
  if (fitted) {
    label("In cell", 2, 2 + 16 * 0.5L, 3 + 20 * 0.375L);
  } else {
    label("In cell", 2, 1, 1);
    label("Gone", 7, 1, 1);
  }
  StreamWriter w;
  t.SaveToStream(w);
  StreamReader r(w.Bytes);
  auto back = CreateDesignFromStream(28, r);
  back->UpdateAreaSize();
  return back;
}
