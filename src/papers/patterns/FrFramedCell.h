#pragma once
// A pattern frame whose design may draw a frame round its block of tiles:
// "With frame" below the lengths, then the "Lines" and "Frame" pen editors,
// the second shown exactly while the box is ticked.
#include <QCheckBox>

#include "papers/patterns/FrPattern.h"
#include "toolkit/TraitSimple.h"

template <class D>
class TFrFramedCell : public TFrPattern<D> {
 public:
  using TFrPattern<D>::TFrPattern;

  QCheckBox* CBWithFrame = nullptr;
  TFrTraitSimple* FrTraitSimple2 = nullptr;  // "Frame"

  void CBWithFrameClick() {
    this->design_.WithFrame = CBWithFrame->isChecked();
    DesignChanged(this);
    FrTraitSimple2->setVisible(this->design_.WithFrame);
  }

 protected:
  void AddGroupWithFrame(TFrLengths* group, std::function<void()> apply) {
    CBWithFrame = new QCheckBox("With frame", group);
    group->AddControl(CBWithFrame);
    this->AddGroup(group, std::move(apply));
    FrTraitSimple2 = this->AddPen(this->design_.LineSet, 0, "Frame");
    CBWithFrame->setChecked(this->design_.WithFrame);
    FrTraitSimple2->setVisible(this->design_.WithFrame);
    QObject::connect(CBWithFrame, &QCheckBox::clicked, this, [this] { CBWithFrameClick(); });
  }
};
