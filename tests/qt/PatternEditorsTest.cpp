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

#include "EditorFixture.h"
#include "model/CurrentDesign.h"
#include "model/Settings.h"
#include "model/Stream.h"
#include "page/PageFrame.h"
#include "patterns/HexagonPatternEditor.h"
#include "miscellaneous/BlankEditor.h"
#include "patterns/BrickPatternEditor.h"
#include "patterns/DiamondPatternEditor.h"
#include "patterns/EllipsePatternEditor.h"
#include "miscellaneous/LegoEditor.h"
#include "patterns/LengthsEditor.h"
#include "patterns/OctagonPatternEditor.h"
#include "patterns/RadioGroupEditor.h"
#include "patterns/FishScaleEditor.h"
#include "miscellaneous/StripboardEditor.h"
#include "patterns/TrianglePatternEditor.h"
#include "PreviewWindow.h"
#include "shared/PenEditor.h"
#include "kinds/KindTable.h"

namespace {
// Drives the editor frames as a user would, by typing, clicking and pressing keys, and checks the
// design's stored field, whether the preview redrew and which message box appeared. A test first
// takes a design with Use, then opens a frame on it with Frame, so values meant to show on opening
// are set between the two. The length tests reach their edit, Apply button and stored field
// through Entry, which hides the different member names of the seven frames. The fixture's
// design_, frame_ and watch_ are shared state: opening another design or frame in one test moves
// on from the earlier one.
const QString kNl = "\n";  // the box breaks the message's line once
}  // namespace

// QObject has to come first among the bases for moc, and it provides the slots that Qt Test calls.
// The fixture is a plain second base.
class PatternEditorsTest : public QObject, protected EditorFixture {
  Q_OBJECT

  void SetUnits(int system) {
    // The setting is written before ApplyUnitFactor, which takes no argument. Tests call this
    // before they open a frame, so that the frame is built in the chosen unit.
    GlobalSettings.UnitSystem = static_cast<uint8_t>(system);
    ApplyUnitFactor();
    UnitName = system == 1 ? "inch" : "cm";
  }

  // One length entry of some frame: where it is typed, what it is stored in.
  struct EntryCase {
    // All three are borrowed pointers into the open frame and its design, so an entry is good only
    // while both stay in place. Reading through stored after a click shows what the editor has
    // written.
    QLineEdit* edit;
    QAbstractButton* apply;
    Extended* stored;
  };
  // Width (which 0) or height (which 1) of the kind's cell; a single length either way.
  template <class F, class D>
  EntryCase Pick(int kind, int which, QLineEdit* F::*w, Extended D::*wf, QLineEdit* F::*h = nullptr,
              Extended D::*hf = nullptr) {
    // The design comes before the frame that edits it. Callers name F and D explicitly instead of
    // having them deduced, which also lets a pointer to an inherited member convert.
    auto& d = Use<D>(kind);
    auto& f = Frame<F, D>();
    // The Apply button is reached through the LengthsEditor inside the frame, so one line serves
    // all these kinds. The word template is needed because the type of f depends on F.
    QPushButton* apply = f.template findChild<LengthsEditor*>()->ApplyButton;
    // A kind with one length passes no h, so which 1 falls back to that length: Entry(14, 1) gives
    // the hexagon diameter. The escape test relies on this.
    return which && h ? EntryCase{f.*h, apply, &(d.*hf)} : EntryCase{f.*w, apply, &(d.*wf)};
  }
  // Each call takes the design and opens a frame again, so it is called once per test and any
  // further edit is looked up in frame_.
  EntryCase Entry(int kind, int which) {
    switch (kind) {
      case 13:
        return Pick<TrianglePatternEditor, TrianglePatternPaper>(13, which, &TrianglePatternEditor::WidthEdit, &TrianglePatternPaper::Width, &TrianglePatternEditor::HeightEdit,
                                           &TrianglePatternPaper::Height);
      case 14: return Pick<HexagonPatternEditor, HexagonPatternPaper>(14, which, &HexagonPatternEditor::HexagonDiameterEdit, &HexagonPatternPaper::Diameter);
      case 15: return Pick<OctagonPatternEditor, OctagonPatternPaper>(15, which, &OctagonPatternEditor::OctagonDiameterEdit, &OctagonPatternPaper::Width);
      case 16:
        return Pick<BrickPatternEditor, BrickPatternPaper>(16, which, &BrickPatternEditor::BrickWidthEdit, &BrickPatternPaper::Width, &BrickPatternEditor::BrickHeightEdit,
                                         &BrickPatternPaper::Height);
      case 17:
        return Pick<EllipsePatternEditor, EllipsePatternPaper>(17, which, &EllipsePatternEditor::WidthEdit, &EllipsePatternPaper::Width,
                                                   &EllipsePatternEditor::HeightEdit, &EllipsePatternPaper::Height);
      case 18:
        return Pick<FishScaleEditor, FishScalePaper>(18, which, &FishScaleEditor::WidthEdit, &FishScalePaper::Width, &FishScaleEditor::HeightEdit,
                                         &FishScalePaper::Height);
      default:
        // Every kind not listed above lands here and opens the diamonds of kind 19, so a mistyped
        // kind in a data row would test diamonds without complaint.
        return Pick<DiamondPatternEditor, DiamondPatternPaper>(19, which, &DiamondPatternEditor::DiamondWidthEdit, &DiamondPatternPaper::Width,
                                             &DiamondPatternEditor::DiamondHeightEdit, &DiamondPatternPaper::Height);
    }
  }

 private slots:
  // The expected texts are written with a decimal point, so the default locale is fixed once
  // before the tests and not taken from the machine.
  void initTestCase() { QLocale::setDefault(QLocale::c()); }
  // Qt Test runs init and cleanup around each data row as well, so no row builds on what the row
  // before it stored.
  void init() { StartCase(); }
  void cleanup() { EndCase(); }

  // Each frame's limits, in the display unit; a refused entry stores nothing,
  // leaves the text selected and does not redraw.
  void lengthLimits_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("which");  // 0 width (or the only length), 1 height
    QTest::addColumn<int>("units");
    QTest::addColumn<QString>("text");
    // Always in centimetres, even where the text is in inches. Zero can mark a refusal because no
    // accepted length is zero.
    QTest::addColumn<double>("storedCm");  // 0: refused
    QTest::addColumn<QString>("message");
    // Only the tail of the message: the rows put the refused number in front, as the box repeats
    // it.
    const QString low4 = " is a too low value" + kNl + "Minimum allowed = 0.4";
    // Exactly the minimum, and accepted, so the limit is inclusive. The same 0.3 is refused for
    // the octagon, whose minimum is 0.4.
    QTest::newRow("diamond 0.3") << 19 << 0 << 0 << "0.3" << 0.3 << "";
    QTest::newRow("diamond 0.2") << 19 << 1 << 0 << "0.2" << 0.0
                                 << "0.2 is a too low value" + kNl + "Minimum allowed = 0.3";
    QTest::newRow("octagon 0.3") << 15 << 0 << 0 << "0.3" << 0.0 << "0.3" + low4;
    QTest::newRow("triangle 0.3") << 13 << 0 << 0 << "0.3" << 0.0 << "0.3" + low4;
    QTest::newRow("brick height 0.3") << 16 << 1 << 0 << "0.3" << 0.0 << "0.3" + low4;
    QTest::newRow("hexagon 5.5") << 14 << 0 << 0 << "5.5" << 0.0
                                 << "5.5 is a too high value" + kNl + "Maximum allowed = 5";
    // A comma is taken as the decimal separator even though the default locale uses a point.
    QTest::newRow("hexagon comma") << 14 << 0 << 0 << "2,5" << 2.5 << "";
    QTest::newRow("hexagon 1 inch") << 14 << 0 << 1 << "1" << 2.54 << "";
    // 2 inches are 5.08 cm, above the 5 cm limit. The message gives that limit in the display
    // unit: 5 / 2.54 = 1.9685 to six significant digits.
    QTest::newRow("hexagon 2 inch") << 14 << 0 << 1 << "2" << 0.0
                                    << "2 is a too high value" + kNl + "Maximum allowed = 1.9685";
    QTest::newRow("ellipse 0.4") << 17 << 0 << 0 << "0.4" << 0.4 << "";
    QTest::newRow("fish scale 0.4") << 18 << 0 << 0 << "0.4" << 0.0
                                    << "0.4 is a too low value" + kNl + "Minimum allowed = 0.5";
    // 0.1 inch is 0.254 cm, below the 0.5 cm minimum, which reads 0.5 / 2.54 = 0.19685 in inches.
    QTest::newRow("fish scale inch") << 18 << 1 << 1 << "0.1" << 0.0
                                     << "0.1 is a too low value" + kNl + "Minimum allowed = 0.19685";
    QTest::newRow("ellipse height") << 17 << 1 << 0 << "4.5" << 4.5 << "";
    // Text that does not parse gets its own message, quoting the text and naming no limit.
    QTest::newRow("not a number") << 15 << 0 << 0 << "wide" << 0.0 << "'wide' is not a valid floating point value";
  }
  void lengthLimits() {
    QFETCH(int, kind);
    QFETCH(int, which);
    QFETCH(int, units);
    QFETCH(QString, text);
    QFETCH(double, storedCm);
    QFETCH(QString, message);
    SetUnits(units);
    const EntryCase e = Entry(kind, which);
    // Copied before the click, since stored points at the live field.
    const Extended before = *e.stored;
    e.edit->setText(text);
    const bool ok = storedCm > 0;
    // Repaints runs the action and tells whether the preview redrew, so one comparison covers both
    // outcomes: a redraw for an accepted entry, none for a refused one.
    QCOMPARE(Repaints([&] { e.apply->click(); }), ok);
    QCOMPARE(LastBox(), message);
    if (ok) {
      // A tolerance, because an entry in inches reaches the design through a conversion.
      QVERIFY(std::fabs(double(*e.stored) - storedCm) < 1e-12);
    } else {
      QCOMPARE(double(*e.stored), double(before));
      QCOMPARE(e.edit->selectedText(), text);
    }
  }

  // Enter in an edit applies and is swallowed.
  void enterApplies() {
    const EntryCase e = Entry(16, 0);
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
    const EntryCase h = Entry(kind, 1);
    // Entry has just opened this frame. The width edit is looked up here because a second call to
    // Entry would replace the frame that holds h.
    auto* f = frame_.get();
    QLineEdit* widthEdit = nullptr;
    if (auto* b = dynamic_cast<BrickPatternEditor*>(f)) widthEdit = b->BrickWidthEdit;
    if (auto* el = dynamic_cast<EllipsePatternEditor*>(f)) widthEdit = el->WidthEdit;
    if (auto* dm = dynamic_cast<DiamondPatternEditor*>(f)) widthEdit = dm->DiamondWidthEdit;
    QVERIFY(widthEdit);
    const Extended before = *h.stored;
    // 1.5 is within the height limits of all three frames and 9 is too wide for each, so only the
    // width can cause the refusal.
    h.edit->setText("1.5");
    widthEdit->setText("9");
    QVERIFY(!Repaints([&] { h.apply->click(); }));
    // Exactly one box: the height passed silently and the width was reported once.
    QCOMPARE(watch_.boxes.size(), size_t(1));
    QCOMPARE(double(*h.stored), heightKept ? 1.5 : double(before));
  }

  // Height follows from width as width * sqrt(3) / 2: a width of 2 gives 1.73205 and a width of 1
  // gives 0.866025.
  void triangleEquilateral() {
    auto& d = Use<TrianglePatternPaper>(13);
    d.Width = 2;
    auto& f = Frame<TrianglePatternEditor>();
    QCOMPARE(f.TriangleLengths->title(), QString(" Triangles "));
    QVERIFY(!f.HeightPanel->isHidden());
    QVERIFY(Repaints([&] { f.EquilateralCheck->click(); }));
    QVERIFY(d.Equilateral);
    QCOMPARE(f.HeightEdit->text(), QString("1.73205"));
    QVERIFY(!f.HeightEdit->isEnabled());
    // The edit shows six significant digits, but the design keeps the full value.
    QVERIFY(std::fabs(double(d.Height) - std::sqrt(3.0)) < 1e-12);
    // Apply takes the width and makes the height from it.
    f.WidthEdit->setText("1");
    QVERIFY(Repaints([&] { f.ApplyButton->click(); }));
    QCOMPARE(f.HeightEdit->text(), QString("0.866025"));
    // Unticking gives the edit back, draws nothing and leaves the panel shown.
    QVERIFY(!Repaints([&] { f.EquilateralCheck->click(); }));
    QVERIFY(f.HeightEdit->isEnabled());
    QVERIFY(!f.HeightPanel->isHidden());
    // A design made equilateral opens with its height panel hidden.
    d.Equilateral = true;
    // Unticking left the panel shown, so a new frame is needed to see the hiding that happens on
    // opening.
    auto& h = Frame<TrianglePatternEditor>();
    QVERIFY(h.HeightPanel->isHidden());
    QVERIFY(h.EquilateralCheck->isChecked());
    // Without a focus policy the button does not take the focus from the edit when clicked.
    QCOMPARE(h.ApplyButton->focusPolicy(), Qt::NoFocus);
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
    const EntryCase e = Entry(kind, 1);
    // Differs from the stored 2 and 3, so a restored text cannot be mistaken for the typed one. It
    // is never applied.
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
    // Called for its effect only: it sets design_ and opens frame_.
    Entry(kind, 0);
    QCheckBox* box = nullptr;
    PenEditor* pen = nullptr;
    bool* stored = nullptr;
    if (auto* f = dynamic_cast<DiamondPatternEditor*>(frame_.get()))
      box = f->WithFrameCheck, pen = f->Pen2, stored = &f->EditedDesign().WithFrame;
    // Fish scales have no branch of their own: their frame must pass this cast, or box and pen
    // stay null and the check below fails.
    if (auto* f = dynamic_cast<EllipsePatternEditor*>(frame_.get()))
      box = f->WithFrameCheck, pen = f->Pen2, stored = &f->EditedDesign().WithFrame;
    QVERIFY(box && pen);
    QCOMPARE(box->isChecked(), *stored);
    QCOMPARE(pen->isHidden(), !*stored);
    // The test works from whichever state the design starts in. If it starts unframed, the click
    // must store true and show the pen editor.
    const bool was = *stored;
    QVERIFY(Repaints([&] { box->click(); }));
    QCOMPARE(*stored, !was);
    QCOMPARE(pen->isHidden(), was);
    // Addresses are compared: the pen editor must work on the design's own colour, not on a copy.
    QCOMPARE(pen->PenColor(), &design_->LineStyles.MajorColor);
    // Saved and reopened framed.
    *stored = true;
    StreamWriter w;
    design_->SaveToStream(w);
    StreamReader r(w.Bytes);
    // This replaces the design that stored points into, so stored must not be used from here on.
    design_ = CreateDesignFromStream(kind, r);
    // CurrentDesign is a plain pointer and does not follow design_, so it is set again before a
    // frame is opened.
    CurrentDesign = design_.get();
    // Ellipses and fish scales share the other branch, so a fish scale design is reopened in the
    // ellipse frame here.
    if (kind == 19) {
      auto& f = Frame<DiamondPatternEditor>();
      QVERIFY(f.WithFrameCheck->isChecked() && !f.Pen2->isHidden());
    } else {
      auto& f = Frame<EllipsePatternEditor>();
      QVERIFY(f.WithFrameCheck->isChecked() && !f.Pen2->isHidden());
    }
  }

  void ellipseGridsAndBricks() {
    auto& e = Use<EllipsePatternPaper>(17);
    auto& fe = Frame<EllipsePatternEditor>();
    QCOMPARE(fe.EllipseLengths->title(), QString(" Ellipses "));
    QVERIFY(fe.CrossedRadio->isChecked());
    QVERIFY(Repaints([&] { fe.TangentRadio->click(); }));
    QVERIFY(!e.Crossed);
    Use<FishScalePaper>(18);
    auto& fs = Frame<FishScaleEditor, FishScalePaper>();
    QCOMPARE(fs.EllipseLengths->title(), QString(" Fish scales "));
    // Fish scales offer no choice between crossed and tangent, so the frame must hold no radio
    // button at all.
    QVERIFY(!fs.findChild<QRadioButton*>());

    auto& b = Use<BrickPatternPaper>(16);
    // Set before the frame opens, so the checked button proves that the frame reads the design.
    b.Aligned = true;
    auto& fb = Frame<BrickPatternEditor>();
    QVERIFY(fb.BrickAlignedRadio->isChecked());
    QVERIFY(Repaints([&] { fb.BrickStaggeredRadio->click(); }));
    QVERIFY(!b.Aligned);
    QVERIFY(Repaints([&] { fb.BrickAlignedRadio->click(); }));
    QVERIFY(b.Aligned);
  }

  void lego() {
    auto& d = Use<LegoPaper>(34);
    d.ScaleIndex = 1, d.StudCount = 5, d.TopView = false;
    auto& f = Frame<LegoEditor>();
    QCOMPARE(f.ScaleGroup->title(), QString(" Scale "));
    QCOMPARE(f.ScaleGroup->ItemIndex(), 1);
    // The first item stands for TopView true and the second for false, so false shows as index 1.
    QCOMPARE(f.ViewGroup->ItemIndex(), 1);
    QCOMPARE(f.StudCountSpin->value(), 5);
    QCOMPARE(f.StudCountSpin->minimum(), 1);
    QCOMPARE(f.StudCountSpin->maximum(), 6);
    QVERIFY(Repaints([&] { f.ViewGroup->Group->button(0)->click(); }));
    QVERIFY(d.TopView);
    QVERIFY(Repaints([&] { f.ScaleGroup->Group->button(2)->click(); }));
    QCOMPARE(d.ScaleIndex, 2);
    QVERIFY(Repaints([&] { f.StudCountSpin->stepUp(); }));
    QCOMPARE(d.StudCount, 6);
    // The box already stands at its maximum of 6, so this step must leave the count alone.
    f.StudCountSpin->stepUp();
    QCOMPARE(d.StudCount, 6);
    QCOMPARE(f.Pen2->PenColor(), &d.LineStyles.MinorColor);
  }

  void stripboardColors() {
    auto& d = Use<StripboardPaper>(36);
    auto& f = Frame<StripboardEditor>();
    QCOMPARE(f.ScaleGroup->ItemIndex(), 2);
    QCOMPARE(f.ColorStripButton->text(), QString("Strips"));
    QCOMPARE(f.ColorHoleButton->text(), QString("Holes"));
    QVERIFY(Repaints([&] { f.ScaleGroup->Group->button(0)->click(); }));
    QCOMPARE(d.ScaleIndex, 0);
    QVERIFY(Repaints([&] { f.ContourCheck->click(); }));
    QVERIFY(d.BlackOutlines);
    // OK takes the colour; the button is held down meanwhile and released.
    bool downMeanwhile = false;
    // Installed before the click, because the dialog runs inside it and the handler has to close
    // it. A failed QVERIFY in here returns from the lambda only, not from the test.
    watch_.OnDialog([&](QDialog* dlg) {
      auto* cd = qobject_cast<QColorDialog*>(dlg);
      QVERIFY(cd);
      QCOMPARE(cd->currentColor(), QColor(0xC0, 0xC0, 0xC0));
      // The held state exists only while the dialog is open, so it is carried out in a variable
      // and checked afterwards.
      downMeanwhile = f.ColorStripButton->isDown();
      cd->setCurrentColor(QColor(0xAA, 0xBB, 0xCC));
      cd->accept();
    });
    QVERIFY(Repaints([&] { f.ColorStripButton->click(); }));
    QVERIFY(downMeanwhile);
    QVERIFY(!f.ColorStripButton->isDown());
    // Red is in the lowest byte: AA, BB, CC for red, green, blue are stored as 0x00CCBBAA.
    QCOMPARE(d.StripColor, 0x00CCBBAAu);
    const QSize glyph = f.ColorStripButton->iconSize();
    const QImage swatch = f.ColorStripButton->icon().pixmap(glyph).toImage();
    // The middle pixel is read, clear of any edge the swatch may have.
    QCOMPARE(swatch.pixelColor(glyph.width() / 2, glyph.height() / 2), QColor(0xAA, 0xBB, 0xCC));
    // Cancel changes nothing.
    watch_.OnDialog([](QDialog* dlg) { dlg->reject(); });
    QVERIFY(!Repaints([&] { f.ColorHoleButton->click(); }));
    QVERIFY(!f.ColorHoleButton->isDown());
    QCOMPARE(d.HoleColor, 0x00FFFFFFu);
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
    // The unit is set before the frame opens, as the label is checked without any further action.
    SetUnits(units);
    Use<BlankPaper>(37);
    auto& f = Frame<BlankEditor>();
    QCOMPARE(f.SquareBlankLabel->text(), square);
    // Only the opening words are compared, so the rest of the caption may change freely.
    QVERIFY(f.TextCaption->text().startsWith("This \"blank graph paper\" is intended"));
  }
};

// Supplies main and runs the private slots. The moc output is included after it because the
// Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(PatternEditorsTest)
#include "PatternEditorsTest.moc"
