#pragma once
// The splash window shown while the program starts.
#include <QWidget>

class TWinLogo : public QWidget {
 public:
  TWinLogo();

 protected:
  void paintEvent(QPaintEvent*) override;
};
