// The music manuscript and tablature editor frames against a live preview,
// and the clef of each staff chosen in the preview.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QtTest>

#include "EditorFixture.h"
#include "Pointer.h"
#include "model/CurrentDesign.h"
#include "model/Settings.h"
#include "music/MusicManuscriptEditor.h"
#include "music/LabelledSlider.h"
#include "music/TablatureEditor.h"
#include "designs/music/MusicManuscriptPaper.h"
#include "designs/music/TablaturePaper.h"
#include "QtPreview.h"
#include "PreviewWindow.h"
#include "shared/LineSetEditor.h"
#include "shared/PenEditor.h"

namespace {
const QString kNl = "\n";  // the box breaks the message's line once

// Compares the whole visible text. No match gives nullptr and the callers dereference the result
// at once, so the names passed in must be spelled exactly as the menu shows them.
QAction* Entry(QMenu* m, const QString& text) {
  for (QAction* a : m->actions())
    if (a->text() == text) return a;
  return nullptr;
}

// Asks the line edit inside the spin box, because that is what governs typing. setValue() still
// works on such a box, and the tests use it in place of the arrows.
bool ReadOnly(QSpinBox* s) { return s->findChild<QLineEdit*>()->isReadOnly(); }
}  // namespace

// Drives the editor frames and the preview through their real widgets. A case loads a design with
// Use, builds an editor on it with Frame, changes a widget, then checks the design's field and,
// where it matters, that the preview redrew. The clef cases first call ShowStaves, whose zones
// give the points to hover over and press.
class MusicEditorsTest : public QObject, protected EditorFixture {
  Q_OBJECT

  // The design on a 16 x 24 cm area in the preview; its staves in paint box pixels.
  DrawResult ShowStaves(Design& d) {
    d.AreaLeft = 2, d.AreaTop = 2, d.AreaRight = 18, d.AreaBottom = 26;
    // The edges were written directly, so the derived size is refreshed first and the preview's
    // rectangle after it. The rendering below takes v.AreaRect and would otherwise use the old
    // area.
    d.UpdateAreaSize();
    PreviewWindow& v = Preview().view;
    v.UpdateAreaRect();
    // The image has the paint box's size, so the zones returned can serve as mouse positions on
    // that widget without conversion.
    QImage page(v.ViewPaintBox->size(), QImage::Format_RGB32);
    const DrawResult drawn = RenderPreviewPage(page, &d, v.AreaRect, 8, false);
    v.Page();
    return drawn;
  }
  // Call this before building a design and its frame, since the texts they start with depend on
  // the unit. 1 selects inches; any other value names the unit cm.
  void SetUnits(int system) {
    GlobalSettings.UnitSystem = static_cast<uint8_t>(system);
    ApplyUnitFactor();
    UnitName = system == 1 ? "inch" : "cm";
  }

 private slots:
  // Fixes the default locale, so that numbers formatted through it have a decimal point whatever
  // the machine's own settings.
  void initTestCase() { QLocale::setDefault(QLocale::c()); }
  void init() {
    PrintableWidth = 20, PrintableHeight = 28;  // room for the 16 x 24 cm area of the staves
    StartCase();
  }
  void cleanup() { EndCase(); }

  void manuscriptShowsTheDesign() {
    auto& d = Use<MusicManuscriptPaper>(23);
    // The six numbers all differ, so a control bound to the wrong field shows a wrong value below.
    d.StavesPerScore = 3, d.BarsPerStaff = 6, d.ScoreGap = 12, d.Staff12Gap = 9, d.NextStavesGap = 7, d.KeySpace = 8;
    d.LineSpacing = 1.0L / 3;
    auto& fr = Frame<MusicManuscriptEditor>(d);
    QCOMPARE(fr.SpaceGroup->title(), QString(" Space between lines "));
    QCOMPARE(fr.StructureGroup->title(), QString(" Structure "));
    QCOMPARE(fr.DistancesGroup->title(), QString(" Distances "));
    // Six significant digits are shown, so 1/3 reads 0.333333.
    QCOMPARE(fr.LineSpacingEdit->text(), QString("0.333333"));
    QCOMPARE(fr.UnitLabel->text(), QString("cm"));
    QCOMPARE(fr.ApplyMusicButton->text(), QString("Apply"));
    QCOMPARE(fr.ClefsLabel->text(), QString("Click on the staves to change the clefs."));
    const struct {
      QSpinBox* spin;
      int min, max, value;
    } spins[] = {{fr.StavesOnScoreSpin, 1, 20, 3}, {fr.BarsSpin, 0, 20, 6},   {fr.ScoreDistanceSpin, 2, 50, 12},
                 {fr.Staff12Spin, 2, 40, 9},       {fr.Staff23Spin, 2, 20, 7}};
    for (const auto& s : spins) {
      QCOMPARE(std::make_tuple(s.spin->minimum(), s.spin->maximum(), s.spin->value()),
               std::make_tuple(s.min, s.max, s.value));
      QVERIFY(ReadOnly(s.spin));
    }
    QCOMPARE(std::make_tuple(fr.KeySpaceSlider->Slider->minimum(), fr.KeySpaceSlider->Slider->maximum(), fr.KeySpaceSlider->Slider->value()),
             std::make_tuple(0, 10, 8));
    // Compares addresses, not contents: the panel must edit the design's own line set and not a
    // copy.
    QCOMPARE(fr.LineSetPanel->BoundLineSet(), &d.LineStyles);
    QVERIFY(fr.LineSetPanel->MediumWidthLabel->isVisibleTo(&fr));
    QVERIFY(!fr.LineSetPanel->ThinLabel->isVisibleTo(&fr));
  }

  // The rows sit on both sides of the limits: the staff 1-2 distance shows from two staves, the
  // next distance from three, and key space is expected only in the rows with two bars or more.
  void rowsShownWhereTheyAct_data() {
    QTest::addColumn<int>("staves");
    QTest::addColumn<int>("bars");
    QTest::addColumn<bool>("staff12");
    QTest::addColumn<bool>("next");
    QTest::addColumn<bool>("key");
    QTest::newRow("one staff, no bars") << 1 << 0 << false << false << false;
    QTest::newRow("two staves, one bar") << 2 << 1 << true << false << false;
    QTest::newRow("three staves, two bars") << 3 << 2 << true << true << true;
    QTest::newRow("twenty staves") << 20 << 20 << true << true << true;
  }
  void rowsShownWhereTheyAct() {
    QFETCH(int, staves);
    QFETCH(int, bars);
    QFETCH(bool, staff12);
    QFETCH(bool, next);
    QFETCH(bool, key);
    auto& d = Use<MusicManuscriptPaper>(23);
    // Built with the values, and reached by the arrows from the defaults.
    for (bool built : {true, false}) {
      if (built) d.StavesPerScore = staves, d.BarsPerStaff = bars;
      else d.StavesPerScore = 2, d.BarsPerStaff = 4;
      auto& fr = Frame<MusicManuscriptEditor>(d);
      // The second pass starts at 2 staves and 4 bars, so the first row has to hide the staff 1-2
      // distance again and the third has to bring up the next one. This catches rows that are set
      // only while the frame is built.
      if (!built) fr.StavesOnScoreSpin->setValue(staves), fr.BarsSpin->setValue(bars);
      // isVisibleTo() tells whether the widget would show if the frame did, so the frame itself
      // need not be on screen.
      QCOMPARE(fr.Staff12Spin->isVisibleTo(&fr), staff12);
      QCOMPARE(fr.Staff12Label->isVisibleTo(&fr), staff12);
      QCOMPARE(fr.Staff23Spin->isVisibleTo(&fr), next);
      QCOMPARE(fr.Staff23Label->isVisibleTo(&fr), next);
      QCOMPARE(fr.KeySpaceBox->isVisibleTo(&fr), key);
    }
  }

  void manuscriptEditorsStoreAndRedraw() {
    auto& d = Use<MusicManuscriptPaper>(23);
    auto& fr = Frame<MusicManuscriptEditor>(d);
    const struct {
      QSpinBox* spin;
      int32_t* field;
      int value;
    } spins[] = {{fr.StavesOnScoreSpin, &d.StavesPerScore, 5}, {fr.BarsSpin, &d.BarsPerStaff, 0},
                 {fr.ScoreDistanceSpin, &d.ScoreGap, 50},         {fr.Staff12Spin, &d.Staff12Gap, 2},
                 {fr.Staff23Spin, &d.NextStavesGap, 20}};
    // A spin box signals only a real change, so each value in the table must differ from the one
    // the box already holds, or no repaint follows.
    for (const auto& s : spins) {
      QVERIFY(Preview().Repaints([&] { s.spin->setValue(s.value); }));
      QCOMPARE(*s.field, s.value);
    }
    QVERIFY(Preview().Repaints([&] { fr.KeySpaceSlider->Slider->setValue(10); }));
    QCOMPARE(d.KeySpace, 10);
  }

  // Entries are typed in the current unit but the limits are 0.1 to 0.5 cm. In inches the upper
  // one is 0.5 / 2.54 = 0.19685 and the lower one 0.0393701, as the messages quote them.
  void lineSpacingEntry_data() {
    QTest::addColumn<int>("units");
    QTest::addColumn<bool>("tablature");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("cm");  // 0: refused
    QTest::addColumn<QString>("message");
    QTest::newRow("0.3 cm") << 0 << false << "0.3" << 0.3 << "";
    QTest::newRow("comma") << 0 << true << "0,45" << 0.45 << "";
    // The limit itself is accepted.
    QTest::newRow("lowest") << 0 << false << "0.1" << 0.1 << "";
    QTest::newRow("too low") << 0 << false << "0.05" << 0.0 << "0.05 is a too low value" + kNl + "Minimum allowed = 0.1";
    QTest::newRow("too high") << 0 << true << "0.6" << 0.0 << "0.6 is a too high value" + kNl + "Maximum allowed = 0.5";
    QTest::newRow("not a number") << 0 << true << "wide" << 0.0 << "'wide' is not a valid floating point value";
    // 0.15 x 2.54 = 0.381 cm: the design stores centimetres whatever the unit of entry.
    QTest::newRow("inch") << 1 << false << "0.15" << 0.381 << "";
    // 0.2 inch is 0.508 cm, just over the limit, though the same digits would be accepted as
    // centimetres.
    QTest::newRow("inch too high") << 1 << true << "0.2" << 0.0
                                   << "0.2 is a too high value" + kNl + "Maximum allowed = 0.19685";
    QTest::newRow("inch too low") << 1 << false << "0.03" << 0.0
                                  << "0.03 is a too low value" + kNl + "Minimum allowed = 0.0393701";
  }
  void lineSpacingEntry() {
    QFETCH(int, units);
    QFETCH(bool, tablature);
    QFETCH(QString, text);
    QFETCH(double, cm);
    QFETCH(QString, message);
    SetUnits(units);
    QLineEdit* edit;
    QPushButton* apply;
    MusicManuscriptPaper* d;
    if (tablature) {
      auto& t = Use<TablaturePaper>(24);
      auto& fr = Frame<TablatureEditor>(t);
      // Tablature paper is also a MusicManuscriptPaper, so one pointer type serves both branches
      // and the checks below are shared.
      edit = fr.StringDistanceEdit, apply = fr.ApplyButton, d = &t;
    } else {
      auto& m = Use<MusicManuscriptPaper>(23);
      auto& fr = Frame<MusicManuscriptEditor>(m);
      edit = fr.LineSpacingEdit, apply = fr.ApplyMusicButton, d = &m;
    }
    // The inch text is not the metric one converted: 0.25 / 2.54 would read 0.0984252.
    QCOMPARE(edit->text(), QString(units == 1 ? "0.1" : "0.25"));
    const Extended before = d->LineSpacing;
    const bool ok = cm > 0;
    QCOMPARE(Apply(edit, apply, text), ok);
    // A refused entry must leave the old spacing in place. The small tolerance absorbs the
    // rounding between Extended and double and in the inch conversion.
    QVERIFY(std::fabs(double(d->LineSpacing) - (ok ? cm : double(before))) < 1e-12);
    QCOMPARE(watch_.boxes.size(), size_t(ok ? 0 : 1));  // an accepted entry shows no box
    QCOMPARE(LastBox(), message);
  }

  void lineSpacingKeys_data() {
    QTest::addColumn<bool>("tablature");
    QTest::newRow("manuscript") << false;
    QTest::newRow("tablature") << true;
  }
  void lineSpacingKeys() {
    QFETCH(bool, tablature);
    QLineEdit* edit;
    MusicManuscriptPaper* d;
    if (tablature) {
      auto& t = Use<TablaturePaper>(24);
      edit = Frame<TablatureEditor>(t).StringDistanceEdit, d = &t;
    } else {
      auto& m = Use<MusicManuscriptPaper>(23);
      edit = Frame<MusicManuscriptEditor>(m).LineSpacingEdit, d = &m;
    }
    edit->setText("0.4");
    QVERIFY(Preview().Repaints([&] { QTest::keyClick(edit, Qt::Key_Return); }));
    QCOMPARE(double(d->LineSpacing), 0.4);
    // 0.2 is within the limits, so only Escape can be the reason it is dropped. The text must
    // return to 0.4, the value last stored, and not to the one the frame opened with.
    edit->setText("0.2");
    QVERIFY(!Preview().Repaints([&] { QTest::keyClick(edit, Qt::Key_Escape); }));
    QCOMPARE(edit->text(), QString("0.4"));
    QCOMPARE(edit->selectedText(), QString("0.4"));
    QCOMPARE(double(d->LineSpacing), 0.4);
  }

  void tablatureFrame() {
    auto& d = Use<TablaturePaper>(24);
    auto& fr = Frame<TablatureEditor>(d);
    QCOMPARE(fr.TablatureGroup->title(), QString(" Tablature "));
    QCOMPARE(std::make_tuple(fr.NumberSpin->minimum(), fr.NumberSpin->maximum(), fr.NumberSpin->value()),
             std::make_tuple(4, 8, 6));
    QCOMPARE(std::make_tuple(fr.StaffDistanceSpin->minimum(), fr.StaffDistanceSpin->maximum(), fr.StaffDistanceSpin->value()),
             std::make_tuple(2, 20, 6));
    QCOMPARE(fr.StaffDistanceSpin->suffix(), QString(" x string space"));
    QVERIFY(ReadOnly(fr.NumberSpin) && ReadOnly(fr.StaffDistanceSpin));
    QCOMPARE(fr.Pen1->title(), QString(" Center lines "));
    QCOMPARE(fr.Pen2->title(), QString(" Top and bottom lines "));
    // Again addresses: the center lines use the medium width of the design's line set, the top and
    // bottom lines the major width.
    QCOMPARE(fr.Pen1->PenWidth(), &d.LineStyles.MediumWidth);
    QCOMPARE(fr.Pen2->PenWidth(), &d.LineStyles.MajorWidth);
    // Both spin boxes start at 6 and are moved to a limit, 8 here and 2 below, so a change is
    // certain to be signalled.
    QVERIFY(Preview().Repaints([&] { fr.NumberSpin->setValue(8); }));
    QCOMPARE(d.LinesPerStaff, 8);
    QVERIFY(Preview().Repaints([&] { fr.StaffDistanceSpin->setValue(2); }));
    QCOMPARE(d.ScoreGap, 2);
  }

  // ---- the clef of a staff, chosen in the preview ----

  void clefChosenOnAStaff() {
    auto& d = Use<MusicManuscriptPaper>(23);
    const DrawResult drawn = ShowStaves(d);
    PreviewWindow& v = Preview().view;
    QWidget* box = v.ViewPaintBox;
    // Two staves in each of five scores, listed score by score: zone z is staff z % 2 of score z /
    // 2, so zone 3 is the second staff of the second score.
    QCOMPARE(drawn.Zones.size(), size_t(2 * 5));
    const struct {
      size_t zone;
      const char* entry;
      uint8_t value;
      Qt::MouseButton button;
    } cases[] = {{0, "C4 clef", 6, Qt::LeftButton}, {3, "No clef", 0, Qt::RightButton},
                 {8, "C1 clef", 3, Qt::LeftButton}, {5, "G clef", 1, Qt::RightButton}};
    for (const auto& c : cases) {
      const DrawZone& z = drawn.Zones[c.zone];
      const QPoint at((z.Left + z.Right) / 2, (z.Top + z.Bottom) / 2);
      HoverAt(box, at);
      QCOMPARE(box->cursor().shape(), Qt::BitmapCursor);
      QCOMPARE(v.HoverStaff, int(c.zone % 2));
      PressAt(box, at, c.button);
      QCOMPARE(QApplication::activePopupWidget(), v.ClefMenu);
      // The menu is closed before its entry is triggered, so the preview must remember the pressed
      // staff after the menu has gone.
      v.ClefMenu->close();
      QVERIFY(Preview().Repaints([&] { Entry(v.ClefMenu, c.entry)->trigger(); }));
      QCOMPARE(d.Clefs[c.zone % 2], c.value);
      // A press on a staff must not also begin dragging the area.
      QCOMPARE(int(v.DragState), 0);
    }
    QStringList shown;
    for (QAction* a : v.ClefMenu->actions()) shown << a->text();
    // The stored clef value is the entry's position in this list: No clef is 0, G clef 1, C1 clef
    // 3 and C4 clef 6.
    QCOMPARE(shown, QStringList({"No clef", "G clef", "F clef", "C1 clef", "C2 clef", "C3 clef", "C4 clef", "Cancel"}));
    // The third staff, which a score of two does not show, keeps its C3 clef: the choices above
    // touched just their own staves.
    QCOMPARE(d.Clefs[2], uint8_t(MusicManuscriptPaper::kC3Clef));
    // Between two scores: the area's drag pointer, and a press starts a move.
    const QPoint gap((drawn.Zones[1].Left + drawn.Zones[1].Right) / 2, (drawn.Zones[1].Bottom + drawn.Zones[2].Top) / 2);
    HoverAt(box, gap);
    QCOMPARE(box->cursor().shape(), Qt::SizeAllCursor);
    // Off the staves, the right button brings up the paper's menu instead of the clef menu.
    PressAt(box, gap, Qt::RightButton);
    QCOMPARE(QApplication::activePopupWidget(), v.PaperMenu);
    v.PaperMenu->close();
  }

  void clefZonesFollowTheFrame() {
    auto& d = Use<MusicManuscriptPaper>(23);
    const size_t before = ShowStaves(d).Zones.size();
    auto& fr = Frame<MusicManuscriptEditor>(d);
    QVERIFY(Preview().Repaints([&] { fr.StavesOnScoreSpin->setValue(3); }));
    // The preview's own page, repainted after the change, now has three staves a score.
    PreviewWindow& v = Preview().view;
    // The earlier zones no longer fit the new layout, so the page is rendered again to find where
    // the staves now lie.
    QImage page(v.ViewPaintBox->size(), QImage::Format_RGB32);
    const DrawResult drawn = RenderPreviewPage(page, &d, v.AreaRect, 8, false);
    QVERIFY(drawn.Zones.size() != before);
    const DrawZone& z = drawn.Zones[5];  // the second score's third staff
    const QPoint at((z.Left + z.Right) / 2, (z.Top + z.Bottom) / 2);
    HoverAt(v.ViewPaintBox, at);
    // Zone 5 is staff 5 % 3 = 2, counted from 0. With two staves a score this index could not
    // occur, so the preview must be using the new layout.
    QCOMPARE(v.HoverStaff, 2);
    PressAt(v.ViewPaintBox, at);
    QCOMPARE(QApplication::activePopupWidget(), v.ClefMenu);
    v.ClefMenu->close();
    Entry(v.ClefMenu, "F clef")->trigger();
    QCOMPARE(d.Clefs[2], uint8_t(MusicManuscriptPaper::kFClef));
  }

  void tablatureStavesTakeNoClef() {
    auto& d = Use<TablaturePaper>(24);
    const DrawResult drawn = ShowStaves(d);
    PreviewWindow& v = Preview().view;
    // Tablature staves do report zones, so it is the preview that must ignore them for clefs: the
    // pointer stays that of the area and the right button opens the paper's menu.
    QVERIFY(!drawn.Zones.empty());
    const DrawZone& z = drawn.Zones[0];
    const QPoint at((z.Left + z.Right) / 2, (z.Top + z.Bottom) / 2);
    HoverAt(v.ViewPaintBox, at);
    QCOMPARE(v.ViewPaintBox->cursor().shape(), Qt::SizeAllCursor);
    PressAt(v.ViewPaintBox, at, Qt::RightButton);
    QCOMPARE(QApplication::activePopupWidget(), v.PaperMenu);
    v.PaperMenu->close();
    QCOMPARE(d.Clefs[0], uint8_t(0));
  }
};

// Supplies main() with a QApplication. The class is declared in a .cpp file, so the moc output has
// to be included after it.
QTEST_MAIN(MusicEditorsTest)
#include "MusicEditorsTest.moc"
