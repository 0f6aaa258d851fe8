// The program's start with a saved designs file that holds one damaged design.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <fstream>

#include "Startup.h"
#include "SplashWindow.h"
#include "model/DataDir.h"
#include "model/DesignList.h"
#include "model/Design.h"
#include "model/ScaleKinds.h"
#include "model/Settings.h"
#include "designs/rectangular/CartesianPaper.h"
#include "kinds/KindTable.h"

// Saves three designs, the middle one damaged, into a temporary data directory, then runs the real
// start and checks that one box names just the middle one. RunTesselor blocks until its event loop
// ends, so a polling timer set up beforehand reads the box, looks for a visible splash, presses
// the button and ends the program.
class StartupTest : public QObject {
  Q_OBJECT
 private slots:
  void LeftOutDesignsAreToldAboveTheSplash() {
    QTemporaryDir home, runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());  // not the lock of a running instance
    SetDataDir(home.path().toStdString());
    ResetSettings();
    // With the splash hidden by the settings, the check for a splash over the box would prove
    // nothing.
    QVERIFY(!GlobalSettings.HideSplash);
    DesignList l;
    l.AddCopy(*CreateDesign(0), "Before");
    auto bad = CreateDesign(0);
    auto& c = dynamic_cast<CartesianPaper&>(*bad);
    c.XScaleKind = skNDivided;
    c.XDivCount = 1946157106;
    l.AddCopy(*bad, "Middle");
    l.AddCopy(*CreateDesign(12), "After");
    const std::vector<uint8_t> bytes = l.FileBytes();
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the start reads it.
    std::ofstream(DataDir() + SavedDesignsFileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

    QStringList texts;
    bool splashOverBox = false;
    QTimer poll;
    poll.setInterval(5);
    connect(&poll, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      texts << box->text();
      for (QWidget* w : QApplication::topLevelWidgets())
        if (dynamic_cast<SplashWindow*>(w) && w->isVisible()) splashOverBox = true;
      box->buttons().first()->click();
      // An exit asked for before the main loop runs has no effect, hence the delay after the
      // click.
      QTimer::singleShot(50, [] { QCoreApplication::exit(0); });
    });
    poll.start();
    QCOMPARE(RunTesselor(*qApp), 0);

    QCOMPARE(texts.size(), 1);
    QVERIFY2(!splashOverBox, "the splash stays on top: it would hide the box");
    QCOMPARE(texts[0].count("\"Middle\""), 1);
    QVERIFY(!texts[0].contains("Before") && !texts[0].contains("After"));
    QCOMPARE(SavedDesigns.Count(), size_t{2});
    SavedDesigns.Clear();
    SetDataDir("");
  }
};

QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
