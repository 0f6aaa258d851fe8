/*
 * Runs the scale and division choice common to the axis editors. A new scale first lets the
 * derived editor rebuild its division list, then applies the division selected in it, and only
 * then signals the host. The flag filling_ mutes the combo handlers while code changes the lists.
 * The count behaves differently: it reaches its bound field only through Apply.
 */
#include "shared/AxisChoiceEditor.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/ScaleKinds.h"
#include "shared/EntryEdit.h"
#include "shared/DesignEditor.h"

AxisChoiceEditor::AxisChoiceEditor(const QStringList& scales, int32_t mostCount, QWidget* parent)
    : QGroupBox(parent), mostCount_(mostCount) {
  ScaleCombo = new QComboBox(this);
  ScaleCombo->addItems(scales);
  DivisionCombo = new QComboBox(this);
  DivisionEdit = new QLineEdit(this);
  DivisionEdit->setMaxLength(3);
  ApplyButton = new QPushButton("Apply", this);
  ApplyButton->setFocusPolicy(Qt::NoFocus);

  auto* scaleRow = new QHBoxLayout;
  scaleRow->addWidget(new QLabel("Scale", this));
  scaleRow->addWidget(ScaleCombo, 1);
  auto* divRow = new QHBoxLayout;
  divRow->addWidget(new QLabel("Divisions", this));
  divRow->addWidget(DivisionCombo, 1);
  divRow->addWidget(DivisionEdit);
  divRow->addWidget(ApplyButton);
  column_ = new QVBoxLayout(this);
  column_->addLayout(scaleRow);
  column_->addLayout(divRow);

  // The order matters: DivChange needs the list ScaleChange has rebuilt, and the host needs both
  // done when the signal arrives.
  connect(ScaleCombo, &QComboBox::currentIndexChanged, this, [this] {
    if (filling_) return;
    ScaleChange();
    DivChange();
    emit ScaleChanged();
  });
  connect(DivisionCombo, &QComboBox::currentIndexChanged, this, [this] {
    if (filling_) return;
    DivChange();
    emit DivChanged();
  });
  BindEntryKeys(DivisionEdit, ApplyButton, [this] {
    if (divCount_) DivisionEdit->setText(QString::number(*divCount_));
    DivisionEdit->selectAll();
  });
  connect(ApplyButton, &QPushButton::clicked, this, &AxisChoiceEditor::ApplyButtonClick);
}

void AxisChoiceEditor::BindChoice(const QString& axisName, uint8_t scaleKind, int32_t* divCount, int listPos) {
  divCount_ = divCount;
  setTitle(" " + axisName + " ");
  // ScaleChange is called by hand because the muted combo does not run it, and also when the index
  // stays the same. It rebuilds the list and may put "10" in the edit, so the stored count and
  // list position must be set after it.
  filling_ = true;
  ScaleCombo->setCurrentIndex(scaleKind);
  filling_ = false;
  ScaleChange();
  if (divCount_) DivisionEdit->setText(QString::number(*divCount_));
  filling_ = true;
  DivisionCombo->setCurrentIndex(listPos);
  filling_ = false;
}

// Ends with filling_ false whatever it was before, so a caller cannot keep its own muting across
// this call.
void AxisChoiceEditor::ShowDivisions(const QStringList& captions, int index) {
  filling_ = true;
  if (ScaleCombo->currentIndex() == skNDivided) {
    DivisionEdit->setText("10");
    DivisionEdit->show();
    ApplyButton->show();
    DivisionCombo->hide();
  } else {
    DivisionEdit->hide();
    ApplyButton->hide();
    DivisionCombo->clear();
    DivisionCombo->addItems(captions);
    DivisionCombo->setCurrentIndex(index);
    DivisionCombo->show();
  }
  filling_ = false;
}

// Only the field that fits the kind is written: divCount for "N divided", divIndex otherwise. A
// list that starts at full index 3 turns position 2 into 5. The combo position itself is the kind,
// so entries must keep their places.
bool AxisChoiceEditor::ReadAxis(uint8_t& kind, int32_t& divIndex, int32_t& divCount) {
  const int k = ScaleCombo->currentIndex();
  if (k == skNDivided) {
    long long n = 0;
    if (!CheckIntegerEdit(DivisionEdit, 2, 100, n)) return false;
    divCount = static_cast<int32_t>(n);
  } else {
    divIndex = DivisionCombo->currentIndex() + ListOffset(static_cast<uint8_t>(k));
  }
  kind = static_cast<uint8_t>(k);
  return true;
}

// Without a bound count the entry is still checked and DesignChanged called, but nothing is
// stored.
void AxisChoiceEditor::ApplyButtonClick() {
  long long n = 0;
  if (!CheckIntegerEdit(DivisionEdit, kLeastDivCount, mostCount_, n)) return;
  if (divCount_) *divCount_ = static_cast<int32_t>(n);
  DesignChanged(this);
}
