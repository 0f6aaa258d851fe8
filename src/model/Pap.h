#pragma once
// The paper design base class, its stream and the placement of its drawing area.
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/Etiquettes.h"
#include "model/Extended.h"
#include "model/Settings.h"

class TCanvas;
class TPreviewTools;
struct TRect;
class TReader;
class TWriter;

enum TDrawMode : int { dmPreview = 0, dmZoom = 1, dmOutput = 2 };

// What one Draw hands back to its caller besides the drawing: places it
// recorded for the preview (a kind's Part says what they mean), in logical units.
struct TDrawZone {
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  int32_t Index = 0;
  bool operator==(const TDrawZone&) const = default;
};
struct TDrawResult {
  std::vector<TDrawZone> Zones;
};

class TPap {
 public:
  uint8_t Kind = 0;
  Extended SheetWidth = 0, SheetHeight = 0;
  Extended AreaLeft = 0, AreaTop = 0, AreaRight = 0, AreaBottom = 0;
  Extended AreaWidth = 0, AreaHeight = 0;
  Extended Ratio = 0;  // height / width; 0 = free
  uint8_t Orientation = 0;
  std::string FrameClassName;  // string[20]
  TLineSet LineSet;
  std::string DesignName;  // string[30]
  bool BlackGraduations = true;
  TListEtiquettes Labels;

  virtual ~TPap() = default;

  // The kind's defaults on the current usable sheet. Kinds run the base part first.
  virtual void Create();
  virtual void CreateFromStream(TReader& r);
  // other is of the same class.
  virtual void Assign(const TPap& other);
  // Width, Height: the area on the target in 0.01 mm, Height negative; its
  // top-left corner is at (-OriginX, OriginY).
  // The design is not changed by drawing: whatever a drawing computes lives in the call.
  virtual TDrawResult Draw(TCanvas& canvas, int32_t width, int32_t height, const TLineSet& lineSet,
                           TDrawMode mode) const = 0;
  virtual void SaveToStream(TWriter& w) const;
  // Moves labels to where this design shows them and drops those whose place it no
  // longer has; every page drawn of it shows its labels so. Most kinds leave them be.
  virtual void FitLabels(TListEtiquettes& labels) const { (void)labels; }
  // What the kind offers on the preview besides its drawing (output/PreviewTools.h); none for most.
  virtual TPreviewTools* PreviewTools() { return nullptr; }
  // Whether every field lies within what the editors can produce (finite reals,
  // counts, indexes, lengths and angles in their ranges). A design read from a
  // file that fails is left out. Kinds check their own fields after the base's.
  virtual bool ValuesInRange() const;
  // Whether a label's table cell is one this kind reads; most keep to what the preview gives.
  virtual bool LabelCellInRange(const TEtiquette& label) const { return label.CellInRange(); }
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
enum class TSheetFit { Keep, Fit, FitKeepRatio };

// The printable size for orientation becomes PrintableWidth and PrintableHeight.
void TakePrintableSize(int orientation);

// A new sheet: the printable size for orientation becomes PrintableWidth and
// PrintableHeight, the area is fitted to it as asked, then its size updated.
void TakeNewSheet(TPap& design, int orientation, TSheetFit fit);
// Longest length a design may hold, cm: no sheet is larger than a few metres.
constexpr Extended kMaxDesignLength = 500;
// Shortest side of a drawing area, cm: the preview keeps the edges a pixel apart,
// and the drawing scales fonts by the area, which must not blow them up.
constexpr Extended kMinAreaLength = 0.001L;
// Most lines one loop of a drawing may draw: closer lines cannot be told apart
// on any sheet, and a loop over a count read from a design stays bounded.
constexpr int32_t kMaxDrawLines = 100000;

// The kind table: one row per kind number (papers/Kinds.inc).
constexpr int kKindCount = 44;
struct TKindClass {
  int Kind;
  const char* ClassName;
  const char* FrameClassName;  // as the designs store it
  int Category, Entry;         // place in the catalog
  const char* Caption;         // the catalog entry's text
  std::unique_ptr<TPap> (*Make)();  // nullptr while the kind is not built
};
extern const TKindClass KindClasses[kKindCount];

// Defines the factory that the kind's row names; one line in the design's source file.
#define TESSELOR_DESIGN(Class) \
  std::unique_ptr<TPap> MakeDesign_##Class() { return std::make_unique<Class>(); }

bool KindBuilt(int kind);
// A new design of the kind with its defaults; nullptr for a kind out of range or not built.
std::unique_ptr<TPap> CreateDesign(int kind);
// Throws EStreamError for a kind out of range or not built.
std::unique_ptr<TPap> CreateDesignFromStream(int kind, TReader& r);
// A fresh copy of the design (same class, Assign).
std::unique_ptr<TPap> CopyDesign(const TPap& d);
