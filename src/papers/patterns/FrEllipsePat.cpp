#include "papers/patterns/FrEllipsePat.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "papers/patterns/FrLengths.h"
#include "toolkit/EntryEdit.h"
#include "toolkit/TraitSimple.h"

TFrEllipsePat::TFrEllipsePat(TPapEllipsePat& design, QWidget* parent) : TFrEllipsePat(design, parent, false) {}

TFrEllipsePat::TFrEllipsePat(TPapEllipsePat& design, QWidget* parent, bool fishScales) : TFrOf(design, parent) {
  minimum_ = fishScales ? 0.5L : 0.3L;
  GBEllipses = new TFrLengths(fishScales ? " Fish scales " : " Ellipses ", this);
  GBEllipses->AddLength("Height", EditH);
  GBEllipses->AddLength("Width", EditW);
  if (!fishScales) {
    RBCrossed = new QRadioButton("Crossed", GBEllipses);
    RBTangent = new QRadioButton("Tangential", GBEllipses);
    GBEllipses->AddControl(RBCrossed);
    GBEllipses->AddControl(RBTangent);
  }
  CBWithFrame = new QCheckBox("With frame", GBEllipses);
  GBEllipses->AddControl(CBWithFrame);
  BtApply = GBEllipses->BtApply;
  AddToColumn(GBEllipses);
  FrTraitSimple1 = AddPen(design_.LineSet, 1, "Lines");
  FrTraitSimple2 = AddPen(design_.LineSet, 0, "Frame");

  EditH->setText(LengthText(design_.Height));
  EditW->setText(LengthText(design_.Width));
  if (RBCrossed) (design_.Crossed ? RBCrossed : RBTangent)->setChecked(true);
  CBWithFrame->setChecked(design_.WithFrame);
  FrTraitSimple2->setVisible(design_.WithFrame);

  if (fishScales) {
    BindEntryKeys(EditH, BtApply);
    BindEntryKeys(EditW, BtApply);
  } else {
    BindEntryKeys(EditH, BtApply, [this] {
      EditH->setText(LengthText(design_.Height));
      EditH->selectAll();
    });
    BindEntryKeys(EditW, BtApply, [this] {
      EditW->setText(LengthText(design_.Width));
      EditW->selectAll();
    });
    connect(RBCrossed, &QRadioButton::clicked, this, [this] { RBClick(); });
    connect(RBTangent, &QRadioButton::clicked, this, [this] { RBClick(); });
  }
  connect(BtApply, &QPushButton::clicked, this, [this] { BtApplyClick(); });
  connect(CBWithFrame, &QCheckBox::clicked, this, [this] { CBWithFrameClick(); });
}

void TFrEllipsePat::BtApplyClick() {
  if (CheckCellEdits(EditW, EditH, minimum_, 5, design_.Width, design_.Height)) DesignChanged(this);
}

void TFrEllipsePat::RBClick() {
  design_.Crossed = RBCrossed->isChecked();
  DesignChanged(this);
}

void TFrEllipsePat::CBWithFrameClick() {
  design_.WithFrame = CBWithFrame->isChecked();
  DesignChanged(this);
  FrTraitSimple2->setVisible(design_.WithFrame);
}

TESSELOR_FRAME(TFrEllipsePat, TPapEllipsePat)
