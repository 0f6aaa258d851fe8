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
#include "FrameFixture.h"
#include "papers/polar/FrDotCircle.h"
#include "papers/polar/FrDotRect.h"
#include "papers/polar/FrDotTri.h"
#include "papers/polar/FrTriAxes.h"
#include "papers/polar/PapDotIso.h"
#include "papers/polar/PapHexAxes.h"
#include "toolkit/AxeCart.h"
#include "toolkit/AxeDot.h"
#include "toolkit/Dot.h"
#include "toolkit/TraitMulti.h"

namespace {
// Drives the editor frames as a user would and checks the fields of the design behind them. Each
// case takes a design with Use, opens its editor with Frame, then changes a control inside
// Repaints, which reports whether the preview was drawn again. Entries that need confirming go
// through Apply or a key press, and LastBox gives the text of the message a refusal raised.
// StartCase and EndCase wrap each case, so a frame and its design last for one case only.
const QString kNl = "\n";  // the box breaks the message's line once
}  // namespace

class TTriDotsFramesTest : public QObject, protected TFrameFixture {
  Q_OBJECT

 private slots:
  // The C locale keeps number texts the same whatever the machine's own settings are.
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
    TPapTriAxes& d = Use<TPapTriAxes>(kind);
    auto& fr = Frame<TFrTriAxes>();
    TFrAxeCart* ax = fr.FrAxeCart1;
    QCOMPARE(ax->title(), QString(" Sides "));
    QCOMPARE(Items(ax->CBScale), QStringList({"Metric", "Imperial", "N divided"}));
    QVERIFY(!ax->CBWithGradu->isVisibleTo(&fr));
    // Addresses are compared: the line editor must work on the design's own set, not on a copy.
    QCOMPARE(fr.FrTraitMulti1->BoundLineSet(), &d.LineSet);
    QCOMPARE(ax->CBDiv->currentIndex(), 3);

    QVERIFY(Repaints([&] { ax->CBScale->setCurrentIndex(1); }));
    QCOMPARE(int(d.XScaleKind), 1);
    // The old index belongs to the metric list, so a change of scale puts the new scale's default
    // in its place.
    QCOMPARE(d.XDivIndex, DefaultDivIndex(1));
    QVERIFY(Repaints([&] { ax->CBDiv->setCurrentIndex(2); }));
    QCOMPARE(d.XDivIndex, 2);

    QVERIFY(Repaints([&] { ax->CBScale->setCurrentIndex(2); }));
    QCOMPARE(int(d.XScaleKind), 2);
    QCOMPARE(d.XDivCount, 10);
    // The formula follows from the untouched count of 10, before 12 is applied.
    QCOMPARE(ax->LblFormula->text(), QString("5/2"));
    QVERIFY(Apply(ax->EditDiv, ax->BtApply, "12"));
    QCOMPARE(d.XDivCount, 12);
    // The ordinate plays no part and is left alone.
    QCOMPARE(int(d.YScaleKind), 0);
  }

  // The dot axis stores indexes of the full division list; the isometric
  // design keeps its quarter rows whatever the horizontal step.
  void dotTriAxis_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("scale");
    // listPos is the row in the combo box, divIndex what the design must store. The box leaves out
    // the first entries of the full list, so the two differ: metric row 1 is stored as 3, and inch
    // row 2 as 5.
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
    TPapCart& d = Use<TPapCart>(kind);
    // Taken before any change, to show later that the horizontal axis leaves the rows' scale
    // alone.
    const uint8_t rows = d.YScaleKind;
    auto& fr = Frame<TFrDotTri>();
    QCOMPARE(fr.FrAxeDot1->title(), QString(" Horizontal axis "));
    QCOMPARE(fr.FrDot1->title(), QString(" Dots "));
    // The scale goes first, because the rows that the division box offers depend on it.
    QVERIFY(Repaints([&] {
      fr.FrAxeDot1->CBScale->setCurrentIndex(scale);
      fr.FrAxeDot1->CBDiv->setCurrentIndex(listPos);
    }));
    QCOMPARE(int(d.XScaleKind), scale);
    QCOMPARE(d.XDivIndex, divIndex);
    QCOMPARE(d.YScaleKind, rows);
    QVERIFY(d.ValuesInRange());
  }

  // Each axis of the rectangle writes its own fields; the check box is the
  // staggered flag.
  void dotRectAxesAndStagger() {
    TPapDotRect& d = Use<TPapDotRect>(2);
    auto& fr = Frame<TFrDotRect>();
    QCOMPARE(fr.FrAxeDotX->title(), QString(" Abscissa "));
    QCOMPARE(fr.FrAxeDotY->title(), QString(" Ordinate "));
    QVERIFY(fr.CBStaggered->isChecked());
    // Only the ordinate is changed, so the abscissa checks below must still find the starting
    // values.
    QVERIFY(Repaints([&] { fr.FrAxeDotY->CBScale->setCurrentIndex(2); }));
    QVERIFY(Apply(fr.FrAxeDotY->EditDiv, fr.FrAxeDotY->BtApply, "40"));
    QCOMPARE(int(d.YScaleKind), 2);
    QCOMPARE(d.YDivCount, 40);
    QCOMPARE(int(d.XScaleKind), 0);
    QCOMPARE(d.XDivIndex, 2);
    QCOMPARE(d.XDivCount, 10);
    // 60 is the limit, so 61 is refused and the count accepted before, 40, stays.
    QVERIFY(!Apply(fr.FrAxeDotY->EditDiv, fr.FrAxeDotY->BtApply, "61"));
    QCOMPARE(d.YDivCount, 40);
    QCOMPARE(LastBox(), "61 is too high" + kNl + "Maximum allowed = 60");
    QVERIFY(Repaints([&] { fr.CBStaggered->click(); }));
    QVERIFY(!d.WithSubdiv);
    QVERIFY(Repaints([&] { fr.CBStaggered->click(); }));
    QVERIFY(d.WithSubdiv);
  }

  // The rows cover both ends of the range, 0 and 500, the first value beyond each, and a text that
  // is no number.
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
    TPapDotCircle& d = Use<TPapDotCircle>(3);
    auto& fr = Frame<TFrDotCircle>();
    QCOMPARE(fr.GBRadii->title(), QString(" Sectors "));
    QCOMPARE(fr.FrAxeRad->title(), QString(" Radial axis "));
    QCOMPARE(fr.EditNbRadii->text(), QString("36"));
    fr.EditNbRadii->setText(text);
    // A refused row expects no repaint, the starting count of 36 and the entry left selected,
    // ready to be typed over. An accepted row expects one repaint and an empty message.
    const bool ok = sectors >= 0;
    QCOMPARE(Repaints([&] { QTest::keyClick(fr.EditNbRadii, Qt::Key_Return); }), ok);
    QCOMPARE(d.SectorCount, ok ? sectors : 36);
    QCOMPARE(LastBox(), message);
    if (!ok) QCOMPARE(fr.EditNbRadii->selectedText(), text);
    // Escape shows the stored count again.
    fr.EditNbRadii->setText("7");
    // The 7 is never applied: Escape puts back the stored count without a repaint, which is 24
    // after the row "24" and 36 after a refused one.
    QVERIFY(!Repaints([&] { QTest::keyClick(fr.EditNbRadii, Qt::Key_Escape); }));
    QCOMPARE(fr.EditNbRadii->text(), QString::number(d.SectorCount));
  }

  void dotCircleRadialStep() {
    TPapDotCircle& d = Use<TPapDotCircle>(3);
    auto& fr = Frame<TFrDotCircle>();
    // No step is chosen here: the change of scale alone must leave an index that is valid for the
    // new list.
    QVERIFY(Repaints([&] { fr.FrAxeRad->CBScale->setCurrentIndex(1); }));
    QCOMPARE(int(d.ScaleKind), 1);
    QCOMPARE(d.DivIndex, 5);  // "1/4 inch", the last entry
    QVERIFY(d.ValuesInRange());
  }
};

QTEST_MAIN(TTriDotsFramesTest)
#include "TriDotsFramesTest.moc"
