#pragma once
// A pattern frame: its group of lengths in the column, "Apply" running the
// frame's handler, then the "Lines" pen editor.
#include <QPushButton>
#include <functional>

#include "papers/patterns/FrLengths.h"
#include "toolkit/FrameRegistry.h"

class TFrTraitSimple;

template <class D>
class TFrPattern : public TFrOf<D> {
 public:
  using TFrOf<D>::TFrOf;

  TFrTraitSimple* FrTraitSimple1 = nullptr;  // "Lines"

 protected:
  void AddGroup(TFrLengths* group, std::function<void()> apply) {
    this->AddToColumn(group);
    FrTraitSimple1 = this->AddPen(this->design_.LineSet, 1, "Lines");
    QObject::connect(group->BtApply, &QPushButton::clicked, this, std::move(apply));
  }
};
