#pragma once
// The paper design base class, its stream and the placement of its drawing area.
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/TextLabel.h"
#include "model/Extended.h"
#include "model/Settings.h"

class Canvas;
class PreviewTools;
struct Rect;
class StreamReader;
class StreamWriter;

enum DrawMode : int { dmPreview = 0, dmZoom = 1, dmOutput = 2 };

// What one Draw hands back to its caller besides the drawing: places it
// recorded for the preview (a kind's Part says what they mean), in logical units.
struct DrawZone {
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  int32_t Index = 0;
  bool operator==(const DrawZone&) const = default;
};
struct DrawResult {
  std::vector<DrawZone> Zones;
};

class Design {
 public:
  uint8_t Kind = 0;
  Extended SheetWidth = 0, SheetHeight = 0;
  Extended AreaLeft = 0, AreaTop = 0, AreaRight = 0, AreaBottom = 0;
  Extended AreaWidth = 0, AreaHeight = 0;
  Extended Ratio = 0;  // height / width; 0 = free
  uint8_t Orientation = 0;
  std::string FrameClassName;  // string[20]
  LineSet LineStyles;
  std::string DesignName;  // string[30]
  bool BlackGraduations = true;
  TextLabelList Labels;

  virtual ~Design() = default;

  // The kind's defaults on the current usable sheet. Kinds run the base part first.
  virtual void Create();
  virtual void CreateFromStream(StreamReader& r);
  // other is of the same class.
  virtual void Assign(const Design& other);
  // Width, Height: the area on the target in 0.01 mm, Height negative; its
  // top-left corner is at the canvas's (-OriginX(), OriginY()).
  // The design is not changed by drawing: whatever a drawing computes lives in the call.
  virtual DrawResult Draw(Canvas& canvas, int32_t width, int32_t height, const LineSet& lineSet,
                           DrawMode mode) const = 0;
  virtual void SaveToStream(StreamWriter& w) const;
  // Moves labels to where this design shows them and drops those whose place it no
  // longer has; every page drawn of it shows its labels so. Most kinds leave them be.
  virtual void FitLabels(TextLabelList& labels) const { (void)labels; }
  // What the kind offers on the preview besides its drawing (output/PreviewTools.h); none for most.
  virtual PreviewTools* KindPreviewTools() { return nullptr; }
  // Whether every field lies within what the editors can produce (finite reals,
  // counts, indexes, lengths and angles in their ranges). A design read from a
  // file that fails is left out. Kinds check their own fields after the base's.
  virtual bool ValuesInRange() const;
  // Whether a label's table cell is one this kind reads; most keep to what the preview gives.
  virtual bool LabelCellInRange(const TextLabel& label) const { return label.CellInRange(); }
  // The part of it the page frame needs: the area's edges and sizes finite and
  // within kMaxDesignLength, edges kMinAreaLength apart at least. Designs are drawn only then.
  bool AreaInRange() const;

  void PlaceAreaFull(Extended w, Extended h);
  void PlaceAreaInset(Extended w, Extended h);
  void PlaceAreaInsetNoRight(Extended w, Extended h);
  void PlaceAreaInsetLeftBottom(Extended w, Extended h);
  void ApplyRatio(Extended w, Extended h);
  void FitAreaToSheet(Extended w, Extended h);
  // AreaWidth and AreaHeight from the four edges.
  void UpdateAreaSize();
  // SheetWidth and SheetHeight from QuerySheet(Orientation).
  void TakeSheet();
  // Kind and FrameClassName from the kind's row.
  void TakeRow(int kind);
};

// How a new sheet treats the design's area.
enum class SheetFit { Keep, Fit, FitKeepRatio };

// The printable size for orientation becomes PrintableWidth and PrintableHeight.
void TakePrintableSize(int orientation);

// A new sheet: the printable size for orientation becomes PrintableWidth and
// PrintableHeight, the area is fitted to it as asked, then its size updated.
void TakeNewSheet(Design& design, int orientation, SheetFit fit);
// Longest length a design may hold, cm: no sheet is larger than a few metres.
constexpr Extended kMaxDesignLength = 500;
// Shortest side of a drawing area, cm: the preview keeps the edges a pixel apart,
// and the drawing scales fonts by the area, which must not blow them up.
constexpr Extended kMinAreaLength = 0.001L;
// Most lines one loop of a drawing may draw: closer lines cannot be told apart
// on any sheet, and a loop over a count read from a design stays bounded.
constexpr int32_t kMaxDrawLines = 100000;

