#pragma once
// Editor frames: the base every kind's frame derives from, the registry by
// class name (matched without regard to letter case), and the notifications
// by which editors tell that the design changed.
#include <QWidget>
#include <initializer_list>
#include <string>

#include "model/Extended.h"

class QVBoxLayout;
class GraduationColorEditor;
class SubdivisionEditor;
class LineSetEditor;
class PenEditor;
class Design;
struct LineSet;

// A frame is made for its design, reads it when made and writes into it from its handlers.
class DesignEditor : public QWidget {
  Q_OBJECT
 public:
  explicit DesignEditor(QWidget* parent = nullptr);
  virtual Design& EditedDesign() const = 0;

  // The frame that w lies in (w itself or an ancestor); nullptr outside any frame.
  static DesignEditor* Of(QWidget* w);

 signals:
  // The design changed in what the preview shows.
  void Changed();
  // Only colours or widths changed: the small preview draws without them.
  void ColorsChanged();
  // The drawing area was placed again (and its Ratio may have changed).
  void AreaChanged();

 protected:
  // The frame is one column: what is added comes below what was added before, above a stretch.
  void AddToColumn(QWidget* w);
  // The shared editors most frames end with, added to the column and bound to the design's fields.
  SubdivisionEditor* AddSubdivisions(bool& with, Extended& t10, Extended& t5, Extended& t2);
  GraduationColorEditor* AddColorOfGraduations(bool& blackGraduations);
  LineSetEditor* AddLineSet(LineSet& lineSet);
  // The single-pen editor of level 0, 1 or 2 (major, medium, minor) of lineSet.
  PenEditor* AddPen(LineSet& lineSet, int level, const QString& caption);

 private:
  QVBoxLayout* column_;
};

// A frame bound to a design of class P.
template <class P>
class EditorOf : public DesignEditor {
 public:
  EditorOf(P& design, QWidget* parent) : DesignEditor(parent), design_(design) {}
  P& EditedDesign() const override { return design_; }

 protected:
  P& design_;
};

// What an editor calls after writing into the design: the signal of the frame it lies in.
void DesignChanged(QWidget* from);
void DesignColorsChanged(QWidget* from);
void DesignAreaChanged(QWidget* from);

using EditorFactory = DesignEditor* (*)(Design& design, QWidget* parent);

// Registration from the kind table (papers/Frames.cpp).
bool RegisterEditor(const std::string& className, EditorFactory factory);
// nullptr when no frame of that name is registered, or when the design is not of the frame's class.
DesignEditor* CreateEditor(const std::string& className, Design& design, QWidget* parent);

// Defines the factory that the kind table names; one line in the frame's source file.
#define TESSELOR_EDITOR(Frame, EditedDesign)                                   \
  DesignEditor* MakeEditor_##Frame(Design& d, QWidget* parent) {              \
    auto* p = dynamic_cast<EditedDesign*>(&d);                                \
    return p ? new Frame(*p, parent) : nullptr;                         \
  }
