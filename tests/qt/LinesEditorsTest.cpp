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

#include "EditorFixture.h"
#include "model/CurrentDesign.h"
#include "model/Settings.h"
#include "handwriting/NotchLinesEditor.h"
#include "handwriting/PairedLinesEditor.h"
#include "music/PercussionEditor.h"
#include "miscellaneous/TableEditor.h"
#include "music/LabelledSlider.h"
#include "shared/LineSetEditor.h"
#include "shared/PenEditor.h"

namespace {
const QString kNl = "\n";  // the box breaks the message's line once
}

// Each private slot is a separate test. Use<>() supplies the design and Frame<>() builds the
// editor on it. The test then works the frame's widgets as a user would and checks three things:
// the field in the design, whether the preview repainted, and the text of the last message box.
// The expected starting texts and values are the designs' defaults, so changing a default breaks
// these tests.
class LinesEditorsTest : public QObject, protected EditorFixture {
  Q_OBJECT

 private slots:
  // Runs once before all tests. The C locale fixes the decimal point, so texts such as "0.3" and
  // "1.9685" compare equal on a machine whose own locale writes a comma.
  void initTestCase() { QLocale::setDefault(QLocale::c()); }
  // Qt Test calls init and cleanup around every test function, and around each data row too, so a
  // row of pairedApply does not build on the row before it.
  void init() { StartCase(); }
  void cleanup() { EndCase(); }

  // ---- handwriting lines ----

  void pairedApply_data() {
    // QFETCH looks columns up by name and type, so these must match the fetches in pairedApply.
    // Each failing row spoils just one entry, which ties its message to that entry.
    QTest::addColumn<QString>("pair");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("incli");
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QString>("message");  // empty: accepted
    QTest::newRow("all accepted") << "0.4" << "1.2" << "0.8" << "60" << "";
    QTest::newRow("pair above 1 cm") << "1.5" << "1.2" << "0.8" << "60"
                                     << "1.5 is a too high value" + kNl + "Maximum allowed = 1";
    QTest::newRow("group below 0.1") << "0.4" << "0.05" << "0.8" << "60"
                                     << "0.05 is a too low value" + kNl + "Minimum allowed = 0.1";
    QTest::newRow("angle 44") << "0.4" << "1.2" << "0.8" << "44"
                              << "44 is too low" + kNl + "Minimum allowed = 45";
    // 6.5 is also below the minimum of 45, yet the message is about the number format: the entry
    // must parse as a whole number before its range matters.
    QTest::newRow("angle not whole") << "0.4" << "1.2" << "0.8" << "6.5" << "'6.5' is not a valid integer value";
  }
  void pairedApply() {
    QFETCH(QString, pair);
    QFETCH(QString, group);
    QFETCH(QString, incli);
    QFETCH(QString, angle);
    QFETCH(QString, message);
    auto& d = Use<PairedLinesPaper>(30);
    auto& fr = Frame<PairedLinesEditor>(d);
    QCOMPARE(fr.GeometryGroup->title(), QString(" Geometry "));
    QCOMPARE(fr.PairDistanceEdit->text(), QString("0.3"));
    QCOMPARE(fr.AngleEdit->text(), QString("75"));
    QCOMPARE(fr.HorizontalPen->title(), QString(" Horizontal lines "));
    // Compares addresses, not values: the pen panel must edit the design's own width field, not a
    // copy.
    QCOMPARE(fr.InclinedPen->PenWidth(), &d.LineStyles.MediumWidth);
    fr.PairDistanceEdit->setText(pair);
    fr.GroupDistanceEdit->setText(group);
    fr.InclinedDistanceEdit->setText(incli);
    fr.AngleEdit->setText(angle);
    const bool ok = message.isEmpty();
    // An accepted row must repaint the preview, and a refused one must not.
    QCOMPARE(Repaints([&] { fr.ApplyButton->click(); }), ok);
    QCOMPARE(LastBox(), message);
    // Every entry is read before any is stored.
    QCOMPARE(double(d.PairGap), ok ? 0.4 : 0.3);
    QCOMPARE(double(d.GroupGap), ok ? 1.2 : 0.7);
    QCOMPARE(double(d.SlantGap), ok ? 0.8 : 0.5);
    QCOMPARE(double(d.SlantAngle), ok ? 60.0 : 75.0);
  }

  // The single-line frame leaves the pair edit null, so code that handles both frames must check
  // the pointer before using it.
  void singleFrameHasNoPairEdit() {
    auto& d = Use<SingleLinesPaper>(29);
    auto& fr = Frame<SingleLinesEditor>(d);
    QVERIFY(fr.PairDistanceEdit == nullptr);
    QCOMPARE(fr.GroupDistanceEdit->text(), QString("1"));
    fr.GroupDistanceEdit->setText("2.5");
    QTest::keyClick(fr.GroupDistanceEdit, Qt::Key_Return);  // Enter clicks Apply
    QCOMPARE(double(d.GroupGap), 2.5);
    // Applying without a pair edit must leave the pair gap at zero.
    QCOMPARE(double(d.PairGap), 0.0);
    fr.InclinedDistanceEdit->setText("3");
    // Escape drops the typed 3, puts the design's 0.5 back and selects the whole text, ready to be
    // typed over.
    QTest::keyClick(fr.InclinedDistanceEdit, Qt::Key_Escape);
    QCOMPARE(fr.InclinedDistanceEdit->text(), QString("0.5"));
    QCOMPARE(fr.InclinedDistanceEdit->selectedText(), QString("0.5"));
  }

  // The check box acts at once, without Apply. The test asks isHidden() because isVisible() would
  // also be false whenever a parent window is not shown.
  void slantBoxHidesItsPen() {
    auto& d = Use<PairedLinesPaper>(30);
    auto& fr = Frame<PairedLinesEditor>(d);
    QVERIFY(!fr.InclinedPen->isHidden());
    QVERIFY(Repaints([&] { fr.WithInclinedCheck->click(); }));
    QVERIFY(!d.ShowSlant);
    QVERIFY(fr.InclinedPen->isHidden());
    fr.WithInclinedCheck->click();
    QVERIFY(d.ShowSlant);
    QVERIFY(!fr.InclinedPen->isHidden());
  }

  // ---- notches ----

  void notchControls() {
    auto& d = Use<NotchLinesPaper>(20);
    auto& fr = Frame<NotchLinesEditor>(d);
    QCOMPARE(fr.NotchesGroup->title(), QString(" Notches "));
    QCOMPARE(fr.SpacesGroup->title(), QString(" Spaces between notches "));
    QCOMPARE(fr.NotchWidthEdit->text(), QString("0.8"));
    QCOMPARE(fr.HeightSlider->Slider->minimum(), 1);
    QCOMPARE(fr.VerticalSlider->Slider->minimum(), 2);
    QCOMPARE(fr.VerticalSlider->SuffixLabel->text(), QString("x notch height"));
    QCOMPARE(fr.HorizontalSlider->Slider->value(), 5);
    // A slider writes to the design as it moves. QSlider signals only a real change, so the
    // repaint also shows that the starting value was not already 2.
    QVERIFY(Repaints([&] { fr.VerticalSlider->Slider->setValue(2); }));
    QCOMPARE(d.NotchGapY, 2);
    fr.HeightSlider->Slider->setValue(10);
    fr.HorizontalSlider->Slider->setValue(0);
    QCOMPARE(d.NotchHeight, 10);
    QCOMPARE(d.NotchGapX, 0);
    // Unlike the sliders, the width edit waits for Apply, and a refused 0.3 leaves the stored 0.8
    // alone.
    fr.NotchWidthEdit->setText("0.3");
    QVERIFY(!Repaints([&] { fr.ApplyButton->click(); }));
    QCOMPARE(LastBox(), "0.3 is a too low value" + kNl + "Minimum allowed = 0.4");
    QCOMPARE(double(d.NotchWidth), 0.8);
    fr.NotchWidthEdit->setText("1.5");
    QVERIFY(Repaints([&] { fr.ApplyButton->click(); }));
    QCOMPARE(double(d.NotchWidth), 1.5);
  }

  void notchImperialLimits() {
    // The unit is switched before the frame is built, so that the edit is filled in inches from
    // the start.
    GlobalSettings.UnitSystem = 1;
    ApplyUnitFactor();
    auto& d = Use<NotchLinesPaper>(20);
    auto& fr = Frame<NotchLinesEditor>(d);
    // The design keeps centimetres: 0.8 / 2.54 is about 0.315, shown as 0.3. The limit is
    // converted as well, 1.9685 inches being 5 cm, and an entry of 1 is stored as 2.54.
    QCOMPARE(fr.NotchWidthEdit->text(), QString("0.3"));
    fr.NotchWidthEdit->setText("2");
    QVERIFY(!Repaints([&] { fr.ApplyButton->click(); }));
    QCOMPARE(LastBox(), "2 is a too high value" + kNl + "Maximum allowed = 1.9685");
    fr.NotchWidthEdit->setText("1");
    fr.ApplyButton->click();
    QCOMPARE(double(d.NotchWidth), 2.54);
  }

  // ---- percussion ----

  void percuRowsAndBars() {
    auto& d = Use<PercussionPaper>(25);
    auto& fr = Frame<PercussionEditor>(d);
    QCOMPARE(fr.StavesGroup->title(), QString(" Staves "));
    QCOMPARE(fr.LineSpacingEdit->text(), QString("0.25"));
    QCOMPARE(fr.LineCountSpins[0]->value(), 5);
    QCOMPARE(fr.LineCountSpins[3]->value(), 3);
    QCOMPARE(fr.LineCountSpins[4]->value(), 0);
    QCOMPARE(fr.SpaceAfterSpins[14]->minimum(), 2);
    // The tag tells the two kinds of spin box apart: the space spin at index 14 carries 1014,
    // while the line count spin at index 7 carries plain 7.
    QCOMPARE(fr.SpaceAfterSpins[14]->property("tag").toInt(), 1014);
    QCOMPARE(fr.LineCountSpins[7]->property("tag").toInt(), 7);
    QVERIFY(fr.LineSetPanel->BoundLineSet() == &d.LineStyles);
    QVERIFY(Repaints([&] { fr.LineCountSpins[6]->stepUp(); }));
    QCOMPARE(d.Staves[6].LineCount, 1);
    fr.SpaceAfterSpins[2]->setValue(12);
    QCOMPARE(d.Staves[2].SpaceAfter, 12);
    // Changing the space after a staff must not disturb the line count of the same staff.
    QCOMPARE(d.Staves[2].LineCount, 1);
    // The key space shows for more than one bar only.
    QVERIFY(!fr.KeySpaceBox->isHidden());
    QVERIFY(Repaints([&] { fr.BarsSpin->setValue(1); }));
    QCOMPARE(d.BarsPerStaff, 1);
    QVERIFY(fr.KeySpaceBox->isHidden());
    fr.BarsSpin->setValue(2);
    QVERIFY(!fr.KeySpaceBox->isHidden());
    fr.KeySpaceSlider->Slider->setValue(9);
    QCOMPARE(d.KeySpace, 9);
  }

  void percuSpacing() {
    auto& d = Use<PercussionPaper>(25);
    auto& fr = Frame<PercussionEditor>(d);
    fr.LineSpacingEdit->setText("0.55");
    QVERIFY(!Repaints([&] { fr.ApplyButton->click(); }));
    QCOMPARE(LastBox(), "0.55 is a too high value" + kNl + "Maximum allowed = 0.5");
    QCOMPARE(double(d.LineSpacing), 0.25);
    fr.LineSpacingEdit->setText("0.4");
    QTest::keyClick(fr.LineSpacingEdit, Qt::Key_Escape);
    QCOMPARE(fr.LineSpacingEdit->text(), QString("0.25"));
    fr.LineSpacingEdit->setText("0.4");
    // Key_Enter is the keypad key, distinct from the Key_Return used in singleFrameHasNoPairEdit;
    // both must apply the entry.
    QTest::keyClick(fr.LineSpacingEdit, Qt::Key_Enter);
    QCOMPARE(double(d.LineSpacing), 0.4);
  }

  // ---- table ----

  void tableCounts() {
    auto& d = Use<TablePaper>(28);
    // Set to the wrong mode on purpose, so the check below proves that building the editor
    // switches to column mode, matching the first tab.
    d.ColumnMode = false;
    auto& fr = Frame<TableEditor>(d);
    QVERIFY(d.ColumnMode);
    QCOMPARE(fr.Tabs->tabText(0), QString("Columns"));
    QCOMPARE(fr.Tabs->tabText(1), QString("Rows"));
    QCOMPARE(fr.ColumnCountEdit->text(), QString("8"));
    QCOMPARE(fr.RowCountEdit->text(), QString("20"));
    QCOMPARE(fr.LinesPen->PenWidth(), &d.LineStyles.MediumWidth);
    QCOMPARE(fr.FramePen->PenWidth(), &d.LineStyles.MajorWidth);
    fr.ColumnCountEdit->setText("101");
    QVERIFY(!Repaints([&] { fr.ApplyColumnsButton->click(); }));
    QCOMPARE(LastBox(), "101 is too high" + kNl + "Maximum allowed = 100");
    QCOMPARE(d.ColCount, 8);
    fr.ColumnCountEdit->setText("10");
    QVERIFY(Repaints([&] { fr.ApplyColumnsButton->click(); }));
    QCOMPARE(d.ColCount, 10);
    // Column positions are fractions of the width: with ten equal columns, position 8 is 8 / 10 =
    // 0.8.
    QCOMPARE(double(d.ColPos[8]), 0.8);
    fr.RowCountEdit->setText("1");
    fr.ApplyRowsButton->click();
    QCOMPARE(LastBox(), "1 is too low" + kNl + "Minimum allowed = 2");
    QCOMPARE(d.RowCount, 20);
    fr.RowCountEdit->setText("7");
    QTest::keyClick(fr.RowCountEdit, Qt::Key_Escape);
    QCOMPARE(fr.RowCountEdit->text(), QString("20"));
  }

  void tablePagesAndSelections() {
    auto& d = Use<TablePaper>(28);
    auto& fr = Frame<TableEditor>(d);
    QVERIFY(Repaints([&] { fr.SelectColumnsButton->click(); }));
    // Column flags count from 1, so with eight columns the flags 1 to 8 are set and 9 stays clear.
    for (int i = 1; i <= 8; ++i) QVERIFY(d.ColSelected[size_t(i)]);
    QVERIFY(!d.ColSelected[9]);
    QVERIFY(Repaints([&] { fr.EqualizeColumnsButton->click(); }));
    QVERIFY(watch_.boxes.empty());
    // Set by hand, one flag of each kind, so that the page change has both a column and a row
    // selection to clear whatever equalizing left behind.
    d.ColSelected[1] = true;
    d.RowSelected[1] = true;
    // Another page: the mode follows and every flag goes.
    QVERIFY(Repaints([&] { fr.Tabs->setCurrentIndex(1); }));
    QVERIFY(!d.ColumnMode);
    QVERIFY(!d.ColSelected[1] && !d.RowSelected[1]);
    // One selected row is too few to equalize. The message appears and the selection survives, but
    // here the preview is still expected to repaint, unlike after a refused Apply.
    d.RowSelected[4] = true;
    QVERIFY(Repaints([&] { fr.EqualizeRowsButton->click(); }));
    QCOMPARE(LastBox(), QString("You must select at least 2 rows with a right-click of the mouse."));
    QVERIFY(d.RowSelected[4]);
    fr.UnselectRowsButton->click();
    QVERIFY(!d.RowSelected[4]);
    fr.Tabs->setCurrentIndex(0);
    QVERIFY(d.ColumnMode);
  }
};

// Supplies main(), which creates the application object the widgets need and runs the slots. The
// .moc include below is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(LinesEditorsTest)
#include "LinesEditorsTest.moc"
