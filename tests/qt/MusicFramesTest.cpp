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

#include "FrameFixture.h"
#include "Pointer.h"
#include "model/Current.h"
#include "model/Settings.h"
#include "papers/lines/FrMusicManu.h"
#include "papers/lines/FrTrackBar.h"
#include "papers/lines/FrTablature.h"
#include "papers/lines/PapMusicManu.h"
#include "papers/lines/PapTablature.h"
#include "platform/QtPreview.h"
#include "preview/View.h"
#include "toolkit/TraitMulti.h"
#include "toolkit/TraitSimple.h"

namespace {
const QString kNl = "\n";  // the box breaks the message's line once

// Finds a menu action by its exact text, null if there is none. The callers trigger the result at
// once, so the text they pass must match an entry letter for letter.
QAction* Entry(QMenu* m, const QString& text) {
  for (QAction* a : m->actions())
    if (a->text() == text) return a;
  return nullptr;
}

// The spin box's line edit is not publicly accessible, so it is looked up as a child widget. When
// only that edit is read-only, typing is blocked but the arrows still change the value.
bool ReadOnly(QSpinBox* s) { return s->findChild<QLineEdit*>()->isReadOnly(); }
}  // namespace

// The frame tests change widgets and compare the design's fields, as well as the texts and
// visibility of the rows. The clef tests work on the preview itself: ShowStaves lays out a known
// area and returns the staff zones, whose centres then serve as mouse positions for HoverAt and
// PressAt.
class TMusicFramesTest : public QObject, protected TFrameFixture {
  Q_OBJECT

  // The design on a 16 x 24 cm area in the preview; its staves in paint box pixels.
  TDrawResult ShowStaves(TPap& d) {
    // The edges are set first, and the area's size and its rectangle in the view are derived from
    // them before rendering uses AreaRect. The image has the size of the paint box, so the
    // returned zones can be used directly as mouse positions in it.
    d.AreaLeft = 2, d.AreaTop = 2, d.AreaRight = 18, d.AreaBottom = 26;
    d.UpdateAreaSize();
    TWinView& v = Preview().view;
    v.UpdateAreaRect();
    QImage page(v.PBView->size(), QImage::Format_RGB32);
    const TDrawResult drawn = RenderPreviewPage(page, &d, v.AreaRect, 8, false);
    v.Page();
    return drawn;
  }
  // Call this before building a frame, since a frame's texts are written in the unit current at
  // that moment.
  void SetUnits(int system) {
    Settings.UnitSystem = static_cast<uint8_t>(system);
    ApplyUnitFactor();
    UnitName = system == 1 ? "inch" : "cm";
  }

 private slots:
  void initTestCase() { QLocale::setDefault(QLocale::c()); }
  void init() {
    PrintableWidth = 20, PrintableHeight = 28;  // room for the 16 x 24 cm area of the staves
    StartCase();
  }
  void cleanup() { EndCase(); }

  void manuscriptShowsTheDesign() {
    auto& d = Use<TPapMusicManu>(23);
    // These six values all differ, so a spin box or bar wired to the wrong field shows a wrong
    // number below.
    d.StavesPerScore = 3, d.BarsPerStaff = 6, d.ScoreGap = 12, d.Staff12Gap = 9, d.NextStavesGap = 7, d.KeySpace = 8;
    d.LineSpacing = 1.0L / 3;
    auto& fr = Frame<TFrMusicManu>(d);
    QCOMPARE(fr.GBSpace->title(), QString(" Space between lines "));
    QCOMPARE(fr.GBStructure->title(), QString(" Structure "));
    QCOMPARE(fr.GBDistances->title(), QString(" Distances "));
    // One third has no short decimal form, so the entry shows it cut to six significant digits.
    QCOMPARE(fr.EditEcLi->text(), QString("0.333333"));
    QCOMPARE(fr.LblUnit->text(), QString("cm"));
    QCOMPARE(fr.BtApplyMusic->text(), QString("Apply"));
    QCOMPARE(fr.LblClefs->text(), QString("Click on the staves to change the clefs."));
    const struct {
      QSpinBox* spin;
      int min, max, value;
    } spins[] = {{fr.SEStavesOnScore, 1, 20, 3}, {fr.SEBars, 0, 20, 6},   {fr.SEDistScores, 2, 50, 12},
                 {fr.SEStave12, 2, 40, 9},       {fr.SEStave23, 2, 20, 7}};
    for (const auto& s : spins) {
      QCOMPARE(std::make_tuple(s.spin->minimum(), s.spin->maximum(), s.spin->value()),
               std::make_tuple(s.min, s.max, s.value));
      QVERIFY(ReadOnly(s.spin));
    }
    QCOMPARE(std::make_tuple(fr.TBKeySpace->Bar->minimum(), fr.TBKeySpace->Bar->maximum(), fr.TBKeySpace->Bar->value()),
             std::make_tuple(0, 10, 8));
    QCOMPARE(fr.FrTraitMulti1->BoundLineSet(), &d.LineSet);
    // isVisibleTo(&fr) answers as if the frame itself were shown, so the result doesn't depend on
    // the window's state.
    QVERIFY(fr.FrTraitMulti1->LblEpMiddle->isVisibleTo(&fr));
    QVERIFY(!fr.FrTraitMulti1->LblEpSmall->isVisibleTo(&fr));
  }

  void rowsShownWhereTheyAct_data() {
    QTest::addColumn<int>("staves");
    QTest::addColumn<int>("bars");
    QTest::addColumn<bool>("staff12");
    QTest::addColumn<bool>("next");
    QTest::addColumn<bool>("key");
    // The gap between the first two staves needs at least 2 staves, the gap between the next ones
    // at least 3, and the key space at least 2 bars. The rows step across each of these
    // thresholds.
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
    auto& d = Use<TPapMusicManu>(23);
    // Built with the values, and reached by the arrows from the defaults.
    for (bool built : {true, false}) {
      // The first round sets the fields before the frame exists and so tests what construction
      // shows. The second returns to 2 staves and 4 bars, which the first round has overwritten,
      // and then changes the spin boxes to test their handlers.
      if (built) d.StavesPerScore = staves, d.BarsPerStaff = bars;
      else d.StavesPerScore = 2, d.BarsPerStaff = 4;
      auto& fr = Frame<TFrMusicManu>(d);
      if (!built) fr.SEStavesOnScore->setValue(staves), fr.SEBars->setValue(bars);
      QCOMPARE(fr.SEStave12->isVisibleTo(&fr), staff12);
      QCOMPARE(fr.LblStave12->isVisibleTo(&fr), staff12);
      QCOMPARE(fr.SEStave23->isVisibleTo(&fr), next);
      QCOMPARE(fr.LblStave23->isVisibleTo(&fr), next);
      QCOMPARE(fr.PanelKeySpace->isVisibleTo(&fr), key);
    }
  }

  void manuscriptEditorsStoreAndRedraw() {
    auto& d = Use<TPapMusicManu>(23);
    auto& fr = Frame<TFrMusicManu>(d);
    const struct {
      // Each row pairs a spin box with the address of the field it must write, so one loop checks
      // them all. The value has to differ from the design's current one, because a spin box emits
      // no change signal for an equal value and nothing would repaint.
      QSpinBox* spin;
      int32_t* field;
      int value;
    } spins[] = {{fr.SEStavesOnScore, &d.StavesPerScore, 5}, {fr.SEBars, &d.BarsPerStaff, 0},
                 {fr.SEDistScores, &d.ScoreGap, 50},         {fr.SEStave12, &d.Staff12Gap, 2},
                 {fr.SEStave23, &d.NextStavesGap, 20}};
    for (const auto& s : spins) {
      QVERIFY(Preview().Repaints([&] { s.spin->setValue(s.value); }));
      QCOMPARE(*s.field, s.value);
    }
    QVERIFY(Preview().Repaints([&] { fr.TBKeySpace->Bar->setValue(10); }));
    QCOMPARE(d.KeySpace, 10);
  }

  void lineSpacingEntry_data() {
    QTest::addColumn<int>("units");
    QTest::addColumn<bool>("tablature");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("cm");  // 0: refused
    QTest::addColumn<QString>("message");
    QTest::newRow("0.3 cm") << 0 << false << "0.3" << 0.3 << "";
    // A comma is accepted as the decimal mark even though the default locale is C.
    QTest::newRow("comma") << 0 << true << "0,45" << 0.45 << "";
    QTest::newRow("lowest") << 0 << false << "0.1" << 0.1 << "";
    QTest::newRow("too low") << 0 << false << "0.05" << 0.0 << "0.05 is a too low value" + kNl + "Minimum allowed = 0.1";
    QTest::newRow("too high") << 0 << true << "0.6" << 0.0 << "0.6 is a too high value" + kNl + "Maximum allowed = 0.5";
    QTest::newRow("not a number") << 0 << true << "wide" << 0.0 << "'wide' is not a valid floating point value";
    // 0.15 inch × 2.54 = 0.381 cm, the value the design must hold.
    QTest::newRow("inch") << 1 << false << "0.15" << 0.381 << "";
    // The limit of 0.5 cm becomes 0.5 / 2.54 = 0.19685 inch. Taken as centimetres 0.2 would pass,
    // so this row fails if the entry isn't converted.
    QTest::newRow("inch too high") << 1 << true << "0.2" << 0.0
                                   << "0.2 is a too high value" + kNl + "Maximum allowed = 0.19685";
    // The lower limit is 0.1 / 2.54 = 0.0393701 inch.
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
    // A tablature design can be held through this pointer too, because its class derives from the
    // manuscript's. Both branches can therefore share the checks that follow.
    TPapMusicManu* d;
    if (tablature) {
      auto& t = Use<TPapTablature>(24);
      auto& fr = Frame<TFrTablature>(t);
      edit = fr.EditDistStrings, apply = fr.BtApply, d = &t;
    } else {
      auto& m = Use<TPapMusicManu>(23);
      auto& fr = Frame<TFrMusicManu>(m);
      edit = fr.EditEcLi, apply = fr.BtApplyMusic, d = &m;
    }
    // The 0.25 cm of the design is 0.098 inch, shown rounded as 0.1.
    QCOMPARE(edit->text(), QString(units == 1 ? "0.1" : "0.25"));
    // Taken from the field and not from the text, since the rounded 0.1 inch would mean 0.254 cm
    // instead of 0.25.
    const Extended before = d->LineSpacing;
    const bool ok = cm > 0;
    QCOMPARE(Apply(edit, apply, text), ok);
    // A refused entry must leave the old spacing. The small tolerance absorbs the rounding of the
    // unit conversion, which need not give exactly the double written in the row.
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
    TPapMusicManu* d;
    if (tablature) {
      auto& t = Use<TPapTablature>(24);
      // Only the edit's pointer is kept here, which relies on the frame staying alive after this
      // statement.
      edit = Frame<TFrTablature>(t).EditDistStrings, d = &t;
    } else {
      auto& m = Use<TPapMusicManu>(23);
      edit = Frame<TFrMusicManu>(m).EditEcLi, d = &m;
    }
    edit->setText("0.4");
    QVERIFY(Preview().Repaints([&] { QTest::keyClick(edit, Qt::Key_Return); }));
    QCOMPARE(double(d->LineSpacing), 0.4);
    // Escape must bring back the value last stored, 0.4, and not the 0.25 that the frame opened
    // with. It neither stores the typed 0.2 nor repaints.
    edit->setText("0.2");
    QVERIFY(!Preview().Repaints([&] { QTest::keyClick(edit, Qt::Key_Escape); }));
    QCOMPARE(edit->text(), QString("0.4"));
    QCOMPARE(edit->selectedText(), QString("0.4"));
    QCOMPARE(double(d->LineSpacing), 0.4);
  }

  void tablatureFrame() {
    auto& d = Use<TPapTablature>(24);
    auto& fr = Frame<TFrTablature>(d);
    QCOMPARE(fr.GBTablature->title(), QString(" Tablature "));
    QCOMPARE(std::make_tuple(fr.SENumber->minimum(), fr.SENumber->maximum(), fr.SENumber->value()),
             std::make_tuple(4, 8, 6));
    QCOMPARE(std::make_tuple(fr.SEDistStaves->minimum(), fr.SEDistStaves->maximum(), fr.SEDistStaves->value()),
             std::make_tuple(2, 20, 6));
    // The distance between staves is a multiple of the string space and not a length, so its text
    // has no unit to convert.
    QCOMPARE(fr.SEDistStaves->suffix(), QString(" x string space"));
    QVERIFY(ReadOnly(fr.SENumber) && ReadOnly(fr.SEDistStaves));
    QCOMPARE(fr.FrTraitSimple1->title(), QString(" Center lines "));
    QCOMPARE(fr.FrTraitSimple2->title(), QString(" Top and bottom lines "));
    // Comparing addresses shows that the inner strings use the medium pen and the outer two the
    // major one.
    QCOMPARE(fr.FrTraitSimple1->PenWidth(), &d.LineSet.MediumWidth);
    QCOMPARE(fr.FrTraitSimple2->PenWidth(), &d.LineSet.MajorWidth);
    QVERIFY(Preview().Repaints([&] { fr.SENumber->setValue(8); }));
    QCOMPARE(d.LinesPerStaff, 8);
    QVERIFY(Preview().Repaints([&] { fr.SEDistStaves->setValue(2); }));
    // The tablature keeps its staff distance in ScoreGap, the field in which the manuscript keeps
    // the gap between scores.
    QCOMPARE(d.ScoreGap, 2);
  }

  // ---- the clef of a staff, chosen in the preview ----

  void clefChosenOnAStaff() {
    auto& d = Use<TPapMusicManu>(23);
    const TDrawResult drawn = ShowStaves(d);
    TWinView& v = Preview().view;
    QWidget* box = v.PBView;
    // Five scores of two staves fit the area, giving one zone a staff, score after score.
    QCOMPARE(drawn.Zones.size(), size_t(2 * 5));
    // The zone number modulo 2 gives the staff: zones 0 and 8 are the first staff of their scores,
    // zones 3 and 5 the second. Both mouse buttons are tried on each staff.
    const struct {
      size_t zone;
      const char* entry;
      uint8_t value;
      Qt::MouseButton button;
    } cases[] = {{0, "C4 clef", 6, Qt::LeftButton}, {3, "No clef", 0, Qt::RightButton},
                 {8, "C1 clef", 3, Qt::LeftButton}, {5, "G clef", 1, Qt::RightButton}};
    for (const auto& c : cases) {
      const TDrawZone& z = drawn.Zones[c.zone];
      const QPoint at((z.Left + z.Right) / 2, (z.Top + z.Bottom) / 2);
      HoverAt(box, at);
      QCOMPARE(box->cursor().shape(), Qt::BitmapCursor);
      // The view remembers the staff's place within its score, not the zone: zone 3 gives 1. A
      // clef thus applies to that staff in every score.
      QCOMPARE(v.HoverStaff, int(c.zone % 2));
      PressAt(box, at, c.button);
      QCOMPARE(QApplication::activePopupWidget(), v.PopupCle);
      // The menu is closed before its entry is triggered from code, so the staff it was opened for
      // must still be known after closing.
      v.PopupCle->close();
      QVERIFY(Preview().Repaints([&] { Entry(v.PopupCle, c.entry)->trigger(); }));
      QCOMPARE(d.Clefs[c.zone % 2], c.value);
      // A press that opens the clef menu must not leave a drag of the area under way.
      QCOMPARE(int(v.DragState), 0);
    }
    QStringList shown;
    for (QAction* a : v.PopupCle->actions()) shown << a->text();
    // The entries tried above stand at the position of their stored value, as "C4 clef" at index
    // 6, so reordering the menu would break that match.
    QCOMPARE(shown, QStringList({"No clef", "G clef", "F clef", "C1 clef", "C2 clef", "C3 clef", "C4 clef", "Cancel"}));
    // With two staves a score, the third staff can't be reached by the clicks above and has to
    // keep its clef.
    QCOMPARE(d.Clefs[2], uint8_t(TPapMusicManu::kC3Clef));
    // Between two scores: the area's drag pointer, and a press starts a move.
    const QPoint gap((drawn.Zones[1].Left + drawn.Zones[1].Right) / 2, (drawn.Zones[1].Bottom + drawn.Zones[2].Top) / 2);
    // The point lies midway between the bottom of zone 1, the last staff of the first score, and
    // the top of zone 2, the first staff of the second.
    HoverAt(box, gap);
    QCOMPARE(box->cursor().shape(), Qt::SizeAllCursor);
    // Off the staves the right button opens the paper's menu instead of the clef menu.
    PressAt(box, gap, Qt::RightButton);
    QCOMPARE(QApplication::activePopupWidget(), v.PopupPaper);
    v.PopupPaper->close();
  }

  void clefZonesFollowTheFrame() {
    auto& d = Use<TPapMusicManu>(23);
    const size_t before = ShowStaves(d).Zones.size();
    auto& fr = Frame<TFrMusicManu>(d);
    QVERIFY(Preview().Repaints([&] { fr.SEStavesOnScore->setValue(3); }));
    // The preview's own page, repainted after the change, now has three staves a score.
    TWinView& v = Preview().view;
    // The zones returned earlier describe two staves a score, so the page is rendered again to get
    // the new ones. The area hasn't changed, so AreaRect still holds.
    QImage page(v.PBView->size(), QImage::Format_RGB32);
    const TDrawResult drawn = RenderPreviewPage(page, &d, v.AreaRect, 8, false);
    QVERIFY(drawn.Zones.size() != before);
    // With three staves a score the second score has zones 3 to 5, and 5 % 3 = 2 is the staff
    // expected below.
    const TDrawZone& z = drawn.Zones[5];  // the second score's third staff
    const QPoint at((z.Left + z.Right) / 2, (z.Top + z.Bottom) / 2);
    HoverAt(v.PBView, at);
    QCOMPARE(v.HoverStaff, 2);
    PressAt(v.PBView, at);
    QCOMPARE(QApplication::activePopupWidget(), v.PopupCle);
    v.PopupCle->close();
    Entry(v.PopupCle, "F clef")->trigger();
    QCOMPARE(d.Clefs[2], uint8_t(TPapMusicManu::kFClef));
  }

  void tablatureStavesTakeNoClef() {
    auto& d = Use<TPapTablature>(24);
    const TDrawResult drawn = ShowStaves(d);
    TWinView& v = Preview().view;
    // The tablature does report staff zones, so what follows shows that the view ignores them for
    // clefs and not that they are absent.
    QVERIFY(!drawn.Zones.empty());
    const TDrawZone& z = drawn.Zones[0];
    const QPoint at((z.Left + z.Right) / 2, (z.Top + z.Bottom) / 2);
    HoverAt(v.PBView, at);
    QCOMPARE(v.PBView->cursor().shape(), Qt::SizeAllCursor);
    // On a staff the right button opens the paper's menu, as it does between the manuscript's
    // scores, and the stored clef stays 0.
    PressAt(v.PBView, at, Qt::RightButton);
    QCOMPARE(QApplication::activePopupWidget(), v.PopupPaper);
    v.PopupPaper->close();
    QCOMPARE(d.Clefs[0], uint8_t(0));
  }
};

QTEST_MAIN(TMusicFramesTest)
#include "MusicFramesTest.moc"
