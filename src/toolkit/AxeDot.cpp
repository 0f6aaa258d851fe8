#include "toolkit/AxeDot.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "preview/View.h"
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
  const int k = CBScale->currentIndex();
  if (k == 2) {
    long long n = 0;
    if (!CheckIntegerEdit(EditDiv, 2, 100, n)) return false;
    divCount = static_cast<int32_t>(n);
  } else {
    divIndex = CBDiv->currentIndex() + DivOffset(static_cast<uint8_t>(k));
  }
  kind = static_cast<uint8_t>(k);
  return true;
}

void TFrAxeDot::ScaleChange() {
  const int k = CBScale->currentIndex();
  filling_ = true;
  if (k == 2) {
    EditDiv->setText("10");
    EditDiv->show();
    BtApply->show();
    CBDiv->hide();
  } else {
    EditDiv->hide();
    BtApply->hide();
    CBDiv->clear();
    const QStringList all = DivisionCaptions(static_cast<uint8_t>(k));
    CBDiv->addItems(all.mid(DivOffset(static_cast<uint8_t>(k))));
    CBDiv->setCurrentIndex(CBDiv->count() - 1);  // "10 mm" or "1/4 inch"
    CBDiv->show();
  }
  filling_ = false;
}

void TFrAxeDot::BtApplyClick() {
  long long n = 0;
  if (!CheckIntegerEdit(EditDiv, 2, 60, n)) return;
  if (divCount_) *divCount_ = static_cast<int32_t>(n);
  RefreshPreview();
}
