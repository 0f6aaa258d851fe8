#include "toolkit/FrameRegistry.h"
#include "toolkit/AxeCart.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/ScaleKinds.h"
#include "toolkit/EntryEdit.h"
#include "toolkit/Formula.h"

QStringList ScaleNames() {
  QStringList l;
  for (int k = 0; k < kScaleKindCount && ScaleKind(static_cast<uint8_t>(k)).Caption; ++k)
    l << ScaleKind(static_cast<uint8_t>(k)).Caption;
  return l;
}

QStringList DivisionCaptions(uint8_t scaleKind) {
  const TScaleKind& k = ScaleKind(scaleKind);
  QStringList l;
  if (k.DefaultDivision >= 0)
    for (int i = 0; i < k.DivisionCount; ++i) l << k.Divisions[i].Caption;
  return l;
}

int DefaultDivIndex(uint8_t scaleKind) { return ScaleKind(scaleKind).DefaultDivision; }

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

void ShowDivisionChoice(int kind, const QStringList& captions, int index, QComboBox* list, QLineEdit* count,
                        QPushButton* apply) {
  if (kind == skNDivided) {
    count->setText("10");
    count->show();
    apply->show();
    list->hide();
  } else {
    count->hide();
    apply->hide();
    list->clear();
    list->addItems(captions);
    list->setCurrentIndex(index);
    list->show();
  }
}

bool ReadDivisionChoice(const QComboBox* scale, const QComboBox* list, QLineEdit* count, int offset, uint8_t& kind,
                        int32_t& divIndex, int32_t& divCount) {
  const int k = scale->currentIndex();
  if (k == skNDivided) {
    long long n = 0;
    if (!CheckIntegerEdit(count, 2, 100, n)) return false;
    divCount = static_cast<int32_t>(n);
  } else {
    divIndex = list->currentIndex() + offset;
  }
  kind = static_cast<uint8_t>(k);
  return true;
}

TFrAxeCart::TFrAxeCart(QWidget* parent) : QGroupBox(parent) {
  CBScale = new QComboBox(this);
  CBScale->addItems(ScaleNames());
  CBScale->setMaxVisibleItems(10);
  CBDiv = new QComboBox(this);
  CBDiv->setMaxVisibleItems(10);
  EditDiv = new QLineEdit(this);
  EditDiv->setMaxLength(3);
  BtApply = new QPushButton("Apply", this);
  BtApply->setFocusPolicy(Qt::NoFocus);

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

  auto* scaleRow = new QHBoxLayout;
  scaleRow->addWidget(new QLabel("Scale", this));
  scaleRow->addWidget(CBScale, 1);
  // The count edit takes the place of the division list for "N divided".
  auto* divRow = new QHBoxLayout;
  divRow->addWidget(new QLabel("Divisions", this));
  divRow->addWidget(CBDiv, 1);
  divRow->addWidget(EditDiv);
  divRow->addWidget(BtApply);
  auto* col = new QVBoxLayout(this);
  col->addLayout(scaleRow);
  col->addLayout(divRow);
  col->addWidget(PanelFormula);
  col->addWidget(CBWithGradu);

  connect(CBScale, &QComboBox::currentIndexChanged, this, [this] {
    if (filling_) return;
    ScaleChange();
    DivChange();
    emit ScaleChanged();
  });
  connect(CBDiv, &QComboBox::currentIndexChanged, this, [this] {
    if (filling_) return;
    DivChange();
    emit DivChanged();
  });
  BindEntryKeys(EditDiv, BtApply, [this] {
    if (divCount_) EditDiv->setText(QString::number(*divCount_));
    EditDiv->selectAll();
  });
  connect(BtApply, &QPushButton::clicked, this, &TFrAxeCart::BtApplyClick);
  connect(BtChange, &QPushButton::clicked, this, &TFrAxeCart::BtChangeClick);
  connect(CBWithGradu, &QCheckBox::clicked, this, &TFrAxeCart::GraduationsClicked);
}

void TFrAxeCart::BindAxis(const QString& axisName, uint8_t scaleKind, bool graduations, int32_t* mediumEvery,
                          int32_t* majorEvery, int32_t* divCount, int32_t divIndex) {
  medium_ = mediumEvery;
  major_ = majorEvery;
  divCount_ = divCount;
  setTitle(" " + axisName + " ");
  filling_ = true;
  CBScale->setCurrentIndex(scaleKind);
  filling_ = false;
  ScaleChange();
  if (divCount_) EditDiv->setText(QString::number(*divCount_));
  filling_ = true;
  CBDiv->setCurrentIndex(divIndex);
  filling_ = false;
  ShowFormula();
  CBWithGradu->setChecked(graduations);
}

bool TFrAxeCart::ReadAxis(uint8_t& kind, int32_t& divIndex, int32_t& divCount) {
  return ReadDivisionChoice(CBScale, CBDiv, EditDiv, 0, kind, divIndex, divCount);
}

void TFrAxeCart::ScaleChange() {
  const int k = CBScale->currentIndex();
  PanelFormula->setVisible(k >= 0 && ScaleKind(static_cast<uint8_t>(k)).Formula);
  CBWithGradu->setVisible(k >= 0 && !ScaleKind(static_cast<uint8_t>(k)).Formula && AllowGraduations);
  filling_ = true;
  const auto kind = static_cast<uint8_t>(k);
  ShowDivisionChoice(k, DivisionCaptions(kind), DefaultDivIndex(kind), CBDiv, EditDiv, BtApply);
  filling_ = false;
}

void TFrAxeCart::DivChange() {
  if (!medium_ || !major_) return;
  if (DivisionFormula(static_cast<uint8_t>(CBScale->currentIndex()), CBDiv->currentIndex(), *medium_, *major_))
    ShowFormula();
}

void TFrAxeCart::ShowFormula() {
  if (medium_ && major_) LblFormula->setText(QString("%1/%2").arg(*medium_).arg(*major_));
}

void TFrAxeCart::BtApplyClick() {
  long long n = 0;
  if (!CheckIntegerEdit(EditDiv, kLeastDivCount, kMostDivCount, n)) return;
  if (divCount_) *divCount_ = static_cast<int32_t>(n);
  DesignChanged(this);
}

void TFrAxeCart::BtChangeClick() {
  if (!medium_ || !major_) return;
  DesignColoursChanged(this);
  TWinFormula dialog(window());
  dialog.SetFormula("Scale : " + title() + " " + CBScale->currentText(), medium_, major_);
  if (dialog.exec() == QDialog::Accepted) ShowFormula();
}
