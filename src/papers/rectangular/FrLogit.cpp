#include "papers/rectangular/FrLogit.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/Current.h"
#include "papers/rectangular/PapLogit.h"
#include "preview/View.h"
#include "toolkit/Subdivision.h"
#include "toolkit/Subdivisions.h"
#include "toolkit/TraitMulti.h"

namespace {
bool Subdivided(uint8_t scaleKind) { return scaleKind >= skLog && scaleKind <= skProbability; }
}  // namespace

TFrLogit::TFrLogit(QWidget* parent) : TFrEditor(parent), design_(dynamic_cast<TPapLogit*>(CurrentDesign)) {
  CBXDiv = new QComboBox(this);
  CBXDiv->addItem("1 cycle");
  for (int i = 2; i <= 6; ++i) CBXDiv->addItem(QString("%1 cycles").arg(i));
  FrSubdiv = new TFrSubdivision(this);
  GBColorGradu = new QGroupBox(" Color of graduations ", this);
  RBColorGradu = new QRadioButton("Like major lines", GBColorGradu);
  RBBlackGradu = new QRadioButton("Black", GBColorGradu);
  auto* colourRow = new QHBoxLayout(GBColorGradu);
  colourRow->addWidget(RBColorGradu);
  colourRow->addWidget(RBBlackGradu);
  colourRow->addStretch(1);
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
  FrSubdiv->SetSubdiv(d.WithSubdiv);
  (d.BlackGraduations ? RBBlackGradu : RBColorGradu)->setChecked(true);
  FrTraitMulti1->BindLineSet(&d.LineSet);
  ApplyVisibility();

  connect(CBXDiv, &QComboBox::currentIndexChanged, this, [this] { CBXDivChange(); });
  connect(FrSubdiv, &TFrSubdivision::SubdivClicked, this, [this] { RBSubdivClick(); });
  connect(FrSubdiv, &TFrSubdivision::ThresholdsClicked, this, [this] { BtThreshSubdivClick(); });
  for (QRadioButton* rb : {RBColorGradu, RBBlackGradu})
    connect(rb, &QRadioButton::clicked, this, [this] { RBColorGraduClick(); });
}

void TFrLogit::CBXDivChange() {
  if (!design_ || CBXDiv->currentIndex() < 0) return;
  design_->XDivIndex = CBXDiv->currentIndex();
  RefreshPreview();
}

void TFrLogit::RBSubdivClick() {
  if (!design_) return;
  design_->WithSubdiv = FrSubdiv->RBWith->isChecked();
  RefreshPreview();
}

void TFrLogit::BtThreshSubdivClick() {
  if (!design_) return;
  if (EditThresholds(window(), design_->SubdivThreshold10, design_->SubdivThreshold5, design_->SubdivThreshold2))
    RefreshPreview();
}

void TFrLogit::RBColorGraduClick() {
  if (!design_) return;
  design_->BlackGraduations = RBBlackGradu->isChecked();
  LeaveZoom();
}

void TFrLogit::ApplyVisibility() {
  FrSubdiv->setVisible(design_ && (Subdivided(design_->XScaleKind) || Subdivided(design_->YScaleKind)));
}
