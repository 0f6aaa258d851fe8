#pragma once
// A pattern frame: its group of lengths in the column, "Apply" running the
// frame's handler, then the "Lines" pen editor.
#include <QPushButton>
#include <functional>

#include "patterns/LengthsEditor.h"
#include "shared/DesignEditor.h"

class PenEditor;

template <class D>
class PatternEditor : public EditorOf<D> {
 public:
  using EditorOf<D>::EditorOf;

  PenEditor* Pen1 = nullptr;  // "Lines"

 protected:
  void AddGroup(LengthsEditor* group, std::function<void()> apply) {
    this->AddToColumn(group);
    Pen1 = this->AddPen(this->design_.LineStyles, 1, "Lines");
    QObject::connect(group->ApplyButton, &QPushButton::clicked, this, std::move(apply));
  }
};
