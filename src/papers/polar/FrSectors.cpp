/*
 * Shows a sector count and stores an accepted entry straight into the caller's variable, which is
 * held by reference and must outlive the group.
 */
#include "papers/polar/FrSectors.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "papers/polar/PapPolar.h"
#include "toolkit/EntryEdit.h"
#include "toolkit/FrameRegistry.h"

TFrSectors::TFrSectors(int32_t& sectorCount, QWidget* parent)
    : QGroupBox(" Sectors ", parent), count_(sectorCount) {
  Label18 = new QLabel("Number", this);
  EditNbRadii = new QLineEdit(QString::number(count_), this);
  BtApplyRadii = new QPushButton("Apply", this);
  BtApplyRadii->setFocusPolicy(Qt::NoFocus);
  auto* row = new QHBoxLayout(this);
  row->addWidget(Label18);
  row->addWidget(EditNbRadii);
  row->addStretch(1);
  row->addWidget(BtApplyRadii);
  // Reads the count when called, so the last applied number returns.
  BindEntryKeys(EditNbRadii, BtApplyRadii, [this] {
    EditNbRadii->setText(QString::number(count_));
    EditNbRadii->selectAll();
  });
  connect(BtApplyRadii, &QPushButton::clicked, this, [this] { Apply(); });
}

void TFrSectors::Apply() {
  long long n = 0;
  // Zero is a valid entry; a refused one leaves the count untouched and reports nothing.
  if (!CheckIntegerEdit(EditNbRadii, 0, TPapPolar::kMostSectors, n)) return;
  count_ = static_cast<int32_t>(n);
  DesignChanged(this);
}
