// The editor frames of the pattern papers, against a live preview.
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>
#include <cmath>
#include <functional>
#include <memory>

#include "FrameFixture.h"
#include "model/Current.h"
#include "model/Settings.h"
#include "model/Stream.h"
#include "output/PageFrame.h"
#include "papers/patterns/FrBee.h"
#include "papers/patterns/FrBlank.h"
#include "papers/patterns/FrBrick.h"
#include "papers/patterns/FrDiamond.h"
#include "papers/patterns/FrEllipsePat.h"
#include "papers/patterns/FrLego.h"
#include "papers/patterns/FrLengths.h"
#include "papers/patterns/FrOcto.h"
#include "papers/patterns/FrRadioGroup.h"
#include "papers/patterns/FrShell.h"
#include "papers/patterns/FrStripboard.h"
#include "papers/patterns/FrTriPat.h"
#include "preview/View.h"
#include "toolkit/TraitSimple.h"

namespace {
const QString kNl = "\n";  // the box breaks the message's line once
}  // namespace

// Drives the editor frame of each pattern paper as a user would and checks what reaches the
// design. A test makes a design of a numbered kind with Use, sets the fields it cares about, then
// builds the frame with Frame, so the frame opens on those values. Clicks and keys go inside
// Repaints, whose result says whether the preview redrew, and the test then compares the stored
// fields and the last message box. StartCase and EndCase enclose each data row, so rows do not
// lean on one another.
class TPatternFramesTest : public QObject, protected TFrameFixture {
  Q_OBJECT

  void SetUnits(int system) {
    // The setting, the factor and the unit name change together, as stored lengths, typed lengths
    // and limits in messages all depend on them. Call this before the frame is built.
    Settings.UnitSystem = static_cast<uint8_t>(system);
    ApplyUnitFactor();
    UnitName = system == 1 ? "inch" : "cm";
  }

  // One length entry of some frame: where it is typed, what it is stored in.
  struct TEntry {
    // None of the three is owned: edit and apply belong to the frame and stored points into the
    // design, so an entry is of no use once either has been replaced.
    QLineEdit* edit;
    QAbstractButton* apply;
    Extended* stored;
  };
  // Width (which 0) or height (which 1) of the kind's cell; a single length either way.
  template <class F, class D>
  TEntry Pick(int kind, int which, QLineEdit* F::*w, Extended D::*wf, QLineEdit* F::*h = nullptr,
              Extended D::*hf = nullptr) {
    // The design comes first, because the frame opens on it. Apply is looked up through the
    // frame's TFrLengths child, so each F passed here has to contain one.
    auto& d = Use<D>(kind);
    auto& f = Frame<F, D>();
    QPushButton* apply = f.template findChild<TFrLengths*>()->BtApply;
    // Without a height edit the width is returned even for which 1. Entry(14, 1) therefore gives
    // the diameter of the hexagons, and callers need not know which kinds have a single length.
    return which && h ? TEntry{f.*h, apply, &(d.*hf)} : TEntry{f.*w, apply, &(d.*wf)};
  }
  TEntry Entry(int kind, int which) {
    switch (kind) {
      case 13:
        return Pick<TFrTriPat, TPapTriPat>(13, which, &TFrTriPat::EditW, &TPapTriPat::Width, &TFrTriPat::EditH,
                                           &TPapTriPat::Height);
      case 14: return Pick<TFrBee, TPapBee>(14, which, &TFrBee::EditDiamBee, &TPapBee::Diameter);
      case 15: return Pick<TFrOcto, TPapOcto>(15, which, &TFrOcto::EditDiamOcto, &TPapOcto::Width);
      case 16:
        return Pick<TFrBrick, TPapBrick>(16, which, &TFrBrick::EditWBrick, &TPapBrick::Width, &TFrBrick::EditHBrick,
                                         &TPapBrick::Height);
      case 17:
        return Pick<TFrEllipsePat, TPapEllipsePat>(17, which, &TFrEllipsePat::EditW, &TPapEllipsePat::Width,
                                                   &TFrEllipsePat::EditH, &TPapEllipsePat::Height);
      case 18:
        return Pick<TFrShell, TPapShell>(18, which, &TFrShell::EditW, &TPapShell::Width, &TFrShell::EditH,
                                         &TPapShell::Height);
      default:
        // Any kind not listed above ends up here and gets a design of kind 19, so a new kind needs
        // its own case.
        return Pick<TFrDiamond, TPapDiamond>(19, which, &TFrDiamond::EditWDiamond, &TPapDiamond::Width,
                                             &TFrDiamond::EditHDiamond, &TPapDiamond::Height);
    }
  }

 private slots:
  // The C locale fixes the decimal point, so that texts such as "1.73205" compare equal whatever
  // the machine's regional settings are.
  void initTestCase() { QLocale::setDefault(QLocale::c()); }
  void init() { StartCase(); }
  void cleanup() { EndCase(); }

  // Each frame's limits, in the display unit; a refused entry stores nothing,
  // leaves the text selected and does not redraw.
  void lengthLimits_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("which");  // 0 width (or the only length), 1 height
    QTest::addColumn<int>("units");
    QTest::addColumn<QString>("text");
    // Zero can mark a refusal because every accepted row stores a positive length. The value is in
    // centimetres even when the text is typed in inches.
    QTest::addColumn<double>("storedCm");  // 0: refused
    QTest::addColumn<QString>("message");
    const QString low4 = " is a too low value" + kNl + "Minimum allowed = 0.4";
    // The limits themselves are allowed: 0.3 is exactly the diamond's minimum and passes, while
    // 0.2 in the next row does not.
    QTest::newRow("diamond 0.3") << 19 << 0 << 0 << "0.3" << 0.3 << "";
    QTest::newRow("diamond 0.2") << 19 << 1 << 0 << "0.2" << 0.0
                                 << "0.2 is a too low value" + kNl + "Minimum allowed = 0.3";
    QTest::newRow("octagon 0.3") << 15 << 0 << 0 << "0.3" << 0.0 << "0.3" + low4;
    QTest::newRow("triangle 0.3") << 13 << 0 << 0 << "0.3" << 0.0 << "0.3" + low4;
    QTest::newRow("brick height 0.3") << 16 << 1 << 0 << "0.3" << 0.0 << "0.3" + low4;
    QTest::newRow("hexagon 5.5") << 14 << 0 << 0 << "5.5" << 0.0
                                 << "5.5 is a too high value" + kNl + "Maximum allowed = 5";
    // A comma is taken as a decimal separator too, even under the C locale.
    QTest::newRow("hexagon comma") << 14 << 0 << 0 << "2,5" << 2.5 << "";
    // One inch is stored as 2.54, since the design holds centimetres whatever unit is displayed.
    QTest::newRow("hexagon 1 inch") << 14 << 0 << 1 << "1" << 2.54 << "";
    // The limit is converted for the message: 5 cm / 2.54 = 1.968504, shown with six significant
    // digits as 1.9685. The 2 inches typed are 5.08 cm, just above it.
    QTest::newRow("hexagon 2 inch") << 14 << 0 << 1 << "2" << 0.0
                                    << "2 is a too high value" + kNl + "Maximum allowed = 1.9685";
    QTest::newRow("ellipse 0.4") << 17 << 0 << 0 << "0.4" << 0.4 << "";
    QTest::newRow("fish scale 0.4") << 18 << 0 << 0 << "0.4" << 0.0
                                    << "0.4 is a too low value" + kNl + "Minimum allowed = 0.5";
    // Here 0.1 inch is 0.254 cm, below the 0.5 cm minimum, which reads 0.5 / 2.54 = 0.19685 in
    // inches.
    QTest::newRow("fish scale inch") << 18 << 1 << 1 << "0.1" << 0.0
                                     << "0.1 is a too low value" + kNl + "Minimum allowed = 0.19685";
    QTest::newRow("ellipse height") << 17 << 1 << 0 << "4.5" << 4.5 << "";
    // Text that is no number gets a message of its own, without a limit line.
    QTest::newRow("not a number") << 15 << 0 << 0 << "wide" << 0.0 << "'wide' is not a valid floating point value";
  }
  void lengthLimits() {
    QFETCH(int, kind);
    QFETCH(int, which);
    QFETCH(int, units);
    QFETCH(QString, text);
    QFETCH(double, storedCm);
    QFETCH(QString, message);
    // The unit has to be set before Entry builds the frame.
    SetUnits(units);
    const TEntry e = Entry(kind, which);
    const Extended before = *e.stored;
    e.edit->setText(text);
    const bool ok = storedCm > 0;
    // One comparison covers both directions: an accepted entry must redraw and a refused one must
    // not.
    QCOMPARE(Repaints([&] { e.apply->click(); }), ok);
    QCOMPARE(LastBox(), message);
    if (ok) {
      // A tolerance is needed because a decimal such as 0.3 has no exact binary form and may
      // differ slightly between Extended and double.
      QVERIFY(std::fabs(double(*e.stored) - storedCm) < 1e-12);
    } else {
      // Exact comparison is right here, as a refused entry must leave the stored value untouched.
      QCOMPARE(double(*e.stored), double(before));
      QCOMPARE(e.edit->selectedText(), text);
    }
  }

  // Enter in an edit applies and is swallowed.
  void enterApplies() {
    const TEntry e = Entry(16, 0);
    // Only the width is typed, so the height goes in again as the frame showed it. 3 is exact in
    // binary, which allows the plain comparison below.
    e.edit->setText("3");
    QVERIFY(Repaints([&] { QTest::keyClick(e.edit, Qt::Key_Return); }));
    QCOMPARE(double(*e.stored), 3.0);
    QVERIFY(watch_.boxes.empty());
  }

  // The brick frame keeps a new height whose width is then refused, undrawn;
  // the ellipse and diamond frames store nothing unless both pass.
  void partlyRefusedEntries_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("heightKept");
    QTest::newRow("bricks") << 16 << true;
    QTest::newRow("ellipses") << 17 << false;
    QTest::newRow("diamonds") << 19 << false;
  }
  void partlyRefusedEntries() {
    QFETCH(int, kind);
    QFETCH(bool, heightKept);
    // Entry also builds the frame, which is then reached through frame_ to find the width edit
    // that h does not carry.
    const TEntry h = Entry(kind, 1);
    auto* f = frame_.get();
    QLineEdit* widthEdit = nullptr;
    // At most one of these casts is expected to match. The check after them stops the test if a
    // row is added for a kind that none of them covers.
    if (auto* b = dynamic_cast<TFrBrick*>(f)) widthEdit = b->EditWBrick;
    if (auto* el = dynamic_cast<TFrEllipsePat*>(f)) widthEdit = el->EditW;
    if (auto* dm = dynamic_cast<TFrDiamond*>(f)) widthEdit = dm->EditWDiamond;
    QVERIFY(widthEdit);
    const Extended before = *h.stored;
    // The height 1.5 is acceptable and the width 9 is not, so what remains stored shows whether a
    // frame writes the height before it has checked the width.
    h.edit->setText("1.5");
    widthEdit->setText("9");
    QVERIFY(!Repaints([&] { h.apply->click(); }));
    // A single box: the valid height must not produce a message beside the one for the width.
    QCOMPARE(watch_.boxes.size(), size_t(1));
    QCOMPARE(double(*h.stored), heightKept ? 1.5 : double(before));
  }

  void triangleEquilateral() {
    auto& d = Use<TPapTriPat>(13);
    // Set before the frame is built, so that its width edit opens with 2.
    d.Width = 2;
    auto& f = Frame<TFrTriPat>();
    QCOMPARE(f.GBTriangles->title(), QString(" Triangles "));
    QVERIFY(!f.PanelHeight->isHidden());
    QVERIFY(Repaints([&] { f.CBEquil->click(); }));
    QVERIFY(d.Equilateral);
    // The height of an equilateral triangle is width * sqrt(3) / 2, here 2 * 0.8660254 =
    // 1.7320508. The edit shows six significant digits, but the design must keep the full value,
    // as the tolerance below demands.
    QCOMPARE(f.EditH->text(), QString("1.73205"));
    QVERIFY(!f.EditH->isEnabled());
    QVERIFY(std::fabs(double(d.Height) - std::sqrt(3.0)) < 1e-12);
    // Apply takes the width and makes the height from it.
    f.EditW->setText("1");
    QVERIFY(Repaints([&] { f.BtApply->click(); }));
    // 1 * 0.8660254, again cut to six significant digits.
    QCOMPARE(f.EditH->text(), QString("0.866025"));
    // Unticking gives the edit back, draws nothing and leaves the panel shown.
    QVERIFY(!Repaints([&] { f.CBEquil->click(); }));
    QVERIFY(f.EditH->isEnabled());
    QVERIFY(!f.PanelHeight->isHidden());
    // A design made equilateral opens with its height panel hidden.
    d.Equilateral = true;
    // The flag was written straight into the design, behind the open frame's back, so a new frame
    // is needed to read it.
    auto& h = Frame<TFrTriPat>();
    QVERIFY(h.PanelHeight->isHidden());
    QVERIFY(h.CBEquil->isChecked());
    // Without a focus policy the button does not take the focus from the edit when it is clicked.
    QCOMPARE(h.BtApply->focusPolicy(), Qt::NoFocus);
  }

  // Escape restores the stored length in the hexagon and ellipse frames only.
  void escapeRestores_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("after");  // empty: the typed text stays
    QTest::newRow("hexagons") << 14 << "2";
    QTest::newRow("ellipse height") << 17 << "3";
    QTest::newRow("fish scales") << 18 << "";
    QTest::newRow("octagons") << 15 << "";
  }
  void escapeRestores() {
    QFETCH(int, kind);
    QFETCH(QString, after);
    // Height is asked for in all rows. Hexagons and octagons have one length only, so Pick gives
    // them that one.
    const TEntry e = Entry(kind, 1);
    // The text is typed but not applied. It differs from both stored values expected above, 2 and
    // 3, so a restored edit cannot be confused with an untouched one.
    e.edit->setText("4.25");
    QVERIFY(!Repaints([&] { QTest::keyClick(e.edit, Qt::Key_Escape); }));
    QCOMPARE(e.edit->text(), after.isEmpty() ? QString("4.25") : after);
    if (!after.isEmpty()) QCOMPARE(e.edit->selectedText(), after);
    QVERIFY(watch_.boxes.empty());
  }

  // "With frame" redraws and shows the "Frame" pen editor exactly when ticked;
  // a stored framed design opens with both.
  void withFrame_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("diamonds") << 19;
    QTest::newRow("ellipses") << 17;
    QTest::newRow("fish scales") << 18;
  }
  void withFrame() {
    QFETCH(int, kind);
    // Called only for its effect of making the design and its frame; the entry itself is not
    // needed.
    Entry(kind, 0);
    QCheckBox* box = nullptr;
    TFrTraitSimple* pen = nullptr;
    bool* stored = nullptr;
    if (auto* f = dynamic_cast<TFrDiamond*>(frame_.get()))
      box = f->CBWithFrame, pen = f->FrTraitSimple2, stored = &f->Design().WithFrame;
    // Fish scales have no branch of their own: their row passes the check below only because their
    // frame is a TFrEllipsePat as well.
    if (auto* f = dynamic_cast<TFrEllipsePat*>(frame_.get()))
      box = f->CBWithFrame, pen = f->FrTraitSimple2, stored = &f->Design().WithFrame;
    QVERIFY(box && pen);
    QCOMPARE(box->isChecked(), *stored);
    QCOMPARE(pen->isHidden(), !*stored);
    // The starting state is read rather than assumed, so the click is judged as a toggle whichever
    // way the design begins.
    const bool was = *stored;
    QVERIFY(Repaints([&] { box->click(); }));
    QCOMPARE(*stored, !was);
    QCOMPARE(pen->isHidden(), was);
    // The addresses are compared, which shows that the editor works on the design's own major
    // colour and not on a copy.
    QCOMPARE(pen->PenColour(), &design_->LineSet.MajorColour);
    // Saved and reopened framed.
    *stored = true;
    TWriter w;
    design_->SaveToStream(w);
    TReader r(w.Bytes);
    // The old design goes away here, so stored must not be used from this point on. CurrentDesign
    // has to follow before the next frame is built.
    design_ = CreateDesignFromStream(kind, r);
    CurrentDesign = design_.get();
    if (kind == 19) {
      auto& f = Frame<TFrDiamond>();
      QVERIFY(f.CBWithFrame->isChecked() && !f.FrTraitSimple2->isHidden());
    } else {
      // Fish scales, kind 18, are reopened through the ellipse frame too.
      auto& f = Frame<TFrEllipsePat>();
      QVERIFY(f.CBWithFrame->isChecked() && !f.FrTraitSimple2->isHidden());
    }
  }

  void ellipseGridsAndBricks() {
    auto& e = Use<TPapEllipsePat>(17);
    auto& fe = Frame<TFrEllipsePat>();
    QCOMPARE(fe.GBEllipses->title(), QString(" Ellipses "));
    QVERIFY(fe.RBCrossed->isChecked());
    QVERIFY(Repaints([&] { fe.RBTangent->click(); }));
    QVERIFY(!e.Crossed);
    Use<TPapShell>(18);
    auto& fs = Frame<TFrShell, TPapShell>();
    QCOMPARE(fs.GBEllipses->title(), QString(" Fish scales "));
    // The search covers all descendants, so the fish scale frame offers no choice between crossed
    // and tangent anywhere.
    QVERIFY(!fs.findChild<QRadioButton*>());

    auto& b = Use<TPapBrick>(16);
    b.Aligned = true;
    auto& fb = Frame<TFrBrick>();
    QVERIFY(fb.RBBrickAligned->isChecked());
    // Staggered is clicked first because the frame opened on aligned, and clicking a radio button
    // that is already checked changes nothing.
    QVERIFY(Repaints([&] { fb.RBBrickStaggered->click(); }));
    QVERIFY(!b.Aligned);
    QVERIFY(Repaints([&] { fb.RBBrickAligned->click(); }));
    QVERIFY(b.Aligned);
  }

  void lego() {
    auto& d = Use<TPapLego>(34);
    d.ScaleIndex = 1, d.StudCount = 5, d.TopView = false;
    auto& f = Frame<TFrLego>();
    QCOMPARE(f.RGScale->title(), QString(" Scale "));
    QCOMPARE(f.RGScale->ItemIndex(), 1);
    // Item 0 is the top view, so TopView = false opens on item 1 and the click on button 0 below
    // turns it on.
    QCOMPARE(f.RGView->ItemIndex(), 1);
    QCOMPARE(f.SENbStuds->value(), 5);
    QCOMPARE(f.SENbStuds->minimum(), 1);
    QCOMPARE(f.SENbStuds->maximum(), 6);
    QVERIFY(Repaints([&] { f.RGView->Group->button(0)->click(); }));
    QVERIFY(d.TopView);
    QVERIFY(Repaints([&] { f.RGScale->Group->button(2)->click(); }));
    QCOMPARE(d.ScaleIndex, 2);
    QVERIFY(Repaints([&] { f.SENbStuds->stepUp(); }));
    QCOMPARE(d.StudCount, 6);
    // The box already stands at its maximum: the step before went from 5 to 6, and this one must
    // leave both box and design at 6.
    f.SENbStuds->stepUp();
    QCOMPARE(d.StudCount, 6);
    QCOMPARE(f.FrTraitSimple2->PenColour(), &d.LineSet.MinorColour);
  }

  void stripboardColours() {
    auto& d = Use<TPapStripBoard>(36);
    auto& f = Frame<TFrStripboard>();
    QCOMPARE(f.RGScale->ItemIndex(), 2);
    QCOMPARE(f.BtColorStrip->text(), QString("Strips"));
    QCOMPARE(f.BtColorHole->text(), QString("Holes"));
    QVERIFY(Repaints([&] { f.RGScale->Group->button(0)->click(); }));
    QCOMPARE(d.ScaleIndex, 0);
    QVERIFY(Repaints([&] { f.CBContour->click(); }));
    QVERIFY(d.BlackOutlines);
    // OK takes the colour; the button is held down meanwhile and released.
    bool downMeanwhile = false;
    // The handler is installed before the click, as the dialog opens during the click and has to
    // be answered there. That is also the moment at which the button can be seen held down.
    watch_.OnDialog([&](QDialog* dlg) {
      auto* cd = qobject_cast<QColorDialog*>(dlg);
      QVERIFY(cd);
      QCOMPARE(cd->currentColor(), QColor(0xC0, 0xC0, 0xC0));
      downMeanwhile = f.BtColorStrip->isDown();
      cd->setCurrentColor(QColor(0xAA, 0xBB, 0xCC));
      cd->accept();
    });
    QVERIFY(Repaints([&] { f.BtColorStrip->click(); }));
    QVERIFY(downMeanwhile);
    QVERIFY(!f.BtColorStrip->isDown());
    // The stored colour has red in the lowest byte: red AA, green BB and blue CC give 0x00CCBBAA.
    QCOMPARE(d.StripColour, 0x00CCBBAAu);
    const QSize glyph = f.BtColorStrip->iconSize();
    const QImage swatch = f.BtColorStrip->icon().pixmap(glyph).toImage();
    // The middle of the icon is sampled, away from any edge of the swatch.
    QCOMPARE(swatch.pixelColor(glyph.width() / 2, glyph.height() / 2), QColor(0xAA, 0xBB, 0xCC));
    // Cancel changes nothing.
    watch_.OnDialog([](QDialog* dlg) { dlg->reject(); });
    QVERIFY(!Repaints([&] { f.BtColorHole->click(); }));
    QVERIFY(!f.BtColorHole->isDown());
    QCOMPARE(d.HoleColour, 0x00FFFFFFu);
  }

  void blankSquare_data() {
    QTest::addColumn<int>("units");
    QTest::addColumn<QString>("square");
    QTest::newRow("metric") << 0 << "1 cm";
    QTest::newRow("imperial") << 1 << "1/2 inch";
  }
  void blankSquare() {
    QFETCH(int, units);
    QFETCH(QString, square);
    SetUnits(units);
    Use<TPapBlank>(37);
    auto& f = Frame<TFrBlank>();
    // The two squares are different sizes and not one length converted: half an inch is 1.27 cm.
    QCOMPARE(f.LblSquareBlank->text(), square);
    QVERIFY(f.LblText->text().startsWith("This \"blank graph paper\" is intended"));
  }
};

QTEST_MAIN(TPatternFramesTest)
#include "PatternFramesTest.moc"
