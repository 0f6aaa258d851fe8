/*
 * Builds one geometry form for two papers: paired lines, and single lines, which lack the pair
 * gap. Typed lengths and the angle are held back until Apply, which checks them all before storing
 * any. The check box for inclined lines acts at once and also shows or hides their pen. Lengths
 * are converted by UnitFactor between the user's unit and the design's, whereas the angle stays in
 * degrees.
 */
#include "handwriting/PairedLinesEditor.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "model/Settings.h"
#include "music/LabelledSlider.h"
#include "shared/EntryEdit.h"
#include "shared/PenEditor.h"

namespace {
// Rounds to a whole number because the field is read back as an integer: 54.6 is shown as 55.
QString AngleText(Extended degrees) { return QString::number(Nearest(degrees)); }
}  // namespace

PairedLinesEditor::PairedLinesEditor(PairedLinesPaper& design, QWidget* parent) : PairedLinesEditor(design, parent, true) {}

PairedLinesEditor::PairedLinesEditor(PairedLinesPaper& design, QWidget* parent, bool paired) : EditorOf(design, parent) {
  Build(paired);
}

// The single paper is passed on as a PairedLinesPaper, so all handlers are shared; false leaves
// out the pair row.
SingleLinesEditor::SingleLinesEditor(SingleLinesPaper& design, QWidget* parent) : PairedLinesEditor(design, parent, false) {}

// The later tests of PairDistanceEdit, here and in ApplyButtonClick, rely on it being null when
// paired is false, as nothing is assigned to it in that case.
void PairedLinesEditor::Build(bool paired) {
  GeometryGroup = new QGroupBox(" Geometry ", this);
  auto* g = new QGridLayout(GeometryGroup);
  g->addWidget(new QLabel("Space between", GeometryGroup), 0, 0, 1, 3);
  int row = 1;
  // Adds a caption, field and unit, then advances the shared row counter. With pairs the lengths
  // take rows 1 to 3 and the angle row 4; without, rows 1 and 2 and then row 3.
  const auto lengthRow = [&](const QString& caption) {
    auto* e = new QLineEdit(GeometryGroup);
    e->setMaxLength(10);
    g->addWidget(new QLabel(caption, GeometryGroup), row, 0);
    g->addWidget(e, row, 1);
    g->addWidget(new QLabel(QString::fromStdString(UnitName), GeometryGroup), row, 2);
    ++row;
    return e;
  };
  if (paired) PairDistanceEdit = lengthRow("paired lines");
  GroupDistanceEdit = lengthRow(paired ? "group of lines" : "horiz lines");
  InclinedDistanceEdit = lengthRow("inclined lines");
  AngleEdit = new QLineEdit(GeometryGroup);
  AngleEdit->setMaxLength(3);
  g->addWidget(new QLabel("Angle of inclined lines", GeometryGroup), row, 0);
  g->addWidget(AngleEdit, row, 1);
  g->addWidget(new QLabel("degrees", GeometryGroup), row, 2);
  ++row;
  WithInclinedCheck = new QCheckBox("Show inclined lines", GeometryGroup);
  g->addWidget(WithInclinedCheck, row, 0, 1, 2);
  ApplyButton = new QPushButton("Apply", GeometryGroup);
  ApplyButton->setFocusPolicy(Qt::NoFocus);
  g->addWidget(ApplyButton, row, 2);
  g->setColumnStretch(1, 1);
  AddToColumn(GeometryGroup);

  HorizontalPen = AddPen(design_.LineStyles, 0, "Horizontal lines");
  InclinedPen = AddPen(design_.LineStyles, 1, "Inclined lines");

  // Fills a length field and gives its key handling a way to restore it. The member pointer is
  // read at the time of the call, so the text returns to the last applied value and not to the one
  // shown at first.
  const auto bindLength = [this](QLineEdit* e, Extended PairedLinesPaper::* field) {
    e->setText(LengthText(design_.*field));
    BindEntryKeys(e, ApplyButton, [this, e, field] {
      e->setText(LengthText(design_.*field));
      e->selectAll();
    });
  };
  if (PairDistanceEdit) bindLength(PairDistanceEdit, &PairedLinesPaper::PairGap);
  bindLength(GroupDistanceEdit, &PairedLinesPaper::GroupGap);
  bindLength(InclinedDistanceEdit, &PairedLinesPaper::SlantGap);
  AngleEdit->setText(AngleText(design_.SlantAngle));
  BindEntryKeys(AngleEdit, ApplyButton, [this] {
    AngleEdit->setText(AngleText(design_.SlantAngle));
    AngleEdit->selectAll();
  });
  WithInclinedCheck->setChecked(design_.ShowSlant);
  // The pen follows the stored flag from the start; afterwards WithInclinedCheckClick keeps the
  // two in step.
  InclinedPen->setVisible(design_.ShowSlant);
  connect(ApplyButton, &QPushButton::clicked, this, [this] { ApplyButtonClick(); });
  connect(WithInclinedCheck, &QCheckBox::clicked, this, [this] { WithInclinedCheckClick(); });
}

// All entries go into locals first, and the first one refused ends the call. A bad angle therefore
// leaves the three gaps unchanged too, and a successful Apply reports one change for the whole
// set.
void PairedLinesEditor::ApplyButtonClick() {
  const long double f = UnitFactor;
  long double pair = 0, group = 0, incli = 0;
  long long angle = 0;
  constexpr auto pairGap = FieldOf<&PairedLinesPaper::PairGap>(), groupGap = FieldOf<&PairedLinesPaper::GroupGap>(),
                 slantGap = FieldOf<&PairedLinesPaper::SlantGap>(), slant = FieldOf<&PairedLinesPaper::SlantAngle>();
  // Skipped for single lines, which have no such field. The lower limit is kLeastPairGap and not
  // the field's own Least, so the form's limit is set apart from the declared range.
  if (PairDistanceEdit &&
      !CheckDecimalEdit(PairDistanceEdit, -1, PairedLinesPaper::kLeastPairGap * f, pairGap.Most * f, pair))
    return;
  if (!CheckDecimalEdit(GroupDistanceEdit, -1, groupGap.Least * f, groupGap.Most * f, group)) return;
  if (!CheckDecimalEdit(InclinedDistanceEdit, -1, slantGap.Least * f, slantGap.Most * f, incli)) return;
  if (!CheckIntegerEdit(AngleEdit, static_cast<long long>(slant.Least), static_cast<long long>(slant.Most), angle))
    return;
  // Dividing by the same factor that scaled the limits brings the lengths back to the design's
  // unit. For single lines the stored pair gap is not touched.
  if (PairDistanceEdit) design_.PairGap = pair / f;
  design_.GroupGap = group / f;
  design_.SlantGap = incli / f;
  design_.SlantAngle = static_cast<Extended>(angle);
  DesignChanged(this);
}

void PairedLinesEditor::WithInclinedCheckClick() {
  // By the time clicked arrives the box already has its new state, so it can be copied directly.
  // Hiding the pen does not alter the line style it edits.
  design_.ShowSlant = WithInclinedCheck->isChecked();
  InclinedPen->setVisible(design_.ShowSlant);
  DesignChanged(this);
}

TESSELOR_EDITOR(PairedLinesEditor, PairedLinesPaper)
TESSELOR_EDITOR(SingleLinesEditor, SingleLinesPaper)
