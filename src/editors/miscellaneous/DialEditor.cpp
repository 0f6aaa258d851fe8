/*
 * Builds the controls of the dial and copies the user's changes into the DialPaper it edits. The
 * constructor creates the widgets, loads them from the design and connects their signals last.
 * Most handlers store one field in design_ and then call DesignChanged, in that order, so that the
 * new value is in place when the change is reported. The main count waits for Apply and a range
 * check, font and colour come from replaceable dialogs, and the ellipse box goes through
 * ReplaceArea.
 */
#include "miscellaneous/DialEditor.h"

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

#include "canvas/Canvas.h"
#include "page/PageFrame.h"
#include "shapes/ShapeParts.h"
#include "shared/ColorSwatch.h"
#include "shared/EntryEdit.h"
#include "shared/PenEditor.h"

namespace {

// font is both the start value and the result. It is overwritten only on confirmation, so a
// cancelled dialog leaves the caller's font as it was.
bool FontDialog(QWidget* parent, QFont& font) {
  bool ok = false;
  const QFont chosen = QFontDialog::getFont(&ok, font, parent, "Font", QFontDialog::ScalableFonts);
  if (ok) font = chosen;
  return ok;
}
}  // namespace

DialEditor::DialEditor(DialPaper& design, QWidget* parent) : EditorOf(design, parent) {
  ChooseFont = FontDialog;
  ChooseColor = [](QWidget* p, uint32_t& c) { return PickColor(p, c); };

  DivisionsGroup = new QGroupBox(" Divisions ", this);
  SectorCountEdit = new QLineEdit(DivisionsGroup);
  ApplyButton = MakeApplyButton(DivisionsGroup);
  constexpr auto secondary = FieldOf<&DialPaper::SecondaryCount>();
  SecondarySpin = ArrowSpin(DivisionsGroup, secondary.Least, secondary.Most);
  GraduationSlider = TrackBar(DivisionsGroup, 1, 10);
  auto* g1 = new QGridLayout(DivisionsGroup);
  g1->addWidget(new QLabel("Main", DivisionsGroup), 0, 0);
  g1->addWidget(SectorCountEdit, 0, 1);
  g1->addWidget(ApplyButton, 0, 2);
  g1->addWidget(new QLabel("Secondary", DivisionsGroup), 1, 0);
  g1->addWidget(SecondarySpin, 1, 1);
  g1->addWidget(new QLabel("Size", DivisionsGroup), 2, 0);
  g1->addWidget(GraduationSlider, 2, 1, 1, 2);

  FrequencyLabelGroup = new QGroupBox(" Labels every  ", this);
  FrequencyItems = RadioItems(FrequencyLabelGroup, {"no label", "1 main div.", "2 main div.", "5 main div."}, 2);
  EndGroup = new QGroupBox(" Origin ", this);
  EndItems = RadioItems(EndGroup, {"Rig.", "Top", "Left", "Bot."}, 4);

  auto* range = new QWidget(this);
  // Each step takes 10 degrees out of the full circle: 0 leaves 360 degrees and 27 leaves 90. A
  // tick every 3 steps is 30 degrees, which matches the ten numbers placed under the slider.
  DeadAngleSlider = TrackBar(range, 0, 27);
  DeadAngleSlider->setTickInterval(3);
  auto* rl = new QGridLayout(range);
  rl->setContentsMargins(0, 0, 0, 0);
  rl->addWidget(new QLabel("Angular range (degrees)", range), 0, 0, 1, 10);
  rl->addWidget(DeadAngleSlider, 1, 0, 1, 10);
  for (int i = 0; i < 10; ++i)
    rl->addWidget(new QLabel(QString::number(360 - 30 * i), range), 2, i,
                  i == 0 ? Qt::AlignLeft : i == 9 ? Qt::AlignRight : Qt::AlignHCenter);

  auto* options = new QWidget(this);
  FontButton = new QPushButton("Font", options);
  FontButton->setFocusPolicy(Qt::NoFocus);
  FontColorButton = new QPushButton("Colour", options);
  FontColorButton->setFocusPolicy(Qt::NoFocus);
  ShowCenterCheck = new QCheckBox("Show center", options);
  EllipseCheck = new QCheckBox("Ellipse", options);
  CounterClockwiseCheck = new QCheckBox("Counter clockwise", options);
  OutlineCheck = new QCheckBox("Hide outline", options);
  auto* ol = new QGridLayout(options);
  ol->setContentsMargins(0, 0, 0, 0);
  ol->addWidget(FontButton, 0, 0);
  ol->addWidget(FontColorButton, 0, 1);
  ol->addWidget(ShowCenterCheck, 1, 0);
  ol->addWidget(EllipseCheck, 1, 1);
  ol->addWidget(CounterClockwiseCheck, 2, 0);
  ol->addWidget(OutlineCheck, 2, 1);

  AddToColumn(DivisionsGroup);
  AddToColumn(FrequencyLabelGroup);
  AddToColumn(EndGroup);
  AddToColumn(range);
  AddToColumn(options);
  Pen1 = MakePenEditor(this, design_.LineStyles, 0, "Lines");
  AddToColumn(Pen1);

  // Loading comes before the connections below. Spin boxes and sliders emit valueChanged when
  // setValue alters them, so with the handlers already connected, opening the editor would store
  // values and report a changed design.
  DialPaper& d = design_;
  EllipseCheck->setChecked(d.Ratio == 0);
  CounterClockwiseCheck->setChecked(!d.Clockwise);
  OutlineCheck->setChecked(d.HideOutline);
  CheckItem(EndItems, d.OriginSide);
  BindCountEdit(SectorCountEdit, ApplyButton, &d.MainCount);
  // The button index is the stored code, not the number of divisions: 3 stands for a label every 5
  // main divisions. The clamp keeps the index on one of the four buttons, and a stored 7 would
  // check the last.
  CheckItem(FrequencyItems, std::clamp(d.LabelEvery, 0, 3));
  ShowCenterCheck->setChecked(d.ShowCenter);
  GraduationSlider->setValue(d.TickSize);
  SecondarySpin->setValue(d.SecondaryCount);
  // Inverse of DeadAngleSliderChange: radians to steps of 10 degrees, rounded to the nearest. A
  // dead angle of pi / 2 gives 9, which leaves a range of 270 degrees.
  DeadAngleSlider->setValue(static_cast<int>(std::lround(d.DeadAngle * 18 / kPi)));
  ColorSwatch(FontColorButton, d.FontColor);

  connect(ApplyButton, &QPushButton::clicked, this, [this] { ApplyButtonClick(); });
  connect(SecondarySpin, &QSpinBox::valueChanged, this, [this](int v) { SecondarySpinChange(v); });
  connect(GraduationSlider, &QSlider::valueChanged, this, [this](int v) { GraduationSliderChange(v); });
  connect(FrequencyItems, &QButtonGroup::idClicked, this, [this](int i) { FrequencyLabelGroupClick(i); });
  connect(EndItems, &QButtonGroup::idClicked, this, [this](int i) { EndGroupClick(i); });
  connect(DeadAngleSlider, &QSlider::valueChanged, this, [this](int v) { DeadAngleSliderChange(v); });
  connect(FontButton, &QPushButton::clicked, this, [this] { FontButtonClick(); });
  connect(FontColorButton, &QPushButton::clicked, this, [this] { FontColorButtonClick(); });
  connect(ShowCenterCheck, &QCheckBox::clicked, this, [this] { ShowCenterCheckClick(); });
  connect(EllipseCheck, &QCheckBox::clicked, this, [this] { EllipseCheckClick(); });
  connect(CounterClockwiseCheck, &QCheckBox::clicked, this, [this] { CounterClockwiseCheckClick(); });
  connect(OutlineCheck, &QCheckBox::clicked, this, [this] { OutlineCheckClick(); });
}

void DialEditor::ApplyButtonClick() {
  long long v = 0;
  constexpr auto mains = FieldOf<&DialPaper::MainCount>();
  // A refused entry returns here, before the design is touched.
  if (!CheckIntegerEdit(SectorCountEdit, mains.Least, mains.Most, v)) return;
  design_.MainCount = static_cast<int32_t>(v);
  DesignChanged(this);
}

void DialEditor::SecondarySpinChange(int value) {
  design_.SecondaryCount = value;
  DesignChanged(this);
}

void DialEditor::GraduationSliderChange(int position) {
  design_.TickSize = position;
  DesignChanged(this);
}

void DialEditor::FrequencyLabelGroupClick(int index) {
  design_.LabelEvery = index;
  DesignChanged(this);
}

void DialEditor::EndGroupClick(int index) {
  design_.OriginSide = index;
  DesignChanged(this);
}

void DialEditor::DeadAngleSliderChange(int position) {
  design_.DeadAngle = position * kPi / 18;
  DesignChanged(this);
}

void DialEditor::FontButtonClick() {
  DialPaper& d = design_;
  // Character heights both ways, so that a confirmed dialog with the size
  // untouched leaves the numbers as they were.
  const int shown = std::max(1, static_cast<int>(std::lround(d.FontHeight / ScreenScaleX)));
  QFont font(QString::fromStdString(d.FontName));
  font.setPixelSize(shown);
  font.setBold(d.FontStyle & fsBold);
  font.setItalic(d.FontStyle & fsItalic);
  font.setUnderline(d.FontStyle & fsUnderline);
  font.setStrikeOut(d.FontStyle & fsStrikeOut);
  // An empty std::function throws when called, so it is tested first. A missing or cancelled
  // dialog returns before any field of the design is written.
  if (!ChooseFont || !ChooseFont(this, font)) return;
  // pixelSize() is -1 for a font whose size was set in points; QFontInfo then gives the pixel size
  // of the font really used.
  const int chosen = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
  // The size offered was rounded, so writing it back unasked would shift the height: 12.4 pixels
  // is offered as 12 and would return as 12 * ScreenScaleX.
  if (chosen != shown) d.FontHeight = chosen * ScreenScaleX;
  d.FontName = font.family().toStdString();
  d.FontStyle = static_cast<uint8_t>((font.bold() ? fsBold : 0) | (font.italic() ? fsItalic : 0) |
                                     (font.underline() ? fsUnderline : 0) | (font.strikeOut() ? fsStrikeOut : 0));
  DesignChanged(this);
}

// The dialog works on a copy, so the design keeps its colour on cancel. On confirmation the
// button's swatch is renewed too, to match the stored colour.
void DialEditor::FontColorButtonClick() {
  uint32_t c = design_.FontColor;
  if (!ChooseColor || !ChooseColor(this, c)) return;
  design_.FontColor = c;
  ColorSwatch(FontColorButton, c);
  DesignChanged(this);
}

void DialEditor::ShowCenterCheckClick() {
  design_.ShowCenter = ShowCenterCheck->isChecked();
  DesignChanged(this);
}

void DialEditor::EllipseCheckClick() { ReplaceArea(this, design_, EllipseCheck->isChecked() ? 0.0L : 1.0L); }

// The box states the opposite of the stored flag, so it is negated here and in the constructor.
void DialEditor::CounterClockwiseCheckClick() {
  design_.Clockwise = !CounterClockwiseCheck->isChecked();
  DesignChanged(this);
}

void DialEditor::OutlineCheckClick() {
  design_.HideOutline = OutlineCheck->isChecked();
  DesignChanged(this);
}

TESSELOR_EDITOR(DialEditor, DialPaper)
