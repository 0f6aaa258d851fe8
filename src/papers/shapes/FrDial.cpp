/*
 * Builds the controls that edit a dial and writes each change straight into the design. The
 * constructor creates the widgets, loads them from the design and only then connects their
 * signals. After that each handler stores its value and calls DesignChanged, except the ellipse
 * box, which leaves both to ReplaceArea. The main count is typed, so it waits for the Apply button
 * and a check, while the other controls act at once.
 */
#include "papers/shapes/FrDial.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Canvas.h"
#include "output/PageFrame.h"
#include "papers/shapes/FrShapeParts.h"
#include "toolkit/ColourSwatch.h"
#include "toolkit/EntryEdit.h"
#include "toolkit/TraitSimple.h"

namespace {

// getFont also returns a font on cancel, so ok decides whether the caller's font is replaced.
bool FontDialog(QWidget* parent, QFont& font) {
  bool ok = false;
  const QFont chosen = QFontDialog::getFont(&ok, font, parent, "Font", QFontDialog::ScalableFonts);
  if (ok) font = chosen;
  return ok;
}
}  // namespace

TFrDial::TFrDial(TPapDial& design, QWidget* parent) : TFrOf(design, parent) {
  ChooseFont = FontDialog;
  ChooseColour = [](QWidget* p, uint32_t& c) { return PickColour(p, c); };

  GroupBox1 = new QGroupBox(" Divisions ", this);
  EditNbSecteurs = new QLineEdit(GroupBox1);
  BtApply = ApplyButton(GroupBox1);
  SESecondary = ArrowSpin(GroupBox1, 1, 12);
  TBGradu = TrackBar(GroupBox1, 1, 10);
  auto* g1 = new QGridLayout(GroupBox1);
  g1->addWidget(new QLabel("Main", GroupBox1), 0, 0);
  g1->addWidget(EditNbSecteurs, 0, 1);
  g1->addWidget(BtApply, 0, 2);
  g1->addWidget(new QLabel("Secondary", GroupBox1), 1, 0);
  g1->addWidget(SESecondary, 1, 1);
  g1->addWidget(new QLabel("Size", GroupBox1), 2, 0);
  g1->addWidget(TBGradu, 2, 1, 1, 2);

  RGFreqLbl = new QGroupBox(" Labels every  ", this);
  // The id of the chosen button is what LabelEvery stores, not the number of divisions: 3 stands
  // for a label every 5 main divisions.
  FreqItems = RadioItems(RGFreqLbl, {"no label", "1 main div.", "2 main div.", "5 main div."}, 2);
  RGEnd = new QGroupBox(" Origin ", this);
  EndItems = RadioItems(RGEnd, {"Rig.", "Top", "Left", "Bot."}, 4);

  auto* range = new QWidget(this);
  // Each position takes 10 degrees off the full turn: 0 leaves 360 and 27 leaves 90. Ticks 3 apart
  // therefore match the ten captions, which are 30 degrees apart.
  TBAngleMort = TrackBar(range, 0, 27);
  TBAngleMort->setTickInterval(3);
  auto* rl = new QGridLayout(range);
  rl->setContentsMargins(0, 0, 0, 0);
  rl->addWidget(new QLabel("Angular range (degrees)", range), 0, 0, 1, 10);
  rl->addWidget(TBAngleMort, 1, 0, 1, 10);
  for (int i = 0; i < 10; ++i)
    rl->addWidget(new QLabel(QString::number(360 - 30 * i), range), 2, i,
                  i == 0 ? Qt::AlignLeft : i == 9 ? Qt::AlignRight : Qt::AlignHCenter);

  auto* options = new QWidget(this);
  BtFont = new QPushButton("Font", options);
  BtFont->setFocusPolicy(Qt::NoFocus);
  BtFontColour = new QPushButton("Colour", options);
  BtFontColour->setFocusPolicy(Qt::NoFocus);
  CBShowCenter = new QCheckBox("Show center", options);
  CBEllipse = new QCheckBox("Ellipse", options);
  CBCounterClock = new QCheckBox("Counter clockwise", options);
  CBOutline = new QCheckBox("Hide outline", options);
  auto* ol = new QGridLayout(options);
  ol->setContentsMargins(0, 0, 0, 0);
  ol->addWidget(BtFont, 0, 0);
  ol->addWidget(BtFontColour, 0, 1);
  ol->addWidget(CBShowCenter, 1, 0);
  ol->addWidget(CBEllipse, 1, 1);
  ol->addWidget(CBCounterClock, 2, 0);
  ol->addWidget(CBOutline, 2, 1);

  AddToColumn(GroupBox1);
  AddToColumn(RGFreqLbl);
  AddToColumn(RGEnd);
  AddToColumn(range);
  AddToColumn(options);
  FrTraitSimple1 = PenEditor(this, design_.LineSet, 0, "Lines");
  AddToColumn(FrTraitSimple1);

  TPapDial& d = design_;
  // The signals are not connected yet, so loading the controls neither writes back to the design
  // nor reports a change. A value outside a control's range is shown limited while the design
  // keeps it.
  CBEllipse->setChecked(d.Ratio == 0);
  CBCounterClock->setChecked(!d.Clockwise);
  CBOutline->setChecked(d.HideOutline);
  CheckItem(EndItems, d.OriginSide);
  // The address is kept for the Escape key, so the design has to outlive this edit.
  BindCountEdit(EditNbSecteurs, BtApply, &d.MainCount);
  // Limited to the ids that exist, so that one button is always checked.
  CheckItem(FreqItems, std::clamp(d.LabelEvery, 0, 3));
  CBShowCenter->setChecked(d.ShowCenter);
  TBGradu->setValue(d.TickSize);
  SESecondary->setValue(d.SecondaryCount);
  // DeadAngle is in radians: pi / 2 gives position 9, which is 90 degrees taken off. Rounding
  // absorbs the error of the conversion.
  TBAngleMort->setValue(static_cast<int>(std::lround(d.DeadAngle * 18 / kPi)));
  ColourSwatch(BtFontColour, d.FontColour);

  connect(BtApply, &QPushButton::clicked, this, [this] { BtApplyClick(); });
  connect(SESecondary, &QSpinBox::valueChanged, this, [this](int v) { SESecondaryChange(v); });
  connect(TBGradu, &QSlider::valueChanged, this, [this](int v) { TBGraduChange(v); });
  connect(FreqItems, &QButtonGroup::idClicked, this, [this](int i) { RGFreqLblClick(i); });
  connect(EndItems, &QButtonGroup::idClicked, this, [this](int i) { RGEndClick(i); });
  connect(TBAngleMort, &QSlider::valueChanged, this, [this](int v) { TBAngleMortChange(v); });
  connect(BtFont, &QPushButton::clicked, this, [this] { BtFontClick(); });
  connect(BtFontColour, &QPushButton::clicked, this, [this] { BtFontColourClick(); });
  // clicked, unlike toggled, is emitted for the user's clicks and not when code calls setChecked.
  connect(CBShowCenter, &QCheckBox::clicked, this, [this] { CBShowCenterClick(); });
  connect(CBEllipse, &QCheckBox::clicked, this, [this] { CBEllipseClick(); });
  connect(CBCounterClock, &QCheckBox::clicked, this, [this] { CBCounterClockClick(); });
  connect(CBOutline, &QCheckBox::clicked, this, [this] { CBOutlineClick(); });
}

void TFrDial::BtApplyClick() {
  long long v = 0;
  // A rejected entry leaves the design as it was and reports no change.
  if (!CheckIntegerEdit(EditNbSecteurs, 0, 500, v)) return;
  design_.MainCount = static_cast<int32_t>(v);
  DesignChanged(this);
}

void TFrDial::SESecondaryChange(int value) {
  design_.SecondaryCount = value;
  DesignChanged(this);
}

void TFrDial::TBGraduChange(int position) {
  design_.TickSize = position;
  DesignChanged(this);
}

void TFrDial::RGFreqLblClick(int index) {
  design_.LabelEvery = index;
  DesignChanged(this);
}

void TFrDial::RGEndClick(int index) {
  design_.OriginSide = index;
  DesignChanged(this);
}

void TFrDial::TBAngleMortChange(int position) {
  // The inverse of the conversion in the constructor: position 9 stores pi / 2.
  design_.DeadAngle = position * kPi / 18;
  DesignChanged(this);
}

void TFrDial::BtFontClick() {
  TPapDial& d = design_;
  // Character heights both ways, so that a confirmed dialog with the size
  // untouched leaves the numbers as they were.
  const int shown = std::max(1, static_cast<int>(std::lround(d.FontHeight / ScreenScaleX)));
  QFont font(QString::fromStdString(d.FontName));
  font.setPixelSize(shown);
  font.setBold(d.FontStyle & fsBold);
  font.setItalic(d.FontStyle & fsItalic);
  font.setUnderline(d.FontStyle & fsUnderline);
  font.setStrikeOut(d.FontStyle & fsStrikeOut);
  // A missing dialog function counts as a cancelled dialog.
  if (!ChooseFont || !ChooseFont(this, font)) return;
  // A font given in points has a pixelSize of -1, so QFontInfo supplies the size actually used.
  const int chosen = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
  // Writing the height back regardless would round it: with a scale of 10, a height of 47 shows as
  // 5 and would return as 50.
  if (chosen != shown) d.FontHeight = chosen * ScreenScaleX;
  d.FontName = font.family().toStdString();
  d.FontStyle = static_cast<uint8_t>((font.bold() ? fsBold : 0) | (font.italic() ? fsItalic : 0) |
                                     (font.underline() ? fsUnderline : 0) | (font.strikeOut() ? fsStrikeOut : 0));
  DesignChanged(this);
}

void TFrDial::BtFontColourClick() {
  // The dialog works on a copy, so cancelling leaves the design's colour alone.
  uint32_t c = design_.FontColour;
  if (!ChooseColour || !ChooseColour(this, c)) return;
  design_.FontColour = c;
  ColourSwatch(BtFontColour, c);
  DesignChanged(this);
}

void TFrDial::CBShowCenterClick() {
  design_.ShowCenter = CBShowCenter->isChecked();
  DesignChanged(this);
}

// A Ratio of 0 stands for the ellipse and 1 for the circle. The area has to be placed again, not
// just redrawn.
void TFrDial::CBEllipseClick() { ReplaceArea(this, design_, CBEllipse->isChecked() ? 0.0L : 1.0L); }

void TFrDial::CBCounterClockClick() {
  // The box states the opposite of the field, here and when it is loaded.
  design_.Clockwise = !CBCounterClock->isChecked();
  DesignChanged(this);
}

void TFrDial::CBOutlineClick() {
  design_.HideOutline = CBOutline->isChecked();
  DesignChanged(this);
}

TESSELOR_FRAME(TFrDial, TPapDial)
