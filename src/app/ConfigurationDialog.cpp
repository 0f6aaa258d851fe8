/*
 * Edits the two accuracy factors, the unit system and the splash choice of a settings object lent
 * by the caller. Execute keeps a pointer to that object while the modal loop runs; ShowSettings
 * carries its values to the controls at opening and on Undo, and accept carries them back. A
 * factor lies near 1 and is shown on its bar as the distance from 1 in thousandths. The global
 * settings are not touched here: the caller decides what becomes of a changed copy.
 */
#include "ConfigurationDialog.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QVBoxLayout>

#include "model/Extended.h"
#include "model/Settings.h"

namespace {
constexpr int kBarRange = 20;  // +-2 % in steps of 0.1 %

// The captions under a track bar, each centred on the handle position of its value.
class SliderCaptions : public QWidget {
 public:
  // The widget has no layout and no size hint of its own, so without this minimum a box layout
  // could leave it no height.
  explicit SliderCaptions(QSlider* bar) : bar_(bar) { setMinimumHeight(fontMetrics().height()); }

 protected:
  void paintEvent(QPaintEvent*) override {
    // The option is filled by hand because the slider's own initStyleOption is protected. It has
    // to describe the bar as it stands, or the style would return other rectangles than those the
    // bar is painted with.
    QStyleOptionSlider opt;
    opt.initFrom(bar_);
    opt.orientation = bar_->orientation();
    opt.minimum = bar_->minimum();
    opt.maximum = bar_->maximum();
    opt.sliderPosition = opt.sliderValue = bar_->value();
    opt.tickPosition = bar_->tickPosition();
    opt.tickInterval = bar_->tickInterval();
    opt.singleStep = bar_->singleStep();
    opt.pageStep = bar_->pageStep();
    opt.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    QStyle* st = bar_->style();
    const QRect groove = st->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, bar_);
    const QRect handle = st->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, bar_);
    // The handle's left edge travels the groove less one handle width, so values are spread over
    // that span and half a handle is added to reach its centre. With a groove 200 wide from 0 and
    // a handle of 10, the span is 190 and value 0 lands at 95 + 5 = 100, the middle.
    const int span = groove.width() - handle.width();
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    const struct {
      int value;
      const char* text;
    } marks[] = {{-20, "-2%"}, {-10, "-1%"}, {0, "0"}, {10, "+1%"}, {20, "+2%"}};
    const int w = width();
    for (const auto& m : marks) {
      const int x = groove.x() + handle.width() / 2 +
                    QStyle::sliderPositionFromValue(opt.minimum, opt.maximum, m.value, span);
      const int tw = fontMetrics().horizontalAdvance(m.text);
      // Keeps the outer captions inside the widget: a text 24 wide centred on 5 would start at -7
      // and is drawn from 0. The inner max keeps the upper bound from falling below 0, which
      // std::clamp does not allow.
      const int left = std::clamp(x - tw / 2, 0, std::max(0, w - tw));
      p.drawText(QRect(left, 0, tw, height()), Qt::AlignLeft | Qt::AlignTop, m.text);
    }
  }

 private:
  QSlider* bar_;
};

QSlider* TrackBar() {
  auto* bar = new QSlider(Qt::Horizontal);
  bar->setRange(-kBarRange, kBarRange);
  bar->setSingleStep(1);
  bar->setPageStep(5);
  bar->setTickInterval(1);
  bar->setTickPosition(QSlider::TicksBelow);
  return bar;
}

// A track bar with its captions underneath, sharing one width.
QWidget* WithCaptions(QSlider* bar) {
  auto* box = new QWidget;
  auto* v = new QVBoxLayout(box);
  // No margins, so that bar and captions start at the same x: the captions use the bar's
  // coordinates unchanged.
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(0);
  v->addWidget(bar);
  v->addWidget(new SliderCaptions(bar));
  return box;
}

// 1.005 gives 5 and 0.985 gives -15; 1.05 gives 50 and is held at 20. The rounding matters because
// such factors have no exact binary form.
int SliderPosition(Extended accuracy) { return std::clamp<int32_t>(Nearest((accuracy - 1) * 1000), -kBarRange, kBarRange); }
}  // namespace

ConfigurationDialog::ConfigurationDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Tesselor : configuration");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

  auto* group = new QGroupBox(" Correction for inaccuracy ");
  auto* note = new QLabel(
      "Length of divisions may be inaccurate on some printers. Select the correction factor to get exact values.");
  note->setWordWrap(true);
  note->setFrameShape(QFrame::Box);
  note->setMargin(4);
  note->setAutoFillBackground(true);
  QPalette pal = note->palette();
  pal.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xE1));
  pal.setColor(QPalette::WindowText, Qt::black);
  note->setPalette(pal);

  XSlider = TrackBar();
  YSlider = TrackBar();
  auto* lblX = new QLabel("&Horizontally");
  auto* lblY = new QLabel("&Vertically");
  lblX->setBuddy(XSlider);
  lblY->setBuddy(YSlider);

  auto* grid = new QGridLayout(group);
  grid->addWidget(note, 0, 0, 1, 2);
  grid->addWidget(lblX, 1, 0, Qt::AlignTop);
  grid->addWidget(WithCaptions(XSlider), 1, 1);
  grid->addWidget(lblY, 2, 0, Qt::AlignTop);
  grid->addWidget(WithCaptions(YSlider), 2, 1);
  grid->setColumnStretch(1, 1);
  grid->setVerticalSpacing(2);

  auto* units = new QGroupBox(" System of unity ");
  auto* metric = new QRadioButton("Metric");
  auto* imperial = new QRadioButton("Imperial");
  UnitSystemGroup = new QButtonGroup(this);
  UnitSystemGroup->addButton(metric, 0);
  UnitSystemGroup->addButton(imperial, 1);
  auto* uh = new QHBoxLayout(units);
  uh->addWidget(metric);
  uh->addWidget(imperial);

  HideSplashCheck = new QCheckBox("Hide the &splash screen on opening");

  OkButton = new QPushButton("OK");
  CancelButton = new QPushButton("Cancel");
  UndoButton = new QPushButton("&Undo");
  // Takes the buttons out of the Tab order, which then runs through the settings; Enter still
  // reaches OK as the default button.
  for (QPushButton* b : {OkButton, CancelButton, UndoButton}) b->setFocusPolicy(Qt::ClickFocus);
  OkButton->setDefault(true);
  connect(OkButton, &QPushButton::clicked, this, &ConfigurationDialog::accept);
  connect(CancelButton, &QPushButton::clicked, this, &ConfigurationDialog::reject);
  // Undo returns to the values at opening, since the copy is not written before accept.
  connect(UndoButton, &QPushButton::clicked, this, [this] { ShowSettings(); });

  auto* lower = new QHBoxLayout;
  lower->addWidget(units, 1);
  lower->addWidget(HideSplashCheck, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(OkButton);
  buttons->addWidget(CancelButton);
  buttons->addWidget(UndoButton);

  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(8, 6, 8, 8);
  v->setSpacing(4);
  v->addWidget(group);
  v->addLayout(lower);
  v->addStretch(1);
  v->addLayout(buttons);
  // Comes last, because the size hint is complete only with all layouts in place. Large fonts can
  // widen the dialog beyond 449 x 276, small ones cannot shrink it below.
  setFixedSize(v->sizeHint().expandedTo(QSize(449, 276)));
}

bool ConfigurationDialog::Execute(Settings& copy) {
  // The pointer is set only while exec runs; outside it ShowSettings and accept find null and
  // leave the settings alone.
  copy_ = &copy;
  ShowSettings();
  const bool ok = exec() == QDialog::Accepted;
  copy_ = nullptr;
  return ok;
}

void ConfigurationDialog::ShowSettings() {
  if (!copy_) return;
  // Out-of-range factors read from a file show at the nearest end of the bar.
  XSlider->setValue(SliderPosition(copy_->AccuracyX));
  YSlider->setValue(SliderPosition(copy_->AccuracyY));
  // A stored value other than 1 shows as metric, so one of the buttons is checked whatever was
  // read.
  UnitSystemGroup->button(copy_->UnitSystem == 1 ? 1 : 0)->setChecked(true);
  HideSplashCheck->setChecked(copy_->HideSplash);
  XSlider->setFocus();
}

void ConfigurationDialog::accept() {
  if (copy_) {
    // The long double divisor is needed: position 5 gives 1.005, while an integer division would
    // give 0 for each position of the bar. A factor that was beyond the bar's end is replaced by
    // that end on OK.
    copy_->AccuracyX = XSlider->value() / 1000.0L + 1;
    copy_->AccuracyY = YSlider->value() / 1000.0L + 1;
    copy_->UnitSystem = static_cast<uint8_t>(UnitSystemGroup->checkedId() == 1 ? 1 : 0);
    copy_->HideSplash = HideSplashCheck->isChecked();
  }
  // Ends exec with Accepted, so the copy has to be complete before this call.
  QDialog::accept();
}

void ConfigurationDialog::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
    move(s->geometry().center() - QPoint(width() / 2, height() / 2));
}
