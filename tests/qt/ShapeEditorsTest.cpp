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

#include "EditorFixture.h"
#include "model/CurrentDesign.h"
#include "model/Settings.h"
#include "page/PageFrame.h"
#include "miscellaneous/DialEditor.h"
#include "shapes/EllipseShapeEditor.h"
#include "shapes/PolygonShapeEditor.h"
#include "shapes/SpiralEditor.h"
#include "shapes/StarEditor.h"
#include "miscellaneous/TargetEditor.h"
#include "designs/miscellaneous/DialPaper.h"
#include "designs/shapes/EllipseShapePaper.h"
#include "designs/shapes/PolygonShapePaper.h"
#include "designs/shapes/SpiralPaper.h"
#include "designs/shapes/StarPaper.h"
#include "designs/miscellaneous/TargetPaper.h"
#include "PreviewWindow.h"
#include "shared/PenEditor.h"

namespace {
const QString kNl = "\n";  // the box breaks the message's line once
}  // namespace

// Each test picks a design by kind number with Use, builds its editor with Frame, drives the real
// widgets, then compares the design's fields, the text from LastBox and whether the preview
// repainted. Values a frame should show at the start must be set between Use and Frame, because
// the frame fills its controls from the design as it is built.
class ShapeEditorsTest : public QObject, protected EditorFixture {
  Q_OBJECT

 private slots:
  // Fixes the default locale, so number text handled through QLocale does not vary with the
  // machine running the tests.
  void initTestCase() { QLocale::setDefault(QLocale::c()); }
  // QtTest calls init and cleanup around every data row, not just every function, so no row sees
  // the edits or message boxes of the row before.
  void init() { StartCase(); }
  void cleanup() { EndCase(); }

  // ---- counts read from edits ----

  void countEdits_data() {
    // 21 selects the ellipse and 35 the star; the test body treats any other kind as the dial.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("stored");  // -1: refused
    QTest::addColumn<QString>("message");
    QTest::newRow("ellipse 0") << 21 << "0" << 0 << "";
    QTest::newRow("ellipse 500") << 21 << "500" << 500 << "";
    // One past the limit is refused, while the row above shows that 500 itself is accepted.
    QTest::newRow("ellipse 501") << 21 << "501" << -1 << "501 is too high" + kNl + "Maximum allowed = 500";
    QTest::newRow("ellipse text") << 21 << "ten" << -1 << "'ten' is not a valid integer value";
    QTest::newRow("star 3") << 35 << "3" << -1 << "3 is too low" + kNl + "Minimum allowed = 4";
    QTest::newRow("star 100") << 35 << "100" << 100 << "";
    // The refused text happens to equal the -1 marker in the stored column; this is unambiguous
    // because no count here may be negative.
    QTest::newRow("dial -1") << 40 << "-1" << -1 << "-1 is too low" + kNl + "Minimum allowed = 0";
    QTest::newRow("dial 36") << 40 << "36" << 36 << "";
  }
  void countEdits() {
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(int, stored);
    QFETCH(QString, message);
    QLineEdit* edit = nullptr;
    QPushButton* apply = nullptr;
    // The branches below only fill these pointers, so the checks after them are the same for all
    // three editors.
    int32_t* value = nullptr;
    if (kind == 21) {
      auto& d = Use<EllipseShapePaper>(kind);
      auto& f = Frame<EllipseShapeEditor>(d);
      edit = f.SectorCountEdit, apply = f.ApplyButton, value = &d.SectorCount;
    } else if (kind == 35) {
      auto& d = Use<StarPaper>(kind);
      auto& f = Frame<StarEditor>(d);
      edit = f.BranchesEdit, apply = f.ApplyButton, value = &d.PointCount;
    } else {
      auto& d = Use<DialPaper>(kind);
      auto& f = Frame<DialEditor>(d);
      edit = f.SectorCountEdit, apply = f.ApplyButton, value = &d.MainCount;
    }
    // Taken before typing, because a refused entry must leave exactly this value in the design.
    const int32_t before = *value;
    QCOMPARE(edit->text(), QString::number(before));
    edit->setText(text);
    // Return in the edit applies the value without a click on the button. For "501" stored is -1,
    // so no repaint is expected and the field must still equal before; for "500" both change.
    const bool repainted = Preview().Repaints([&] { QTest::keyClick(edit, Qt::Key_Return); });
    QCOMPARE(repainted, stored >= 0);
    QCOMPARE(*value, stored >= 0 ? stored : before);
    QCOMPARE(LastBox(), message);
    // Escape shows the stored value again, selected.
    edit->setText("77");
    // The 77 was typed but never applied, so Escape has to discard it without touching the design
    // or the preview.
    QVERIFY(!Preview().Repaints([&] { QTest::keyClick(edit, Qt::Key_Escape); }));
    QCOMPARE(edit->text(), QString::number(*value));
    QCOMPARE(edit->selectedText(), edit->text());
    QVERIFY(!apply->hasFocus());
  }

  // Both edits are applied as one step: a single bad value keeps both old ones. With turns "3" and
  // sectors "501" the turns are valid, yet TurnCount must stay 10.
  void spiralReadsTurnsBeforeSectors_data() {
    QTest::addColumn<QString>("turns");
    QTest::addColumn<QString>("sectors");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("message");
    QTest::newRow("both") << "3" << "12" << true << "";
    // Both values are bad, but only the message for the turns may appear, which proves the reading
    // order.
    QTest::newRow("bad turns, bad sectors") << "0" << "900" << false << "0 is too low" + kNl + "Minimum allowed = 1";
    QTest::newRow("good turns, bad sectors") << "3" << "501" << false
                                             << "501 is too high" + kNl + "Maximum allowed = 500";
  }
  void spiralReadsTurnsBeforeSectors() {
    QFETCH(QString, turns);
    QFETCH(QString, sectors);
    QFETCH(bool, stored);
    QFETCH(QString, message);
    auto& d = Use<SpiralPaper>(31);
    auto& f = Frame<SpiralEditor>(d);
    f.SpiralCountEdit->setText(turns);
    f.SectorCountEdit->setText(sectors);
    f.ApplyButton->click();
    // 10 and 24 are the counts a new spiral starts with, expected back after any refusal.
    QCOMPARE(d.TurnCount, stored ? 3 : 10);
    QCOMPARE(d.SectorCount, stored ? 12 : 24);
    QCOMPARE(LastBox(), message);
    // LastBox shows only the latest text, so the number of boxes is checked as well, to catch a
    // second message.
    QCOMPARE(int(watch_.boxes.size()), message.isEmpty() ? 0 : 1);
  }

  // The outline choice places the area again and tells the preview.
  void spiralAndDialOutline() {
    auto& s = Use<SpiralPaper>(31);
    auto& fs = Frame<SpiralEditor>(s);
    QVERIFY(fs.OutlineItems->button(0)->isChecked());
    // Button 1 sets Ratio to 1, a square area held by 4 handles. Button 0 sets it to 0, which
    // frees the proportions, fills the printable height and gives 8 handles.
    fs.OutlineItems->button(1)->click();
    QCOMPARE(s.Ratio, 1.0L);
    QCOMPARE(s.AreaWidth, s.AreaHeight);
    QCOMPARE(s.AreaLeft, 0.0L);
    QCOMPARE(Preview().view.HandleCount, 4);
    QVERIFY(Preview().LeavesZoom([&] { fs.OutlineItems->button(0)->click(); }));
    QCOMPARE(s.Ratio, 0.0L);
    QCOMPARE(s.AreaBottom - s.AreaTop, PrintableHeight);
    QCOMPARE(Preview().view.HandleCount, 8);
    fs.RotationItems->button(1)->click();
    // The button's id in the group is the value stored in EndSide, so the ids must keep matching
    // the sides.
    fs.EndItems->button(3)->click();
    QVERIFY(!s.Clockwise);
    QCOMPARE(s.EndSide, 3);

    auto& d = Use<DialPaper>(40);
    auto& fd = Frame<DialEditor>(d);
    QVERIFY(!fd.EllipseCheck->isChecked());
    // The dial offers the same choice as a check box: checked means Ratio 0 and an area as large
    // as the printable page.
    fd.EllipseCheck->click();
    QCOMPARE(d.Ratio, 0.0L);
    QCOMPARE(d.AreaBottom - d.AreaTop, PrintableHeight);
    QCOMPARE(d.AreaRight - d.AreaLeft, PrintableWidth);
    QCOMPARE(Preview().view.HandleCount, 8);
  }

  void polygonAndStarControls() {
    auto& p = Use<PolygonShapePaper>(32);
    auto& fp = Frame<PolygonShapeEditor>(p);
    // isVisible is true only when the parents are shown too, so without this the pen checks below
    // would fail.
    fp.show();
    QCOMPARE(fp.SideCountSpin->minimum(), 3);
    QCOMPARE(fp.SideCountSpin->maximum(), 30);
    QVERIFY(Preview().Repaints([&] { fp.SideCountSpin->setValue(9); }));
    QCOMPARE(p.SideCount, 9);
    QVERIFY(fp.Pen1->isVisible());
    fp.RadiiCheck->click();
    QVERIFY(!p.ShowRadii);
    QVERIFY(!fp.Pen1->isVisible());
    fp.CircleCheck->click();
    QVERIFY(!p.ShowCircle);

    auto& s = Use<StarPaper>(35);
    // Set before the frame is built, to see that it opens with the single star chosen and the
    // slider for the second star disabled but still showing its value of 15.
    s.SingleStar = true;
    s.HeartSize = 4;
    auto& fs = Frame<StarEditor>(s);
    QVERIFY(fs.SingleRadio->isChecked());
    QCOMPARE(fs.CenterSlider->value(), 4);
    QCOMPARE(fs.Star2Slider->value(), 15);
    QVERIFY(!fs.Star2Slider->isEnabled());
    QVERIFY(!fs.Star2MaxLabel->isEnabled());
    fs.DoubleRadio->click();
    QVERIFY(!s.SingleStar);
    QVERIFY(fs.Star2Slider->isEnabled());
    QVERIFY(Preview().Repaints([&] { fs.Star2Slider->setValue(20); }));
    QCOMPARE(s.DoubleSize, 20);
    fs.CenterSlider->setValue(0);
    QCOMPARE(s.HeartSize, 0);
  }

  // Every slider and spin box reaches its stated ends, and whatever it can
  // make at either end is a design the saved-designs reader takes back.
  void controlsReachTheirEndsAndStayInRange() {
    // Exactly one of slider and spin is set; the other is null, and check decides by testing
    // slider.
    struct RangeCase {
      const char* name;
      QAbstractSlider* slider;
      QSpinBox* spin;
      int min, max;
    };
    // A failing QCOMPARE returns from this lambda only, so the checks of the other editors still
    // run.
    const auto check = [&](Design& d, const std::vector<RangeCase>& ranges) {
      for (const RangeCase& r : ranges) {
        if (r.slider) {
          QCOMPARE(r.slider->minimum(), r.min);
          QCOMPARE(r.slider->maximum(), r.max);
        } else {
          QCOMPARE(r.spin->minimum(), r.min);
          QCOMPARE(r.spin->maximum(), r.max);
        }
        // The design is checked after each end, so a bad minimum is not hidden by the maximum set
        // after it.
        for (int v : {r.min, r.max}) {
          r.slider ? r.slider->setValue(v) : r.spin->setValue(v);
          QVERIFY2(d.ValuesInRange(), r.name);
        }
      }
    };
    auto& p = Use<PolygonShapePaper>(32);
    auto& fp = Frame<PolygonShapeEditor>(p);
    check(p, {{"sides", nullptr, fp.SideCountSpin, 3, 30}});
    auto& s = Use<StarPaper>(35);
    auto& fs = Frame<StarEditor>(s);
    check(s, {{"heart", fs.CenterSlider, nullptr, 0, 20}, {"double", fs.Star2Slider, nullptr, 5, 25}});
    auto& t = Use<TargetPaper>(41);
    auto& ft = Frame<TargetEditor>(t);
    // The order matters: the zones case ends with 10 zones, and the filled count's maximum follows
    // the zone count. With the initial 5 zones, the expected maximum of 10 would fail.
    check(t, {{"zones", nullptr, ft.ZoneCountSpin, 3, 10},
              {"filled", nullptr, ft.CenterCountSpin, 0, 10},
              {"expo", ft.ExponentSlider, nullptr, 0, 10},
              {"font", nullptr, ft.FontSpin, 2, 10}});
    auto& d = Use<DialPaper>(40);
    auto& fd = Frame<DialEditor>(d);
    check(d, {{"secondary", nullptr, fd.SecondarySpin, 1, 12},
              {"tick", fd.GraduationSlider, nullptr, 1, 10},
              {"range", fd.DeadAngleSlider, nullptr, 0, 27}});
  }

  // ---- target ----

  void targetScores_data() {
    QTest::addColumn<QString>("cell");
    // INT_MIN marks a refusal because -1 is a real result here, the score stored for an empty
    // cell.
    QTest::addColumn<int>("score");  // INT_MIN: refused
    QTest::addColumn<QString>("message");
    QTest::newRow("spaces") << " 7 " << 7 << "";
    QTest::newRow("empty") << "" << -1 << "";
    QTest::newRow("100") << "100" << 100 << "";
    QTest::newRow("101") << "101" << INT_MIN << "101 is too high" + kNl + "Maximum allowed = 100";
    QTest::newRow("-3") << "-3" << INT_MIN << "-3 is too low" + kNl + "Minimum = 0";
    QTest::newRow("text") << "x1" << INT_MIN << "'x1' is not a valid integer value";
    // 3000000000 exceeds the 32-bit maximum of 2147483647, so it is reported as not an integer
    // rather than as too high.
    QTest::newRow("beyond 32 bits") << "3000000000" << INT_MIN << "'3000000000' is not a valid integer value";
  }
  void targetScores() {
    QFETCH(QString, cell);
    QFETCH(int, score);
    QFETCH(QString, message);
    auto& d = Use<TargetPaper>(41);
    // Grid row r holds Scores[r + 1], so this score belongs to row 7, below the five rings in use.
    d.Scores[8] = 5;  // beyond the rings: kept, and its cell emptied
    auto& f = Frame<TargetEditor>(d);
    QCOMPARE(f.Grid->item(0, 0)->text(), QString("1"));
    QCOMPARE(f.Grid->item(4, 1)->text(), QString("50"));
    QCOMPARE(f.Grid->item(7, 1)->text(), QString());
    f.Grid->item(7, 1)->setText("9");
    f.Grid->item(0, 1)->setText("11");
    f.Grid->item(2, 1)->setText(cell);
    const bool refused = score == INT_MIN;
    // The preview repaints even when a cell is refused, unlike with the count edits.
    QVERIFY(Preview().Repaints([&] { f.ApplyButton->click(); }));
    QCOMPARE(LastBox(), message);
    // Row 0 holds a valid 11 and comes before the bad cell, yet Scores[1] must stay 10: nothing is
    // stored unless every cell passes.
    QCOMPARE(d.Scores[1], refused ? 10 : 11);
    QCOMPARE(d.Scores[3], refused ? 30 : score);
    QCOMPARE(d.Scores[8], 5);
    // Success fills the grid again from the design, which drops the stray 9. A refusal leaves the
    // typed text for correction and makes the bad cell current.
    QCOMPARE(f.Grid->item(7, 1)->text(), refused ? QString("9") : QString());
    if (refused) {
      QCOMPARE(f.Grid->currentRow(), 2);
      QCOMPARE(f.Grid->currentColumn(), 1);
    }
  }

  void targetCircles() {
    auto& d = Use<TargetPaper>(41);
    d.FilledCount = 4;
    auto& f = Frame<TargetEditor>(d);
    f.show();
    QCOMPARE(f.CenterCountSpin->maximum(), 5);
    // Going down to 3 zones also pulls the filled count from 4 to 3, lowers its maximum and
    // empties the grid from row 3 on.
    QVERIFY(Preview().Repaints([&] { f.ZoneCountSpin->setValue(3); }));
    QCOMPARE(d.ZoneCount, 3);
    QCOMPARE(d.FilledCount, 3);
    QCOMPARE(f.CenterCountSpin->maximum(), 3);
    QCOMPARE(f.Grid->item(3, 0)->text(), QString());
    QCOMPARE(f.Grid->item(3, 1)->text(), QString());
    f.DiagonalRadio->click();
    QCOMPARE(int(d.FillStyle), 5);
    f.FontSpin->setValue(8);
    // The design keeps the font size at a hundred times the number shown, so 8 becomes 800.
    QCOMPARE(d.FontSize, 800);
    f.ExponentSlider->setValue(10);
    QCOMPARE(d.Expo, 10);
    QVERIFY(f.Grid->isVisible());
    f.ShowScoreCheck->click();
    QVERIFY(!d.ShowScores);
    QVERIFY(!f.Grid->isVisible());
    QVERIFY(!f.FontSpin->isVisible());
    QVERIFY(!f.ApplyButton->isVisible());
  }

  // ---- dial ----

  void dialControls() {
    auto& d = Use<DialPaper>(40);
    // The slider counts steps of kPi / 18, or 10 degrees: 12 stands for 120 degrees and the top
    // end, 27, for 270.
    d.DeadAngle = 12 * kPi / 18;
    auto& f = Frame<DialEditor>(d);
    QCOMPARE(f.DeadAngleSlider->value(), 12);
    QVERIFY(Preview().Repaints([&] { f.DeadAngleSlider->setValue(0); }));
    QCOMPARE(d.DeadAngle, 0.0L);
    f.DeadAngleSlider->setValue(27);
    QCOMPARE(d.DeadAngle, 27 * kPi / 18);
    QVERIFY(d.ValuesInRange());
    f.FrequencyItems->button(1)->click();
    QCOMPARE(d.LabelEvery, 1);
    f.EndItems->button(0)->click();
    QCOMPARE(d.OriginSide, 0);
    // The box states the opposite of the field: checking it must clear Clockwise.
    f.CounterClockwiseCheck->click();
    QVERIFY(!d.Clockwise);
    f.OutlineCheck->click();
    QVERIFY(d.HideOutline);
    f.ShowCenterCheck->click();
    QVERIFY(!d.ShowCenter);
    f.SecondarySpin->setValue(12);
    QCOMPARE(d.SecondaryCount, 12);
    f.GraduationSlider->setValue(10);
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
    auto& d = Use<DialPaper>(40);
    auto& f = Frame<DialEditor>(d);
    int shown = 0;
    // Replaces the font dialog: it notes the size offered, then returns false to cancel or changes
    // the font and returns true.
    f.ChooseFont = [&](QWidget*, QFont& font) {
      shown = font.pixelSize();
      if (!confirm) return false;
      font.setFamily("Courier");
      font.setBold(true);
      if (pixels) font.setPixelSize(pixels);
      return true;
    };
    const bool repainted = Preview().Repaints([&] { f.FontButton->click(); });
    QCOMPARE(shown, int(std::lround(600 / ScreenScaleX)));
    QCOMPARE(repainted, confirm);
    QCOMPARE(QString::fromStdString(d.FontName), confirm ? QString("Courier") : QString("Arial"));
    QCOMPARE(int(d.FontStyle), confirm ? int(fsBold) : 0);
    // An unchanged pixel size must keep the exact 600. Converting back would lose the rounding: at
    // a scale of 26, 600 shows as 23 pixels, which gives only 598.
    QCOMPARE(double(d.FontHeight), pixels ? double(pixels * ScreenScaleX) : 600.0);
  }
};

QTEST_MAIN(ShapeEditorsTest)
#include "ShapeEditorsTest.moc"
