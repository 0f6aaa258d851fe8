/*
 * Builds the shared scale and division rows and mediates between the user, the derived editor and
 * the bound count. A user's choice runs the editor's virtual handlers first and emits the host
 * signal last; filling_ keeps program-made combo changes out of that path. Apply sends the count
 * to the bound field, while kind and division stay in the combos until ReadAxis fetches them.
 */
#include "toolkit/AxisChoice.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/ScaleKinds.h"
#include "toolkit/EntryEdit.h"
#include "toolkit/FrameRegistry.h"

TFrAxisChoice::TFrAxisChoice(const QStringList& scales, int32_t mostCount, QWidget* parent)
    : QGroupBox(parent), mostCount_(mostCount) {
  CBScale = new QComboBox(this);
  CBScale->addItems(scales);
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
  column_ = new QVBoxLayout(this);
  column_->addLayout(scaleRow);
  column_->addLayout(divRow);

  connect(CBScale, &QComboBox::currentIndexChanged, this, [this] {
    if (filling_) return;
    // The rebuild mutes CBDiv's signal, so DivChange is called by hand for the new default
    // division before the host hears ScaleChanged.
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
  connect(BtApply, &QPushButton::clicked, this, &TFrAxisChoice::BtApplyClick);
}

void TFrAxisChoice::BindChoice(const QString& axisName, uint8_t scaleKind, int32_t* divCount, int listPos) {
  divCount_ = divCount;
  setTitle(" " + axisName + " ");
  filling_ = true;
  CBScale->setCurrentIndex(scaleKind);
  filling_ = false;
  // Called by hand because the combo was muted. It must precede the count and the list position,
  // since ShowDivisions resets the edit to 10 or the list to its default; it also clears filling_,
  // so the flag is raised again below.
  ScaleChange();
  if (divCount_) EditDiv->setText(QString::number(*divCount_));
  filling_ = true;
  CBDiv->setCurrentIndex(listPos);
  filling_ = false;
}

void TFrAxisChoice::ShowDivisions(const QStringList& captions, int index) {
  filling_ = true;
  if (CBScale->currentIndex() == skNDivided) {
    EditDiv->setText("10");
    EditDiv->show();
    BtApply->show();
    CBDiv->hide();
  } else {
    EditDiv->hide();
    BtApply->hide();
    CBDiv->clear();
    CBDiv->addItems(captions);
    CBDiv->setCurrentIndex(index);
    CBDiv->show();
  }
  filling_ = false;
}

// Writes just the field that fits the kind: "N divided" leaves divIndex alone, a list leaves
// divCount alone. With an offset of 3, list position 1 reads back as 4.
bool TFrAxisChoice::ReadAxis(uint8_t& kind, int32_t& divIndex, int32_t& divCount) {
  const int k = CBScale->currentIndex();
  if (k == skNDivided) {
    long long n = 0;
    if (!CheckIntegerEdit(EditDiv, 2, 100, n)) return false;
    divCount = static_cast<int32_t>(n);
  } else {
    divIndex = CBDiv->currentIndex() + ListOffset(static_cast<uint8_t>(k));
  }
  kind = static_cast<uint8_t>(k);
  return true;
}

void TFrAxisChoice::BtApplyClick() {
  long long n = 0;
  if (!CheckIntegerEdit(EditDiv, kLeastDivCount, mostCount_, n)) return;
  if (divCount_) *divCount_ = static_cast<int32_t>(n);
  DesignChanged(this);
}
