#pragma once
// Editor frames by class name, matched without regard to letter case.
#include <QWidget>
#include <functional>
#include <string>

class TPap;

// An editor frame reads the current design when it is created and writes
// into it from its handlers.
class TFrEditor : public QWidget {
 public:
  using QWidget::QWidget;
};

using TFrameFactory = std::function<TFrEditor*(QWidget* parent)>;

// Registration from each frame's source file.
bool RegisterFrame(const std::string& className, TFrameFactory factory);
// nullptr when no frame of that name is registered.
TFrEditor* CreateFrame(const std::string& className, QWidget* parent);
