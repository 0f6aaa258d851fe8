/*
 * Lets the user change the ellipse's sector count and its two pens. A typed count stays in the
 * edit until Apply; only a value in range is then stored in the design and announced with
 * DesignChanged.
 */
#include "shapes/EllipseShapeEditor.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "shapes/ShapeParts.h"
#include "shared/EntryEdit.h"
#include "shared/PenEditor.h"

EllipseShapeEditor::EllipseShapeEditor(EllipseShapePaper& design, QWidget* parent) : EditorOf(design, parent) {
  EllipseGroup = new QGroupBox(" Ellipse ", this);
  SectorCountEdit = new QLineEdit(EllipseGroup);
  ApplyButton = MakeApplyButton(EllipseGroup);
  auto* row = new QHBoxLayout(EllipseGroup);
  row->addWidget(new QLabel("Number of sectors", EllipseGroup));
  row->addWidget(SectorCountEdit);
  row->addWidget(ApplyButton);
  AddToColumn(EllipseGroup);
  Pen1 = MakePenEditor(this, design_.LineStyles, 0, "Curve");
  Pen2 = MakePenEditor(this, design_.LineStyles, 1, "Radii");
  AddToColumn(Pen1);
  AddToColumn(Pen2);
  BindCountEdit(SectorCountEdit, ApplyButton, &design_.SectorCount);
  connect(ApplyButton, &QPushButton::clicked, this, [this] { ApplyButtonClick(); });
}

// The limits come from FieldOf for the very field being written. A refused entry leaves
// SectorCount as it was and announces nothing; the narrowing cast runs only after the range check.
void EllipseShapeEditor::ApplyButtonClick() {
  long long v = 0;
  constexpr auto sectors = FieldOf<&EllipseShapePaper::SectorCount>();
  if (!CheckIntegerEdit(SectorCountEdit, sectors.Least, sectors.Most, v)) return;
  design_.SectorCount = static_cast<int32_t>(v);
  DesignChanged(this);
}

TESSELOR_EDITOR(EllipseShapeEditor, EllipseShapePaper)
