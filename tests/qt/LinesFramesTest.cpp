// The editor frames of the handwriting, notch, percussion and table papers,
// against a live preview.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>
#include <memory>

#include "FrameFixture.h"
#include "model/Current.h"
#include "model/Settings.h"
#include "papers/lines/FrNotch.h"
#include "papers/lines/FrPairedLine.h"
#include "papers/lines/FrPercu.h"
#include "papers/lines/FrTable.h"
#include "papers/lines/FrTrackBar.h"
#include "toolkit/TraitMulti.h"
#include "toolkit/TraitSimple.h"

namespace {
const QString kNl = "\n";  // the box breaks the message's line once
}

// Each slot makes a design current with Use, builds the editor frame on it with Frame, drives the
// frame's child widgets and then reads the design's fields. Repaints wraps an action and its
// result is compared with whether the preview should have been redrawn. A rejected entry opens a
// modal box, whose text is checked through LastBox.
class TLinesFramesTest : public QObject, protected TFrameFixture {
  Q_OBJECT

 private slots:
  // The expected texts such as "0.3" use a decimal point, so the default locale is pinned instead
  // of being taken from the machine that runs the tests.
  void initTestCase() { QLocale::setDefault(QLocale::c()); }
  void init() { StartCase(); }
  void cleanup() { EndCase(); }

  // ---- handwriting lines ----

  void pairedApply_data() {
    QTest::addColumn<QString>("pair");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("incli");
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QString>("message");  // empty: accepted
    QTest::newRow("all accepted") << "0.4" << "1.2" << "0.8" << "60" << "";
    // Each refused row holds a single bad entry. The other three are valid and differ from the
    // design's starting values, so storing even one of them would show up.
    QTest::newRow("pair above 1 cm") << "1.5" << "1.2" << "0.8" << "60"
                                     << "1.5 is a too high value" + kNl + "Maximum allowed = 1";
    QTest::newRow("group below 0.1") << "0.4" << "0.05" << "0.8" << "60"
                                     << "0.05 is a too low value" + kNl + "Minimum allowed = 0.1";
    // The angle is read as a whole number, and its limit message is worded differently from that
    // of the decimal entries.
    QTest::newRow("angle 44") << "0.4" << "1.2" << "0.8" << "44"
                              << "44 is too low" + kNl + "Minimum allowed = 45";
    // 6.5 is also below 45, but the text is not an integer, so the parse error is reported and not
    // the range.
    QTest::newRow("angle not whole") << "0.4" << "1.2" << "0.8" << "6.5" << "'6.5' is not a valid integer value";
  }
  void pairedApply() {
    QFETCH(QString, pair);
    QFETCH(QString, group);
    QFETCH(QString, incli);
    QFETCH(QString, angle);
    QFETCH(QString, message);
    auto& d = Use<TPapPairedLine>(30);
    auto& fr = Frame<TFrPairedLine>(d);
    QCOMPARE(fr.GBGeometry->title(), QString(" Geometry "));
    QCOMPARE(fr.EditDistPair->text(), QString("0.3"));
    QCOMPARE(fr.EditAngle->text(), QString("75"));
    QCOMPARE(fr.FrTraitHoriz->title(), QString(" Horizontal lines "));
    // PenWidth() gives a pointer, so comparing addresses shows that the slant pen edits the
    // design's own medium width and not a copy.
    QCOMPARE(fr.FrTraitIncli->PenWidth(), &d.LineSet.MediumWidth);
    fr.EditDistPair->setText(pair);
    fr.EditDistGroup->setText(group);
    fr.EditDistIncli->setText(incli);
    fr.EditAngle->setText(angle);
    const bool ok = message.isEmpty();
    // An accepted entry must redraw the preview, while a refused one must leave it alone.
    QCOMPARE(Repaints([&] { fr.BtApply->click(); }), ok);
    QCOMPARE(LastBox(), message);
    // Every entry is read before any is stored.
    QCOMPARE(double(d.PairGap), ok ? 0.4 : 0.3);
    // In the "angle 44" row the gaps 0.4, 1.2 and 0.8 are valid by themselves, yet the design must
    // keep 0.3, 0.7 and 0.5.
    QCOMPARE(double(d.GroupGap), ok ? 1.2 : 0.7);
    QCOMPARE(double(d.SlantGap), ok ? 0.8 : 0.5);
    QCOMPARE(double(d.SlantAngle), ok ? 60.0 : 75.0);
  }

  void singleFrameHasNoPairEdit() {
    auto& d = Use<TPapSingleLine>(29);
    auto& fr = Frame<TFrSingleLine>(d);
    // The pointer is null in this frame, so code that handles both line frames has to test it
    // before use.
    QVERIFY(fr.EditDistPair == nullptr);
    QCOMPARE(fr.EditDistGroup->text(), QString("1"));
    fr.EditDistGroup->setText("2.5");
    QTest::keyClick(fr.EditDistGroup, Qt::Key_Return);  // Enter clicks Apply
    QCOMPARE(double(d.GroupGap), 2.5);
    // Apply has no pair entry to read here, and the gap is 0 afterwards.
    QCOMPARE(double(d.PairGap), 0.0);
    fr.EditDistIncli->setText("3");
    // Escape drops the typed 3, puts the design's 0.5 back and selects all of it, so that the next
    // key overwrites it.
    QTest::keyClick(fr.EditDistIncli, Qt::Key_Escape);
    QCOMPARE(fr.EditDistIncli->text(), QString("0.5"));
    QCOMPARE(fr.EditDistIncli->selectedText(), QString("0.5"));
  }

  void slantBoxHidesItsPen() {
    auto& d = Use<TPapPairedLine>(30);
    auto& fr = Frame<TFrPairedLine>(d);
    // isHidden() tells the pen frame's own state, whereas isVisible() would also be false whenever
    // a parent is not shown.
    QVERIFY(!fr.FrTraitIncli->isHidden());
    QVERIFY(Repaints([&] { fr.CBWithIncli->click(); }));
    QVERIFY(!d.ShowSlant);
    QVERIFY(fr.FrTraitIncli->isHidden());
    fr.CBWithIncli->click();
    QVERIFY(d.ShowSlant);
    QVERIFY(!fr.FrTraitIncli->isHidden());
  }

  // ---- notches ----

  void notchControls() {
    auto& d = Use<TPapNotch>(20);
    auto& fr = Frame<TFrNotch>(d);
    QCOMPARE(fr.GBNotches->title(), QString(" Notches "));
    QCOMPARE(fr.GBSpaces->title(), QString(" Spaces between notches "));
    QCOMPARE(fr.EditWNotch->text(), QString("0.8"));
    QCOMPARE(fr.TBHeight->Bar->minimum(), 1);
    // The vertical gap is counted in notch heights and cannot go below 2, while the horizontal bar
    // accepts 0 further down.
    QCOMPARE(fr.TBVertic->Bar->minimum(), 2);
    QCOMPARE(fr.TBVertic->LblSuffix->text(), QString("x notch height"));
    QCOMPARE(fr.TBHoriz->Bar->value(), 5);
    QVERIFY(Repaints([&] { fr.TBVertic->Bar->setValue(2); }));
    QCOMPARE(d.NotchGapY, 2);
    fr.TBHeight->Bar->setValue(10);
    fr.TBHoriz->Bar->setValue(0);
    QCOMPARE(d.NotchHeight, 10);
    QCOMPARE(d.NotchGapX, 0);
    fr.EditWNotch->setText("0.3");
    // 0.3 is under the limit of 0.4, so the width stays at 0.8 until the valid 1.5 is applied.
    QVERIFY(!Repaints([&] { fr.BtApply->click(); }));
    QCOMPARE(LastBox(), "0.3 is a too low value" + kNl + "Minimum allowed = 0.4");
    QCOMPARE(double(d.NotchWidth), 0.8);
    fr.EditWNotch->setText("1.5");
    QVERIFY(Repaints([&] { fr.BtApply->click(); }));
    QCOMPARE(double(d.NotchWidth), 1.5);
  }

  void notchImperialLimits() {
    // The unit has to be set and its factor applied before the frame is built, because the frame
    // fills its texts in the current unit.
    Settings.UnitSystem = 1;
    ApplyUnitFactor();
    auto& d = Use<TPapNotch>(20);
    auto& fr = Frame<TFrNotch>(d);
    // The design holds 0.8 cm, which is 0.315 inch and is shown rounded as 0.3.
    QCOMPARE(fr.EditWNotch->text(), QString("0.3"));
    fr.EditWNotch->setText("2");
    QVERIFY(!Repaints([&] { fr.BtApply->click(); }));
    // The upper limit is 5 cm converted for the message: 5 / 2.54 = 1.9685.
    QCOMPARE(LastBox(), "2 is a too high value" + kNl + "Maximum allowed = 1.9685");
    fr.EditWNotch->setText("1");
    fr.BtApply->click();
    // The design stays in centimetres whatever the unit shown, so 1 inch is stored as 2.54.
    QCOMPARE(double(d.NotchWidth), 2.54);
  }

  // ---- percussion ----

  void percuRowsAndBars() {
    auto& d = Use<TPapPercu>(25);
    auto& fr = Frame<TFrPercu>(d);
    QCOMPARE(fr.GBStaves->title(), QString(" Staves "));
    QCOMPARE(fr.EditEcLi->text(), QString("0.25"));
    QCOMPARE(fr.SELines[0]->value(), 5);
    QCOMPARE(fr.SELines[3]->value(), 3);
    QCOMPARE(fr.SELines[4]->value(), 0);
    QCOMPARE(fr.SESpace[14]->minimum(), 2);
    // The tags tell the two columns of spin boxes apart: the line box of row 7 carries 7, the
    // space box of row 14 carries 1000 + 14.
    QCOMPARE(fr.SESpace[14]->property("tag").toInt(), 1014);
    QCOMPARE(fr.SELines[7]->property("tag").toInt(), 7);
    QVERIFY(fr.FrTraitMulti1->BoundLineSet() == &d.LineSet);
    QVERIFY(Repaints([&] { fr.SELines[6]->stepUp(); }));
    QCOMPARE(d.Staves[6].LineCount, 1);
    fr.SESpace[2]->setValue(12);
    QCOMPARE(d.Staves[2].SpaceAfter, 12);
    // Changing the space of row 2 must not touch its line count.
    QCOMPARE(d.Staves[2].LineCount, 1);
    // The key space shows for more than one bar only.
    QVERIFY(!fr.PanelKeySpace->isHidden());
    QVERIFY(Repaints([&] { fr.SEBars->setValue(1); }));
    QCOMPARE(d.BarsPerStaff, 1);
    QVERIFY(fr.PanelKeySpace->isHidden());
    fr.SEBars->setValue(2);
    QVERIFY(!fr.PanelKeySpace->isHidden());
    fr.TBKeySpace->Bar->setValue(9);
    QCOMPARE(d.KeySpace, 9);
  }

  void percuSpacing() {
    auto& d = Use<TPapPercu>(25);
    auto& fr = Frame<TFrPercu>(d);
    fr.EditEcLi->setText("0.55");
    QVERIFY(!Repaints([&] { fr.BtApply->click(); }));
    QCOMPARE(LastBox(), "0.55 is a too high value" + kNl + "Maximum allowed = 0.5");
    QCOMPARE(double(d.LineSpacing), 0.25);
    fr.EditEcLi->setText("0.4");
    QTest::keyClick(fr.EditEcLi, Qt::Key_Escape);
    QCOMPARE(fr.EditEcLi->text(), QString("0.25"));
    fr.EditEcLi->setText("0.4");
    // Key_Enter is the keypad key, as distinct from Key_Return, and has to apply the entry as
    // well.
    QTest::keyClick(fr.EditEcLi, Qt::Key_Enter);
    QCOMPARE(double(d.LineSpacing), 0.4);
  }

  // ---- table ----

  void tableCounts() {
    auto& d = Use<TPapTable>(28);
    // The global flag starts out wrong on purpose, so the check below passes only if building the
    // frame sets it for the Columns page.
    TableColumnMode = false;
    auto& fr = Frame<TFrTable>(d);
    QVERIFY(TableColumnMode);
    QCOMPARE(fr.PageControl1->tabText(0), QString("Columns"));
    QCOMPARE(fr.PageControl1->tabText(1), QString("Rows"));
    QCOMPARE(fr.EditNCols->text(), QString("8"));
    QCOMPARE(fr.EditNRows->text(), QString("20"));
    QCOMPARE(fr.FrTraitLines->PenWidth(), &d.LineSet.MediumWidth);
    QCOMPARE(fr.FrTraitFrame->PenWidth(), &d.LineSet.MajorWidth);
    fr.EditNCols->setText("101");
    QVERIFY(!Repaints([&] { fr.BtApplyCols->click(); }));
    QCOMPARE(LastBox(), "101 is too high" + kNl + "Maximum allowed = 100");
    QCOMPARE(d.ColCount, 8);
    fr.EditNCols->setText("10");
    QVERIFY(Repaints([&] { fr.BtApplyCols->click(); }));
    QCOMPARE(d.ColCount, 10);
    // Column positions are fractions of the table's width. With 10 equal columns, position 8 is 8
    // / 10 = 0.8.
    QCOMPARE(double(d.ColPos[8]), 0.8);
    fr.EditNRows->setText("1");
    fr.BtApplyRows->click();
    QCOMPARE(LastBox(), "1 is too low" + kNl + "Minimum allowed = 2");
    QCOMPARE(d.RowCount, 20);
    fr.EditNRows->setText("7");
    QTest::keyClick(fr.EditNRows, Qt::Key_Escape);
    QCOMPARE(fr.EditNRows->text(), QString("20"));
  }

  void tablePagesAndSelections() {
    auto& d = Use<TPapTable>(28);
    auto& fr = Frame<TFrTable>(d);
    QVERIFY(Repaints([&] { fr.BtSelectCols->click(); }));
    // Selection flags count from 1. The eight columns use 1 to 8, and flag 9 lies past the last
    // column and must stay clear.
    for (int i = 1; i <= 8; ++i) QVERIFY(d.ColSelected[size_t(i)]);
    QVERIFY(!d.ColSelected[9]);
    QVERIFY(Repaints([&] { fr.BtEqualizeCols->click(); }));
    QVERIFY(watch_.boxes.empty());
    d.ColSelected[1] = true;
    d.RowSelected[1] = true;
    // Another page: the mode follows and every flag goes.
    QVERIFY(Repaints([&] { fr.PageControl1->setCurrentIndex(1); }));
    QVERIFY(!TableColumnMode);
    QVERIFY(!d.ColSelected[1] && !d.RowSelected[1]);
    d.RowSelected[4] = true;
    // One selected row is too few, so a box appears and the selection is kept. Unlike a refused
    // text entry, this click still repaints the preview.
    QVERIFY(Repaints([&] { fr.BtEqualizeRows->click(); }));
    QCOMPARE(LastBox(), QString("You must select at least 2 rows with a right-click of the mouse."));
    QVERIFY(d.RowSelected[4]);
    fr.BtUnselectRows->click();
    QVERIFY(!d.RowSelected[4]);
    fr.PageControl1->setCurrentIndex(0);
    QVERIFY(TableColumnMode);
  }
};

// Supplies main() with the application object. The moc output is included after it because the
// Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TLinesFramesTest)
#include "LinesFramesTest.moc"
