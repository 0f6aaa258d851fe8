/*
 * Drives two independent axes with the same set of handlers, one copy for X and one for Y. An axis
 * signal makes ReadAxis store the kind and division, and an accepted change is announced. Changes
 * of scale also refresh the groups shared by both axes, because their visibility depends on the
 * two scale kinds together.
 */
#include "rectangular/CartesianEditor.h"

#include <QVBoxLayout>

#include "designs/rectangular/CartesianPaper.h"
#include "shared/CartesianAxisEditor.h"
#include "shared/SubdivisionEditor.h"
#include "shared/LineSetEditor.h"

namespace {
// The answer comes from the table entry of the scale kind, so a new kind is handled here through
// its Subdivided flag.
bool NonLinear(uint8_t scaleKind) { return ScaleKindOf(scaleKind).Subdivided; }
}  // namespace

CartesianEditor::CartesianEditor(CartesianPaper& design, QWidget* parent) : EditorOf(design, parent) {
  CartesianPaper& d = design_;
  XAxisEditor = new CartesianAxisEditor(this);
  YAxisEditor = new CartesianAxisEditor(this);
  AddToColumn(XAxisEditor);
  AddToColumn(YAxisEditor);
  Subdivisions = AddSubdivisions(d.WithSubdiv, d.SubdivThreshold10, d.SubdivThreshold5, d.SubdivThreshold2);
  GraduationColors = AddColorOfGraduations(d.BlackGraduations);
  ColorGraduationRadio = GraduationColors->ColorGraduationRadio;
  BlackGraduationRadio = GraduationColors->BlackGraduationRadio;
  LineSetPanel = AddLineSet(d.LineStyles);

  XAxisEditor->BindAxis("Abscissa", d.XScaleKind, d.XGraduations, &d.XMediumEvery, &d.XMajorEvery, &d.XDivCount,
                       d.XDivIndex);
  YAxisEditor->BindAxis("Ordinate", d.YScaleKind, d.YGraduations, &d.YMediumEvery, &d.YMajorEvery, &d.YDivCount,
                       d.YDivIndex);
  // Comes after the shared groups are created, because it uses both pointers.
  ApplyVisibility();

  connect(XAxisEditor, &CartesianAxisEditor::ScaleChanged, this, [this] { XScaleChange(); });
  connect(XAxisEditor, &CartesianAxisEditor::DivChanged, this, [this] { XAxisChange(); });
  connect(YAxisEditor, &CartesianAxisEditor::ScaleChanged, this, [this] { YScaleChange(); });
  connect(YAxisEditor, &CartesianAxisEditor::DivChanged, this, [this] { YAxisChange(); });
  connect(XAxisEditor, &CartesianAxisEditor::GraduationsClicked, this, [this](bool on) { XGraduationsClick(on); });
  connect(YAxisEditor, &CartesianAxisEditor::GraduationsClicked, this, [this](bool on) { YGraduationsClick(on); });
}

void CartesianEditor::XScaleChange() {
  // The order matters: ApplyVisibility reads the kind from the design, so the new one has to be
  // stored first.
  XAxisChange();
  ApplyVisibility();
}

void CartesianEditor::XAxisChange() {
  // Scale and division changes share this path; a false result leaves the design unannounced.
  if (XAxisEditor->ReadAxis(design_.XScaleKind, design_.XDivIndex, design_.XDivCount))
    DesignChanged(this);
}

void CartesianEditor::YScaleChange() {
  YAxisChange();
  ApplyVisibility();
}

void CartesianEditor::YAxisChange() {
  if (YAxisEditor->ReadAxis(design_.YScaleKind, design_.YDivIndex, design_.YDivCount))
    DesignChanged(this);
}

// ReadAxis is not given the graduations flag, so it is stored here straight from the signal.
void CartesianEditor::XGraduationsClick(bool checked) {
  design_.XGraduations = checked;
  DesignChanged(this);
}

void CartesianEditor::YGraduationsClick(bool checked) {
  design_.YGraduations = checked;
  DesignChanged(this);
}

void CartesianEditor::ApplyVisibility() {
  // One subdivided axis is enough: the groups stay visible when X turns linear while Y is still
  // logarithmic, and go when neither needs them.
  const bool show = (NonLinear(design_.XScaleKind) || NonLinear(design_.YScaleKind));
  Subdivisions->setVisible(show);
  GraduationColors->setVisible(show);
}

TESSELOR_EDITOR(CartesianEditor, CartesianPaper)
