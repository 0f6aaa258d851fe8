// The editor frames of the shapes, the target and the dial, against a live preview.
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>
#include <memory>
#include <numbers>

#include "FrameFixture.h"
#include "model/Current.h"
#include "model/Settings.h"
#include "output/PageFrame.h"
#include "papers/shapes/FrDial.h"
#include "papers/shapes/FrEllipseShape.h"
#include "papers/shapes/FrPolygonShape.h"
#include "papers/shapes/FrSpiral.h"
#include "papers/shapes/FrStar.h"
#include "papers/shapes/FrTarget.h"
#include "papers/shapes/PapDial.h"
#include "papers/shapes/PapEllipseShape.h"
#include "papers/shapes/PapPolygonShape.h"
#include "papers/shapes/PapSpiral.h"
#include "papers/shapes/PapStar.h"
#include "papers/shapes/PapTarget.h"
#include "preview/View.h"
#include "toolkit/TraitSimple.h"

namespace {
const QString kNl = "\n";  // the box breaks the message's line once
}  // namespace

// Each test takes a design from Use for a kind number, sets any fields it needs, and only then
// builds the frame on it, since the widgets take their first values from the design. It then
// drives the widgets as a user would and checks three things: the design's fields, what the
// preview was told, and the last message box.
class TShapeFramesTest : public QObject, protected TFrameFixture {
  Q_OBJECT

 private slots:
  // Number text must not depend on the machine's locale, and initTestCase runs before the first
  // frame is built.
  void initTestCase() { QLocale::setDefault(QLocale::c()); }
  // QtTest runs init and cleanup around each data row, not just around each test function.
  void init() { StartCase(); }
  void cleanup() { EndCase(); }

  // ---- counts read from edits ----

  void countEdits_data() {
    // The kind picks the frame in countEdits: 21 the ellipse, 35 the star, anything else the dial.
    // An empty message means that no box may appear.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("stored");  // -1: refused
    QTest::addColumn<QString>("message");
    QTest::newRow("ellipse 0") << 21 << "0" << 0 << "";
    QTest::newRow("ellipse 500") << 21 << "500" << 500 << "";
    // Together with the row for 500, this pins the upper bound as inclusive.
    QTest::newRow("ellipse 501") << 21 << "501" << -1 << "501 is too high" + kNl + "Maximum allowed = 500";
    QTest::newRow("ellipse text") << 21 << "ten" << -1 << "'ten' is not a valid integer value";
    QTest::newRow("star 3") << 35 << "3" << -1 << "3 is too low" + kNl + "Minimum allowed = 4";
    QTest::newRow("star 100") << 35 << "100" << 100 << "";
    // Here -1 is both the text typed and the mark for a refusal; the expected message shows that
    // the row is a refusal.
    QTest::newRow("dial -1") << 40 << "-1" << -1 << "-1 is too low" + kNl + "Minimum allowed = 0";
    QTest::newRow("dial 36") << 40 << "36" << 36 << "";
  }
  // One body serves three frames: the branches only fill the pointers, and the checks below them
  // are shared.
  void countEdits() {
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(int, stored);
    QFETCH(QString, message);
    QLineEdit* edit = nullptr;
    QPushButton* apply = nullptr;
    // Points into the design itself, so each later read sees what the frame has stored by then.
    int32_t* value = nullptr;
    if (kind == 21) {
      auto& d = Use<TPapEllipseShape>(kind);
      auto& f = Frame<TFrEllipseShape>(d);
      edit = f.EditNbSecteurs, apply = f.BtApply, value = &d.SectorCount;
    } else if (kind == 35) {
      auto& d = Use<TPapStar>(kind);
      auto& f = Frame<TFrStar>(d);
      edit = f.EditBranches, apply = f.BtApply, value = &d.PointCount;
    } else {
      auto& d = Use<TPapDial>(kind);
      auto& f = Frame<TFrDial>(d);
      edit = f.EditNbSecteurs, apply = f.BtApply, value = &d.MainCount;
    }
    // Kept from before the edit, so that a refused row can prove the design unchanged.
    const int32_t before = *value;
    QCOMPARE(edit->text(), QString::number(before));
    edit->setText(text);
    // Return in the edit must do the work of the apply button, which is never clicked here.
    const bool repainted = Preview().Repaints([&] { QTest::keyClick(edit, Qt::Key_Return); });
    // The test is for zero or more, not for non-zero, because the ellipse accepts 0 as a count.
    QCOMPARE(repainted, stored >= 0);
    QCOMPARE(*value, stored >= 0 ? stored : before);
    QCOMPARE(LastBox(), message);
    // Escape shows the stored value again, selected.
    edit->setText("77");
    // The 77 is a valid count for all three kinds, yet Escape must drop it without storing it or
    // repainting.
    QVERIFY(!Preview().Repaints([&] { QTest::keyClick(edit, Qt::Key_Escape); }));
    QCOMPARE(edit->text(), QString::number(*value));
    QCOMPARE(edit->selectedText(), edit->text());
    QVERIFY(!apply->hasFocus());
  }

  void spiralReadsTurnsBeforeSectors_data() {
    QTest::addColumn<QString>("turns");
    QTest::addColumn<QString>("sectors");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("message");
    QTest::newRow("both") << "3" << "12" << true << "";
    // Both texts are wrong, but only the turns are reported, because they are read first.
    QTest::newRow("bad turns, bad sectors") << "0" << "900" << false << "0 is too low" + kNl + "Minimum allowed = 1";
    // The turns are good here and must still not be stored: both edits have to pass before either
    // value reaches the design.
    QTest::newRow("good turns, bad sectors") << "3" << "501" << false
                                             << "501 is too high" + kNl + "Maximum allowed = 500";
  }
  void spiralReadsTurnsBeforeSectors() {
    QFETCH(QString, turns);
    QFETCH(QString, sectors);
    QFETCH(bool, stored);
    QFETCH(QString, message);
    auto& d = Use<TPapSpiral>(31);
    auto& f = Frame<TFrSpiral>(d);
    f.EditNbSpi->setText(turns);
    f.EditNbSecteurs->setText(sectors);
    f.BtApply->click();
    // The design starts with 10 turns and 24 sectors, so a refusal leaves exactly those.
    QCOMPARE(d.TurnCount, stored ? 3 : 10);
    QCOMPARE(d.SectorCount, stored ? 12 : 24);
    QCOMPARE(LastBox(), message);
    // Even with two bad edits a single box is shown, as reading stops at the first error.
    QCOMPARE(int(watch_.boxes.size()), message.isEmpty() ? 0 : 1);
  }

  // The outline choice places the area again and tells the preview.
  void spiralAndDialOutline() {
    auto& s = Use<TPapSpiral>(31);
    auto& fs = Frame<TFrSpiral>(s);
    QVERIFY(fs.OutlineItems->button(0)->isChecked());
    // Button 1 fixes the ratio at 1, which makes the area as wide as it is high. A fixed ratio
    // leaves 4 handles; a free one, stored as 0, has 8.
    fs.OutlineItems->button(1)->click();
    QCOMPARE(s.Ratio, 1.0L);
    QCOMPARE(s.AreaWidth, s.AreaHeight);
    QCOMPARE(s.AreaLeft, 0.0L);
    QCOMPARE(Preview().view.HandleCount, 4);
    // Going back to a free ratio must take the preview out of its zoom and stretch the area to the
    // full printable height.
    QVERIFY(Preview().LeavesZoom([&] { fs.OutlineItems->button(0)->click(); }));
    QCOMPARE(s.Ratio, 0.0L);
    QCOMPARE(s.AreaBottom - s.AreaTop, PrintableHeight);
    QCOMPARE(Preview().view.HandleCount, 8);
    fs.RotationItems->button(1)->click();
    // The button's id is stored directly as the side, so button 3 gives EndSide 3.
    fs.EndItems->button(3)->click();
    QVERIFY(!s.Clockwise);
    QCOMPARE(s.EndSide, 3);

    auto& d = Use<TPapDial>(40);
    auto& fd = Frame<TFrDial>(d);
    QVERIFY(!fd.CBEllipse->isChecked());
    // The dial starts with its ratio fixed; ticking the box frees it, and the area then fills the
    // printable page both ways.
    fd.CBEllipse->click();
    QCOMPARE(d.Ratio, 0.0L);
    QCOMPARE(d.AreaBottom - d.AreaTop, PrintableHeight);
    QCOMPARE(d.AreaRight - d.AreaLeft, PrintableWidth);
    QCOMPARE(Preview().view.HandleCount, 8);
  }

  void polygonAndStarControls() {
    auto& p = Use<TPapPolygonShape>(32);
    auto& fp = Frame<TFrPolygonShape>(p);
    // isVisible is false for any child of a hidden window, so the frame must be shown before the
    // visibility checks below.
    fp.show();
    QCOMPARE(fp.SENbSides->minimum(), 3);
    QCOMPARE(fp.SENbSides->maximum(), 30);
    QVERIFY(Preview().Repaints([&] { fp.SENbSides->setValue(9); }));
    QCOMPARE(p.SideCount, 9);
    QVERIFY(fp.FrTraitSimple1->isVisible());
    // The radii start shown, so one click turns them off, and their line settings disappear with
    // them.
    fp.CBRadii->click();
    QVERIFY(!p.ShowRadii);
    QVERIFY(!fp.FrTraitSimple1->isVisible());
    fp.CBCircle->click();
    QVERIFY(!p.ShowCircle);

    auto& s = Use<TPapStar>(35);
    // Set before the frame is built: the radio button and the slider have to open with these
    // values.
    s.SingleStar = true;
    s.HeartSize = 4;
    auto& fs = Frame<TFrStar>(s);
    QVERIFY(fs.RBSingle->isChecked());
    QCOMPARE(fs.TBCenter->value(), 4);
    QCOMPARE(fs.TBStar2->value(), 15);
    // The second star's size means nothing for a single star, so its slider is disabled but still
    // shows the stored 15.
    QVERIFY(!fs.TBStar2->isEnabled());
    QVERIFY(!fs.LabelStar2Max->isEnabled());
    fs.RBDouble->click();
    QVERIFY(!s.SingleStar);
    QVERIFY(fs.TBStar2->isEnabled());
    QVERIFY(Preview().Repaints([&] { fs.TBStar2->setValue(20); }));
    QCOMPARE(s.DoubleSize, 20);
    fs.TBCenter->setValue(0);
    QCOMPARE(s.HeartSize, 0);
  }

  // Every slider and spin box reaches its stated ends, and whatever it can
  // make at either end is a design the saved-designs reader takes back.
  void controlsReachTheirEndsAndStayInRange() {
    // Exactly one of slider and spin is set in each entry; check uses the spin box when slider is
    // null.
    struct TRange {
      const char* name;
      QAbstractSlider* slider;
      QSpinBox* spin;
      int min, max;
    };
    // A failed check returns from this lambda only, so the frames after it are still tried.
    const auto check = [&](TPap& d, const std::vector<TRange>& ranges) {
      for (const TRange& r : ranges) {
        if (r.slider) {
          QCOMPARE(r.slider->minimum(), r.min);
          QCOMPARE(r.slider->maximum(), r.max);
        } else {
          QCOMPARE(r.spin->minimum(), r.min);
          QCOMPARE(r.spin->maximum(), r.max);
        }
        // Each control stays at its maximum while the next ones move, so ends are also tried
        // together: the star's heart is at 20 while the double size goes to 5 and then 25.
        for (int v : {r.min, r.max}) {
          r.slider ? r.slider->setValue(v) : r.spin->setValue(v);
          QVERIFY2(d.ValuesInRange(), r.name);
        }
      }
    };
    auto& p = Use<TPapPolygonShape>(32);
    auto& fp = Frame<TFrPolygonShape>(p);
    check(p, {{"sides", nullptr, fp.SENbSides, 3, 30}});
    auto& s = Use<TPapStar>(35);
    auto& fs = Frame<TFrStar>(s);
    check(s, {{"heart", fs.TBCenter, nullptr, 0, 20}, {"double", fs.TBStar2, nullptr, 5, 25}});
    auto& t = Use<TPapTarget>(41);
    auto& ft = Frame<TFrTarget>(t);
    // The zones must come first. The filled circles cannot outnumber the zones, so their maximum
    // is 10 only once the zones have been left at 10.
    check(t, {{"zones", nullptr, ft.SENbZones, 3, 10},
              {"filled", nullptr, ft.SENbCenter, 0, 10},
              {"expo", ft.TBExpo, nullptr, 0, 10},
              {"font", nullptr, ft.SEFont, 2, 10}});
    auto& d = Use<TPapDial>(40);
    auto& fd = Frame<TFrDial>(d);
    check(d, {{"secondary", nullptr, fd.SESecondary, 1, 12},
              {"tick", fd.TBGradu, nullptr, 1, 10},
              {"range", fd.TBAngleMort, nullptr, 0, 27}});
  }

  // ---- target ----

  void targetScores_data() {
    QTest::addColumn<QString>("cell");
    // An empty cell is stored as -1, so a refusal needs a mark that no cell can produce.
    QTest::addColumn<int>("score");  // INT_MIN: refused
    QTest::addColumn<QString>("message");
    QTest::newRow("spaces") << " 7 " << 7 << "";
    QTest::newRow("empty") << "" << -1 << "";
    QTest::newRow("100") << "100" << 100 << "";
    QTest::newRow("101") << "101" << INT_MIN << "101 is too high" + kNl + "Maximum allowed = 100";
    QTest::newRow("-3") << "-3" << INT_MIN << "-3 is too low" + kNl + "Minimum = 0";
    QTest::newRow("text") << "x1" << INT_MIN << "'x1' is not a valid integer value";
    // 3000000000 is above 2147483647, the largest 32-bit value, and is reported as no integer
    // rather than as too high.
    QTest::newRow("beyond 32 bits") << "3000000000" << INT_MIN << "'3000000000' is not a valid integer value";
  }
  void targetScores() {
    QFETCH(QString, cell);
    QFETCH(int, score);
    QFETCH(QString, message);
    auto& d = Use<TPapTarget>(41);
    d.Scores[8] = 5;  // beyond the rings: kept, and its cell emptied
    auto& f = Frame<TFrTarget>(d);
    // Grid row r shows ring r + 1, with its number in column 0 and its score in column 1; row 4
    // therefore holds Scores[5], which is 50.
    QCOMPARE(f.Grid->item(0, 0)->text(), QString("1"));
    QCOMPARE(f.Grid->item(4, 1)->text(), QString("50"));
    QCOMPARE(f.Grid->item(7, 1)->text(), QString());
    // Row 7 lies beyond the five rings, so this 9 must never reach Scores[8].
    f.Grid->item(7, 1)->setText("9");
    f.Grid->item(0, 1)->setText("11");
    f.Grid->item(2, 1)->setText(cell);
    const bool refused = score == INT_MIN;
    // The preview repaints on a refusal too, not only when the scores are stored.
    QVERIFY(Preview().Repaints([&] { f.BtApply->click(); }));
    QCOMPARE(LastBox(), message);
    // All or nothing: the 11 in row 0 is good and comes before the bad cell, yet it is not stored
    // when row 2 is refused.
    QCOMPARE(d.Scores[1], refused ? 10 : 11);
    QCOMPARE(d.Scores[3], refused ? 30 : score);
    QCOMPARE(d.Scores[8], 5);
    // Success fills the grid again and clears the stray 9; a refusal leaves what was typed, so
    // that it can be corrected.
    QCOMPARE(f.Grid->item(7, 1)->text(), refused ? QString("9") : QString());
    if (refused) {
      // The bad cell becomes the current one.
      QCOMPARE(f.Grid->currentRow(), 2);
      QCOMPARE(f.Grid->currentColumn(), 1);
    }
  }

  void targetCircles() {
    auto& d = Use<TPapTarget>(41);
    // One more than the 3 zones set below, so that lowering the zones has to lower this count too,
    // from 4 to 3.
    d.FilledCount = 4;
    auto& f = Frame<TFrTarget>(d);
    f.show();
    QCOMPARE(f.SENbCenter->maximum(), 5);
    QVERIFY(Preview().Repaints([&] { f.SENbZones->setValue(3); }));
    QCOMPARE(d.ZoneCount, 3);
    QCOMPARE(d.FilledCount, 3);
    QCOMPARE(f.SENbCenter->maximum(), 3);
    // Row 3 belonged to ring 4, which is gone, so both of its cells are emptied.
    QCOMPARE(f.Grid->item(3, 0)->text(), QString());
    QCOMPARE(f.Grid->item(3, 1)->text(), QString());
    f.RB1->click();
    QCOMPARE(int(d.FillStyle), 5);
    f.SEFont->setValue(8);
    // The design holds the font size in hundredths of the spin box's value: 8 is stored as 800.
    QCOMPARE(d.FontSize, 800);
    f.TBExpo->setValue(10);
    QCOMPARE(d.Expo, 10);
    QVERIFY(f.Grid->isVisible());
    f.CBShowScore->click();
    QVERIFY(!d.ShowScores);
    QVERIFY(!f.Grid->isVisible());
    QVERIFY(!f.SEFont->isVisible());
    QVERIFY(!f.BtApply->isVisible());
  }

  // ---- dial ----

  void dialControls() {
    auto& d = Use<TPapDial>(40);
    // The angle is in radians and one slider step is kPi / 18, or 10 degrees, so 12 steps make 120
    // degrees.
    d.DeadAngle = 12 * kPi / 18;
    auto& f = Frame<TFrDial>(d);
    QCOMPARE(f.TBAngleMort->value(), 12);
    QVERIFY(Preview().Repaints([&] { f.TBAngleMort->setValue(0); }));
    QCOMPARE(d.DeadAngle, 0.0L);
    // The slider's top end, 27 steps, is 270 degrees and must still count as in range.
    f.TBAngleMort->setValue(27);
    QCOMPARE(d.DeadAngle, 27 * kPi / 18);
    QVERIFY(d.ValuesInRange());
    f.FreqItems->button(1)->click();
    QCOMPARE(d.LabelEvery, 1);
    f.EndItems->button(0)->click();
    QCOMPARE(d.OriginSide, 0);
    // The box says the opposite of the field, so ticking it clears Clockwise.
    f.CBCounterClock->click();
    QVERIFY(!d.Clockwise);
    // One click hides the outline: the box and HideOutline are opposites as well.
    f.CBOutline->click();
    QVERIFY(d.HideOutline);
    f.CBShowCenter->click();
    QVERIFY(!d.ShowCenter);
    f.SESecondary->setValue(12);
    QCOMPARE(d.SecondaryCount, 12);
    f.TBGradu->setValue(10);
    QCOMPARE(d.TickSize, 10);
  }

  void dialFont_data() {
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<int>("pixels");  // 0: the size shown
    QTest::newRow("cancelled") << false << 0;
    QTest::newRow("same size") << true << 0;
    QTest::newRow("new size") << true << 30;
  }
  void dialFont() {
    QFETCH(bool, confirm);
    QFETCH(int, pixels);
    auto& d = Use<TPapDial>(40);
    auto& f = Frame<TFrDial>(d);
    int shown = 0;
    // Stands in for the font dialog, which would wait for a user. It notes the size offered and
    // then plays the row's choice.
    f.ChooseFont = [&](QWidget*, QFont& font) {
      shown = font.pixelSize();
      if (!confirm) return false;
      font.setFamily("Courier");
      font.setBold(true);
      if (pixels) font.setPixelSize(pixels);
      return true;
    };
    const bool repainted = Preview().Repaints([&] { f.BtFont->click(); });
    // The stored height of 600 is offered in screen pixels, rounded to a whole number.
    QCOMPARE(shown, int(std::lround(600 / ScreenScaleX)));
    QCOMPARE(repainted, confirm);
    QCOMPARE(QString::fromStdString(d.FontName), confirm ? QString("Courier") : QString("Arial"));
    QCOMPARE(int(d.FontStyle), confirm ? int(fsBold) : 0);
    // With the size untouched the height must stay exactly 600; converting the rounded pixels back
    // could shift it slightly. A new size of 30 pixels is stored as 30 * ScreenScaleX.
    QCOMPARE(double(d.FontHeight), pixels ? double(pixels * ScreenScaleX) : 600.0);
  }
};

QTEST_MAIN(TShapeFramesTest)
#include "ShapeFramesTest.moc"
