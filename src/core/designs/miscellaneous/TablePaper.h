#pragma once
// A blank table ruled over the area: column and row lines at fractions of
// the area, labels that stay centred in the cell they were dropped into.
#include <array>
#include <string>
#include <vector>

#include "model/Design.h"
#include "page/PreviewTools.h"
#include "canvas/Canvas.h"

class TablePaper : public Design, public PreviewTools {
 public:
  static constexpr int32_t kMaxLines = 100;  // columns or rows
  using LinePositions = std::array<Extended, kMaxLines + 1>;
  using Flags = std::array<bool, kMaxLines + 1>;

  int32_t RowCount = 20, ColCount = 8;
  LinePositions ColPos{}, RowPos{};  // fractions of the area from its left and top edges
  // Preview state, never stored nor copied: pixels and handles of the last
  // preview (relative to the area's top-left corner), and the flagged columns and rows.
  std::array<int32_t, kMaxLines + 1> ColPix{}, RowPix{};
  std::array<Rect, kMaxLines + 1> ColHandles{}, RowHandles{};
  Flags ColSelected{}, RowSelected{};
  // The editor's page: column lines (true) or row lines are the ones the preview offers.
  bool ColumnMode = true;
  int32_t PreviewWidth = 0, PreviewHeight = 0;  // of the last preview drawing, 0.01 mm

  void Create() override;
  void CreateFromStream(StreamReader& r) override;
  void Assign(const Design& other) override;
  DrawResult Draw(Canvas& canvas, int32_t width, int32_t height, const LineSet& lineSet,
                   DrawMode mode) const override;
  void SaveToStream(StreamWriter& w) const override;
  bool ValuesInRange() const override;
  // Besides the cells the preview gives, any beyond the table (not shown) or with no column (free).
  bool LabelCellInRange(const TextLabel& label) const override;

  void ClearSelection();
  // Preview pixels from the area's left (top) edge; false outside the table.
  bool ToggleColumnAt(int32_t x);
  bool ToggleRowAt(int32_t y);
  bool CellAt(int32_t x, int32_t y, int32_t& column, int32_t& row) const;
  // ColPix, RowPix and the handles for a preview drawing of width by height (0.01 mm, height negative).
  void TakePreviewPixels(int32_t width, int32_t height);
  // The same for the preview's area in paint box pixels (right and bottom the last pixel inside).
  void TakePreviewPixels(const Rect& areaRect);
  // A dragged column (row) line dropped at a pixel from the area's left (top) edge,
  // taken back to a fraction of the last preview drawing; the line's index once the list is sorted.
  int32_t DropColumnLine(int32_t index, int32_t pixel);
  int32_t DropRowLine(int32_t index, int32_t pixel);
  // Labels attached to a cell centred in it; those whose cell is gone removed.
  void FitLabels(TextLabelList& labels) const override;

  // The preview's tools: the lines' handles and ruler, line drags, flags, labels dropped into cells
  // (output/TableDrag.cpp).
  PreviewTools* KindPreviewTools() override { return this; }
  void AfterPreview(Canvas& c, const Rect& area, bool locked, const std::string& fontFamily) override;
  int32_t LineAt(const Rect& area, bool columns, int32_t x, int32_t y) const override;
  AreaDrag StartLineDrag(const Rect& area, bool columns, int32_t line) const override;
  void DropLine(const Rect& area, const AreaDrag& drag, int32_t line) override;
  bool LinesAreColumns() const override { return ColumnMode; }
  bool FlagsParts() const override { return true; }
  bool TogglePartAt(const Rect& area, bool columns, int32_t x, int32_t y) override;
  bool DropLabel(const Rect& area, TextLabel& label, int32_t x, int32_t y) const override;

  void SetColumnCount(int32_t n);
  void SetRowCount(int32_t n);
  // Empty on success, else the message to show; the flags stay set either way.
  std::string EqualizeColumns();
  std::string EqualizeRows();
};

// The line lists' arithmetic, shared by columns and rows.
// Count m to n: the old lines shrink into m / n of the span, or the remaining ones stretch over it.
void ChangeLineCount(TablePaper::LinePositions& pos, TablePaper::Flags& flags, int32_t m, int32_t n);
// The flagged parts between lines 0 .. n all take their mean width; false when fewer than 2 are flagged.
bool EqualizeFlagged(TablePaper::LinePositions& pos, const TablePaper::Flags& flags, int32_t n);
// Inner line index (1 .. n - 1) of pos[0 .. n] takes value, then moves by swaps until the list is sorted again; its new index.
int32_t DropLine(TablePaper::LinePositions& pos, int32_t n, int32_t index, Extended value);
// The part of a line list that holds pixel v: the first i with pix[i] >= v; n + 1 past the last line.
int32_t PartAt(const std::array<int32_t, TablePaper::kMaxLines + 1>& pix, int32_t n, int32_t v);

// The preview's ruler along the area's bottom (or right) edge: ticks from the
// area's first pixel, every cm (half inch in imperial).
struct RulerTick {
  int32_t at;    // pixel offset from the area's first pixel
  bool major;    // 6 pixels and a label, else 3
  int32_t label;
};
std::vector<RulerTick> RulerTicks(int32_t pixels, Extended lengthCm, bool imperial);
