#pragma once
// Shared by the window tests: a main window that records what it is asked,
// and answers for the modal boxes and dialogs, which run their own event loop.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <string>
#include <vector>

#include "MainWindowControl.h"
#include "model/CurrentDesign.h"
#include "model/Design.h"
#include "kinds/KindTable.h"

class FakeMain : public MainWindowControl {
 public:
  std::vector<std::string> calls;
  std::unique_ptr<Design> catalog;

  FakeMain() {
    catalog = CreateDesign(0);
    CatalogDesign = CurrentDesign = catalog.get();
    GlobalMainWindow = this;
  }
  ~FakeMain() override {
    if (GlobalMainWindow == this) GlobalMainWindow = nullptr;
    CatalogDesign = CurrentDesign = nullptr;
  }
  void ReplaceCatalogDesign(std::unique_ptr<Design> d) override {
    calls.push_back("Replace");
    catalog = std::move(d);
    CatalogDesign = CurrentDesign = catalog.get();
  }
  void ShowCurrentDesign() override { calls.push_back("ShowCurrent"); }
  void ShowSavedDesigns(int i) override { calls.push_back("ShowSaved " + std::to_string(i)); }
  void SavedDesignClicked(int i) override { calls.push_back("Clicked " + std::to_string(i)); }
  void EditSavedDesign() override { calls.push_back("Edit"); }
  void DeleteSavedDesign() override { calls.push_back("Delete"); }
  void LeaveSavedDesigns() override { calls.push_back("Leave"); }
  void SavedDesignsChanged() override { calls.push_back("Changed"); }
};

// While it lives, every message box that opens is recorded and closed with OK
// (or its escape button when it has no OK).
class BoxAnswerer {
 public:
  QStringList texts;
  BoxAnswerer() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      texts << box->text();
      if (QAbstractButton* ok = box->button(QMessageBox::Ok))
        ok->click();
      else
        box->reject();
    });
    timer_.start();
  }

 private:
  QTimer timer_;
};

// The offscreen platform neither grabs the pointer at the window level nor
// passes size hints on; Qt's own widget routing, which the tests use, still works.
inline QtMessageHandler& TestLogger() {
  static QtMessageHandler h = nullptr;
  return h;
}
inline void QuietOffscreenWarnings() {
  TestLogger() = qInstallMessageHandler([](QtMsgType t, const QMessageLogContext& c, const QString& m) {
    if (m.contains("does not support grabbing the mouse") || m.contains("does not support propagateSizeHints"))
      return;
    if (TestLogger()) TestLogger()(t, c, m);
  });
}

// Runs fn on the next modal dialog of class D once it is showing (fn closes it).
template <class D, class F>
void WhenModal(F fn) {
  auto* t = new QTimer(qApp);
  t->setInterval(5);
  QObject::connect(t, &QTimer::timeout, [t, fn] {
    auto* d = dynamic_cast<D*>(QApplication::activeModalWidget());
    if (!d || !d->isVisible()) return;
    t->stop();
    t->deleteLater();
    fn(d);
    if (QTest::currentTestFailed() && d->isVisible()) d->reject();  // a failed check must not leave it open
  });
  t->start();
}
