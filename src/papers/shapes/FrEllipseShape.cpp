/*
 * Edits an ellipse through a typed sector count and two pens. The constructor loads the count
 * before connecting the Apply button, and the count reaches the design only through BtApplyClick,
 * after its check.
 */
#include "papers/shapes/FrEllipseShape.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "papers/shapes/FrShapeParts.h"
#include "toolkit/EntryEdit.h"
#include "toolkit/TraitSimple.h"

TFrEllipseShape::TFrEllipseShape(TPapEllipseShape& design, QWidget* parent) : TFrOf(design, parent) {
  GroupBox1 = new QGroupBox(" Ellipse ", this);
  EditNbSecteurs = new QLineEdit(GroupBox1);
  BtApply = ApplyButton(GroupBox1);
  auto* row = new QHBoxLayout(GroupBox1);
  row->addWidget(new QLabel("Number of sectors", GroupBox1));
  row->addWidget(EditNbSecteurs);
  row->addWidget(BtApply);
  AddToColumn(GroupBox1);
  FrTraitSimple1 = PenEditor(this, design_.LineSet, 0, "Curve");
  FrTraitSimple2 = PenEditor(this, design_.LineSet, 1, "Radii");
  AddToColumn(FrTraitSimple1);
  AddToColumn(FrTraitSimple2);
  // Escape reads the count again through this pointer, so the design must outlive the edit.
  BindCountEdit(EditNbSecteurs, BtApply, &design_.SectorCount);
  connect(BtApply, &QPushButton::clicked, this, [this] { BtApplyClick(); });
}

void TFrEllipseShape::BtApplyClick() {
  long long v = 0;
  // Zero is accepted; a rejected entry leaves the design unchanged.
  if (!CheckIntegerEdit(EditNbSecteurs, 0, 500, v)) return;
  design_.SectorCount = static_cast<int32_t>(v);
  DesignChanged(this);
}

TESSELOR_FRAME(TFrEllipseShape, TPapEllipseShape)
