// The road of one design through the main window: catalog, save, browse,
// edit, overwrite, cancel, delete, orientation; and the program's own exit path.
#include <QAbstractButton>
#include <QComboBox>
#include <QSpinBox>
#include <QWheelEvent>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>
#include <csignal>
#include <fstream>

#include "ModalWatch.h"
#include "CatalogPage.h"
#include "SavedDesignsPage.h"
#include "ConfigurationDialog.h"
#include "OutputCommands.h"
#include "PrinterSetupDialog.h"
#include "page/PaperSize.h"
#include "QtPrinter.h"
#include "page/WindowPlacement.h"
#include "MainWindow.h"
#include "model/CurrentDesign.h"
#include "model/DataDir.h"
#include "model/DesignList.h"
#include "model/Design.h"
#include "model/Settings.h"
#include "PreviewWindow.h"
#include "shared/DesignEditor.h"
#include "EditorTable.h"
#include "kinds/KindTable.h"

namespace {
// Accepts the naming dialog with the given name.
void NameAs(ModalWatch& watch, const QString& name) {
  // The callback is set before the call that opens the dialog, so it runs after NameAs has
  // returned; that is why the name is captured by value. The dialog must hold a line edit, since
  // the result of findChild is used unchecked.
  watch.OnDialog([name](QDialog* d) {
    d->findChild<QLineEdit*>()->setText(name);
    // A button text may carry a mnemonic mark, so "&OK" is reduced to "OK" before the comparison.
    // text() returns a copy, so the button itself keeps its mark.
    for (QPushButton* b : d->findChildren<QPushButton*>())
      if (b->text().remove('&') == "OK") b->click();
  });
}

// Parses the file into a list of its own, so the count comes from the disk and not from
// SavedDesigns in memory. A file that can't be read or parsed gives -1, which keeps it apart from
// a valid file with no designs, 0.
int SavedOnDisk() {
  DesignList l;
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(DataDir() + SavedDesignsFileName, bytes) || !l.Parse(bytes)) return -1;
  return static_cast<int>(l.Count());
}
}  // namespace

// QtTest calls init and cleanup around each test slot, so the windows are new for each one. The
// temporary directory lives as long as the test object, so files written by one test are still
// there for the next; init clears the list in memory, not the disk.
class WorkflowTest : public QObject {
  Q_OBJECT

  QTemporaryDir home_;
  std::unique_ptr<MainWindow> main_;
  std::unique_ptr<PreviewWindow> view_;
  ModalWatch watch_;

 private slots:
  void initTestCase() { RegisterEditors(); }

  // The global state is set before the windows are built, so that they start from this test's
  // directory, settings and sheet and not from what the previous test left.
  void init() {
    SetDataDir(home_.path().toStdString());
    ResetSettings();
    SetPrinterService(nullptr);
    // The tests of labels, orientation and units count on these two numbers, for instance in
    // "Width = 19.93 cm".
    PrintableWidth = 19.93L, PrintableHeight = 28.7L;
    SavedDesigns.Clear();
    main_ = std::make_unique<MainWindow>();
    view_ = std::make_unique<PreviewWindow>();
    main_->show();
    // Later checks read positions, visibility and focus, which mean little until the window is
    // really on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
    watch_.Clear();
  }

  // After a save CurrentDesign points at an element of SavedDesigns, so the windows that show it
  // are destroyed before the list is cleared.
  void cleanup() {
    main_.reset();
    view_.reset();
    SavedDesigns.Clear();
    SetDataDir("");
  }

  // One window size for every kind and page, small enough for a 1024 x 768 screen.
  void oneSizeForEveryKind() {
    const QSize size = main_->size();
    QVERIFY2(size.height() <= 768 - 60, qPrintable(QString::number(size.height())));
    for (int k = 0; k < kKindCount; ++k) {
      if (!KindBuilt(k)) continue;
      main_->ReplaceCatalogDesign(CreateDesign(k));
      main_->ShowCurrentDesign();
      // Layout changes are handled through posted events. Without this call the size would be read
      // before the new editor could affect it, and the comparison would prove nothing.
      QApplication::processEvents();
      QCOMPARE(main_->size(), size);
      main_->ShowEditing();
      QApplication::processEvents();
      QCOMPARE(main_->size(), size);
      // An editor may be taller than its view and scroll vertically, but a horizontal bar would
      // mean that it is too wide for the fixed window. The message names the kind that failed.
      QVERIFY2(!main_->EditorScroll()->horizontalScrollBar()->isVisible(), KindRows[k].ClassName);
    }
    main_->ShowSavedDesigns(-1);
    QApplication::processEvents();
    QCOMPARE(main_->size(), size);
  }

  void catalogChoiceMakesTheCurrentDesign() {
    QCOMPARE(main_->UiState(), MainWindow::usDesigning);
    QCOMPARE(main_->NameText(), QString("Standard rectangular"));
    main_->ChangePaper();
    CatalogPage* cat = main_->Catalog();
    QVERIFY(cat->IsOpen());
    cat->ListKey(cat->CategoryList(), Qt::Key_Right);  // entries of "Rectangular coordinates"
    cat->ListKey(cat->CurrentEntryList(), Qt::Key_Down);
    cat->ListKey(cat->CurrentEntryList(), Qt::Key_Return);
    QVERIFY(!cat->IsOpen());
    QCOMPARE(int(CurrentDesign->Kind), 1);
    // This compares pointers, not contents: the catalog design itself is being edited, not a copy
    // of it.
    QCOMPARE(CurrentDesign, CatalogDesign);
    QCOMPARE(main_->NameText(), QString("Customized rectangular"));
    QVERIFY(main_->CurrentEditor());
    // Reopening and confirming the same entry keeps the edited design.
    CurrentDesign->AreaLeft = 2.5L;
    main_->ChangePaper();
    cat->ListKey(cat->CurrentEntryList(), Qt::Key_Return);
    // QCOMPARE wants both sides of one type, hence the cast; it compares doubles with a small
    // relative tolerance.
    QCOMPARE(static_cast<double>(CurrentDesign->AreaLeft), 2.5);
  }

  // Walks the states in order: designing, browsing after a save, editing, back to browsing by
  // overwrite or cancel, and designing again once the last saved design is deleted. Each part
  // starts from the state the one before it left, so the order of the parts matters.
  void saveBrowseEditOverwriteCancelDelete() {
    CurrentDesign->AreaLeft = 3;
    NameAs(watch_, "Grid one");
    main_->SaveDesign();
    QCOMPARE(SavedDesigns.Count(), size_t(1));
    QCOMPARE(main_->UiState(), MainWindow::usBrowsing);
    QCOMPARE(CurrentDesign, SavedDesigns.SavedDesign(0));
    QCOMPARE(SavedOnDisk(), 1);  // written at once, not only at exit
    // A saved design adds one category to the 12 of the catalog; the count falls back to 12 when
    // the last one is deleted.
    QCOMPARE(main_->Catalog()->CategoryList()->Count(), 13);

    // Edit, change, overwrite.
    main_->EditSavedDesign();
    QCOMPARE(main_->UiState(), MainWindow::usEditing);
    // Editing works on a separate object, so the saved design can't change until OverwriteEdit is
    // called.
    QVERIFY(CurrentDesign != SavedDesigns.SavedDesign(0));
    CurrentDesign->AreaTop = 4;
    main_->OverwriteEdit();
    QCOMPARE(main_->UiState(), MainWindow::usBrowsing);
    QCOMPARE(static_cast<double>(SavedDesigns.SavedDesign(0)->AreaTop), 4.0);
    QCOMPARE(SavedDesigns.SavedDesign(0)->DesignName, std::string("Grid one"));

    // Edit, change, cancel: the saved design stays as it was, labels included.
    auto& label = SavedDesigns.SavedDesign(0)->Labels.Append(std::make_unique<TextLabel>());
    label.LabelText = "kept";
    main_->EditSavedDesign();
    CurrentDesign->AreaTop = 7;
    CurrentDesign->Labels.Clear();
    main_->CancelEdit();
    QCOMPARE(static_cast<double>(SavedDesigns.SavedDesign(0)->AreaTop), 4.0);
    QCOMPARE(SavedDesigns.SavedDesign(0)->Labels.Count(), size_t(1));
    QCOMPARE(CurrentDesign, SavedDesigns.SavedDesign(0));

    // "Save new" from an edit keeps the original and adds the copy.
    main_->EditSavedDesign();
    NameAs(watch_, "Grid two");
    main_->SaveDesign();
    QCOMPARE(SavedDesigns.Count(), size_t(2));
    QCOMPARE(SavedOnDisk(), 2);

    // Deleting both: back to a fresh standard design, no "Saved designs" category.
    main_->SavedPage()->Select(0);
    main_->DeleteSavedDesign();
    QCOMPARE(SavedDesigns.Count(), size_t(1));
    QCOMPARE(main_->UiState(), MainWindow::usBrowsing);
    // The remaining design has moved up to index 0 after the first deletion, so the same index is
    // selected again.
    main_->SavedPage()->Select(0);
    main_->DeleteSavedDesign();
    QCOMPARE(SavedDesigns.Count(), size_t(0));
    QCOMPARE(main_->UiState(), MainWindow::usDesigning);
    QCOMPARE(int(CurrentDesign->Kind), 0);
    QCOMPARE(CurrentDesign, CatalogDesign);
    QCOMPARE(main_->Catalog()->CategoryList()->Count(), 12);
    // The file must still exist and hold an empty list; a missing file would give -1.
    QCOMPARE(SavedOnDisk(), 0);
    QVERIFY(watch_.boxes.size() >= 2);
    QVERIFY(watch_.boxes[0].text.startsWith("Delete design: "));
  }

  void savedLandscapeDesignShowsLandscape() {
    main_->OrientationChanged(1);
    QCOMPARE(int(CurrentDesign->Orientation), 1);
    // The sheet is turned with the design: the width takes the former height of 28.7.
    QCOMPARE(static_cast<double>(PrintableWidth), 28.7);
    QVERIFY(CurrentDesign->AreaBottom <= PrintableHeight);
    NameAs(watch_, "Wide");
    main_->SaveDesign();
    // The saved design is left first, so that the change to portrait falls on another design. The
    // click below must then bring back landscape from the saved one.
    main_->LeaveSavedDesigns();
    main_->OrientationChanged(0);
    QCOMPARE(main_->Orientation(), 0);
    main_->SavedDesignClicked(0);
    QCOMPARE(main_->Orientation(), 1);
    QCOMPARE(static_cast<double>(PrintableWidth), 28.7);
  }

  // Imperial from the configuration: a new editor frame, the printable area in
  // inches (the sheet snapped down to 1/100 in), the design's lengths untouched.
  void unitSystemChangeFromConfiguration() {
    QStringList before;
    for (QLabel* l : main_->findChildren<QLabel*>())
      if (l->text().startsWith("Width = ") || l->text().startsWith("Height = ")) before << l->text();
    QCOMPARE(before, (QStringList{"Width = 19.93 cm", "Height = 28.70 cm"}));
    CurrentDesign->AreaLeft = 2.5L, CurrentDesign->AreaRight = 15;  // well inside the snapped sheet
    // A QPointer becomes null when its object is destroyed, which is how the test knows that the
    // old frame is gone and not just hidden.
    QPointer<DesignEditor> oldFrame = main_->CurrentEditor();
    watch_.OnDialog([](QDialog* d) {
      auto* cfg = static_cast<ConfigurationDialog*>(d);
      // The button's id in the group is the value expected in UnitSystem afterwards, 1.
      cfg->UnitSystemGroup->button(1)->setChecked(true);
      cfg->OkButton->click();
    });
    main_->Configure();
    QCOMPARE(int(GlobalSettings.UnitSystem), 1);
    QCOMPARE(UnitName, std::string("inch"));
    QVERIFY(oldFrame.isNull());
    QVERIFY(main_->CurrentEditor());
    QStringList after;
    for (QLabel* l : main_->findChildren<QLabel*>())
      if (l->text().startsWith("Width = ") || l->text().startsWith("Height = ")) after << l->text();
    // 19.93 / 2.54 is 7.846 and 28.70 / 2.54 is 11.299; both are cut, not rounded, to 7.84 and
    // 11.29.
    QCOMPARE(after, (QStringList{"Width = 7.84 inch", "Height = 11.29 inch"}));
    QCOMPARE(static_cast<double>(CurrentDesign->AreaLeft), 2.5);
    QCOMPARE(static_cast<double>(CurrentDesign->AreaRight), 15.0);
  }

  // The navy headings and the panels under them stay put in the three states.
  void bottomPanelsKeepTheirPlaces() {
    // Positions are taken relative to the main window, so moving the window on the screen doesn't
    // count as a change. Each heading becomes one string with its text, place and size.
    const auto places = [this] {
      QStringList out;
      for (QLabel* l : main_->findChildren<QLabel*>())
        if (l->text() == "Printable area" || l->text() == "Output" || l->text() == "General") {
          const QRect r(l->mapTo(main_.get(), QPoint(0, 0)), l->size());
          out << QString("%1 %2,%3 %4x%5").arg(l->text()).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        }
      return out;
    };
    QApplication::processEvents();
    const QStringList designing = places();
    // Without this check, lists left empty by a renamed heading would compare equal and the test
    // would pass.
    QCOMPARE(designing.size(), 3);
    NameAs(watch_, "Kept");
    main_->SaveDesign();
    QApplication::processEvents();
    const QStringList browsing = places();
    main_->EditSavedDesign();
    QCOMPARE(main_->UiState(), MainWindow::usEditing);
    QApplication::processEvents();
    const QStringList editing = places();
    qInfo() << "designing" << designing << "browsing" << browsing << "editing" << editing;
    QCOMPARE(browsing, designing);
    QCOMPARE(editing, designing);
    // The editing panel shows where the name panel was.
    bool shown = false;
    for (QLabel* l : main_->findChildren<QLabel*>())
      if (l->text() == "Editing Kept") shown = l->isVisible() && l->mapTo(main_.get(), QPoint(0, 0)).y() < 31;
    QVERIFY(shown);
  }

  // A new editor is shown from its top, whatever the previous one was scrolled to.
  void newEditorStartsAtItsTop() {
    QScrollBar* bar = main_->EditorScroll()->verticalScrollBar();
    // Both passes begin with kind 26 scrolled to its end. The first then shows a new design of the
    // same kind, the second one of kind 33, so both reusing and changing the kind are covered.
    for (const int kind : {26, 33}) {  // Weibull, then Binomial, and back
      main_->ReplaceCatalogDesign(CreateDesign(26));
      main_->ShowCurrentDesign();
      QApplication::processEvents();
      // With nothing to scroll the bar is at 0 anyway, so the test would prove nothing.
      if (bar->maximum() == 0) QSKIP("the Weibull editor does not scroll here");
      bar->setValue(bar->maximum());
      main_->ReplaceCatalogDesign(CreateDesign(kind));
      main_->ShowCurrentDesign();
      QApplication::processEvents();
      QCOMPARE(bar->value(), 0);
    }
  }

  // The wheel over a drop-down list or a spin box without the focus scrolls the
  // editor and leaves the value; once the control has the focus it changes it.
  void wheelOverAnUnfocusedControlScrollsTheEditor() {
    const auto wheel = [](QWidget* w) {
      const QPointF at(w->width() / 2.0, w->height() / 2.0);
      // An angle delta of -120 is one notch of the wheel towards the user, which scrolls down.
      QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                    false);
      QApplication::sendEvent(w, &e);
      QApplication::processEvents();
    };
    QScrollBar* bar = main_->EditorScroll()->verticalScrollBar();
    int combos = 0, spins = 0;
    for (int k = 0; k < kKindCount; ++k) {
      if (!KindBuilt(k)) continue;
      main_->ReplaceCatalogDesign(CreateDesign(k));
      main_->ShowCurrentDesign();
      QApplication::processEvents();
      if (bar->maximum() == 0) continue;
      for (QWidget* w : main_->CurrentEditor()->findChildren<QWidget*>()) {
        auto* combo = qobject_cast<QComboBox*>(w);
        auto* spin = qobject_cast<QSpinBox*>(w);
        // The value is set one step above the lowest, and there must be room on both sides of it.
        // With 3 entries, index 1 can go to 0 or 2, so a wheel step shows in either direction.
        const bool choice = (combo && combo->count() >= 3) || (spin && spin->maximum() - spin->minimum() >= 2);
        if (!w->isVisible() || !w->isEnabled() || !choice) continue;
        // One drop-down list and one spin box are enough, so further controls of a type already
        // tested are passed over.
        if ((combo && combos) || (spin && spins)) continue;
        main_->EditorScroll()->ensureWidgetVisible(w);
        if (combo) combo->setCurrentIndex(1);
        if (spin) spin->setValue(spin->minimum() + 1);
        const auto value = [&] { return combo ? combo->currentIndex() : spin->value(); };
        const int before = value();
        bar->setValue(0);
        main_->EditorScroll()->ensureWidgetVisible(w);
        const int scrolled = bar->value();
        // A bar at its end couldn't move down, and the check below would fail for the wrong
        // reason. With a maximum of 200 it is set to 199, from where the notch can still move it.
        if (scrolled == bar->maximum()) bar->setValue(scrolled - 1);
        const int at = bar->value();
        if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
        QVERIFY(!w->hasFocus());
        wheel(w);
        QVERIFY2(value() == before, KindRows[k].ClassName);
        QVERIFY2(bar->value() != at, KindRows[k].ClassName);
        // The wheel must not give the control the focus either, or the next notch would change the
        // value.
        QVERIFY(!w->hasFocus());
        w->setFocus();
        wheel(w);
        QVERIFY2(value() != before, KindRows[k].ClassName);
        (combo ? combos : spins)++;
      }
      if (combos && spins) break;
    }
    // The loop skips editors that don't scroll and controls with too few values; these two checks
    // make sure that something was tested.
    QVERIFY(combos > 0);
    QVERIFY(spins > 0);
  }

  // The preview maximized by the user stays so through a new placement (a work
  // area or frame change); restored, it goes back to its placed geometry.
  void maximizedPreviewStaysMaximized() {
    view_->show();
    QVERIFY(QTest::qWaitForWindowExposed(view_.get()));
    main_->PlaceWindows();
    QApplication::processEvents();
    const QRect placed = view_->geometry();
    const QRect work = view_->screen()->availableGeometry();
    view_->showMaximized();
    // The window system may apply the maximized state later, so the state and the geometry are
    // polled and not read once.
    QTRY_VERIFY(view_->isMaximized());
    QTRY_COMPARE(view_->frameGeometry(), work);
    main_->PlaceWindows();
    QApplication::processEvents();
    qInfo() << "placed" << placed << "maximized" << view_->frameGeometry() << "work area" << work;
    QVERIFY(view_->isMaximized());
    QCOMPARE(view_->frameGeometry(), work);
    view_->showNormal();
    main_->PlaceWindows();
    QTRY_COMPARE(view_->geometry(), placed);
  }

  // Without a print queue: "Printer setup" sets the sheet for a paper, and
  // Save as proposes that paper and says which ones the sheet does not fit.
  void printerSetupWithoutAQueue() {
    // The two global pointers below refer to this local object, so they are set back to null
    // before it goes out of scope.
    QtPrinterService prn(false);
    SetSystemPrinter(&prn);
    SetPrinterService(&prn);
    TakePrintableSize(0);
    main_->ShowPrintableArea();
    const auto names = [](const std::vector<const PaperSize*>& papers) {
      QStringList out;
      for (const PaperSize* p : papers) out << p->name;
      return out;
    };
    // The sheet without a printer fits neither Letter nor A5.
    std::vector<const PaperSize*> papers = PapersForSheet();
    // Letter is wide enough at 21.59 cm, but its 27.94 cm are less than the sheet's 28.70. A5 is
    // too small both ways.
    QCOMPARE(names(papers), (QStringList{"A4", "A3", "Legal", "printable"}));
    QCOMPARE(PreferredPaper(papers), 0);
    QCOMPARE(QString::fromStdString(PapersLeftOutNote(papers)),
             QString("Not offered, smaller than the sheet of 19.93 \u00d7 28.70 cm: A5, Letter."));
    watch_.OnDialog([](QDialog* d) {
      auto* dlg = static_cast<PrinterSetupDialog*>(d);
      dlg->PaperCombo->setCurrentIndex(dlg->PaperCombo->findText("Letter"));
      dlg->OkButton->click();
    });
    main_->PrinterSetup();
    SetSystemPrinter(nullptr);
    SetPrinterService(nullptr);
    QVERIFY(watch_.boxes.empty());
    QVERIFY(!PrinterPresent);
    // Both lengths are 1.10 cm less than those of Letter, 21.59 x 27.94 cm.
    QCOMPARE(static_cast<double>(PrintableWidth), 20.49);
    QCOMPARE(static_cast<double>(PrintableHeight), 26.84);
    QVERIFY(CurrentDesign->AreaRight <= PrintableWidth && CurrentDesign->AreaBottom <= PrintableHeight);
    QStringList shown;
    for (QLabel* l : main_->findChildren<QLabel*>())
      if (l->text().startsWith("Width = ") || l->text().startsWith("Height = ")) shown << l->text();
    QCOMPARE(shown, (QStringList{"Width = 20.49 cm", "Height = 26.84 cm"}));
    SetSystemPrinter(&prn);
    papers = PapersForSheet();
    QCOMPARE(names(papers), (QStringList{"A4", "A3", "Letter", "Legal", "printable"}));
    // PreferredPaper returns an index into the list it was given, not a paper, so it must be used
    // with this same list.
    QCOMPARE(papers[size_t(PreferredPaper(papers))]->name, std::string("Letter"));
    QCOMPARE(QString::fromStdString(PapersLeftOutNote(papers)),
             QString("Not offered, smaller than the sheet of 20.49 \u00d7 26.84 cm: A5."));
    SetSystemPrinter(nullptr);
  }

  void screenTest() {
    // The first number divided by the second gives 8.33 and 8.53 for the pairs that pass, and 6.67
    // for both that fail.
    QVERIFY(ScreenTestPasses(800, 96));
    QVERIFY(!ScreenTestPasses(800, 120));
    QVERIFY(ScreenTestPasses(1024, 120));
    QVERIFY(!ScreenTestPasses(640, 96));
  }

  // The real program: SIGTERM ends it through its exit path, which writes both files;
  // a damaged saved designs file is kept aside, never overwritten.
  void sigtermWritesAndDamagedFileIsKept() {
    QTemporaryDir home, runtime;
    {
      // The inner block closes the stream, so the bytes are in the file before the program starts.
      std::ofstream(home.filePath("PersoPap.qvx").toStdString(), std::ios::binary) << "damaged bytes";
    }
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The program gets its own data and runtime directories, apart from those of the user running
    // the tests, and the offscreen platform needs no display.
    env.insert("TESSELOR_HOME", home.path());
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.start(QCoreApplication::applicationDirPath() + "/tesselor", {});
    QVERIFY(p.waitForStarted());
    // The damaged file is moved aside at start, after the quit signals are set up.
    QTRY_VERIFY_WITH_TIMEOUT(!QDir(home.path()).entryList({"PersoPap.qvx.damaged-*"}).isEmpty(), 20000);
    QTest::qWait(300);
    // The damaged file must not have ended the program by itself, or the signal would prove
    // nothing.
    QCOMPARE(p.state(), QProcess::Running);
    ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
    QVERIFY(p.waitForFinished(10000));
    // A process ended by the signal's default action would be reported as CrashExit; NormalExit
    // shows that the signal was turned into an ordinary quit.
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    const QStringList kept = QDir(home.path()).entryList({"PersoPap.qvx.damaged-*"});
    QCOMPARE(kept.size(), 1);
    QFile keptFile(home.filePath(kept[0]));
    QVERIFY(keptFile.open(QIODevice::ReadOnly));
    QCOMPARE(keptFile.readAll(), QByteArray("damaged bytes"));
    QVERIFY(QFile::exists(home.filePath("Config.qvx")));
    // The damaged file was moved away at start, so a file under this name is a new one written by
    // the program.
    QVERIFY(QFile::exists(home.filePath("PersoPap.qvx")));
  }
};

// The macro supplies main with an application object and runs the slots. The class is declared in
// a source file, so its moc output has to be included after it.
QTEST_MAIN(WorkflowTest)
#include "WorkflowTest.moc"
