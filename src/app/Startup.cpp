#include "Startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QIcon>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "page/WindowPlacement.h"
#include "SplashWindow.h"
#include "MainWindow.h"
#include "model/CurrentDesign.h"
#include "model/DataDir.h"
#include "model/DataFiles.h"
#include "model/Holidays.h"
#include "model/LastDesign.h"
#include "CatalogPage.h"
#include "model/DesignList.h"
#include "model/Settings.h"
#include "QtPrinter.h"
#include "Signals.h"
#include "SingleInstance.h"
#include "PreviewWindow.h"
#include "EditorTable.h"
#include "shared/EntryEdit.h"

namespace {
const char* const kTitle = "Tesselor";

bool ScreenFits() {
  const QScreen* s = QGuiApplication::primaryScreen();
  if (!s) return true;
  const int dpi = static_cast<int>(s->logicalDotsPerInchX() + 0.5);
  return ScreenTestPasses(s->geometry().width(), dpi);
}

// The design on screen at the end comes back at the next start.
void KeepLastDesign() {
  std::string err;
  if (CurrentDesign && !WriteLastDesign(*CurrentDesign, &err))
    std::fprintf(stderr, "tesselor: cannot keep the current design: %s\n", err.c_str());
}

// The calendars print the month and day names of the user's locale.
void UseLocaleCalendarNames() {
  const QLocale l;
  CalendarNames n;
  for (int m = 1; m <= 12; ++m) {
    n.LongMonths[m - 1] = l.standaloneMonthName(m, QLocale::LongFormat).toStdString();
    n.ShortMonths[m - 1] = l.standaloneMonthName(m, QLocale::ShortFormat).toStdString();
  }
  for (int d = 1; d <= 7; ++d) {
    const int q = d == 1 ? 7 : d - 1;  // Qt counts from Monday, the calendars from Sunday
    n.LongDays[d - 1] = l.standaloneDayName(q, QLocale::LongFormat).toStdString();
    const QString s = l.standaloneDayName(q, QLocale::ShortFormat);
    n.ShortDays[d - 1] = s.toStdString();
    n.Initials[d - 1] = s.left(1).toUpper().toStdString();
  }
  SetCalendarNames(n);
}

void WriteAtExit() {
  std::string err;
  if (!WriteSavedDesigns(&err)) std::fprintf(stderr, "tesselor: cannot save the designs: %s\n", err.c_str());
  if (!WriteSettings(&err)) {
    QMessageBox box(QMessageBox::Warning, kTitle, QString("Can't save data in ") + QString::fromStdString(DataDir()),
                    QMessageBox::Ok | QMessageBox::Cancel);
    box.exec();
  }
}
}  // namespace

int RunTesselor(QApplication& app) {
  QElapsedTimer launch;
  launch.start();
  QApplication::setApplicationName("Tesselor");
  // The window manager and the desktop match the windows to the entry and its icon.
  QGuiApplication::setDesktopFileName("tesselor");
  QApplication::setWindowIcon(QIcon(":/tesselor.svg"));

  // From the very start: a quit request before the loop runs is taken once it
  // runs, and one during a modal dialog leaves its nested loop too (exit).
  InstallQuitSignals([] { QCoreApplication::exit(0); });

  SingleInstance instance;
  bool first = instance.TryBecomeFirst();

  // Global state before any window.
  UseLocaleCalendarNames();
  const bool settingsOk = ReadSettings();
  QtPrinterService printer;
  SetPrinterService(&printer);
  SetSystemPrinter(&printer);
  TakePrintableSize(0);
  const bool designsOk = LoadSavedDesigns();

  // A first instance on its way out does not answer: then this one starts on its own.
  if (!first && !instance.ActivateFirst() && instance.TryBecomeFirst()) first = true;
  if (!first) {
    // The running instance comes to the front; nothing is shown here. Its
    // files are the first instance's to write: rewriting them from here could
    // only put back older content.
    return 0;
  }

  // Only the single instance owns the data files: a killed run's temporaries are its to remove.
  RemoveLeftoverTemporaries();
  // A file that could not be read is kept aside before anything overwrites it.
  const DamagedFile damaged = KeepDamagedDataFiles(settingsOk, designsOk);
  // One that could not be moved aside is never written over.
  SettingsFileLocked = damaged.settingsKeepFailed;
  SavedDesignsFileLocked = damaged.designsKeepFailed;

  std::unique_ptr<SplashWindow> splash;
  if (!GlobalSettings.HideSplash) {
    splash = std::make_unique<SplashWindow>();
    splash->show();
    splash->repaint();
  }
  if (!ScreenFits()) {
    splash.reset();  // the box must not sit under the splash
    QMessageBox::critical(nullptr, kTitle, BoxText(LowResolutionMessage));
    WriteAtExit();
    return 1;
  }

  RegisterEditors();
  int rc = 0;
  {
    MainWindow main;
    PreviewWindow view;
    view.OnClose = [&main] { main.close(); };
    view.OnSwitchWindow = [&main] {
      main.activateWindow();
      main.raise();
    };
    HideSplashWindow = [&splash] { splash.reset(); };
    instance.SetActivateHandler([&main] { BringToFront(&main); });
    // The session may end the process right after asking: write everything now.
    InstallSessionSave([] {
      WriteSavedDesigns();
      WriteSettings();
      KeepLastDesign();
    });
    LastDesign last = ReadLastDesign();
    if (last.design) {
      main.ReplaceCatalogDesign(std::move(last.design));
      main.Catalog()->ShowPlaceOf(*CatalogDesign);
    }
    DamagedFile told = damaged;
    told.lastKept = last.keptAs;
    if (const std::string message = DamagedDataMessage(told); !message.empty()) {
      const QString text = QString::fromStdString(message);
      main.OnFirstShow = [text] {
        // The splash stays on top until its timer, which starts after this box: it would hide the box.
        if (HideSplashWindow) HideSplashWindow();
        QMessageBox::warning(nullptr, kTitle, text);
      };
    }
    // Start-up timing for the benchmark: quit once the main window has painted.
    if (std::getenv("TESSELOR_STARTUP_PROBE")) {
      QTimer::singleShot(0, &main, [&main, &launch] {
        main.repaint();
        std::printf("first paint after %lld ms\n", static_cast<long long>(launch.elapsed()));
        std::fflush(stdout);
        main.close();
      });
    }
    main.show();
    rc = app.exec();
    KeepLastDesign();
    HideSplashWindow = nullptr;
    CurrentDesign = nullptr;
  }
  splash.reset();
  WriteAtExit();
  SetPrinterService(nullptr);
  SetSystemPrinter(nullptr);
  return rc;
}
