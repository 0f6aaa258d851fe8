/*
 * Edits two graduated axes on separate tabs, plus the label font they share. A page just builds
 * its controls; the editor fills and connects both through BindPage, and the abscissa flag passed
 * to the handlers picks the page and the axis. Axis changes go into the design, with range and
 * step left to the paper's SetRange and ChooseStep, and are then announced. Density runs from 0,
 * the limit of "More", to kMostDensity, the limit of "Less".
 */
#include "rectangular/GraduatedAxesEditor.h"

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
#include "designs/rectangular/GraduatedAxesPaper.h"
#include "shared/EntryEdit.h"
#include "shared/LineSetEditor.h"

namespace {
// Uses the locale's decimal separator, so the text shown matches what the user would type.
QString General(Extended v) { return QString::fromStdString(FormatGeneral(v, LocaleDecimalSeparator())); }
}  // namespace

GraduatedAxisPage::GraduatedAxisPage(QWidget* parent) : QWidget(parent) {
  ExtremesGroup = new QGroupBox(" Extreme values", this);
  MinEdit = new QLineEdit(ExtremesGroup);
  MaxEdit = new QLineEdit(ExtremesGroup);
  ApplyButton = new QPushButton("Apply", ExtremesGroup);
  // Min or Max keeps the focus when Apply is clicked with the mouse.
  ApplyButton->setFocusPolicy(Qt::NoFocus);
  auto* ext = new QGridLayout(ExtremesGroup);
  ext->addWidget(new QLabel("Min", ExtremesGroup), 0, 0);
  ext->addWidget(MinEdit, 0, 1);
  ext->addWidget(new QLabel("Max", ExtremesGroup), 1, 0);
  ext->addWidget(MaxEdit, 1, 1);
  // Spans both rows, because one Apply takes Min and Max together.
  ext->addWidget(ApplyButton, 0, 2, 2, 1);

  MainDivisionsGroup = new QGroupBox(" Main divisions ", this);
  MoreButton = new QPushButton("More", MainDivisionsGroup);
  LessButton = new QPushButton("Less", MainDivisionsGroup);
  LabelEveryGroup = new QGroupBox("Label every", MainDivisionsGroup);
  // The captions must follow the order of kLabelEvery: the position of a button is what
  // LabelEveryClick uses to look up the value.
  const char* const everyCaptions[] = {"1 division", "2 divisions", "5 divisions"};
  auto* every = new QVBoxLayout(LabelEveryGroup);
  for (size_t i = 0; i < LabelEveryRadios.size(); ++i) {
    LabelEveryRadios[i] = new QRadioButton(everyCaptions[i], LabelEveryGroup);
    every->addWidget(LabelEveryRadios[i]);
  }
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(MoreButton);
  buttons->addWidget(LessButton);
  buttons->addStretch(1);
  auto* main = new QHBoxLayout(MainDivisionsGroup);
  main->addLayout(buttons);
  main->addWidget(LabelEveryGroup, 1);

  SecondaryDivisionsGroup = new QGroupBox(" Nb of secondary divisions ", this);
  // Same rule as above, here with kSubDivs and SubDivsClick.
  const char* const subCaptions[] = {"0", "2", "5", "10"};
  auto* sub = new QHBoxLayout(SecondaryDivisionsGroup);
  for (size_t i = 0; i < SubdivisionRadios.size(); ++i) {
    // Radio buttons exclude each other within one parent, so having its own group box keeps this
    // choice apart from "Label every".
    SubdivisionRadios[i] = new QRadioButton(subCaptions[i], SecondaryDivisionsGroup);
    sub->addWidget(SubdivisionRadios[i]);
  }
  sub->addStretch(1);

  auto* col = new QVBoxLayout(this);
  col->addWidget(ExtremesGroup);
  col->addWidget(MainDivisionsGroup);
  col->addWidget(SecondaryDivisionsGroup);
  col->addStretch(1);
}

GraduatedAxesEditor::GraduatedAxesEditor(GraduatedAxesPaper& design, QWidget* parent) : EditorOf(design, parent) {
  Tabs = new QTabWidget(this);
  XPage = new GraduatedAxisPage(Tabs);
  YPage = new GraduatedAxisPage(Tabs);
  Tabs->addTab(XPage, "Abscissa");
  Tabs->addTab(YPage, "Ordinate");
  // Shortcuts to the pages' own edits; the pages keep ownership.
  MinXEdit = XPage->MinEdit;
  MaxXEdit = XPage->MaxEdit;
  MinYEdit = YPage->MinEdit;
  MaxYEdit = YPage->MaxEdit;

  FontGroup = new QGroupBox(" Font for axes labels ", this);
  ColorGraduationRadio = new QRadioButton("Color like major lines", FontGroup);
  BlackGraduationRadio = new QRadioButton("Black", FontGroup);
  SizeSpin = new QSpinBox(FontGroup);
  // The spin shows millimetres, the design holds hundredths of them.
  SizeSpin->setRange(GraduatedAxesPaper::kLeastFontSize / 100, GraduatedAxesPaper::kMostFontSize / 100);
  auto* font = new QGridLayout(FontGroup);
  font->addWidget(ColorGraduationRadio, 0, 0);
  font->addWidget(BlackGraduationRadio, 1, 0);
  font->addWidget(new QLabel("Size", FontGroup), 0, 1);
  font->addWidget(SizeSpin, 0, 2);
  font->setColumnStretch(0, 1);

  AddToColumn(Tabs);
  AddToColumn(FontGroup);
  LineSetPanel = AddLineSet(design_.LineStyles);
  // Called once per page: it makes connections, so a second call would run each handler twice per
  // click.
  BindPage(true);
  BindPage(false);
  (design_.BlackGraduations ? BlackGraduationRadio : ColorGraduationRadio)->setChecked(true);
  // Set before the connection below, so filling the spin box does not reach SizeSpinChange. The
  // division drops any fraction: 350 shows as 3 while the design keeps 350 until the user changes
  // the size.
  SizeSpin->setValue(design_.FontSize / 100);
  // This kind draws no minor lines.
  LineSetPanel->SetMinorVisible(false);

  connect(SizeSpin, &QSpinBox::valueChanged, this, [this](int v) { SizeSpinChange(v); });
  for (QRadioButton* rb : {ColorGraduationRadio, BlackGraduationRadio})
    connect(rb, &QRadioButton::clicked, this, [this] { ColorGraduationRadioClick(); });
}

// Const for the editor, yet it hands out a writable axis: the handlers change the design through
// it.
GraduatedAxis& GraduatedAxesEditor::Axis(bool abscissa) const { return abscissa ? design_.XAxis : design_.YAxis; }

void GraduatedAxesEditor::BindPage(bool abscissa) {
  GraduatedAxisPage* p = Page(abscissa);
  const GraduatedAxis& a = Axis(abscissa);
  ShowRange(abscissa);
  EnableDensity(abscissa);
  const int32_t every = abscissa ? design_.XLabelEvery : design_.YLabelEvery;
  // The stored value is looked up by comparison; if it matches no entry, no button is checked.
  for (size_t i = 0; i < kLabelEvery.size(); ++i)
    if (kLabelEvery[i] == every) p->LabelEveryRadios[i]->setChecked(true);
  for (size_t i = 0; i < kSubDivs.size(); ++i)
    if (kSubDivs[i] == a.SubDivs) p->SubdivisionRadios[i]->setChecked(true);

  // Looks the axis up again when it runs, so it brings back the range stored at that time.
  const auto restore = [this, abscissa](QLineEdit* edit, bool min) {
    const GraduatedAxis& ax = Axis(abscissa);
    edit->setText(General(min ? ax.Min : ax.Max));
    edit->selectAll();
  };
  // The helper is captured by value because it is a local that is gone when the key is pressed.
  BindEntryKeys(p->MinEdit, p->ApplyButton, [restore, p] { restore(p->MinEdit, true); });
  BindEntryKeys(p->MaxEdit, p->ApplyButton, [restore, p] { restore(p->MaxEdit, false); });
  connect(p->ApplyButton, &QPushButton::clicked, this, [this, abscissa] { ApplyButtonClick(abscissa); });
  connect(p->MoreButton, &QPushButton::clicked, this, [this, abscissa] { MoreButtonClick(abscissa); });
  connect(p->LessButton, &QPushButton::clicked, this, [this, abscissa] { LessButtonClick(abscissa); });
  for (size_t i = 0; i < kLabelEvery.size(); ++i)
    connect(p->LabelEveryRadios[i], &QRadioButton::clicked, this,
            [this, abscissa, i] { LabelEveryClick(abscissa, static_cast<int>(i)); });
  for (size_t i = 0; i < kSubDivs.size(); ++i)
    connect(p->SubdivisionRadios[i], &QRadioButton::clicked, this,
            [this, abscissa, i] { SubDivsClick(abscissa, static_cast<int>(i)); });
}

void GraduatedAxesEditor::ShowRange(bool abscissa) {
  Page(abscissa)->MinEdit->setText(General(Axis(abscissa).Min));
  Page(abscissa)->MaxEdit->setText(General(Axis(abscissa).Max));
}

// "More" lowers the density number and "Less" raises it, so each button is switched off at its own
// end of the range.
void GraduatedAxesEditor::EnableDensity(bool abscissa) {
  const int32_t density = Axis(abscissa).Density;
  Page(abscissa)->MoreButton->setEnabled(density > 0);
  Page(abscissa)->LessButton->setEnabled(density < GraduatedAxesPaper::kMostDensity);
}

void GraduatedAxesEditor::ApplyButtonClick(bool abscissa) {
  GraduatedAxisPage* p = Page(abscissa);
  long double min = 0, max = 0;
  constexpr Extended least = GraduatedAxesPaper::kLeastValue, most = GraduatedAxesPaper::kMostValue;
  // Both ends are read into locals first, so a refusal at any check below leaves the stored range
  // as it was.
  if (!CheckDecimalEdit(p->MinEdit, -1, least, most, min)) return;
  if (!CheckDecimalEdit(p->MaxEdit, -1, least, most, max)) return;
  // Ends typed the wrong way round are accepted: 10 and 2 become 2 and 10, and the fields are
  // rewritten to show it.
  if (max < min) {
    std::swap(min, max);
    p->MinEdit->setText(General(min));
    p->MaxEdit->setText(General(max));
  }
  // After the swap the difference cannot be negative, so one comparison catches equal ends and
  // ends too close together.
  if (max - min < GraduatedAxesPaper::kLeastSpan) {
    QMessageBox::critical(window(), "Tesselor", "Cannot scale between equal min and max values", QMessageBox::Yes);
    return;
  }
  // The argument order is max, then min.
  GraduatedAxesPaper::SetRange(Axis(abscissa), max, min);
  DesignChanged(this);
}

void GraduatedAxesEditor::MoreButtonClick(bool abscissa) {
  GraduatedAxis& a = Axis(abscissa);
  // Repeats the limit the button state already shows, so a direct call cannot take the density
  // below 0.
  if (a.Density <= 0) return;
  GraduatedAxesPaper::ChooseStep(a, a.Density - 1);
  // Follows ChooseStep, as it reads the density just set: going from 1 to 0 switches "More" off,
  // and leaving kMostDensity switches "Less" back on.
  EnableDensity(abscissa);
  DesignChanged(this);
}

void GraduatedAxesEditor::LessButtonClick(bool abscissa) {
  GraduatedAxis& a = Axis(abscissa);
  // The upper counterpart of the guard in MoreButtonClick.
  if (a.Density >= GraduatedAxesPaper::kMostDensity) return;
  GraduatedAxesPaper::ChooseStep(a, a.Density + 1);
  EnableDensity(abscissa);
  DesignChanged(this);
}

void GraduatedAxesEditor::LabelEveryClick(bool abscissa, int item) {
  // The item indexes the table directly, so positions outside it are ignored.
  if (item < 0 || item >= static_cast<int>(kLabelEvery.size())) return;
  (abscissa ? design_.XLabelEvery : design_.YLabelEvery) = kLabelEvery[item];
  DesignChanged(this);
}

void GraduatedAxesEditor::SubDivsClick(bool abscissa, int item) {
  if (item < 0 || item >= static_cast<int>(kSubDivs.size())) return;
  // Stores the number of divisions, not the button position, which is why BindPage searches by
  // value.
  Axis(abscissa).SubDivs = kSubDivs[item];
  DesignChanged(this);
}

void GraduatedAxesEditor::SizeSpinChange(int value) {
  // Millimetres to hundredths: 3 is stored as 300.
  design_.FontSize = value * 100;
  DesignChanged(this);
}

void GraduatedAxesEditor::ColorGraduationRadioClick() {
  // Serves both radios; "Black" unchecked means the colour of the major lines.
  design_.BlackGraduations = BlackGraduationRadio->isChecked();
  DesignChanged(this);
}

TESSELOR_EDITOR(GraduatedAxesEditor, GraduatedAxesPaper)
