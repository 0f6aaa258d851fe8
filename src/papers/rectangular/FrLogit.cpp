#include "papers/rectangular/FrLogit.h"

#include <QComboBox>
#include <QVBoxLayout>

#include "model/Current.h"
#include "papers/rectangular/PapLogit.h"
#include "preview/View.h"
#include "toolkit/Subdivision.h"
#include "toolkit/TraitMulti.h"

namespace {
bool Subdivided(uint8_t scaleKind) { return scaleKind >= skLog && scaleKind <= skProbability; }
}  // namespace

TFrLogit::TFrLogit(QWidget* parent) : TFrEditor(parent), design_(dynamic_cast<TPapLogit*>(CurrentDesign)) {
  CBXDiv = new QComboBox(this);
  CBXDiv->addItem("1 cycle");
  for (int i = 2; i <= 6; ++i) CBXDiv->addItem(QString("%1 cycles").arg(i));
  FrSubdiv = new TFrSubdivision(this);
  GBColorGradu = new TFrColorGradu(this);
  RBColorGradu = GBColorGradu->RBColorGradu;
  RBBlackGradu = GBColorGradu->RBBlackGradu;
  FrTraitMulti1 = new TFrTraitMulti(this);

  auto* col = new QVBoxLayout(this);
  col->addWidget(CBXDiv);
  col->addWidget(FrSubdiv);
  col->addWidget(GBColorGradu);
  col->addWidget(FrTraitMulti1);
  col->addStretch(1);

  if (!design_) return;
  TPapLogit& d = *design_;
  CBXDiv->setCurrentIndex(d.XDivIndex);
  FrSubdiv->BindSubdiv(&d.WithSubdiv, &d.SubdivThreshold10, &d.SubdivThreshold5, &d.SubdivThreshold2);
  GBColorGradu->BindBlackGraduations(&d.BlackGraduations);
  FrTraitMulti1->BindLineSet(&d.LineSet);
  ApplyVisibility();

  connect(CBXDiv, &QComboBox::currentIndexChanged, this, [this] { CBXDivChange(); });
}

void TFrLogit::CBXDivChange() {
  if (!design_ || CBXDiv->currentIndex() < 0) return;
  design_->XDivIndex = CBXDiv->currentIndex();
  RefreshPreview();
}

void TFrLogit::ApplyVisibility() {
  FrSubdiv->setVisible(design_ && (Subdivided(design_->XScaleKind) || Subdivided(design_->YScaleKind)));
}
