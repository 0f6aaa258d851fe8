// The editor frames of the polar papers and of the axonometric paper, against a live preview.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "FrameFixture.h"
#include "model/Settings.h"
#include "papers/polar/FrAxono.h"
#include "papers/polar/FrPolar.h"
#include "papers/polar/PapAxono.h"
#include "papers/polar/PapPolar.h"
#include "papers/rectangular/PapCart.h"
#include "toolkit/AxeCart.h"
#include "toolkit/Subdivision.h"
#include "toolkit/Subdivisions.h"
#include "toolkit/TraitMulti.h"

namespace {
const QString kNl = "\n";  // the box breaks the message's line once

template <class F>
F& Shown(F& frame) {
  // isVisible is true only once the widget and its parents have been shown, so tests that expect a
  // visible group need this step, whereas isHidden also works without it.
  frame.show();
  return frame;
}
}  // namespace

// Checks the frames of the polar papers, rows 4 to 6, and of the axonometric paper, row 7, through
// the same cycle: make the design, adjust it, open the frame, act inside Repaints and read the
// design back. Both frames contain an axis editor of type TFrAxeCart, which is why the bad count
// check is shared by the two. Design fields must be set before the frame is built, since that is
// when its widgets take their values.
class TPolarFramesTest : public QObject, protected TFrameFixture {
  Q_OBJECT

  // A bad "N divided" count keeps the previous scale kind and does not refresh.
  template <class F>
  void RefusesABadCount(F& fr, TFrAxeCart& axe, const uint8_t& scaleKind) {
    // scaleKind refers to the design's own field and may change during the call, so its value is
    // copied first.
    const uint8_t before = scaleKind;
    axe.EditDiv->setText("1");
    // With signals on, choosing the scale would already reach the frame. Blocking them leaves
    // DivChange as the one call that meets the new scale together with the bad count, 1 against a
    // minimum of 2.
    axe.CBScale->blockSignals(true);
    axe.CBScale->setCurrentIndex(skNDivided);
    axe.CBScale->blockSignals(false);
    QVERIFY(!Preview().Repaints([&] { fr.DivChange(); }));
    QCOMPARE(int(scaleKind), int(before));
    QCOMPARE(LastBox(), "1 is too low" + kNl + "Minimum allowed = 2");
  }

 private slots:
  void initTestCase() { QLocale::setDefault(QLocale::c()); }
  void init() { StartCase(); }
  void cleanup() { EndCase(); }

  // ---- polar ----

  void polarCreation() {
    // The three polar rows share one frame class and must open alike.
    for (int row : {4, 5, 6}) {
      TPapPolar& d = Use<TPapPolar>(row);
      // A chosen count, so that the "12" expected in the edit below can be traced to this design.
      d.SectorCount = 12;
      auto& fr = Shown(Frame<TFrPolar>());
      TFrAxeCart& axe = *fr.FrAxeRad;
      QCOMPARE(axe.title(), QString(" Radial axis "));
      QCOMPARE(axe.CBScale->count(), 6);
      QCOMPARE(axe.CBScale->itemText(5), QString("Square root"));
      QCOMPARE(axe.CBScale->currentIndex(), 0);
      QCOMPARE(axe.CBDiv->currentText(), QString("2 mm"));
      QCOMPARE(axe.LblFormula->text(), QString("5/2"));
      QVERIFY(axe.CBWithGradu->isHidden());
      QCOMPARE(fr.GBRadii->title(), QString(" Sectors "));
      QCOMPARE(fr.Label18->text(), QString("Number"));
      QCOMPARE(fr.EditNbRadii->text(), QString("12"));
      QCOMPARE(fr.BtApplyRadii->text(), QString("Apply"));
      QCOMPARE(fr.BtApplyRadii->focusPolicy(), Qt::NoFocus);
      QCOMPARE(fr.GBIncreasingGrad->title(), QString(" Increasing values "));
      QCOMPARE(fr.RBOutwards->text(), QString("Outwards"));
      QCOMPARE(fr.RBInwards->text(), QString("Inwards"));
      QVERIFY(fr.RBOutwards->isChecked());
      // Metric: neither the direction nor the subdivisions.
      QVERIFY(fr.GBIncreasingGrad->isHidden());
      QVERIFY(fr.FrSubdiv->isHidden());
      // Compares addresses: the line editor must be bound to the design's own line set, not to a
      // copy.
      QCOMPARE(fr.FrTraitMulti1->BoundLineSet(), &d.LineSet);
    }
  }

  void polarOpensOnALogarithmicInwardsDesign() {
    TPapPolar& d = Use<TPapPolar>(4);
    // Everything is set before the frame opens. DivIndex counts from 0, so index 3 of the
    // logarithmic list is "4 cycles".
    d.ScaleKind = skLog, d.DivIndex = 3, d.IncreasingOutwards = false, d.WithSubdiv = false;
    auto& fr = Shown(Frame<TFrPolar>());
    QCOMPARE(fr.FrAxeRad->CBDiv->currentText(), QString("4 cycles"));
    QVERIFY(fr.RBInwards->isChecked());
    QVERIFY(fr.GBIncreasingGrad->isVisible());
    QVERIFY(fr.FrSubdiv->isVisible());
    QVERIFY(fr.FrSubdiv->RBWithout->isChecked());
  }

  void polarScaleChangesAndVisibility_data() {
    QTest::addColumn<int>("scale");
    // The index expected after the switch. Scales other than "N divided" bring a starting index of
    // their own, such as 3 for imperial and 2 for logarithmic.
    QTest::addColumn<int>("divIndex");
    // Only a logarithmic scale offers the direction, while quadratic and square root scales offer
    // subdivisions alone.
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
    TPapPolar& d = Use<TPapPolar>(4);
    auto& fr = Shown(Frame<TFrPolar>());
    // The frame opens on scale 0 and no row uses 0, so setting the index is a real change. A combo
    // box sends no signal when the index stays the same.
    QVERIFY(Preview().Repaints([&] { fr.FrAxeRad->CBScale->setCurrentIndex(scale); }));
    QCOMPARE(int(d.ScaleKind), scale);
    QCOMPARE(d.DivIndex, divIndex);  // "N divided" keeps the index it had
    QCOMPARE(fr.GBIncreasingGrad->isVisible(), direction);
    QCOMPARE(fr.FrSubdiv->isVisible(), subdivisions);
    // Switching to "N divided" starts with a count of 10, well above the minimum of 2.
    if (scale == 2) QCOMPARE(d.DivCount, 10);
    // Back to metric hides both again.
    QVERIFY(Preview().Repaints([&] { fr.FrAxeRad->CBScale->setCurrentIndex(0); }));
    QVERIFY(fr.GBIncreasingGrad->isHidden());
    QVERIFY(fr.FrSubdiv->isHidden());
  }

  void polarDivisionAndBadCount() {
    TPapPolar& d = Use<TPapPolar>(4);
    auto& fr = Shown(Frame<TFrPolar>());
    QVERIFY(Preview().Repaints([&] { fr.FrAxeRad->CBDiv->setCurrentIndex(3); }));
    QCOMPARE(d.DivIndex, 3);
    // Picking a division also sets the two line groupings, not just the index.
    QCOMPARE(d.MediumEvery, 5);
    QCOMPARE(d.MajorEvery, 2);
    // The scale is still the one the frame opened with, so that is what the refused count has to
    // leave in place.
    RefusesABadCount(fr, *fr.FrAxeRad, d.ScaleKind);
  }

  void polarSectors_data() {
    QTest::addColumn<QString>("text");
    // The count in the design afterwards. The refused rows expect 8, the number it held before
    // anything was typed.
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("message");
    QTest::newRow("12") << "12" << 12 << "";
    // Both ends of the range are allowed: 0 here and 500 in the next row.
    QTest::newRow("0") << "0" << 0 << "";
    QTest::newRow("500") << "500" << 500 << "";
    QTest::newRow("too high") << "501" << 8 << "501 is too high" + kNl + "Maximum allowed = 500";
    QTest::newRow("too low") << "-1" << 8 << "-1 is too low" + kNl + "Minimum allowed = 0";
    // A fraction fails as an integer before any limit matters, so the message names no limit.
    QTest::newRow("not an integer") << "7.5" << 8 << "'7.5' is not a valid integer value";
  }
  void polarSectors() {
    QFETCH(QString, text);
    QFETCH(int, stored);
    QFETCH(QString, message);
    TPapPolar& d = Use<TPapPolar>(5);
    auto& fr = Shown(Frame<TFrPolar>());
    // Apply reports whether the preview redrew, which must happen exactly when no message is
    // expected.
    QCOMPARE(Apply(fr.EditNbRadii, fr.BtApplyRadii, text), message.isEmpty());
    QCOMPARE(d.SectorCount, stored);
    QCOMPARE(LastBox(), message);
    // The refused text stays in the edit, selected, so that typing replaces it.
    if (!message.isEmpty()) QCOMPARE(fr.EditNbRadii->selectedText(), text);
  }

  void polarSectorsEnterAndEscape() {
    TPapPolar& d = Use<TPapPolar>(4);
    auto& fr = Shown(Frame<TFrPolar>());
    fr.EditNbRadii->setText("24");
    QVERIFY(Preview().Repaints([&] { QTest::keyClick(fr.EditNbRadii, Qt::Key_Return); }));
    QCOMPARE(d.SectorCount, 24);
    fr.EditNbRadii->setText("3");
    // Escape goes back to the count last applied, 24, not to the one the frame opened with. The 3
    // is dropped without a redraw.
    QVERIFY(!Preview().Repaints([&] { QTest::keyClick(fr.EditNbRadii, Qt::Key_Escape); }));
    QCOMPARE(fr.EditNbRadii->text(), QString("24"));
    QCOMPARE(fr.EditNbRadii->selectedText(), QString("24"));
    QCOMPARE(d.SectorCount, 24);
  }

  void polarDirectionAndSubdivisions() {
    TPapPolar& d = Use<TPapPolar>(4);
    // A logarithmic scale is the one for which both the direction and the subdivision groups are
    // shown.
    d.ScaleKind = skLog;
    auto& fr = Shown(Frame<TFrPolar>());
    // Inwards comes first because Outwards is already checked when the frame opens, and clicking
    // it then would change nothing.
    QVERIFY(Preview().Repaints([&] { fr.RBInwards->click(); }));
    QVERIFY(!d.IncreasingOutwards);
    QVERIFY(Preview().Repaints([&] { fr.RBOutwards->click(); }));
    QVERIFY(d.IncreasingOutwards);
    QVERIFY(Preview().Repaints([&] { fr.FrSubdiv->RBWithout->click(); }));
    QVERIFY(!d.WithSubdiv);
    // The choice is written to the settings as well as to the design.
    QVERIFY(!Settings.WithSubdiv);
    QVERIFY(Preview().Repaints([&] { fr.FrSubdiv->RBWith->click(); }));
    QVERIFY(d.WithSubdiv);
    // The thresholds dialog edits the design's own thresholds.
    d.SubdivThreshold10 = 1.25L;
    // Installed before the button is clicked, because the dialog opens and is answered within that
    // click. Finding 1.25 in the edit shows that the dialog was filled from this design.
    watch_.OnDialog([&](QDialog* dlg) {
      auto* w = qobject_cast<TWinSubdiv*>(dlg);
      QVERIFY(w);
      QCOMPARE(w->Edit10->text(), QString("1.25"));
      w->Edit10->setText("3");
      w->BtOK->click();
    });
    QVERIFY(Preview().Repaints([&] { fr.FrSubdiv->BtThresh->click(); }));
    QCOMPARE(double(d.SubdivThreshold10), 3.0);
  }

  // ---- axonometric ----

  void axonoCreation() {
    TPapAxono& d = Use<TPapAxono>(7);
    // Set before the frame opens, so that "Without" being checked below shows the frame read the
    // design.
    d.WithVerticals = false;
    auto& fr = Shown(Frame<TFrAxono>());
    TFrAxeCart& axe = *fr.FrAxeCart1;
    QCOMPARE(axe.title(), QString(" Horizontal axis "));
    // Three scales only, against six for the polar papers: the list ends at "N divided".
    QCOMPARE(axe.CBScale->count(), 3);
    QCOMPARE(axe.CBScale->itemText(2), QString("N divided"));
    QCOMPARE(axe.CBDiv->currentText(), QString("10 mm"));
    QCOMPARE(axe.LblFormula->text(), QString("5/2"));
    QVERIFY(axe.CBWithGradu->isHidden());
    QCOMPARE(fr.GBAnglesPerspective->title(), QString(" Perspective angles "));
    QCOMPARE(fr.Label46->text(), QString("Left"));
    QCOMPARE(fr.Label47->text(), QString("Right"));
    QCOMPARE(fr.EditLeftAngle->text(), QString("30"));
    QCOMPARE(fr.EditRightAngle->text(), QString("45"));
    QCOMPARE(fr.BtApply->text(), QString("Apply"));
    QCOMPARE(fr.BtIsometric->text(), QString::fromUtf8("Isometric 30\xC2\xB0"));
    QCOMPARE(fr.BtApply->focusPolicy(), Qt::NoFocus);
    QCOMPARE(fr.BtIsometric->focusPolicy(), Qt::NoFocus);
    QCOMPARE(fr.GBVLinesAxo->title(), QString(" Vertical lines "));
    QCOMPARE(fr.RBWithAxoV->text(), QString("With"));
    QCOMPARE(fr.RBWithoutAxoV->text(), QString("Without"));
    QVERIFY(fr.RBWithoutAxoV->isChecked());
    QCOMPARE(fr.FrTraitMulti1->BoundLineSet(), &d.LineSet);
  }

  void axonoAngles_data() {
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<int>("storedLeft");
    QTest::addColumn<int>("storedRight");
    QTest::addColumn<QString>("message");
    QTest::newRow("both valid") << "20" << "60" << 20 << 60 << "";
    // The limits 10 and 80 are themselves allowed.
    QTest::newRow("limits") << "10" << "80" << 10 << 80 << "";
    // The refused rows expect 30 and 45, the angles the design starts with. Here the right angle
    // 60 is valid by itself and still must not be stored.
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
    TPapAxono& d = Use<TPapAxono>(7);
    auto& fr = Shown(Frame<TFrAxono>());
    fr.EditLeftAngle->setText(left);
    // The left angle is typed beforehand and Apply types the right one, so a single click judges
    // both.
    QCOMPARE(Apply(fr.EditRightAngle, fr.BtApply, right), message.isEmpty());
    // Neither angle is stored unless both are valid.
    QCOMPARE(d.LeftAngle, storedLeft);
    QCOMPARE(d.RightAngle, storedRight);
    QCOMPARE(LastBox(), message);
  }

  void axonoIsometricEnterAndEscape() {
    TPapAxono& d = Use<TPapAxono>(7);
    auto& fr = Shown(Frame<TFrAxono>());
    // The button acts at once, without Apply. The left angle is already 30, so it is the right
    // one, going from 45 to 30, that shows the effect.
    QVERIFY(Preview().Repaints([&] { fr.BtIsometric->click(); }));
    QCOMPARE(d.LeftAngle, 30);
    QCOMPARE(d.RightAngle, 30);
    QCOMPARE(fr.EditRightAngle->text(), QString("30"));
    fr.EditLeftAngle->setText("50");
    QVERIFY(Preview().Repaints([&] { QTest::keyClick(fr.EditLeftAngle, Qt::Key_Return); }));
    QCOMPARE(d.LeftAngle, 50);
    fr.EditRightAngle->setText("70");
    QVERIFY(!Preview().Repaints([&] { QTest::keyClick(fr.EditRightAngle, Qt::Key_Escape); }));
    // Escape restores the stored 30 in the edit, and the design keeps it too.
    QCOMPARE(fr.EditRightAngle->text(), QString("30"));
    QCOMPARE(fr.EditRightAngle->selectedText(), QString("30"));
    fr.EditLeftAngle->setText("12");
    QTest::keyClick(fr.EditLeftAngle, Qt::Key_Escape);
    // The left edit returns to 50, the value Enter stored above, and not to the 30 it opened with.
    QCOMPARE(fr.EditLeftAngle->text(), QString("50"));
    QCOMPARE(d.RightAngle, 30);
  }

  void axonoSpacingAndVerticals() {
    TPapAxono& d = Use<TPapAxono>(7);
    auto& fr = Shown(Frame<TFrAxono>());
    QVERIFY(Preview().Repaints([&] { fr.FrAxeCart1->CBScale->setCurrentIndex(1); }));
    QCOMPARE(int(d.ScaleKind), 1);
    // Changing the scale also picks a starting division for it, index 3 in the inch list.
    QCOMPARE(d.DivIndex, 3);  // "1/10 inch"
    QVERIFY(Preview().Repaints([&] { fr.FrAxeCart1->CBDiv->setCurrentIndex(5); }));
    QCOMPARE(d.DivIndex, 5);
    QCOMPARE(d.MediumEvery, 2);
    QCOMPARE(d.MajorEvery, 2);
    // Afterwards the combo box is left on "N divided" with the count 1, while the design still has
    // scale 1. The next steps start from that state.
    RefusesABadCount(fr, *fr.FrAxeCart1, d.ScaleKind);
    // The same choice with a good count is taken.
    fr.FrAxeCart1->EditDiv->setText("23");
    // The combo box needs no new change: DivChange reads the scale and the count together, so with
    // 23 both are stored.
    QVERIFY(Preview().Repaints([&] { fr.DivChange(); }));
    QCOMPARE(int(d.ScaleKind), int(skNDivided));
    QCOMPARE(d.DivCount, 23);
    // Going to "Without" and back makes each click a real change, which a redraw depends on.
    QVERIFY(Preview().Repaints([&] { fr.RBWithoutAxoV->click(); }));
    QVERIFY(!d.WithVerticals);
    QVERIFY(Preview().Repaints([&] { fr.RBWithAxoV->click(); }));
    QVERIFY(d.WithVerticals);
  }
};

QTEST_MAIN(TPolarFramesTest)
#include "PolarFramesTest.moc"
