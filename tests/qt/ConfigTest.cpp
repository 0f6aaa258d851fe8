// Configuration dialog, about box and questions file.
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSlider>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>
#include <QtTest>
#include <array>
#include <cmath>
#include <functional>

#include "AboutDialog.h"
#include "ConfigurationDialog.h"
#include "model/Settings.h"

namespace {
// Stores the whole settings record into a zero-filled array, so two records can be compared byte
// for byte. A change to a field no test names still shows up.
std::array<uint8_t, Settings::kSize> Bytes(const Settings& s) {
  std::array<uint8_t, Settings::kSize> b{};
  s.Store(b.data());
  return b;
}

// The expected values come from double literals, which may differ from an Extended value in the
// last digits. The tolerance of 1e-12 absorbs that, yet is far below the 0.001 that one slider
// step is worth.
bool Near(Extended a, Extended b) { return std::fabs(static_cast<double>(a - b)) < 1e-12; }

// Runs Execute; inside runs once the dialog is up and should close it.
bool RunDialog(ConfigurationDialog& dlg, Settings& copy, const std::function<void()>& inside) {
  // Queued before Execute because Execute returns only once the dialog has closed; the zero timer
  // fires from the dialog's own event loop. Capturing by reference works since the locals here
  // outlive that loop.
  QTimer::singleShot(0, &dlg, [&] {
    inside();
    // A QVERIFY that fails inside the callback returns from the callback alone, so without this
    // the run would hang in Execute.
    if (dlg.isVisible()) dlg.reject();  // a failed check must not leave the dialog open
  });
  return dlg.Execute(copy);
}

// Accepts the next modal message box and gives its main text.
void CatchMessageBox(QString* text) {
  // Must be called before the code that opens the box, since a modal box blocks its caller until
  // something accepts it. If no box is up when the timer fires, text stays as it was, so an empty
  // string afterwards means that no box was caught. The string must outlive the timer.
  QTimer::singleShot(0, [text] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    *text = box->text();
    box->accept();
  });
}

// Environment variables changed for one test and put back after it.
class EnvScope {
 public:
  // The old state is saved before the change. The name is kept as a bare pointer, so it must
  // outlive this object; string literals do.
  void Set(const char* name, const QByteArray& value) {
    saved_.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
    qputenv(name, value);
  }
  void Unset(const char* name) {
    saved_.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
    qunsetenv(name);
  }
  // Restores in reverse order, so a variable changed twice ends with its oldest value: for A, then
  // B, then C, the last entry undone puts back A. A variable that was not set is removed again
  // instead of being left empty.
  ~EnvScope() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) it->set ? qputenv(it->name, it->value) : qunsetenv(it->name);
  }

 private:
  // The flag is kept beside the value to tell a variable that was unset from one that was set to
  // an empty text.
  struct Saved {
    const char* name;
    bool set;
    QByteArray value;
  };
  std::vector<Saved> saved_;
};

// A desktop made for the test, where a program set for the listed keys writes
// its arguments to a file. Fake tools: xdg-mime and xdg-open (when present)
// are scripts alone on PATH. Real tools: the desktop's own xdg-mime and
// xdg-open, over a desktop entry and mimeapps.list in scratch folders.
class FakeDesktop {
 public:
  // Builds the scratch folder first and changes the environment as it goes, so the object has to
  // exist before the code under test looks for its tools. The withOpener flag matters only with
  // the fake tools; the realTools branch returns before it is read.
  FakeDesktop(const QStringList& handled, bool withOpener, const QString& browser, bool realTools = false) {
    const QString record = dir_.filePath("record");
    // The script prints the argument count and then each argument on its own line. It writes to
    // args.tmp and renames that to args, so a reader polling for args never finds it half written.
    // The mv command is given by full path because PATH may hold nothing but the scratch folder.
    Write(record, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + dir_.filePath("args.tmp") + "' && /bin/mv '" +
                      dir_.filePath("args.tmp") + "' '" + dir_.filePath("args") + "'\n");
    // Set even when empty, so that the browser chosen in the tester's own session cannot decide
    // the result.
    env_.Set("BROWSER", browser.toLocal8Bit());
    if (realTools) {
      QDir(dir_.path()).mkpath("data/applications");
      QDir(dir_.path()).mkpath("config");
      // Registers the recording script as an application for the handled types. With text/html the
      // last line reads MimeType=text/html; and the opener puts the file or address in place of
      // %u.
      Write(dir_.filePath("data/applications/recorder.desktop"),
            "[Desktop Entry]\nType=Application\nName=Recorder\nExec=" + record + " %u\nMimeType=" + handled.join(';') +
                ";\n");
      // Each key gets its own default line, such as text/html=recorder.desktop. With no keys the
      // file is left empty, which stands for a desktop with no default program.
      QString defaults = "[Default Applications]\n";
      for (const QString& key : handled) defaults += key + "=recorder.desktop\n";
      Write(dir_.filePath("config/mimeapps.list"), handled.isEmpty() ? QString() : defaults);
      env_.Set("PATH", "/usr/bin:/bin");
      env_.Set("HOME", dir_.path().toLocal8Bit());
      env_.Set("XDG_CONFIG_HOME", dir_.filePath("config").toLocal8Bit());
      env_.Set("XDG_DATA_HOME", dir_.filePath("data").toLocal8Bit());
      // These name a folder that is never created, so the applications and defaults installed on
      // the machine stay out of the lookup.
      env_.Set("XDG_CONFIG_DIRS", dir_.filePath("none").toLocal8Bit());
      env_.Set("XDG_DATA_DIRS", dir_.filePath("none").toLocal8Bit());
      // The opener's plain desktop-neutral way, which it takes on an X display.
      for (const char* v : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID",
                            "WAYLAND_DISPLAY"})
        env_.Unset(v);
      // The X display way is taken only when DISPLAY has a value, so a run without a display gets
      // a made-up one. An existing value is kept.
      if (qEnvironmentVariableIsEmpty("DISPLAY")) env_.Set("DISPLAY", ":0");
      return;
    }
    // Each key becomes one branch of a shell case. For text/html the script answers
    // handler.desktop, and for a type not listed it prints nothing, which means no program is set.
    QString cases;
    for (const QString& key : handled) cases += "  " + key + ") echo handler.desktop ;;\n";
    // The type is the third argument in a call such as xdg-mime query default text/html. The
    // script uses only shell built-ins, so it runs with the narrowed PATH.
    Write(dir_.filePath("xdg-mime"), "#!/bin/sh\ncase \"$3\" in\n" + cases + "esac\n");
    // Without the link there is no xdg-open anywhere on PATH, which is the case of a desktop with
    // no opener.
    if (withOpener) QFile::link(record, dir_.filePath("xdg-open"));
    env_.Set("PATH", dir_.path().toLocal8Bit());
  }
  // The opener's arguments once it ran (their count first), empty before.
  QStringList Opened() const {
    QFile f(dir_.filePath("args"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    // Skipping empty parts drops the one after the last newline: "1", newline, "/tmp/x/Faq.htm",
    // newline gives two entries. An empty argument would be dropped too, but the leading count
    // would still include it.
    return QString::fromLocal8Bit(f.readAll()).split('\n', Qt::SkipEmptyParts);
  }

 private:
  // QVERIFY returns from this helper only: a failed open marks the running test as failed, but the
  // constructor carries on.
  static void Write(const QString& path, const QString& text) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text.toLocal8Bit());
    f.close();
    // The execute bit is what lets the scripts be started. It is set after closing, when the text
    // is fully written; the plain data files get it too.
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  QTemporaryDir dir_;
  // Declared after dir_ and therefore destroyed before it, so PATH and the other variables stop
  // pointing into the scratch folder before that folder is deleted.
  EnvScope env_;
};

// Gives the bytes of the text in the machine's own byte order, two for each UTF-16 unit and
// without a terminator. The array holds its own copy, so it may outlive the string.
QByteArray Utf16(const QString& s) {
  return QByteArray(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);
}
}  // namespace

// Qt Test runs the private slots as test functions. One with a partner ending in _data runs once
// for each row that the partner adds, and QFETCH reads columns by name, so names and types must
// match on both sides.
class TestConfig : public QObject {
  Q_OBJECT

 private slots:
  void showsCopy_data();
  void showsCopy();
  void okWritesBack_data();
  void okWritesBack();
  void pageStepIsHalfPercent();
  void cancelLeavesCopy();
  void undoRestoresOpeningValues();
  void aboutShowsMakerAndVersion();
  void aboutClosesOnAnyKey_data();
  void aboutClosesOnAnyKey();
  void fileVersionText_data();
  void fileVersionText();
  void makerTextsAreScrambledInBinary();
  void faqMissingIsReported();
  void faqFileBesideProgram();
  void faqSaysHowToPrintAFile();
  void programIconIsBuiltIn();
  void faqFoundWhereInstalled_data();
  void faqFoundWhereInstalled();
  void faqOpensOnlyWithAProgramForIt_data();
  void faqOpensOnlyWithAProgramForIt();
  void aboutLinksOpenOnlyWithAProgramForThem_data();
  void aboutLinksOpenOnlyWithAProgramForThem();
};

void TestConfig::showsCopy_data() {
  QTest::addColumn<double>("accX");
  QTest::addColumn<double>("accY");
  QTest::addColumn<int>("units");
  QTest::addColumn<bool>("hide");
  QTest::addColumn<int>("barX");
  QTest::addColumn<int>("barY");
  QTest::newRow("1.015 / 0.98") << 1.015 << 0.98 << 1 << true << 15 << -20;
  QTest::newRow("neutral, +2%") << 1.0 << 1.02 << 0 << false << 0 << 20;
  QTest::newRow("to nearest step") << 0.9993 << 1.0004 << 0 << true << -1 << 0;
  QTest::newRow("out of range ends") << 1.05 << 0.9 << 1 << false << 20 << -20;
}

void TestConfig::showsCopy() {
  QFETCH(double, accX);
  QFETCH(double, accY);
  QFETCH(int, units);
  QFETCH(bool, hide);
  Settings s = Settings::Defaults();
  s.AccuracyX = accX;
  s.AccuracyY = accY;
  s.UnitSystem = static_cast<uint8_t>(units);
  s.HideSplash = hide;
  ConfigurationDialog dlg;
  // Starting values that no row expects, so the comparisons fail if the callback never ran.
  int shownX = 99, shownY = 99, shownUnits = -1;
  bool shownHide = !hide;
  const bool ok = RunDialog(dlg, s, [&] {
    shownX = dlg.XSlider->value();
    shownY = dlg.YSlider->value();
    shownUnits = dlg.UnitSystemGroup->checkedId();
    shownHide = dlg.HideSplashCheck->isChecked();
    dlg.CancelButton->click();
  });
  // Checked out here and not in the callback, where a failure would only leave the callback.
  QVERIFY(!ok);
  QTEST(shownX, "barX");
  QTEST(shownY, "barY");
  QCOMPARE(shownUnits, units);
  QCOMPARE(shownHide, hide);
}

// The way back from slider to factor: 7 steps give 1.007. A position past the end is held at the
// end, so 25 becomes 20 and is stored as 1.020.
void TestConfig::okWritesBack_data() {
  QTest::addColumn<int>("barX");
  QTest::addColumn<int>("barY");
  QTest::addColumn<double>("accX");
  QTest::addColumn<double>("accY");
  QTest::newRow("both ends") << -20 << 20 << 0.980 << 1.020;
  QTest::newRow("one step") << -1 << 1 << 0.999 << 1.001;
  QTest::newRow("neutral and 0.7%") << 0 << 7 << 1.0 << 1.007;
  QTest::newRow("beyond the bar") << 25 << -30 << 1.020 << 0.980;
}

void TestConfig::okWritesBack() {
  QFETCH(int, barX);
  QFETCH(int, barY);
  QFETCH(double, accX);
  QFETCH(double, accY);
  Settings s = Settings::Defaults();
  // Two fields the dialog does not offer are given values of their own, so the comparison at the
  // end would notice if OK reset them.
  s.LabelFontName = "Courier";
  s.WithSubdiv = false;
  Settings expected = s;
  ConfigurationDialog dlg;
  const bool ok = RunDialog(dlg, s, [&] {
    dlg.XSlider->setValue(barX);
    dlg.YSlider->setValue(barY);
    dlg.UnitSystemGroup->button(1)->click();
    dlg.HideSplashCheck->click();
    dlg.OkButton->click();
  });
  QVERIFY(ok);
  // On failure the message shows 17 significant digits, enough to tell any two doubles apart.
  QVERIFY2(Near(s.AccuracyX, accX), qPrintable(QString::number(double(s.AccuracyX), 'g', 17)));
  QVERIFY2(Near(s.AccuracyY, accY), qPrintable(QString::number(double(s.AccuracyY), 'g', 17)));
  QCOMPARE(s.UnitSystem, uint8_t(1));
  QVERIFY(s.HideSplash);
  // Nothing but the four configured fields moves.
  expected.AccuracyX = s.AccuracyX;
  expected.AccuracyY = s.AccuracyY;
  expected.UnitSystem = 1;
  expected.HideSplash = true;
  // The accuracies in expected were taken from the result itself, because a byte comparison allows
  // no rounding difference and Near has already checked them.
  QVERIFY(Bytes(s) == Bytes(expected));
}

// Page Up moves the slider 5 steps, 5 x 0.001, giving 1.005. The arrow key moves the other one a
// single step down, to 0.999. The unit system is not touched and has to stay 0.
void TestConfig::pageStepIsHalfPercent() {
  Settings s = Settings::Defaults();
  ConfigurationDialog dlg;
  QVERIFY(RunDialog(dlg, s, [&] {
    QTest::keyClick(dlg.XSlider, Qt::Key_PageUp);
    QTest::keyClick(dlg.YSlider, Qt::Key_Left);
    dlg.OkButton->click();
  }));
  QVERIFY(Near(s.AccuracyX, 1.005));
  QVERIFY(Near(s.AccuracyY, 0.999));
  QCOMPARE(s.UnitSystem, uint8_t(0));
}

void TestConfig::cancelLeavesCopy() {
  Settings s = Settings::Defaults();
  s.AccuracyX = 1.015L;
  s.UnitSystem = 1;
  // Taken after the edits above, so it is the state the dialog was opened with, not the plain
  // defaults.
  const auto before = Bytes(s);
  ConfigurationDialog dlg;
  QVERIFY(!RunDialog(dlg, s, [&] {
    dlg.XSlider->setValue(-20);
    dlg.YSlider->setValue(12);
    dlg.UnitSystemGroup->button(0)->click();
    dlg.HideSplashCheck->click();
    dlg.CancelButton->click();
  }));
  QVERIFY(Bytes(s) == before);
  // Opening again shows the copy, not what was moved last time.
  int shownX = 0, shownUnits = -1;
  // Uses the same dialog object again. The slider was left at -20 and has to be loaded afresh from
  // the copy, where 1.015 means 15.
  RunDialog(dlg, s, [&] {
    shownX = dlg.XSlider->value();
    shownUnits = dlg.UnitSystemGroup->checkedId();
    dlg.CancelButton->click();
  });
  QCOMPARE(shownX, 15);
  QCOMPARE(shownUnits, 1);
}

// The values to come back are the ones the dialog opened with, not the defaults: 0.985 is -15 and
// 1.01 is 10. OK is pressed after Undo, which also proves that Undo leaves the dialog open and
// that the restored values are the ones written back.
void TestConfig::undoRestoresOpeningValues() {
  Settings s = Settings::Defaults();
  s.AccuracyX = 0.985L;
  s.AccuracyY = 1.01L;
  s.HideSplash = true;
  ConfigurationDialog dlg;
  int x = 0, y = 0, units = -1;
  bool hide = false;
  QVERIFY(RunDialog(dlg, s, [&] {
    dlg.XSlider->setValue(20);
    dlg.YSlider->setValue(-3);
    dlg.UnitSystemGroup->button(1)->click();
    dlg.HideSplashCheck->click();
    dlg.UndoButton->click();
    x = dlg.XSlider->value();
    y = dlg.YSlider->value();
    units = dlg.UnitSystemGroup->checkedId();
    hide = dlg.HideSplashCheck->isChecked();
    dlg.OkButton->click();
  }));
  QCOMPARE(x, -15);
  QCOMPARE(y, 10);
  QCOMPARE(units, 0);
  QVERIFY(hide);
  QVERIFY(Near(s.AccuracyX, 0.985));
  QVERIFY(Near(s.AccuracyY, 1.01));
  QCOMPARE(s.UnitSystem, uint8_t(0));
  QVERIFY(s.HideSplash);
}

void TestConfig::aboutShowsMakerAndVersion() {
  AboutDialog box;
  QCOMPARE(box.windowTitle(), QString("About Tesselor"));
  QCOMPARE(box.MakerLabel->text(), QString("The Tesselor authors"));
  QCOMPARE(box.MailLabel->text(), QString("tesselor@example.org"));
  QCOMPARE(box.WebLabel->text(), QString("https://tesselor.example.org"));
  const QString version = box.VersionLabel->text();
  QVERIFY2(version.startsWith(TESSELOR_VERSION), qPrintable(version));
  // A version text has four numbers, so splitting at the dots has to give four parts even when the
  // build's own version has fewer.
  QCOMPARE(version.split('.').size(), 4);
  QCOMPARE(box.OkButton->text(), QString("Press any key to close"));
}

// Rows name the target widget as text because they are built before any dialog exists. They cover
// keys that a button, a link or the dialog itself could handle in its own way.
void TestConfig::aboutClosesOnAnyKey_data() {
  QTest::addColumn<QString>("target");
  QTest::addColumn<int>("key");
  QTest::newRow("letter on the button") << "OkButton" << int(Qt::Key_A);
  QTest::newRow("space on the button") << "OkButton" << int(Qt::Key_Space);
  QTest::newRow("arrow on a link") << "WebLabel" << int(Qt::Key_Down);
  QTest::newRow("F5 on the box") << "box" << int(Qt::Key_F5);
}

void TestConfig::aboutClosesOnAnyKey() {
  QFETCH(QString, target);
  QFETCH(int, key);
  AboutDialog box;
  box.show();
  QVERIFY(QTest::qWaitForWindowExposed(&box));
  QWidget* w = target == "OkButton" ? static_cast<QWidget*>(box.OkButton)
               : target == "WebLabel" ? static_cast<QWidget*>(box.WebLabel)
                                        : static_cast<QWidget*>(&box);
  // Sent straight to the chosen widget, so the key has to be dealt with wherever it arrives. The
  // box must close as accepted, not as rejected.
  QTest::keyClick(w, Qt::Key(key));
  QVERIFY(!box.isVisible());
  QCOMPARE(box.result(), int(QDialog::Accepted));
}

// One to four numbers separated by dots are accepted and filled up with zeros, so 7 becomes
// 7.0.0.0. A suffix, a fifth number or an empty part gives an empty text instead of a partial
// version.
void TestConfig::fileVersionText_data() {
  QTest::addColumn<QString>("build");
  QTest::addColumn<QString>("shown");
  QTest::newRow("three numbers") << "0.1.0" << "0.1.0.0";
  QTest::newRow("four numbers") << "2.10.3.417" << "2.10.3.417";
  QTest::newRow("one number") << "7" << "7.0.0.0";
  QTest::newRow("empty") << "" << "";
  QTest::newRow("suffix") << "1.2.0-rc1" << "";
  QTest::newRow("five numbers") << "1.2.3.4.5" << "";
  QTest::newRow("empty part") << "1..2" << "";
}

void TestConfig::fileVersionText() {
  QFETCH(QString, build);
  QTEST(FileVersionText(build), "shown");
}

void TestConfig::makerTextsAreScrambledInBinary() {
  // The app library sits beside the test programs in the build tree.
  QFile lib(QDir(QCoreApplication::applicationDirPath()).filePath("libapp.a"));
  QVERIFY2(lib.open(QIODevice::ReadOnly), qPrintable("cannot read " + lib.fileName()));
  // Reads the library as raw bytes. The search for a known plain text comes first, because without
  // it a wrong or empty library would pass the checks for missing texts.
  const QByteArray bytes = lib.readAll();
  // The scan does see plain texts of the about box.
  QVERIFY(bytes.contains("Press any key to close"));
  // The bare host name is searched for as well, since it would still be found if the address were
  // stored in pieces.
  for (const QString& plain : {QString("The Tesselor authors"), QString("tesselor@example.org"),
                              QString("https://tesselor.example.org"), QString("tesselor.example.org")}) {
    QVERIFY2(!bytes.contains(plain.toUtf8()), qPrintable(plain));
    // A text in a program may be stored as UTF-8 or, for Qt string literals, as UTF-16, so both
    // forms are looked for.
    QVERIFY2(!bytes.contains(Utf16(plain)), qPrintable(plain));
  }
}

void TestConfig::faqMissingIsReported() {
  QTemporaryDir empty;
  QVERIFY(empty.isValid());
  QString text;
  // Has to come before OpenFaqIn, which does not return while its error box is open.
  CatchMessageBox(&text);
  QVERIFY(!OpenFaqIn(nullptr, empty.path()));
  QCOMPARE(text, QString("Unable to find the file of frequently asked questions"));
}

void TestConfig::faqFileBesideProgram() {
  QFile faq(QDir(QCoreApplication::applicationDirPath()).filePath("Faq.htm"));
  QVERIFY2(faq.open(QIODevice::ReadOnly), qPrintable(faq.fileName()));
  // Kept well-formed, self-contained, with every internal link landing on a section.
  QXmlStreamReader xml(&faq);
  QSet<QString> ids, targets;
  // The reader also counts as being at the end after a parse error, so the loop stops on a
  // malformed file and the check for errors below reports it.
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const auto attrs = xml.attributes();
    if (attrs.hasAttribute("id")) ids.insert(attrs.value("id").toString());
    if (attrs.hasAttribute("href")) {
      const QString href = attrs.value("href").toString();
      // Only links within the page are allowed. The leading # is cut off, so #file is stored as
      // file and can be compared with the ids.
      QVERIFY2(href.startsWith('#'), qPrintable(href));
      targets.insert(href.mid(1));
    }
    QVERIFY2(!attrs.hasAttribute("src"), qPrintable(xml.name().toString()));
    QVERIFY(xml.name() != QLatin1String("link") && xml.name() != QLatin1String("script"));
  }
  QVERIFY2(!xml.hasError(), qPrintable(xml.errorString() + " at line " + QString::number(xml.lineNumber())));
  // The contents list every section, and every link lands on one.
  QCOMPARE(targets, ids);
}

// A PDF made without a printer keeps its lengths only when printed at 100 %: the
// file section says so, with the button the main window shows.
void TestConfig::faqSaysHowToPrintAFile() {
  // Reads the copy beside the test program, the same one that faqFileBesideProgram checks for
  // structure.
  QFile faq(QDir(QCoreApplication::applicationDirPath()).filePath("Faq.htm"));
  QVERIFY(faq.open(QIODevice::ReadOnly));
  QString html = QString::fromUtf8(faq.readAll());
  // Runs of white space become one space, so the sentences looked for below match wherever the
  // lines of the file are broken.
  html.replace(QRegularExpression("\\s+"), " ");
  // The section runs from its heading to the next h2. If the heading is missing the position is
  // -1, and if no heading follows the end is -1; the check below fails in both cases.
  const qsizetype at = html.indexOf("<h2 id=\"file\">"), end = html.indexOf("<h2", at + 1);
  QVERIFY(at > 0 && end > at);
  const QString section = html.mid(at, end - at);
  QVERIFY(section.contains("<span class=\"ui\">Save as\u2026</span>"));
  QVERIFY(section.contains("Print the PDF at 100 % (\u201cactual size\u201d), never with \u201cfit to page\u201d"));
  QVERIFY(section.contains("centimetres of the design stay centimetres on paper"));
}

// The window icon is the drawing the desktop entry installs, and it draws.
void TestConfig::programIconIsBuiltIn() {
  QFile built(":/tesselor.svg"), source(QFINDTESTDATA("../../data/tesselor.svg"));
  // One is the copy compiled into the program, the other the file in the source tree. They must be
  // equal byte for byte, so a changed drawing needs a rebuild.
  QVERIFY(built.open(QIODevice::ReadOnly) && source.open(QIODevice::ReadOnly));
  QCOMPARE(built.readAll(), source.readAll());
  const QImage image = QIcon(":/tesselor.svg").pixmap(64, 64).toImage();
  QCOMPARE(image.size(), QSize(64, 64));
  QVERIFY(image.pixelColor(32, 32).alpha() == 255);  // the sheet, not an empty picture
}

// In a build folder the file is beside the program; installed, the program is
// in bin and the file in share/tesselor.
void TestConfig::faqFoundWhereInstalled_data() {
  QTest::addColumn<QStringList>("files");
  QTest::addColumn<QString>("found");
  QTest::newRow("build folder") << QStringList{"bin/Faq.htm"} << "bin";
  QTest::newRow("installed") << QStringList{"share/tesselor/Faq.htm"} << "share/tesselor";
  QTest::newRow("both: beside wins") << QStringList{"bin/Faq.htm", "share/tesselor/Faq.htm"} << "bin";
  QTest::newRow("none: beside, for the message") << QStringList{} << "bin";
}

void TestConfig::faqFoundWhereInstalled() {
  QFETCH(QStringList, files);
  QFETCH(QString, found);
  QTemporaryDir root;
  QVERIFY(QDir(root.path()).mkpath("bin"));
  for (const QString& f : files) {
    // The path of share/tesselor/Faq.htm is share/tesselor, and mkpath creates the missing
    // parents. Opening the file for writing is enough to create it, since only its presence counts
    // here.
    QVERIFY(QDir(root.path()).mkpath(QFileInfo(f).path()));
    QFile file(root.filePath(f));
    QVERIFY(file.open(QIODevice::WriteOnly));
  }
  // Both sides are cleaned, so a result that goes through .. still equals the plain path.
  QCOMPARE(QDir::cleanPath(FaqDirectoryFrom(root.filePath("bin"))), QDir::cleanPath(root.filePath(found)));
}

// The opener starts whether or not anything is set to open the file: without
// a program for web pages the user gets the error box, not silence.
void TestConfig::faqOpensOnlyWithAProgramForIt_data() {
  // The handled, opener and browser columns describe the desktop, and opens is the result expected
  // from it. A set browser variable is enough without any default program; the last two rows
  // repeat the main cases with the installed tools.
  QTest::addColumn<QStringList>("handled");
  QTest::addColumn<bool>("opener");
  QTest::addColumn<QString>("browser");
  QTest::addColumn<bool>("opens");
  QTest::addColumn<bool>("realTools");
  QTest::newRow("program for web pages") << QStringList{"text/html"} << true << "" << true << false;
  QTest::newRow("no program at all") << QStringList{} << true << "" << false << false;
  QTest::newRow("program for PDF only") << QStringList{"application/pdf"} << true << "" << false << false;
  QTest::newRow("no opener") << QStringList{"text/html"} << false << "" << false << false;
  QTest::newRow("browser variable") << QStringList{} << true << "firefox" << true << false;
  QTest::newRow("desktop's tools, program set") << QStringList{"text/html"} << true << "" << true << true;
  QTest::newRow("desktop's tools, none set") << QStringList{} << true << "" << false << true;
}

void TestConfig::faqOpensOnlyWithAProgramForIt() {
  QFETCH(QStringList, handled);
  QFETCH(bool, opener);
  QFETCH(QString, browser);
  QFETCH(bool, opens);
  QFETCH(bool, realTools);
  // Looked up before FakeDesktop replaces PATH. Only the rows that need the installed tools are
  // skipped.
  if (realTools && (QStandardPaths::findExecutable("xdg-open").isEmpty() ||
                    QStandardPaths::findExecutable("xdg-mime").isEmpty()))
    QSKIP("xdg-open and xdg-mime are not installed (Debian package xdg-utils)");
  QTemporaryDir docs;
  QFile faq(docs.filePath("Faq.htm"));
  QVERIFY(faq.open(QIODevice::WriteOnly));
  faq.write("<html><body>questions</body></html>");
  faq.close();
  FakeDesktop desktop(handled, opener, browser, realTools);
  QString text;
  CatchMessageBox(&text);
  QCOMPARE(OpenFaqIn(nullptr, docs.path()), opens);
  // When the file opens there is no box, and the timer from CatchMessageBox may still be waiting.
  // It is run here, so the check on text comes after it had its chance to find one.
  QCoreApplication::processEvents();
  if (opens) {
    QVERIFY(text.isEmpty());
    // One argument, the file's full path, passed as it is.
    QTRY_COMPARE(desktop.Opened(), QStringList({"1", QFileInfo(faq).absoluteFilePath()}));
  } else {
    QCOMPARE(text, QString("Unable to find the file of frequently asked questions"));
    // That nothing was started cannot be polled for, so an opener started by mistake is given a
    // moment to leave its record.
    QTest::qWait(50);
    QVERIFY(desktop.Opened().isEmpty());
  }
}

// Mail and web links ask for different programs: a browser alone does not make the mail link work.
// The mail address is expected to arrive with its subject still percent-encoded, %20 for each
// space.
void TestConfig::aboutLinksOpenOnlyWithAProgramForThem_data() {
  QTest::addColumn<QString>("link");
  QTest::addColumn<QStringList>("handled");
  QTest::addColumn<QString>("opened");  // empty: the error box
  QTest::newRow("mail, mail program") << "mail" << QStringList{"x-scheme-handler/mailto"}
                                      << "mailto:tesselor@example.org?Subject=Suggestion%20for%20Tesselor";
  QTest::newRow("mail, browser only") << "mail" << QStringList{"x-scheme-handler/https"} << "";
  QTest::newRow("web, browser") << "web" << QStringList{"x-scheme-handler/https"} << "https://tesselor.example.org";
  QTest::newRow("web, nothing") << "web" << QStringList{} << "";
}

void TestConfig::aboutLinksOpenOnlyWithAProgramForThem() {
  QFETCH(QString, link);
  QFETCH(QStringList, handled);
  QFETCH(QString, opened);
  FakeDesktop desktop(handled, true, "");
  AboutDialog box;
  box.show();
  QVERIFY(QTest::qWaitForWindowExposed(&box));
  QLabel* target = link == "mail" ? box.MailLabel : box.WebLabel;
  // The label shows another text while opening, so the address is remembered before the click to
  // check that it comes back.
  const QString address = target->text();
  QString text;
  // Armed before the click, because the click itself can open the modal error box.
  CatchMessageBox(&text);
  QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
  QCOMPARE(target->text(), address);  // back from "Wait, opening browser"
  // The focus has to be back on the button and not stay on the link that was clicked.
  QCOMPARE(box.focusWidget(), static_cast<QWidget*>(box.OkButton));
  if (opened.isEmpty()) {
    QCOMPARE(text, QString("Unable to start web browser"));
    QTest::qWait(50);
    QVERIFY(desktop.Opened().isEmpty());
  } else {
    QVERIFY(text.isEmpty());
    QTRY_COMPARE(desktop.Opened(), QStringList({"1", opened}));
  }
}

// Supplies main with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestConfig)
#include "ConfigTest.moc"
