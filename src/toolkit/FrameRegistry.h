#pragma once
// Editor frames: the base every kind's frame derives from, the registry by
// class name (matched without regard to letter case), and the notifications
// by which editors tell that the design changed.
#include <QWidget>
#include <initializer_list>
#include <string>

#include "model/Extended.h"

class QVBoxLayout;
class TFrColorGradu;
class TFrSubdivision;
class TFrTraitMulti;
class TFrTraitSimple;
class TPap;
struct TLineSet;

// A frame is made for its design, reads it when made and writes into it from its handlers.
class TFrEditor : public QWidget {
  Q_OBJECT
 public:
  explicit TFrEditor(QWidget* parent = nullptr);
  virtual TPap& Design() const = 0;

  // The frame that w lies in (w itself or an ancestor); nullptr outside any frame.
  static TFrEditor* Of(QWidget* w);

 signals:
  // The design changed in what the preview shows.
  void Changed();
  // Only colours or widths changed: the small preview draws without them.
  void ColoursChanged();
  // The drawing area was placed again (and its Ratio may have changed).
  void AreaChanged();

 protected:
  // The frame is one column: what is added comes below what was added before, above a stretch.
  void AddToColumn(QWidget* w);
  // The shared editors most frames end with, added to the column and bound to the design's fields.
  TFrSubdivision* AddSubdivisions(bool& with, Extended& t10, Extended& t5, Extended& t2);
  TFrColorGradu* AddColourOfGraduations(bool& blackGraduations);
  TFrTraitMulti* AddLineSet(TLineSet& lineSet);
  // The single-pen editor of level 0, 1 or 2 (major, medium, minor) of lineSet.
  TFrTraitSimple* AddPen(TLineSet& lineSet, int level, const QString& caption);

 private:
  QVBoxLayout* column_;
};

// A frame bound to a design of class P.
template <class P>
class TFrOf : public TFrEditor {
 public:
  TFrOf(P& design, QWidget* parent) : TFrEditor(parent), design_(design) {}
  P& Design() const override { return design_; }

 protected:
  P& design_;
};

// What an editor calls after writing into the design: the signal of the frame it lies in.
void DesignChanged(QWidget* from);
void DesignColoursChanged(QWidget* from);
void DesignAreaChanged(QWidget* from);

using TFrameFactory = TFrEditor* (*)(TPap& design, QWidget* parent);

// Registration from the kind table (papers/Frames.cpp).
bool RegisterFrame(const std::string& className, TFrameFactory factory);
// nullptr when no frame of that name is registered, or when the design is not of the frame's class.
TFrEditor* CreateFrame(const std::string& className, TPap& design, QWidget* parent);

// Defines the factory that the kind table names; one line in the frame's source file.
#define TESSELOR_FRAME(Frame, Design)                                   \
  TFrEditor* MakeFrame_##Frame(TPap& d, QWidget* parent) {              \
    auto* p = dynamic_cast<Design*>(&d);                                \
    return p ? new Frame(*p, parent) : nullptr;                         \
  }
