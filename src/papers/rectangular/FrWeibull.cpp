/*
 * Edits a Weibull design: axis ranges, extra axes, the median-rank scale with its number of
 * points, and the shared subdivision, colour and line groups. The controls are created first, then
 * filled from the design, and connected last, so filling them triggers no handler. The handlers
 * copy one setting each into the design and call DesignChanged; the point count is checked before
 * it is stored.
 */
#include "papers/rectangular/FrWeibull.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "papers/rectangular/PapWeibull.h"
#include "toolkit/EntryEdit.h"
#include "toolkit/Subdivision.h"
#include "toolkit/TraitMulti.h"

namespace {
// Median-rank points the scale can show.
constexpr long long kMinPoints = 2, kMaxPoints = 65;
}  // namespace

TFrWeibull::TFrWeibull(TPapWeibull& design, QWidget* parent) : TFrOf(design, parent) {
  GBAxes = new QGroupBox(" Axes  ", this);
  CBXDiv = new QComboBox(GBAxes);
  // The list starts at 2 cycles, so item i stands for i + 2 cycles and is stored as XDivIndex i +
  // 1.
  for (int i = 2; i <= 6; ++i) CBXDiv->addItem(QString("%1 cycles").arg(i));
  CBYDiv = new QComboBox(GBAxes);
  CBYDiv->addItems({"1% to 99%", "0.1% to 99.8%"});
  auto* axes = new QGridLayout(GBAxes);
  axes->addWidget(new QLabel("Abscissa", GBAxes), 0, 0);
  axes->addWidget(CBXDiv, 0, 1);
  axes->addWidget(new QLabel(" Ordinate ", GBAxes), 1, 0);
  axes->addWidget(CBYDiv, 1, 1);
  axes->setColumnStretch(1, 1);

  GBFeatures = new QGroupBox(" Additional features ", this);
  CBMoreAxes = new QCheckBox("Axes to calculate the scale and shape parameters", GBFeatures);
  CBMedianRanks = new QCheckBox("Median ranks scale", GBFeatures);
  // The label, edit and Apply button share this panel so that they can be hidden together.
  PanelNPt = new QWidget(GBFeatures);
  EditNbPt = new QLineEdit(PanelNPt);
  BtApplyNbPt = new QPushButton("Apply", PanelNPt);
  BtApplyNbPt->setFocusPolicy(Qt::NoFocus);
  auto* npt = new QHBoxLayout(PanelNPt);
  npt->setContentsMargins(0, 0, 0, 0);
  npt->addWidget(new QLabel("Nb of Points", PanelNPt));
  npt->addWidget(EditNbPt);
  npt->addWidget(BtApplyNbPt);
  npt->addStretch(1);
  auto* features = new QVBoxLayout(GBFeatures);
  features->addWidget(CBMoreAxes);
  features->addWidget(CBMedianRanks);
  features->addWidget(PanelNPt);

  TPapWeibull& d = design_;
  AddToColumn(GBAxes);
  AddToColumn(GBFeatures);
  FrSubdiv = AddSubdivisions(d.WithSubdiv, d.SubdivThreshold10, d.SubdivThreshold5, d.SubdivThreshold2);
  GBColorGradu = AddColourOfGraduations(d.BlackGraduations);
  RBColorGradu = GBColorGradu->RBColorGradu;
  RBBlackGradu = GBColorGradu->RBBlackGradu;
  FrTraitMulti1 = AddLineSet(d.LineSet);
  // Undoes the offset of one: a stored 1 selects item 0, "2 cycles". A stored 0 gives -1, which
  // leaves the box without a selection.
  CBXDiv->setCurrentIndex(d.XDivIndex - 1);
  CBYDiv->setCurrentIndex(d.YDivIndex);
  CBMoreAxes->setChecked(d.ExtraAxes);
  CBMedianRanks->setChecked(d.MedianRanks);
  PanelNPt->setVisible(d.MedianRanks);
  // YDivCount holds the number of median-rank points in this design.
  EditNbPt->setText(QString::number(d.YDivCount));

  connect(CBXDiv, &QComboBox::currentIndexChanged, this, [this] { CBXDivChange(); });
  connect(CBYDiv, &QComboBox::currentIndexChanged, this, [this] { CBYDivChange(); });
  connect(CBMoreAxes, &QCheckBox::clicked, this, [this] { CBMoreAxesClick(); });
  connect(CBMedianRanks, &QCheckBox::clicked, this, [this] { CBMedianRanksClick(); });
  BindEntryKeys(EditNbPt, BtApplyNbPt, [this] {
    EditNbPt->setText(QString::number(design_.YDivCount));
    EditNbPt->selectAll();
  });
  connect(BtApplyNbPt, &QPushButton::clicked, this, [this] { BtApplyNbPtClick(); });
}

// Stores the index plus one, the counterpart of the subtraction in the constructor: "4 cycles" is
// item 2 and is stored as 3. The two offsets must change together.
void TFrWeibull::CBXDivChange() {
  if (CBXDiv->currentIndex() < 0) return;
  design_.XDivIndex = CBXDiv->currentIndex() + 1;
  DesignChanged(this);
}

// Unlike the abscissa, the index is stored without an offset: 0 for "1% to 99%", 1 for the wider
// range.
void TFrWeibull::CBYDivChange() {
  if (CBYDiv->currentIndex() < 0) return;
  design_.YDivIndex = CBYDiv->currentIndex();
  DesignChanged(this);
}

void TFrWeibull::CBMoreAxesClick() {
  design_.ExtraAxes = CBMoreAxes->isChecked();
  DesignChanged(this);
}

// The point count keeps its value while the scale is off, so switching it on again shows the panel
// with the earlier number.
void TFrWeibull::CBMedianRanksClick() {
  design_.MedianRanks = CBMedianRanks->isChecked();
  PanelNPt->setVisible(design_.MedianRanks);
  DesignChanged(this);
}

// A count outside 2 to 65 is refused and the design keeps the old one. The upper limit also means
// the narrowing to int32_t cannot lose digits.
void TFrWeibull::BtApplyNbPtClick() {
  long long n = 0;
  if (!CheckIntegerEdit(EditNbPt, kMinPoints, kMaxPoints, n)) return;
  design_.YDivCount = static_cast<int32_t>(n);
  DesignChanged(this);
}

TESSELOR_FRAME(TFrWeibull, TPapWeibull)
