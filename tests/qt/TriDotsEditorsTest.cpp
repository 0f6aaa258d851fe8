// The editor frames of the triangular and hexagonal axes and of the dot
// papers, against a live preview.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QtTest>

#include "ComboItems.h"
#include "EditorFixture.h"
#include "dots/CircularDotsEditor.h"
#include "dots/RectangularDotsEditor.h"
#include "dots/TriangularDotsEditor.h"
#include "polygonal/TriangularAxesEditor.h"
#include "designs/dots/IsometricDotsPaper.h"
#include "designs/polygonal/HexagonalAxesPaper.h"
#include "shared/CartesianAxisEditor.h"
#include "shared/DotAxisEditor.h"
#include "shared/DotEditor.h"
#include "shared/LineSetEditor.h"

namespace {
const QString kNl = "\n";  // the box breaks the message's line once
}  // namespace

// Checks that the controls of the triangular, hexagonal and dot editors write to the right fields
// of the design. Each case makes a design with Use from its kind number, gets the editor with
// Frame and changes a control inside Repaints or Apply, whose result tells whether the change took
// effect. The design's fields are then compared directly, including those that had to stay as they
// were. StartCase and EndCase bracket each test, so no design or frame is carried over.
class TriDotsEditorsTest : public QObject, protected EditorFixture {
  Q_OBJECT

 private slots:
  // The expected texts assume the C locale, so the machine's own number format must not come in.
  void initTestCase() { QLocale::setDefault(QLocale::c()); }
  void init() { StartCase(); }
  void cleanup() { EndCase(); }

  // The sides' editor offers the linear scales only, without graduations,
  // and each choice lands in the abscissa fields and repaints.
  void triAxesSides_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("triangle") << 8;
    QTest::newRow("hexagon") << 10;
  }
  void triAxesSides() {
    QFETCH(int, kind);
    TriangularAxesPaper& d = Use<TriangularAxesPaper>(kind);
    auto& fr = Frame<TriangularAxesEditor>();
    CartesianAxisEditor* ax = fr.AxisEditor;
    QCOMPARE(ax->title(), QString(" Sides "));
    QCOMPARE(Items(ax->ScaleCombo), QStringList({"Metric", "Imperial", "N divided"}));
    // Asks about visibility relative to the frame, so the answer does not depend on the frame
    // itself being on screen.
    QVERIFY(!ax->WithGraduationCheck->isVisibleTo(&fr));
    // Compares addresses: the panel must work on this design's own line styles, not on another
    // set.
    QCOMPARE(fr.LineSetPanel->BoundLineSet(), &d.LineStyles);
    QCOMPARE(ax->DivisionCombo->currentIndex(), 3);

    // Choosing a scale also replaces the division index with the default of the new scale, since
    // an index means a different step in each.
    QVERIFY(Repaints([&] { ax->ScaleCombo->setCurrentIndex(1); }));
    QCOMPARE(int(d.XScaleKind), 1);
    QCOMPARE(d.XDivIndex, DefaultDivIndex(1));
    QVERIFY(Repaints([&] { ax->DivisionCombo->setCurrentIndex(2); }));
    QCOMPARE(d.XDivIndex, 2);

    // The N divided scale uses a typed count in XDivCount instead of an index into a list.
    QVERIFY(Repaints([&] { ax->ScaleCombo->setCurrentIndex(2); }));
    QCOMPARE(int(d.XScaleKind), 2);
    QCOMPARE(d.XDivCount, 10);
    QCOMPARE(ax->FormulaLabel->text(), QString("5/2"));
    QVERIFY(Apply(ax->DivisionEdit, ax->ApplyButton, "12"));
    QCOMPARE(d.XDivCount, 12);
    // The ordinate plays no part and is left alone.
    QCOMPARE(int(d.YScaleKind), 0);
  }

  // The dot axis stores indexes of the full division list; the isometric
  // design keeps its quarter rows whatever the horizontal step.
  void dotTriAxis_data() {
    // listPos is the row in the combo, divIndex what the design stores. The combo leaves out the
    // finest steps, so the two differ by 2 for metric and by 3 for imperial: row 1 metric is
    // stored as 3, row 2 imperial as 5.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("listPos");
    QTest::addColumn<int>("divIndex");
    QTest::newRow("triangle 10 mm") << 9 << 0 << 1 << 3;
    QTest::newRow("hexagon 1/10 inch") << 11 << 1 << 0 << 3;
    QTest::newRow("isometric 1/4 inch") << 38 << 1 << 2 << 5;
    QTest::newRow("isometric 5 mm") << 38 << 0 << 0 << 2;
  }
  void dotTriAxis() {
    QFETCH(int, kind);
    QFETCH(int, scale);
    QFETCH(int, listPos);
    QFETCH(int, divIndex);
    CartesianPaper& d = Use<CartesianPaper>(kind);
    // Taken before any change, because the row scale has to come out as it went in, whatever it
    // was.
    const uint8_t rows = d.YScaleKind;
    auto& fr = Frame<TriangularDotsEditor>();
    QCOMPARE(fr.AxisEditor->title(), QString(" Horizontal axis "));
    QCOMPARE(fr.Dots->title(), QString(" Dots "));
    // Selecting the entry a combo already shows emits no signal, so both choices share one repaint
    // check. The scale goes first because the division row is read against it.
    QVERIFY(Repaints([&] {
      fr.AxisEditor->ScaleCombo->setCurrentIndex(scale);
      fr.AxisEditor->DivisionCombo->setCurrentIndex(listPos);
    }));
    QCOMPARE(int(d.XScaleKind), scale);
    QCOMPARE(d.XDivIndex, divIndex);
    QCOMPARE(d.YScaleKind, rows);
    QVERIFY(d.ValuesInRange());
  }

  // Each axis of the rectangle writes its own fields; the check box is the
  // staggered flag.
  void dotRectAxesAndStagger() {
    RectangularDotsPaper& d = Use<RectangularDotsPaper>(2);
    auto& fr = Frame<RectangularDotsEditor>();
    QCOMPARE(fr.XAxisEditor->title(), QString(" Abscissa "));
    QCOMPARE(fr.YAxisEditor->title(), QString(" Ordinate "));
    QVERIFY(fr.StaggeredCheck->isChecked());
    QVERIFY(Repaints([&] { fr.YAxisEditor->ScaleCombo->setCurrentIndex(2); }));
    QVERIFY(Apply(fr.YAxisEditor->DivisionEdit, fr.YAxisEditor->ApplyButton, "40"));
    QCOMPARE(int(d.YScaleKind), 2);
    QCOMPARE(d.YDivCount, 40);
    // The abscissa still has its starting values, which shows that the ordinate's editor did not
    // write to the wrong axis.
    QCOMPARE(int(d.XScaleKind), 0);
    QCOMPARE(d.XDivIndex, 2);
    QCOMPARE(d.XDivCount, 10);
    // One above the limit of 60: the entry is refused and the 40 stored before stays.
    QVERIFY(!Apply(fr.YAxisEditor->DivisionEdit, fr.YAxisEditor->ApplyButton, "61"));
    QCOMPARE(d.YDivCount, 40);
    QCOMPARE(LastBox(), "61 is too high" + kNl + "Maximum allowed = 60");
    QVERIFY(Repaints([&] { fr.StaggeredCheck->click(); }));
    QVERIFY(!d.WithSubdiv);
    QVERIFY(Repaints([&] { fr.StaggeredCheck->click(); }));
    QVERIFY(d.WithSubdiv);
  }

  // The rows sit on both sides of each limit: 0 and 500 are accepted, -1 and 501 are refused.
  void dotCircleSectors_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("sectors");  // -1: refused
    QTest::addColumn<QString>("message");
    QTest::newRow("24") << "24" << 24 << "";
    QTest::newRow("none") << "0" << 0 << "";
    QTest::newRow("500") << "500" << 500 << "";
    QTest::newRow("501") << "501" << -1 << "501 is too high" + kNl + "Maximum allowed = 500";
    QTest::newRow("negative") << "-1" << -1 << "-1 is too low" + kNl + "Minimum allowed = 0";
    QTest::newRow("text") << "many" << -1 << "'many' is not a valid integer value";
  }
  void dotCircleSectors() {
    QFETCH(QString, text);
    QFETCH(int, sectors);
    QFETCH(QString, message);
    CircularDotsPaper& d = Use<CircularDotsPaper>(3);
    auto& fr = Frame<CircularDotsEditor>();
    QCOMPARE(fr.Sectors->title(), QString(" Sectors "));
    QCOMPARE(fr.RadiusAxisEditor->title(), QString(" Radial axis "));
    QCOMPARE(fr.RadiusCountEdit->text(), QString("36"));
    fr.RadiusCountEdit->setText(text);
    const bool ok = sectors >= 0;
    // Return commits the entry, and the preview repaints exactly when the entry is accepted.
    QCOMPARE(Repaints([&] { QTest::keyClick(fr.RadiusCountEdit, Qt::Key_Return); }), ok);
    QCOMPARE(d.SectorCount, ok ? sectors : 36);
    QCOMPARE(LastBox(), message);
    // A refused text stays in the box, selected, so that typing replaces it.
    if (!ok) QCOMPARE(fr.RadiusCountEdit->selectedText(), text);
    // Escape shows the stored count again.
    fr.RadiusCountEdit->setText("7");
    // Escape drops the 7 without storing or repainting. After an accepted 24 the box shows 24
    // again, after a refused entry the initial 36.
    QVERIFY(!Repaints([&] { QTest::keyClick(fr.RadiusCountEdit, Qt::Key_Escape); }));
    QCOMPARE(fr.RadiusCountEdit->text(), QString::number(d.SectorCount));
  }

  void dotCircleRadialStep() {
    CircularDotsPaper& d = Use<CircularDotsPaper>(3);
    auto& fr = Frame<CircularDotsEditor>();
    // Only the scale is changed here; the division index has to follow by itself to an entry that
    // the new list offers.
    QVERIFY(Repaints([&] { fr.RadiusAxisEditor->ScaleCombo->setCurrentIndex(1); }));
    QCOMPARE(int(d.ScaleKind), 1);
    QCOMPARE(d.DivIndex, 5);  // "1/4 inch", the last entry
    QVERIFY(d.ValuesInRange());
  }
};

QTEST_MAIN(TriDotsEditorsTest)
#include "TriDotsEditorsTest.moc"
