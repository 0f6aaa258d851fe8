/*
 * Edits a logit-log design in place: the constructor loads the controls before connecting the
 * cycle combo, whose handler stores the choice and calls DesignChanged.
 */
#include "statistics/LogitEditor.h"

#include <QComboBox>
#include <QVBoxLayout>

#include "designs/statistics/LogitPaper.h"
#include "shared/SubdivisionEditor.h"
#include "shared/LineSetEditor.h"

namespace {
bool Subdivided(uint8_t scaleKind) { return ScaleKindOf(scaleKind).Subdivided; }
}  // namespace

LogitEditor::LogitEditor(LogitPaper& design, QWidget* parent) : EditorOf(design, parent) {
  LogitPaper& d = design_;
  XDivisionCombo = new QComboBox(this);
  XDivisionCombo->addItem("1 cycle");
  for (int i = 2; i <= 6; ++i) XDivisionCombo->addItem(QString("%1 cycles").arg(i));
  AddToColumn(XDivisionCombo);
  Subdivisions = AddSubdivisions(d.WithSubdiv, d.SubdivThreshold10, d.SubdivThreshold5, d.SubdivThreshold2);
  GraduationColors = AddColorOfGraduations(d.BlackGraduations);
  ColorGraduationRadio = GraduationColors->ColorGraduationRadio;
  BlackGraduationRadio = GraduationColors->BlackGraduationRadio;
  LineSetPanel = AddLineSet(d.LineStyles);
  // XDivIndex is the item's position, one less than the cycles: 2 selects "3 cycles".
  XDivisionCombo->setCurrentIndex(d.XDivIndex);
  // Needs Subdivisions to exist already. Once is enough, as the handler here leaves both scale
  // kinds alone.
  ApplyVisibility();

  connect(XDivisionCombo, &QComboBox::currentIndexChanged, this, [this] { XDivisionComboChange(); });
}

void LogitEditor::XDivisionComboChange() {
  // Keeps the -1 of an empty selection out of the design.
  if (XDivisionCombo->currentIndex() < 0) return;
  design_.XDivIndex = XDivisionCombo->currentIndex();
  DesignChanged(this);
}

void LogitEditor::ApplyVisibility() {
  Subdivisions->setVisible((Subdivided(design_.XScaleKind) || Subdivided(design_.YScaleKind)));
}

TESSELOR_EDITOR(LogitEditor, LogitPaper)
