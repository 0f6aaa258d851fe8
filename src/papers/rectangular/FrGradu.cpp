/*
 * Edits two graduated axes through two identical tab pages, plus the label font and the line set.
 * A flag, true for the abscissa, travels with the handlers of a page and selects both the page and
 * the axis record it works on, so one set of methods serves both axes. BindPage fills a page from
 * the design and then connects it; the handlers write to the design and call DesignChanged.
 */
#include "papers/rectangular/FrGradu.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <utility>

#include "model/Entry.h"
#include "papers/rectangular/PapGradu.h"
#include "toolkit/EntryEdit.h"
#include "toolkit/TraitMulti.h"

namespace {
constexpr long double kMinValue = -10000, kMaxValue = 100000;
// Extremes closer than this count as equal, since the typed values are floating point.
constexpr long double kEqualValues = 0.0000000001L;
// Density runs from 0 to this value, and a lower number stands for more divisions: More subtracts
// one, Less adds one.
constexpr int kMaxDensity = 5;

QString General(Extended v) { return QString::fromStdString(FormatGeneral(v, LocaleDecimalSeparator())); }
}  // namespace

// Creates and lays out the controls of one axis without values or connections; BindPage supplies
// both. The radio buttons sit in separate group boxes because Qt makes buttons with the same
// parent mutually exclusive, so the label choice and the secondary divisions stay independent.
TGraduAxisPage::TGraduAxisPage(QWidget* parent) : QWidget(parent) {
  GBExtremes = new QGroupBox(" Extreme values", this);
  EditMin = new QLineEdit(GBExtremes);
  EditMax = new QLineEdit(GBExtremes);
  BtApply = new QPushButton("Apply", GBExtremes);
  BtApply->setFocusPolicy(Qt::NoFocus);
  auto* ext = new QGridLayout(GBExtremes);
  ext->addWidget(new QLabel("Min", GBExtremes), 0, 0);
  ext->addWidget(EditMin, 0, 1);
  ext->addWidget(new QLabel("Max", GBExtremes), 1, 0);
  ext->addWidget(EditMax, 1, 1);
  ext->addWidget(BtApply, 0, 2, 2, 1);

  GBMainDiv = new QGroupBox(" Main divisions ", this);
  BtMore = new QPushButton("More", GBMainDiv);
  BtLess = new QPushButton("Less", GBMainDiv);
  GBLabelEvery = new QGroupBox("Label every", GBMainDiv);
  // The order must match kLabelEvery, as the handlers receive a button's index and look the value
  // up there.
  const char* const everyCaptions[] = {"1 division", "2 divisions", "5 divisions"};
  auto* every = new QVBoxLayout(GBLabelEvery);
  for (size_t i = 0; i < RBLabelEvery.size(); ++i) {
    RBLabelEvery[i] = new QRadioButton(everyCaptions[i], GBLabelEvery);
    every->addWidget(RBLabelEvery[i]);
  }
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(BtMore);
  buttons->addWidget(BtLess);
  buttons->addStretch(1);
  auto* main = new QHBoxLayout(GBMainDiv);
  main->addLayout(buttons);
  main->addWidget(GBLabelEvery, 1);

  GBSubDivs = new QGroupBox(" Nb of secondary divisions ", this);
  // Same rule as above, here with kSubDivs: index 2 is captioned 5 and stores 5.
  const char* const subCaptions[] = {"0", "2", "5", "10"};
  auto* sub = new QHBoxLayout(GBSubDivs);
  for (size_t i = 0; i < RBSubDivs.size(); ++i) {
    RBSubDivs[i] = new QRadioButton(subCaptions[i], GBSubDivs);
    sub->addWidget(RBSubDivs[i]);
  }
  sub->addStretch(1);

  auto* col = new QVBoxLayout(this);
  col->addWidget(GBExtremes);
  col->addWidget(GBMainDiv);
  col->addWidget(GBSubDivs);
  col->addStretch(1);
}

TFrGradu::TFrGradu(TPapGradu& design, QWidget* parent) : TFrOf(design, parent) {
  PageControl = new QTabWidget(this);
  PageX = new TGraduAxisPage(PageControl);
  PageY = new TGraduAxisPage(PageControl);
  PageControl->addTab(PageX, "Abscissa");
  PageControl->addTab(PageY, "Ordinate");
  // These members are second names for the edits owned by the pages, not further widgets.
  EditMinX = PageX->EditMin;
  EditMaxX = PageX->EditMax;
  EditMinY = PageY->EditMin;
  EditMaxY = PageY->EditMax;

  GBFont = new QGroupBox(" Font for axes labels ", this);
  RBColorGradu = new QRadioButton("Color like major lines", GBFont);
  RBBlackGradu = new QRadioButton("Black", GBFont);
  SESize = new QSpinBox(GBFont);
  SESize->setRange(2, 10);
  auto* font = new QGridLayout(GBFont);
  font->addWidget(RBColorGradu, 0, 0);
  font->addWidget(RBBlackGradu, 1, 0);
  font->addWidget(new QLabel("Size", GBFont), 0, 1);
  font->addWidget(SESize, 0, 2);
  font->setColumnStretch(0, 1);

  AddToColumn(PageControl);
  AddToColumn(GBFont);
  FrTraitMulti1 = AddLineSet(design_.LineSet);
  BindPage(true);
  BindPage(false);
  (design_.BlackGraduations ? RBBlackGradu : RBColorGradu)->setChecked(true);
  // FontSize is kept in hundredths of the number shown, so 700 appears as 7. The value is set
  // before the signal is connected, which keeps opening the frame from writing to the design.
  SESize->setValue(design_.FontSize / 100);
  // This kind draws no minor lines.
  FrTraitMulti1->SetMinorVisible(false);

  connect(SESize, &QSpinBox::valueChanged, this, [this](int v) { SESizeChange(v); });
  for (QRadioButton* rb : {RBColorGradu, RBBlackGradu})
    connect(rb, &QRadioButton::clicked, this, [this] { RBColorGraduClick(); });
}

// Returns a writable reference into the design, so changes made through it are changes to the
// stored axis.
TGraduAxis& TFrGradu::Axis(bool abscissa) const { return abscissa ? design_.XAxis : design_.YAxis; }

// Checking the radio buttons from code emits no clicked signal, so filling them reports no change.
// A stored value that is absent from kLabelEvery or kSubDivs checks no button.
void TFrGradu::BindPage(bool abscissa) {
  TGraduAxisPage* p = Page(abscissa);
  const TGraduAxis& a = Axis(abscissa);
  ShowRange(abscissa);
  EnableDensity(abscissa);
  const int32_t every = abscissa ? design_.XLabelEvery : design_.YLabelEvery;
  for (size_t i = 0; i < kLabelEvery.size(); ++i)
    if (kLabelEvery[i] == every) p->RBLabelEvery[i]->setChecked(true);
  for (size_t i = 0; i < kSubDivs.size(); ++i)
    if (kSubDivs[i] == a.SubDivs) p->RBSubDivs[i]->setChecked(true);

  // Fetches the axis again on each call, so the text put back is the value currently stored. The
  // captures are copies because the callbacks outlive this method.
  const auto restore = [this, abscissa](QLineEdit* edit, bool min) {
    const TGraduAxis& ax = Axis(abscissa);
    edit->setText(General(min ? ax.Min : ax.Max));
    edit->selectAll();
  };
  BindEntryKeys(p->EditMin, p->BtApply, [restore, p] { restore(p->EditMin, true); });
  BindEntryKeys(p->EditMax, p->BtApply, [restore, p] { restore(p->EditMax, false); });
  connect(p->BtApply, &QPushButton::clicked, this, [this, abscissa] { BtApplyClick(abscissa); });
  connect(p->BtMore, &QPushButton::clicked, this, [this, abscissa] { BtMoreClick(abscissa); });
  connect(p->BtLess, &QPushButton::clicked, this, [this, abscissa] { BtLessClick(abscissa); });
  for (size_t i = 0; i < kLabelEvery.size(); ++i)
    connect(p->RBLabelEvery[i], &QRadioButton::clicked, this,
            [this, abscissa, i] { LabelEveryClick(abscissa, static_cast<int>(i)); });
  for (size_t i = 0; i < kSubDivs.size(); ++i)
    connect(p->RBSubDivs[i], &QRadioButton::clicked, this,
            [this, abscissa, i] { SubDivsClick(abscissa, static_cast<int>(i)); });
}

void TFrGradu::ShowRange(bool abscissa) {
  Page(abscissa)->EditMin->setText(General(Axis(abscissa).Min));
  Page(abscissa)->EditMax->setText(General(Axis(abscissa).Max));
}

// Switches off the button whose direction has reached its end: More at density 0, Less at 5. It
// reads the stored density, so it has to run after a new step is chosen.
void TFrGradu::EnableDensity(bool abscissa) {
  const int32_t density = Axis(abscissa).Density;
  Page(abscissa)->BtMore->setEnabled(density > 0);
  Page(abscissa)->BtLess->setEnabled(density < kMaxDensity);
}

// Both edits are checked before anything is stored, so a bad Max cannot leave a new Min behind in
// the design.
void TFrGradu::BtApplyClick(bool abscissa) {
  TGraduAxisPage* p = Page(abscissa);
  long double min = 0, max = 0;
  if (!CheckDecimalEdit(p->EditMin, -1, kMinValue, kMaxValue, min)) return;
  if (!CheckDecimalEdit(p->EditMax, -1, kMinValue, kMaxValue, max)) return;
  // Reversed entries are accepted: Min 10 with Max 2 becomes 2 and 10, and the edits are rewritten
  // to show the order used.
  if (max < min) {
    std::swap(min, max);
    p->EditMin->setText(General(min));
    p->EditMax->setText(General(max));
  }
  // Typing 5 twice ends here with a message, and the stored range is untouched.
  if (max - min < kEqualValues) {
    QMessageBox::critical(window(), "Tesselor", "Cannot scale between equal min and max values", QMessageBox::Yes);
    return;
  }
  // The maximum is passed before the minimum.
  TPapGradu::SetRange(Axis(abscissa), max, min);
  DesignChanged(this);
}

// Steps the density down by one, say from 3 to 2. The test repeats the button's enabled state, so
// a direct call at 0 changes nothing.
void TFrGradu::BtMoreClick(bool abscissa) {
  TGraduAxis& a = Axis(abscissa);
  if (a.Density <= 0) return;
  TPapGradu::ChooseStep(a, a.Density - 1);
  EnableDensity(abscissa);
  DesignChanged(this);
}

// Mirror of BtMoreClick: the density goes up by one and stops at kMaxDensity.
void TFrGradu::BtLessClick(bool abscissa) {
  TGraduAxis& a = Axis(abscissa);
  if (a.Density >= kMaxDensity) return;
  TPapGradu::ChooseStep(a, a.Density + 1);
  EnableDensity(abscissa);
  DesignChanged(this);
}

// Turns a button index into its stored value: item 2 stores 5. An index outside the table is
// ignored.
void TFrGradu::LabelEveryClick(bool abscissa, int item) {
  if (item < 0 || item >= static_cast<int>(kLabelEvery.size())) return;
  (abscissa ? design_.XLabelEvery : design_.YLabelEvery) = kLabelEvery[item];
  DesignChanged(this);
}

void TFrGradu::SubDivsClick(bool abscissa, int item) {
  if (item < 0 || item >= static_cast<int>(kSubDivs.size())) return;
  Axis(abscissa).SubDivs = kSubDivs[item];
  DesignChanged(this);
}

// Inverse of the division by 100 in the constructor: 7 is stored as 700.
void TFrGradu::SESizeChange(int value) {
  design_.FontSize = value * 100;
  DesignChanged(this);
}

// Serves both radio buttons; as they exclude each other, the state of the black one tells which
// was chosen.
void TFrGradu::RBColorGraduClick() {
  design_.BlackGraduations = RBBlackGradu->isChecked();
  DesignChanged(this);
}

TESSELOR_FRAME(TFrGradu, TPapGradu)
