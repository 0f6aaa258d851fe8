/*
 * Edits the number of abscissa cycles of a logit design, along with its subdivisions, graduation
 * colour and line set. The combo box is filled and set from the design before its signal is
 * connected, so opening the frame stores nothing.
 */
#include "papers/rectangular/FrLogit.h"

#include <QComboBox>
#include <QVBoxLayout>

#include "papers/rectangular/PapLogit.h"
#include "toolkit/Subdivision.h"
#include "toolkit/TraitMulti.h"

namespace {
bool Subdivided(uint8_t scaleKind) { return ScaleKind(scaleKind).Subdivided; }
}  // namespace

TFrLogit::TFrLogit(TPapLogit& design, QWidget* parent) : TFrOf(design, parent) {
  TPapLogit& d = design_;
  CBXDiv = new QComboBox(this);
  CBXDiv->addItem("1 cycle");
  for (int i = 2; i <= 6; ++i) CBXDiv->addItem(QString("%1 cycles").arg(i));
  AddToColumn(CBXDiv);
  FrSubdiv = AddSubdivisions(d.WithSubdiv, d.SubdivThreshold10, d.SubdivThreshold5, d.SubdivThreshold2);
  GBColorGradu = AddColourOfGraduations(d.BlackGraduations);
  RBColorGradu = GBColorGradu->RBColorGradu;
  RBBlackGradu = GBColorGradu->RBBlackGradu;
  FrTraitMulti1 = AddLineSet(d.LineSet);
  // The index is stored unchanged: XDivIndex 2 selects "3 cycles".
  CBXDiv->setCurrentIndex(d.XDivIndex);
  ApplyVisibility();

  connect(CBXDiv, &QComboBox::currentIndexChanged, this, [this] { CBXDivChange(); });
}

void TFrLogit::CBXDivChange() {
  // Qt reports -1 when no item is selected; that must not reach the design.
  if (CBXDiv->currentIndex() < 0) return;
  design_.XDivIndex = CBXDiv->currentIndex();
  DesignChanged(this);
}

// Run once at construction, since no handler here alters a scale kind.
void TFrLogit::ApplyVisibility() {
  FrSubdiv->setVisible((Subdivided(design_.XScaleKind) || Subdivided(design_.YScaleKind)));
}

TESSELOR_FRAME(TFrLogit, TPapLogit)
