#pragma once
// The paper design base class, its stream and the placement of its drawing area.
#include <cstdint>
#include <memory>
#include <string>

#include "model/Etiquettes.h"
#include "model/Extended.h"
#include "model/Settings.h"

class TCanvas;
class TReader;
class TWriter;

enum TDrawMode : int { dmPreview = 0, dmZoom = 1, dmOutput = 2 };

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
  virtual void Draw(TCanvas& canvas, int32_t width, int32_t height, const TLineSet& lineSet, TDrawMode mode) = 0;
  virtual void SaveToStream(TWriter& w) const;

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
};

// Kind number to class.
constexpr int kKindCount = 44;
struct TKindClass {
  const char* ClassName;
  TPap* (*Make)();  // nullptr while the class is not built
};
extern const TKindClass KindClasses[kKindCount];

bool KindBuilt(int kind);
// A new design of the kind with its defaults; nullptr for a kind out of range or not built.
std::unique_ptr<TPap> CreateDesign(int kind);
// Throws EStreamError for a kind out of range or not built.
std::unique_ptr<TPap> CreateDesignFromStream(int kind, TReader& r);
// A fresh copy of the design (same class, Assign).
std::unique_ptr<TPap> CopyDesign(const TPap& d);
