/*
 * Builds a captioned horizontal slider, and the panel that ties one to an integer of a design. A
 * move travels from the slider's valueChanged through OnChange to the owner, while SetPosition
 * shows a stored value without starting that path.
 */
#include "music/LabelledSlider.h"

#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

LabelledSlider::LabelledSlider(int min, int max, const QString (&marks)[3], const QString& suffix, QWidget* parent)
    : QWidget(parent) {
  Slider = new QSlider(Qt::Horizontal, this);
  Slider->setRange(min, max);
  Slider->setPageStep(1);
  Slider->setTickPosition(QSlider::TicksBelow);
  Slider->setTickInterval(1);
  SuffixLabel = new QLabel(suffix, this);
  auto* g = new QGridLayout(this);
  g->setContentsMargins(0, 0, 0, 0);
  g->addWidget(Slider, 0, 0, 1, 3);
  g->addWidget(SuffixLabel, 0, 3, 2, 1, Qt::AlignVCenter);
  g->addWidget(new QLabel(marks[0], this), 1, 0, Qt::AlignLeft);
  g->addWidget(new QLabel(marks[1], this), 1, 1, Qt::AlignHCenter);
  g->addWidget(new QLabel(marks[2], this), 1, 2, Qt::AlignRight);
  for (int c = 0; c < 3; ++c) g->setColumnStretch(c, 1);
  connect(Slider, &QSlider::valueChanged, this, [this](int v) {
    // OnChange is empty until an owner sets it, and calling an empty std::function would throw.
    if (OnChange) OnChange(v);
  });
}

void LabelledSlider::SetPosition(int v) {
  // Holds back valueChanged until the return, so that showing a value does not store it again.
  QSignalBlocker block(Slider);
  Slider->setValue(v);
}

KeySpacePanel MakeKeySpacePanel(QWidget* parent, int32_t& key, int least, int most, std::function<void()> changed) {
  auto* panel = new QWidget(parent);
  const QString marks[3] = {"0", "5", "10"};
  auto* bar = new LabelledSlider(least, most, marks, "", panel);
  bar->SetPosition(key);
  auto* v = new QVBoxLayout(panel);
  v->setContentsMargins(0, 0, 0, 0);
  v->addWidget(new QLabel("Space for key signature", panel));
  v->addWidget(bar);
  // key is held by reference and must outlive the panel. It is stored before changed runs, so the
  // callback sees the new value.
  bar->OnChange = [&key, changed = std::move(changed)](int pos) {
    key = pos;
    changed();
  };
  return {panel, bar};
}
