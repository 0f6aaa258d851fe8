/*
 * Wraps a slider with three mark labels and a suffix, and builds the key signature panel on top of
 * it. A new slider value goes to OnChange if one is set; SetPosition moves the slider silently, so
 * a frame can show a stored value without writing it back.
 */
#include "papers/lines/FrTrackBar.h"

#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

TFrTrackBar::TFrTrackBar(int min, int max, const QString (&marks)[3], const QString& suffix, QWidget* parent)
    : QWidget(parent) {
  Bar = new QSlider(Qt::Horizontal, this);
  Bar->setRange(min, max);
  Bar->setPageStep(1);
  Bar->setTickPosition(QSlider::TicksBelow);
  Bar->setTickInterval(1);
  LblSuffix = new QLabel(suffix, this);
  auto* g = new QGridLayout(this);
  g->setContentsMargins(0, 0, 0, 0);
  g->addWidget(Bar, 0, 0, 1, 3);
  g->addWidget(LblSuffix, 0, 3, 2, 1, Qt::AlignVCenter);
  g->addWidget(new QLabel(marks[0], this), 1, 0, Qt::AlignLeft);
  g->addWidget(new QLabel(marks[1], this), 1, 1, Qt::AlignHCenter);
  g->addWidget(new QLabel(marks[2], this), 1, 2, Qt::AlignRight);
  // Three equal columns keep the middle mark under the centre of the slider.
  for (int c = 0; c < 3; ++c) g->setColumnStretch(c, 1);
  connect(Bar, &QSlider::valueChanged, this, [this](int v) {
    if (OnChange) OnChange(v);
  });
}

void TFrTrackBar::SetPosition(int v) {
  QSignalBlocker block(Bar);
  Bar->setValue(v);
}

TKeySpacePanel KeySpacePanel(QWidget* parent, int32_t& key, std::function<void()> changed) {
  auto* panel = new QWidget(parent);
  const QString marks[3] = {"0", "5", "10"};
  auto* bar = new TFrTrackBar(0, 10, marks, "", panel);
  bar->SetPosition(key);
  auto* v = new QVBoxLayout(panel);
  v->setContentsMargins(0, 0, 0, 0);
  v->addWidget(new QLabel("Space for key signature", panel));
  v->addWidget(bar);
  // key is held by reference, so the design must outlive the bar. It is stored before changed
  // runs, so the callback sees the new value.
  bar->OnChange = [&key, changed = std::move(changed)](int pos) {
    key = pos;
    changed();
  };
  return {panel, bar};
}
