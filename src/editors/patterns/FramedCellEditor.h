#pragma once
// A pattern frame whose design may draw a frame round its block of tiles:
// "With frame" below the lengths, then the "Lines" and "Frame" pen editors,
// the second shown exactly while the box is ticked.
#include <QCheckBox>

#include "patterns/PatternEditor.h"
#include "shared/PenEditor.h"

template <class D>
class FramedCellEditor : public PatternEditor<D> {
 public:
  using PatternEditor<D>::PatternEditor;

  QCheckBox* WithFrameCheck = nullptr;
  PenEditor* Pen2 = nullptr;  // "Frame"

  void WithFrameCheckClick() {
    this->design_.WithFrame = WithFrameCheck->isChecked();
    DesignChanged(this);
    Pen2->setVisible(this->design_.WithFrame);
  }

 protected:
  void AddGroupWithFrame(LengthsEditor* group, std::function<void()> apply) {
    WithFrameCheck = new QCheckBox("With frame", group);
    group->AddControl(WithFrameCheck);
    this->AddGroup(group, std::move(apply));
    Pen2 = this->AddPen(this->design_.LineStyles, 0, "Frame");
    WithFrameCheck->setChecked(this->design_.WithFrame);
    Pen2->setVisible(this->design_.WithFrame);
    QObject::connect(WithFrameCheck, &QCheckBox::clicked, this, [this] { WithFrameCheckClick(); });
  }
};
