#include "toolkit/FrameRegistry.h"
#include "toolkit/AxeDot.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "toolkit/AxeCart.h"
#include "toolkit/EntryEdit.h"

TFrAxeDot::TFrAxeDot(QWidget* parent) : QGroupBox(parent) {
  CBScale = new QComboBox(this);
  CBScale->addItems(ScaleNames().mid(0, 3));
  CBDiv = new QComboBox(this);
  EditDiv = new QLineEdit(this);
  EditDiv->setMaxLength(3);
  BtApply = new QPushButton("Apply", this);
  BtApply->setFocusPolicy(Qt::NoFocus);

  auto* scaleRow = new QHBoxLayout;
  scaleRow->addWidget(new QLabel("Scale", this));
  scaleRow->addWidget(CBScale, 1);
  auto* divRow = new QHBoxLayout;
  divRow->addWidget(new QLabel("Divisions", this));
  divRow->addWidget(CBDiv, 1);
  divRow->addWidget(EditDiv);
  divRow->addWidget(BtApply);
  auto* col = new QVBoxLayout(this);
  col->addLayout(scaleRow);
  col->addLayout(divRow);

  connect(CBScale, &QComboBox::currentIndexChanged, this, [this] {
    if (filling_) return;
    ScaleChange();
    emit ScaleChanged();
  });
  connect(CBDiv, &QComboBox::currentIndexChanged, this, [this] {
    if (!filling_) emit DivChanged();
  });
  BindEntryKeys(EditDiv, BtApply, [this] {
    if (divCount_) EditDiv->setText(QString::number(*divCount_));
    EditDiv->selectAll();
  });
  connect(BtApply, &QPushButton::clicked, this, &TFrAxeDot::BtApplyClick);
}

int TFrAxeDot::DivOffset(uint8_t scaleKind) {
  return scaleKind == 0 ? 2 : scaleKind == 1 ? 3 : 0;
}

void TFrAxeDot::BindDotAxis(const QString& axisName, uint8_t scaleKind, int32_t* divCount, int32_t divIndex) {
  divCount_ = divCount;
  setTitle(" " + axisName + " ");
  filling_ = true;
  CBScale->setCurrentIndex(scaleKind);
  filling_ = false;
  ScaleChange();
  if (divCount_) EditDiv->setText(QString::number(*divCount_));
  filling_ = true;
  CBDiv->setCurrentIndex(divIndex - DivOffset(scaleKind));
  filling_ = false;
}

bool TFrAxeDot::ReadAxis(uint8_t& kind, int32_t& divIndex, int32_t& divCount) {
  const int offset = DivOffset(static_cast<uint8_t>(CBScale->currentIndex()));
  return ReadDivisionChoice(CBScale, CBDiv, EditDiv, offset, kind, divIndex, divCount);
}

void TFrAxeDot::ScaleChange() {
  const int k = CBScale->currentIndex();
  filling_ = true;
  const auto kind = static_cast<uint8_t>(k);
  const QStringList shown = DivisionCaptions(kind).mid(DivOffset(kind));
  // The last entry: "10 mm" or "1/4 inch".
  ShowDivisionChoice(k, shown, static_cast<int>(shown.size()) - 1, CBDiv, EditDiv, BtApply);
  filling_ = false;
}

void TFrAxeDot::BtApplyClick() {
  long long n = 0;
  if (!CheckIntegerEdit(EditDiv, 2, 60, n)) return;
  if (divCount_) *divCount_ = static_cast<int32_t>(n);
  DesignChanged(this);
}
