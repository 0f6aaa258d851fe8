#pragma once
// The splash window shown while the program starts.
#include <QWidget>

class SplashWindow : public QWidget {
 public:
  SplashWindow();

 protected:
  void paintEvent(QPaintEvent*) override;
};
