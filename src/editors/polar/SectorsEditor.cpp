/*
 * Edits a sector count that belongs to someone else, through a reference. Typed text stays in the
 * field until Apply checks it against the limits of the polar paper, stores it and announces the
 * change.
 */
#include "polar/SectorsEditor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "designs/polar/PolarPaper.h"
#include "shared/EntryEdit.h"
#include "shared/DesignEditor.h"

// The referenced count must outlive this group, as both Apply and the restore handler use it
// later.
SectorsEditor::SectorsEditor(int32_t& sectorCount, QWidget* parent)
    : QGroupBox(" Sectors ", parent), count_(sectorCount) {
  NumberLabel = new QLabel("Number", this);
  RadiusCountEdit = new QLineEdit(QString::number(count_), this);
  ApplyRadiiButton = new QPushButton("Apply", this);
  ApplyRadiiButton->setFocusPolicy(Qt::NoFocus);
  auto* row = new QHBoxLayout(this);
  row->addWidget(NumberLabel);
  row->addWidget(RadiusCountEdit);
  row->addStretch(1);
  row->addWidget(ApplyRadiiButton);
  BindEntryKeys(RadiusCountEdit, ApplyRadiiButton, [this] {
    RadiusCountEdit->setText(QString::number(count_));
    RadiusCountEdit->selectAll();
  });
  connect(ApplyRadiiButton, &QPushButton::clicked, this, [this] { Apply(); });
}

void SectorsEditor::Apply() {
  long long n = 0;
  constexpr auto sectors = FieldOf<&PolarPaper::SectorCount>();
  if (!CheckIntegerEdit(RadiusCountEdit, sectors.Least, sectors.Most, n)) return;
  // Reached after the range check, so a refused entry leaves the old count.
  count_ = static_cast<int32_t>(n);
  DesignChanged(this);
}
