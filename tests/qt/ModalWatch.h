#pragma once
// Message boxes and dialogs block in exec(); a timer running inside their
// event loop answers them. Every message box is recorded and closed with
// its first button; dialogs get the scripted steps queued for them.
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <functional>

struct BoxSeen {
  QString text;
  QString title;
  QMessageBox::StandardButtons buttons;
};

class ModalWatch : public QObject {
 public:
  ModalWatch() {
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
    timer_.start();
  }
  // The next dialog that becomes modal (other than one already handled) gets step.
  void OnDialog(std::function<void(QDialog*)> step) { steps_.push_back(std::move(step)); }
  std::vector<BoxSeen> boxes;
  size_t PendingSteps() const { return steps_.size(); }
  void Clear() {
    boxes.clear();
    steps_.clear();
  }

 private:
  void Poll() {
    QWidget* w = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
      boxes.push_back({box->text(), box->windowTitle(), box->standardButtons()});
      box->buttons().first()->click();
      return;
    }
    auto* dialog = qobject_cast<QDialog*>(w);
    if (!dialog || dialog == handled_ || steps_.empty()) return;
    handled_ = dialog;
    auto step = std::move(steps_.front());
    steps_.pop_front();
    // Run outside this timer's callback, so that the timer can still answer
    // the message boxes the step opens (a timer never fires inside itself).
    QTimer::singleShot(0, dialog, [dialog, step] { step(dialog); });
  }
  QTimer timer_;
  std::deque<std::function<void(QDialog*)>> steps_;
  QPointer<QDialog> handled_;
};
