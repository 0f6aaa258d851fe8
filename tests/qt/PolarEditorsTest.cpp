// The editor frames of the polar papers and of the axonometric paper, against a live preview.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "EditorFixture.h"
#include "model/Settings.h"
#include "perspective/PerspectiveEditor.h"
#include "polar/PolarEditor.h"
#include "designs/perspective/PerspectivePaper.h"
#include "designs/polar/PolarPaper.h"
#include "designs/rectangular/CartesianPaper.h"
#include "shared/CartesianAxisEditor.h"
#include "shared/SubdivisionEditor.h"
#include "shared/SubdivisionsDialog.h"
#include "shared/LineSetEditor.h"

namespace {
const QString kNl = "\n";  // the box breaks the message's line once

// Shows the frame before the checks, because isVisible() is true only once a widget and its
// ancestors are shown. The same frame comes back, so the call can wrap its creation.
template <class F>
F& Shown(F& frame) {
  frame.show();
  return frame;
}
}  // namespace

// Each case takes a design from Use with a table row, sets the fields it cares about, and only
// then builds the editor frame, so the first texts and radios must come from that design. It then
// drives the frame's widgets and checks two things: the value stored in the design, and whether
// the live preview repainted. Repaints settles the event loop before and after the action, so a
// paint counted there belongs to that action. Refused input must leave the design as it was and
// the preview untouched, with its message found in LastBox.
class PolarEditorsTest : public QObject, protected EditorFixture {
  Q_OBJECT

  // A bad "N divided" count keeps the previous scale kind and does not refresh.
  template <class F>
  void RefusesABadCount(F& fr, CartesianAxisEditor& axe, const uint8_t& scaleKind) {
    // scaleKind refers to the design's own field, so the old value has to be copied; comparing the
    // field with itself would pass whatever DivChange did.
    const uint8_t before = scaleKind;
    axe.DivisionEdit->setText("1");
    // With signals blocked the new index does not run the frame's handler. DivChange is then
    // called once, by hand, inside Repaints. The combo is left on "N divided" with "1" in the
    // edit, which later steps have to expect.
    axe.ScaleCombo->blockSignals(true);
    axe.ScaleCombo->setCurrentIndex(skNDivided);
    axe.ScaleCombo->blockSignals(false);
    QVERIFY(!Preview().Repaints([&] { fr.DivChange(); }));
    QCOMPARE(int(scaleKind), int(before));
    QCOMPARE(LastBox(), "1 is too low" + kNl + "Minimum allowed = 2");
  }

 private slots:
  // Numbers formatted through the default QLocale get a decimal point whatever the machine's
  // settings, as the "1.25" expected from the thresholds dialog needs.
  void initTestCase() { QLocale::setDefault(QLocale::c()); }
  // Qt Test runs init and cleanup around every data row as well as around every plain case, so no
  // row sees the design of the one before.
  void init() { StartCase(); }
  void cleanup() { EndCase(); }

  // ---- polar ----

  void polarCreation() {
    // All three rows must give a PolarPaper and the same editor, so the whole list of checks runs
    // for each.
    for (int row : {4, 5, 6}) {
      PolarPaper& d = Use<PolarPaper>(row);
      // Set before the frame exists: 12 differs from the 8 that polarSectors finds in an untouched
      // design, so the "12" below proves the edit was filled from this design.
      d.SectorCount = 12;
      auto& fr = Shown(Frame<PolarEditor>());
      CartesianAxisEditor& axe = *fr.RadiusAxisEditor;
      QCOMPARE(axe.title(), QString(" Radial axis "));
      QCOMPARE(axe.ScaleCombo->count(), 6);
      QCOMPARE(axe.ScaleCombo->itemText(5), QString("Square root"));
      QCOMPARE(axe.ScaleCombo->currentIndex(), 0);
      QCOMPARE(axe.DivisionCombo->currentText(), QString("2 mm"));
      QCOMPARE(axe.FormulaLabel->text(), QString("5/2"));
      QVERIFY(axe.WithGraduationCheck->isHidden());
      QCOMPARE(fr.Sectors->title(), QString(" Sectors "));
      QCOMPARE(fr.NumberLabel->text(), QString("Number"));
      QCOMPARE(fr.RadiusCountEdit->text(), QString("12"));
      QCOMPARE(fr.ApplyRadiiButton->text(), QString("Apply"));
      // Without focus of its own, the button leaves the keyboard focus in the edit when it is
      // clicked.
      QCOMPARE(fr.ApplyRadiiButton->focusPolicy(), Qt::NoFocus);
      QCOMPARE(fr.IncreasingValuesGroup->title(), QString(" Increasing values "));
      QCOMPARE(fr.OutwardsRadio->text(), QString("Outwards"));
      QCOMPARE(fr.InwardsRadio->text(), QString("Inwards"));
      QVERIFY(fr.OutwardsRadio->isChecked());
      // Metric: neither the direction nor the subdivisions.
      QVERIFY(fr.IncreasingValuesGroup->isHidden());
      QVERIFY(fr.Subdivisions->isHidden());
      // Compares addresses: the panel has to work on the design's own line set, not on a copy.
      QCOMPARE(fr.LineSetPanel->BoundLineSet(), &d.LineStyles);
    }
  }

  void polarOpensOnALogarithmicInwardsDesign() {
    PolarPaper& d = Use<PolarPaper>(4);
    // Everything is set before the frame is built, and none of it is the state polarCreation
    // finds. DivIndex 3 reads "4 cycles", so it is a position in the combo and not the number of
    // cycles.
    d.ScaleKind = skLog, d.DivIndex = 3, d.IncreasingOutwards = false, d.WithSubdiv = false;
    auto& fr = Shown(Frame<PolarEditor>());
    QCOMPARE(fr.RadiusAxisEditor->DivisionCombo->currentText(), QString("4 cycles"));
    QVERIFY(fr.InwardsRadio->isChecked());
    QVERIFY(fr.IncreasingValuesGroup->isVisible());
    QVERIFY(fr.Subdivisions->isVisible());
    QVERIFY(fr.Subdivisions->WithoutRadio->isChecked());
  }

  // The scale column is both the combo index to choose and the ScaleKind expected afterwards, so
  // the combo's order and the enumeration must stay in step. The last two columns tell which
  // groups the scale shows: the logarithmic row shows direction and subdivisions, the quadratic
  // and square root rows only the subdivisions.
  void polarScaleChangesAndVisibility_data() {
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("divIndex");
    QTest::addColumn<bool>("direction");
    QTest::addColumn<bool>("subdivisions");
    QTest::newRow("imperial") << 1 << 3 << false << false;
    QTest::newRow("N divided") << 2 << 1 << false << false;
    QTest::newRow("logarithmic") << 3 << 2 << true << true;
    QTest::newRow("quadratic") << 4 << 1 << false << true;
    QTest::newRow("square root") << 5 << 1 << false << true;
  }
  void polarScaleChangesAndVisibility() {
    QFETCH(int, scale);
    QFETCH(int, divIndex);
    QFETCH(bool, direction);
    QFETCH(bool, subdivisions);
    PolarPaper& d = Use<PolarPaper>(4);
    auto& fr = Shown(Frame<PolarEditor>());
    // The design starts as metric, index 0, so each row is a real change; setting a combo to the
    // index it already has emits no change signal.
    QVERIFY(Preview().Repaints([&] { fr.RadiusAxisEditor->ScaleCombo->setCurrentIndex(scale); }));
    QCOMPARE(int(d.ScaleKind), scale);
    QCOMPARE(d.DivIndex, divIndex);  // "N divided" keeps the index it had
    QCOMPARE(fr.IncreasingValuesGroup->isVisible(), direction);
    QCOMPARE(fr.Subdivisions->isVisible(), subdivisions);
    if (scale == 2) QCOMPARE(d.DivCount, 10);
    // Back to metric hides both again.
    QVERIFY(Preview().Repaints([&] { fr.RadiusAxisEditor->ScaleCombo->setCurrentIndex(0); }));
    QVERIFY(fr.IncreasingValuesGroup->isHidden());
    QVERIFY(fr.Subdivisions->isHidden());
  }

  void polarDivisionAndBadCount() {
    PolarPaper& d = Use<PolarPaper>(4);
    auto& fr = Shown(Frame<PolarEditor>());
    QVERIFY(Preview().Repaints([&] { fr.RadiusAxisEditor->DivisionCombo->setCurrentIndex(3); }));
    QCOMPARE(d.DivIndex, 3);
    QCOMPARE(d.MediumEvery, 5);
    QCOMPARE(d.MajorEvery, 2);
    // Comes last because it leaves the combo and the count edit in the refused state.
    RefusesABadCount(fr, *fr.RadiusAxisEditor, d.ScaleKind);
  }

  // Both limits are inclusive: 0 and 500 are stored. A refused row keeps the 8 the design started
  // with, so "501" gives a message and SectorCount 8, not a value cut to 500.
  void polarSectors_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("message");
    QTest::newRow("12") << "12" << 12 << "";
    QTest::newRow("0") << "0" << 0 << "";
    QTest::newRow("500") << "500" << 500 << "";
    QTest::newRow("too high") << "501" << 8 << "501 is too high" + kNl + "Maximum allowed = 500";
    QTest::newRow("too low") << "-1" << 8 << "-1 is too low" + kNl + "Minimum allowed = 0";
    QTest::newRow("not an integer") << "7.5" << 8 << "'7.5' is not a valid integer value";
  }
  void polarSectors() {
    QFETCH(QString, text);
    QFETCH(int, stored);
    QFETCH(QString, message);
    PolarPaper& d = Use<PolarPaper>(5);
    auto& fr = Shown(Frame<PolarEditor>());
    // The message column decides both checks: Apply must report success exactly when the row
    // expects no message.
    QCOMPARE(Apply(fr.RadiusCountEdit, fr.ApplyRadiiButton, text), message.isEmpty());
    QCOMPARE(d.SectorCount, stored);
    QCOMPARE(LastBox(), message);
    // Refused text stays in the edit and is selected, so the next typing replaces it.
    if (!message.isEmpty()) QCOMPARE(fr.RadiusCountEdit->selectedText(), text);
  }

  void polarSectorsEnterAndEscape() {
    PolarPaper& d = Use<PolarPaper>(4);
    auto& fr = Shown(Frame<PolarEditor>());
    fr.RadiusCountEdit->setText("24");
    QVERIFY(Preview().Repaints([&] { QTest::keyClick(fr.RadiusCountEdit, Qt::Key_Return); }));
    QCOMPARE(d.SectorCount, 24);
    fr.RadiusCountEdit->setText("3");
    // Escape brings back the stored 24 and selects it. The "3" never reaches the design, hence no
    // repaint.
    QVERIFY(!Preview().Repaints([&] { QTest::keyClick(fr.RadiusCountEdit, Qt::Key_Escape); }));
    QCOMPARE(fr.RadiusCountEdit->text(), QString("24"));
    QCOMPARE(fr.RadiusCountEdit->selectedText(), QString("24"));
    QCOMPARE(d.SectorCount, 24);
  }

  void polarDirectionAndSubdivisions() {
    PolarPaper& d = Use<PolarPaper>(4);
    d.ScaleKind = skLog;
    auto& fr = Shown(Frame<PolarEditor>());
    // Outwards and With are checked at the start, so each pair clicks the other radio first;
    // clicking a radio that is already checked toggles nothing.
    QVERIFY(Preview().Repaints([&] { fr.InwardsRadio->click(); }));
    QVERIFY(!d.IncreasingOutwards);
    QVERIFY(Preview().Repaints([&] { fr.OutwardsRadio->click(); }));
    QVERIFY(d.IncreasingOutwards);
    QVERIFY(Preview().Repaints([&] { fr.Subdivisions->WithoutRadio->click(); }));
    QVERIFY(!d.WithSubdiv);
    // The choice is written to the global settings as well as to the design.
    QVERIFY(!GlobalSettings.WithSubdiv);
    QVERIFY(Preview().Repaints([&] { fr.Subdivisions->WithRadio->click(); }));
    QVERIFY(d.WithSubdiv);
    // The thresholds dialog edits the design's own thresholds.
    d.SubdivThreshold10 = 1.25L;
    // Registered before the click that opens the dialog, because the callback is what fills it in
    // and closes it. A failing check in here returns from the lambda, not from the test function.
    watch_.OnDialog([&](QDialog* dlg) {
      auto* w = qobject_cast<SubdivisionsDialog*>(dlg);
      QVERIFY(w);
      QCOMPARE(w->TenthsEdit->text(), QString("1.25"));
      w->TenthsEdit->setText("3");
      w->OkButton->click();
    });
    QVERIFY(Preview().Repaints([&] { fr.Subdivisions->ThresholdsButton->click(); }));
    QCOMPARE(double(d.SubdivThreshold10), 3.0);
  }

  // ---- axonometric ----

  void axonoCreation() {
    PerspectivePaper& d = Use<PerspectivePaper>(7);
    d.WithVerticals = false;
    auto& fr = Shown(Frame<PerspectiveEditor>());
    CartesianAxisEditor& axe = *fr.AxisEditor;
    QCOMPARE(axe.title(), QString(" Horizontal axis "));
    QCOMPARE(axe.ScaleCombo->count(), 3);
    QCOMPARE(axe.ScaleCombo->itemText(2), QString("N divided"));
    QCOMPARE(axe.DivisionCombo->currentText(), QString("10 mm"));
    QCOMPARE(axe.FormulaLabel->text(), QString("5/2"));
    QVERIFY(axe.WithGraduationCheck->isHidden());
    QCOMPARE(fr.PerspectiveAnglesGroup->title(), QString(" Perspective angles "));
    QCOMPARE(fr.LeftLabel->text(), QString("Left"));
    QCOMPARE(fr.RightLabel->text(), QString("Right"));
    QCOMPARE(fr.LeftAngleEdit->text(), QString("30"));
    QCOMPARE(fr.RightAngleEdit->text(), QString("45"));
    QCOMPARE(fr.ApplyButton->text(), QString("Apply"));
    QCOMPARE(fr.IsometricButton->text(), QString::fromUtf8("Isometric 30\xC2\xB0"));
    QCOMPARE(fr.ApplyButton->focusPolicy(), Qt::NoFocus);
    QCOMPARE(fr.IsometricButton->focusPolicy(), Qt::NoFocus);
    QCOMPARE(fr.VerticalLinesGroup->title(), QString(" Vertical lines "));
    QCOMPARE(fr.WithVerticalsRadio->text(), QString("With"));
    QCOMPARE(fr.WithoutVerticalsRadio->text(), QString("Without"));
    QVERIFY(fr.WithoutVerticalsRadio->isChecked());
    QCOMPARE(fr.LineSetPanel->BoundLineSet(), &d.LineStyles);
  }

  // The limits 10 and 80 are themselves accepted. The refused rows expect the starting angles 30
  // and 45: with "20" and "81" the left angle is valid, yet it stays 30.
  void axonoAngles_data() {
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<int>("storedLeft");
    QTest::addColumn<int>("storedRight");
    QTest::addColumn<QString>("message");
    QTest::newRow("both valid") << "20" << "60" << 20 << 60 << "";
    QTest::newRow("limits") << "10" << "80" << 10 << 80 << "";
    QTest::newRow("left too low") << "9" << "60" << 30 << 45 << "9 is too low" + kNl + "Minimum allowed = 10";
    QTest::newRow("right too high") << "20" << "81" << 30 << 45 << "81 is too high" + kNl + "Maximum allowed = 80";
    QTest::newRow("left not an integer") << "x" << "60" << 30 << 45 << "'x' is not a valid integer value";
  }
  void axonoAngles() {
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(int, storedLeft);
    QFETCH(int, storedRight);
    QFETCH(QString, message);
    PerspectivePaper& d = Use<PerspectivePaper>(7);
    auto& fr = Shown(Frame<PerspectiveEditor>());
    // Setting the text stores nothing by itself; the one Apply below has to read both edits.
    fr.LeftAngleEdit->setText(left);
    QCOMPARE(Apply(fr.RightAngleEdit, fr.ApplyButton, right), message.isEmpty());
    // Neither angle is stored unless both are valid.
    QCOMPARE(d.LeftAngle, storedLeft);
    QCOMPARE(d.RightAngle, storedRight);
    QCOMPARE(LastBox(), message);
  }

  void axonoIsometricEnterAndEscape() {
    PerspectivePaper& d = Use<PerspectivePaper>(7);
    auto& fr = Shown(Frame<PerspectiveEditor>());
    // The angles start at 30 and 45, so it is the right one that shows the button's effect. It
    // stores at once, without Apply.
    QVERIFY(Preview().Repaints([&] { fr.IsometricButton->click(); }));
    QCOMPARE(d.LeftAngle, 30);
    QCOMPARE(d.RightAngle, 30);
    QCOMPARE(fr.RightAngleEdit->text(), QString("30"));
    fr.LeftAngleEdit->setText("50");
    QVERIFY(Preview().Repaints([&] { QTest::keyClick(fr.LeftAngleEdit, Qt::Key_Return); }));
    QCOMPARE(d.LeftAngle, 50);
    fr.RightAngleEdit->setText("70");
    QVERIFY(!Preview().Repaints([&] { QTest::keyClick(fr.RightAngleEdit, Qt::Key_Escape); }));
    QCOMPARE(fr.RightAngleEdit->text(), QString("30"));
    QCOMPARE(fr.RightAngleEdit->selectedText(), QString("30"));
    // Escape goes back to the last stored angle, 50, and not to the 30 the frame opened with.
    fr.LeftAngleEdit->setText("12");
    QTest::keyClick(fr.LeftAngleEdit, Qt::Key_Escape);
    QCOMPARE(fr.LeftAngleEdit->text(), QString("50"));
    QCOMPARE(d.RightAngle, 30);
  }

  void axonoSpacingAndVerticals() {
    PerspectivePaper& d = Use<PerspectivePaper>(7);
    auto& fr = Shown(Frame<PerspectiveEditor>());
    QVERIFY(Preview().Repaints([&] { fr.AxisEditor->ScaleCombo->setCurrentIndex(1); }));
    QCOMPARE(int(d.ScaleKind), 1);
    QCOMPARE(d.DivIndex, 3);  // "1/10 inch"
    QVERIFY(Preview().Repaints([&] { fr.AxisEditor->DivisionCombo->setCurrentIndex(5); }));
    QCOMPARE(d.DivIndex, 5);
    QCOMPARE(d.MediumEvery, 2);
    QCOMPARE(d.MajorEvery, 2);
    // The scale kind is 1 here and must stay 1. The combo stays on "N divided", so the next step
    // only has to correct the count.
    RefusesABadCount(fr, *fr.AxisEditor, d.ScaleKind);
    // The same choice with a good count is taken.
    fr.AxisEditor->DivisionEdit->setText("23");
    QVERIFY(Preview().Repaints([&] { fr.DivChange(); }));
    QCOMPARE(int(d.ScaleKind), int(skNDivided));
    QCOMPARE(d.DivCount, 23);
    QVERIFY(Preview().Repaints([&] { fr.WithoutVerticalsRadio->click(); }));
    QVERIFY(!d.WithVerticals);
    QVERIFY(Preview().Repaints([&] { fr.WithVerticalsRadio->click(); }));
    QVERIFY(d.WithVerticals);
  }
};

// Supplies main with a QApplication. The moc output is included below because the Q_OBJECT class
// is declared in a .cpp file.
QTEST_MAIN(PolarEditorsTest)
#include "PolarEditorsTest.moc"
