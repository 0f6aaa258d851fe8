#pragma once
// A track bar of the line papers' frames, with three marks under it and a
// suffix after it.
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "model/Extended.h"

class QLabel;
class QSlider;

class LabelledSlider : public QWidget {
 public:
  // marks: the texts under the left end, the middle and the right end.
  LabelledSlider(int min, int max, const QString (&marks)[3], const QString& suffix, QWidget* parent);
  // Shown without telling.
  void SetPosition(int v);
  // Every change of the position, by the user or by the tests.
  std::function<void(int)> OnChange;

  QSlider* Slider;
  QLabel* SuffixLabel;
};

// The staff papers' "Space for key signature" panel: a track bar least ... most
// (marked 0, 5, 10) showing key, which takes every new position and then calls changed.
struct KeySpacePanel {
  QWidget* panel;
  LabelledSlider* bar;
};
KeySpacePanel MakeKeySpacePanel(QWidget* parent, int32_t& key, int least, int most, std::function<void()> changed);
