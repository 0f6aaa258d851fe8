/*
 * Edits a notch's width as typed text and its height and gaps as sliders. The sliders store each
 * new position at once, while the width waits for Apply, which checks it first. The width is shown
 * and typed in the user's unit but kept in the design's own, with UnitFactor converting between
 * them. Height and gaps are relative to the notch and need no conversion.
 */
#include "handwriting/NotchLinesEditor.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "model/Settings.h"
#include "music/LabelledSlider.h"
#include "shared/EntryEdit.h"
#include "shared/PenEditor.h"

NotchLinesEditor::NotchLinesEditor(NotchLinesPaper& design, QWidget* parent) : EditorOf(design, parent) {
  NotchesGroup = new QGroupBox(" Notches ", this);
  NotchWidthEdit = new QLineEdit(NotchesGroup);
  NotchWidthEdit->setMaxLength(10);
  UnitLabel = new QLabel(QString::fromStdString(UnitName), NotchesGroup);
  ApplyButton = new QPushButton("Apply", NotchesGroup);
  // Without focus, a click on Apply leaves the cursor in the width field.
  ApplyButton->setFocusPolicy(Qt::NoFocus);
  const QString widthMarks[3] = {"0.1", "0.5", "1.0"};
  // The slider limits come from the field's declared range, but the three mark texts are written
  // by hand. If the range changes, the marks must be changed with it.
  constexpr auto height = FieldOf<&NotchLinesPaper::NotchHeight>();
  HeightSlider = new LabelledSlider(height.Least, height.Most, widthMarks, "x notch width", NotchesGroup);
  auto* g = new QGridLayout(NotchesGroup);
  g->addWidget(new QLabel("Width", NotchesGroup), 0, 0);
  g->addWidget(NotchWidthEdit, 0, 1);
  g->addWidget(UnitLabel, 0, 2);
  g->addWidget(ApplyButton, 0, 3);
  g->addWidget(new QLabel("Height", NotchesGroup), 1, 0);
  g->addWidget(HeightSlider, 1, 1, 1, 3);
  g->setColumnStretch(1, 1);

  SpacesGroup = new QGroupBox(" Spaces between notches ", this);
  const QString horizMarks[3] = {"0", "0.5", "1.0"}, verticMarks[3] = {"1", "3", "5"};
  constexpr auto across = FieldOf<&NotchLinesPaper::NotchGapX>(), down = FieldOf<&NotchLinesPaper::NotchGapY>();
  HorizontalSlider = new LabelledSlider(across.Least, across.Most, horizMarks, "x notch width", SpacesGroup);
  VerticalSlider = new LabelledSlider(down.Least, down.Most, verticMarks, "x notch height", SpacesGroup);
  auto* s = new QGridLayout(SpacesGroup);
  s->addWidget(new QLabel("Horizontal", SpacesGroup), 0, 0);
  s->addWidget(HorizontalSlider, 0, 1);
  s->addWidget(new QLabel("Vertical", SpacesGroup), 1, 0);
  s->addWidget(VerticalSlider, 1, 1);
  s->setColumnStretch(1, 1);

  AddToColumn(NotchesGroup);
  AddToColumn(SpacesGroup);
  LinesPen = AddPen(design_.LineStyles, 0, "Lines");

  NotchWidthEdit->setText(LengthText(design_.NotchWidth));
  // The positions are set before OnChange is assigned below, so filling the sliders cannot write
  // to the design or report a change.
  HeightSlider->SetPosition(design_.NotchHeight);
  HorizontalSlider->SetPosition(design_.NotchGapX);
  VerticalSlider->SetPosition(design_.NotchGapY);
  // The callback puts back the width the design holds, dropping what was typed, and selects it so
  // that new typing replaces it.
  BindEntryKeys(NotchWidthEdit, ApplyButton, [this] {
    NotchWidthEdit->setText(LengthText(design_.NotchWidth));
    NotchWidthEdit->selectAll();
  });
  connect(ApplyButton, &QPushButton::clicked, this, [this] { ApplyButtonClick(); });
  // Makes a slider handler for one field. The handler copies the member pointer and this, so it
  // does not depend on the helper, which is gone once the constructor ends.
  const auto store = [this](int32_t NotchLinesPaper::* field) {
    return [this, field](int v) {
      design_.*field = v;
      DesignChanged(this);
    };
  };
  HeightSlider->OnChange = store(&NotchLinesPaper::NotchHeight);
  HorizontalSlider->OnChange = store(&NotchLinesPaper::NotchGapX);
  VerticalSlider->OnChange = store(&NotchLinesPaper::NotchGapY);
}

// The text is in the user's unit, so the limits are multiplied by UnitFactor for the check and the
// result is divided by it for storing. With a factor of 2, an entry of 10 would be stored as 5. If
// the check fails, the design stays as it was.
void NotchLinesEditor::ApplyButtonClick() {
  long double v = 0;
  constexpr auto width = FieldOf<&NotchLinesPaper::NotchWidth>();
  if (!CheckDecimalEdit(NotchWidthEdit, -1, width.Least * UnitFactor, width.Most * UnitFactor, v)) return;
  design_.NotchWidth = v / UnitFactor;
  DesignChanged(this);
}

TESSELOR_EDITOR(NotchLinesEditor, NotchLinesPaper)
