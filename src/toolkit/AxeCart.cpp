/*
 * Lets the user choose the scale of one axis, its divisions and, depending on the scale, a line
 * formula or graduations. The table of scale kinds drives it: the index in CBScale is the kind
 * number, and the kind decides the division list and which controls show. BindAxis takes pointers
 * to the caller's medium and major values; DivChange writes a formula from the table straight into
 * them, and BtChangeClick hands them to a dialog. The caller must keep these values alive while
 * the frame is bound to them.
 */
#include "toolkit/AxeCart.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/ScaleKinds.h"
#include "toolkit/FrameRegistry.h"
#include "toolkit/Formula.h"

// Stops at the first kind without a caption instead of skipping it, so a list index equals the
// kind number.
QStringList ScaleNames() {
  QStringList l;
  for (int k = 0; k < kScaleKindCount && ScaleKind(static_cast<uint8_t>(k)).Caption; ++k)
    l << ScaleKind(static_cast<uint8_t>(k)).Caption;
  return l;
}

// A negative DefaultDivision marks a kind with no division list, and the result is then empty.
QStringList DivisionCaptions(uint8_t scaleKind) {
  const TScaleKind& k = ScaleKind(scaleKind);
  QStringList l;
  if (k.DefaultDivision >= 0)
    for (int i = 0; i < k.DivisionCount; ++i) l << k.Divisions[i].Caption;
  return l;
}

int DefaultDivIndex(uint8_t scaleKind) { return ScaleKind(scaleKind).DefaultDivision; }

// When it returns false, both outputs keep their values.
bool DivisionFormula(uint8_t scaleKind, int divIndex, int32_t& mediumEvery, int32_t& majorEvery) {
  const TScaleKind& k = ScaleKind(scaleKind);
  if (!k.Formula || !k.Divisions) return false;
  // One formula for a count across the grid, whatever the list shows.
  if (k.DefaultDivision >= 0 && (divIndex < 0 || divIndex >= k.DivisionCount)) return false;
  const TDivisionChoice& d = k.Divisions[k.DefaultDivision >= 0 ? divIndex : 0];
  mediumEvery = d.Medium;
  majorEvery = d.Major;
  return true;
}

TFrAxeCart::TFrAxeCart(QWidget* parent) : TFrAxisChoice(ScaleNames(), kMostDivCount, parent) {
  CBScale->setMaxVisibleItems(10);
  CBDiv->setMaxVisibleItems(10);

  PanelFormula = new QWidget(this);
  LblFormula = new QLabel(PanelFormula);
  BtChange = new QPushButton("Change", PanelFormula);
  BtChange->setToolTip("Distribution of lines");
  auto* formulaRow = new QHBoxLayout(PanelFormula);
  formulaRow->setContentsMargins(0, 0, 0, 0);
  formulaRow->addWidget(new QLabel("Formula :", PanelFormula));
  formulaRow->addWidget(LblFormula);
  formulaRow->addStretch(1);
  formulaRow->addWidget(BtChange);

  CBWithGradu = new QCheckBox("Show graduations", this);
  Column()->addWidget(PanelFormula);
  Column()->addWidget(CBWithGradu);

  connect(BtChange, &QPushButton::clicked, this, &TFrAxeCart::BtChangeClick);
  connect(CBWithGradu, &QCheckBox::clicked, this, &TFrAxeCart::GraduationsClicked);
}

void TFrAxeCart::BindAxis(const QString& axisName, uint8_t scaleKind, bool graduations, int32_t* mediumEvery,
                          int32_t* majorEvery, int32_t* divCount, int32_t divIndex) {
  // The pointers are set first, so a DivChange during BindChoice would write to this axis and not
  // to the one bound before.
  medium_ = mediumEvery;
  major_ = majorEvery;
  BindChoice(axisName, scaleKind, divCount, divIndex);
  ShowFormula();
  // setChecked does not emit clicked, so binding does not set off GraduationsClicked.
  CBWithGradu->setChecked(graduations);
}

void TFrAxeCart::ScaleChange() {
  const int k = CBScale->currentIndex();
  // The formula panel and the graduations box exclude each other; with no scale selected both are
  // hidden.
  PanelFormula->setVisible(k >= 0 && ScaleKind(static_cast<uint8_t>(k)).Formula);
  CBWithGradu->setVisible(k >= 0 && !ScaleKind(static_cast<uint8_t>(k)).Formula && AllowGraduations);
  const auto kind = static_cast<uint8_t>(k);
  ShowDivisions(DivisionCaptions(kind), DefaultDivIndex(kind));
}

void TFrAxeCart::DivChange() {
  if (!medium_ || !major_) return;
  // Choosing a division overwrites the bound values, including ones set earlier through the
  // dialog.
  if (DivisionFormula(static_cast<uint8_t>(CBScale->currentIndex()), CBDiv->currentIndex(), *medium_, *major_))
    ShowFormula();
}

void TFrAxeCart::ShowFormula() {
  if (medium_ && major_) LblFormula->setText(QString("%1/%2").arg(*medium_).arg(*major_));
}

void TFrAxeCart::BtChangeClick() {
  if (!medium_ || !major_) return;
  DesignColoursChanged(this);
  TWinFormula dialog(window());
  dialog.SetFormula("Scale : " + title() + " " + CBScale->currentText(), medium_, major_);
  if (dialog.exec() == QDialog::Accepted) ShowFormula();
}
