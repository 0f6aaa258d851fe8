// The editor frames of the customized, graduated and statistical papers,
// against a live preview.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>
#include <memory>

#include "FrameFixture.h"
#include "model/Current.h"
#include "model/Settings.h"
#include "output/PageFrame.h"
#include "papers/rectangular/FrBinomial.h"
#include "papers/rectangular/FrCustDiv.h"
#include "papers/rectangular/FrGradu.h"
#include "papers/rectangular/FrLogit.h"
#include "papers/rectangular/FrMercator.h"
#include "papers/rectangular/FrWeibull.h"
#include "papers/rectangular/PapBinomial.h"
#include "papers/rectangular/PapCustDiv.h"
#include "papers/rectangular/PapGradu.h"
#include "papers/rectangular/PapLogit.h"
#include "papers/rectangular/PapMercator.h"
#include "papers/rectangular/PapWeibull.h"
#include "platform/QtCanvas.h"
#include "platform/Recording.h"
#include "preview/View.h"
#include "toolkit/AxeCart.h"
#include "toolkit/Formula.h"
#include "papers/Frames.h"
#include "toolkit/Subdivision.h"
#include "toolkit/Subdivisions.h"
#include "toolkit/TraitMulti.h"

namespace {
// What a test reads out of a drawn design: the number of LineTo records, and the strings drawn, in
// drawing order.
struct TDrawn {
  int lines = 0;
  QStringList texts;
};

// Renders the design in preview mode into an in-memory list of records, so a test can look for
// drawn texts without reading pixels. LineTo and TextOut records are picked up; the others are
// passed over.
TDrawn DrawForPreview(TPap& design) {
  TQtTextMeasurer measurer;
  TMetafile mf;
  RenderMetafile(mf, measurer, design, true, dmPreview);
  TDrawn drawn;
  for (const TRecord& r : mf.Records) {
    if (r.op == TOp::LineTo) ++drawn.lines;
    if (r.op == TOp::TextOut) drawn.texts << QString::fromStdString(r.text);
  }
  return drawn;
}

const QString kNl = "\n";  // the box breaks the message's line once
}  // namespace

// Builds an editor frame in each test and checks both directions: the design's values shown in the
// widgets, and changes in the widgets written to the design and passed on to the preview. A test
// calls Use for the design, sets the fields it cares about and only then calls Frame, because the
// frame fills its widgets when it is made. Repaints proves that the page was painted again,
// LeavesZoom that the handler ended the zoom view. QObject stays the first base, as moc requires.
class TRectFramesTest : public QObject, protected TFrameFixture {
  Q_OBJECT

 private slots:
  // Once for all tests: numbers are shown and compared with a decimal point, whatever the
  // machine's locale.
  void initTestCase() { QLocale::setDefault(QLocale::c()); }
  void init() { StartCase(); }
  void cleanup() { EndCase(); }

  // ---- customized divisions ----

  void custDivCreation_data() {
    QTest::addColumn<int>("unitSystem");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("shown");
    QTest::newRow("metric") << 0 << "cm" << "0.5";
    // 0.5 cm would read 0.19685 in inches, so the imperial row expects a starting step of its own
    // and not the metric one converted.
    QTest::newRow("imperial") << 1 << "inch" << "0.2";
  }
  void custDivCreation() {
    QFETCH(int, unitSystem);
    QFETCH(QString, unit);
    QFETCH(QString, shown);
    // Units come before the design and the frame: the starting step, the numbers shown and the
    // unit captions depend on them.
    Settings.UnitSystem = static_cast<uint8_t>(unitSystem);
    ApplyUnitFactor();
    UnitName = unit.toStdString();
    TPapCustDiv& d = Use<TPapCustDiv>(1);
    // Only the ordinate leaves the defaults, so 4/3 beside 5/2 shows that each caption reads its
    // own axis, medium count first.
    d.YMediumEvery = 4;
    d.YMajorEvery = 3;
    auto& fr = Frame<TFrCustDiv>();
    QCOMPARE(fr.GBAbscissa->title(), QString(" Abscissa "));
    QCOMPARE(fr.GBOrdinate->title(), QString(" Ordinate "));
    QCOMPARE(fr.EditX->text(), shown);
    QCOMPARE(fr.EditY->text(), shown);
    QCOMPARE(fr.EditX->maxLength(), 8);
    QCOMPARE(fr.LblUnitX->text(), unit);
    QCOMPARE(fr.LblUnitY->text(), unit);
    QCOMPARE(fr.LblFormulaX->text(), QString("5/2"));
    QCOMPARE(fr.LblFormulaY->text(), QString("4/3"));
    // Same address, not just equal content: the line editor is bound to the design's own LineSet,
    // so there is no copy to bring back.
    QCOMPARE(fr.FrTraitMulti1->BoundLineSet(), &d.LineSet);
  }

  void custDivApply_data() {
    QTest::addColumn<int>("unitSystem");
    QTest::addColumn<bool>("ordinate");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("stepCm");  // 0: refused
    QTest::addColumn<QString>("message");
    QTest::newRow("x 2.5 cm") << 0 << false << "2.5" << 2.5 << "";
    // A comma is read as the decimal sign too, even under the C locale.
    QTest::newRow("y comma") << 0 << true << "0,25" << 0.25 << "";
    QTest::newRow("x 5 cm") << 0 << false << "5" << 5.0 << "";
    QTest::newRow("x too low") << 0 << false << "0.05" << 0.0
                               << "0.05 is a too low value" + kNl + "Minimum allowed = 0.1";
    QTest::newRow("y too high") << 0 << true << "6" << 0.0 << "6 is a too high value" + kNl + "Maximum allowed = 5";
    QTest::newRow("x not a number") << 0 << false << "big" << 0.0 << "'big' is not a valid floating point value";
    // Typed inches are stored as centimetres: 0.5 * 2.54 = 1.27.
    QTest::newRow("imperial 0.5 in") << 1 << false << "0.5" << 1.27 << "";
    // The limits stay 0.1 and 5 cm and are only shown in inches, with six significant digits: 5 /
    // 2.54 = 1.9685 and 0.1 / 2.54 = 0.0393701. The 2 inches typed here would be 5.08 cm.
    QTest::newRow("imperial too high") << 1 << true << "2" << 0.0
                                       << "2 is a too high value" + kNl + "Maximum allowed = 1.9685";
    QTest::newRow("imperial too low") << 1 << false << "0.03" << 0.0
                                      << "0.03 is a too low value" + kNl + "Minimum allowed = 0.0393701";
  }
  void custDivApply() {
    QFETCH(int, unitSystem);
    QFETCH(bool, ordinate);
    QFETCH(QString, text);
    QFETCH(double, stepCm);
    QFETCH(QString, message);
    Settings.UnitSystem = static_cast<uint8_t>(unitSystem);
    ApplyUnitFactor();
    TPapCustDiv& d = Use<TPapCustDiv>(1);
    // Both axes start with the same step, so this one value also serves the ordinate.
    const Extended before = d.XStep;
    auto& fr = Frame<TFrCustDiv>();
    QLineEdit* edit = ordinate ? fr.EditY : fr.EditX;
    QPushButton* apply = ordinate ? fr.BtApplyY : fr.BtApplyX;
    const bool ok = stepCm > 0;
    QCOMPARE(Apply(edit, apply, text), ok);
    QCOMPARE(double(ordinate ? d.YStep : d.XStep), ok ? stepCm : double(before));
    // The other axis keeps its step.
    QCOMPARE(double(ordinate ? d.XStep : d.YStep), double(before));
    QCOMPARE(LastBox(), message);
    // After a refusal the typed text stays and is selected, so the next key replaces it.
    if (!ok) QCOMPARE(edit->selectedText(), text);
  }

  void custDivEnterAndEscape() {
    TPapCustDiv& d = Use<TPapCustDiv>(1);
    // The box shows 1/3 with six digits while the design keeps the full value. The check at the
    // end sees that Escape does not write the rounded text back.
    d.YStep = 1.0L / 3;
    auto& fr = Frame<TFrCustDiv>();
    QCOMPARE(fr.EditY->text(), QString("0.333333"));
    fr.EditX->setText("1.5");
    // Enter applies the value and refreshes the page; Escape, below, puts the stored value back,
    // selects it and leaves the page alone.
    QVERIFY(Preview().Repaints([&] { QTest::keyClick(fr.EditX, Qt::Key_Return); }));
    QCOMPARE(double(d.XStep), 1.5);
    fr.EditY->setText("4");
    QVERIFY(!Preview().Repaints([&] { QTest::keyClick(fr.EditY, Qt::Key_Escape); }));
    QCOMPARE(fr.EditY->text(), QString("0.333333"));
    QCOMPARE(fr.EditY->selectedText(), QString("0.333333"));
    QCOMPARE(double(d.YStep), double(1.0L / 3));
  }

  void custDivFormula_data() {
    QTest::addColumn<bool>("ordinate");
    QTest::addColumn<bool>("ok");
    QTest::newRow("abscissa ok") << false << true;
    QTest::newRow("ordinate ok") << true << true;
    QTest::newRow("abscissa cancel") << false << false;
  }
  void custDivFormula() {
    QFETCH(bool, ordinate);
    QFETCH(bool, ok);
    TPapCustDiv& d = Use<TPapCustDiv>(1);
    auto& fr = Frame<TFrCustDiv>();
    QString title;
    // Set before the click, because the dialog runs inside it and the click returns only once the
    // dialog is closed. The title is copied out here while the dialog exists.
    watch_.OnDialog([&](QDialog* dlg) {
      auto* w = qobject_cast<TWinFormula*>(dlg);
      QVERIFY(w);
      title = w->windowTitle();
      // Typed on the Cancel row too, so that row shows that the figures are dropped and 5/2 stays.
      w->EditMedium->setText("4");
      w->EditHeavy->setText("3");
      (ok ? w->BtOK : w->BtCancel)->click();
    });
    // The zoom view is left even when the dialog is cancelled, so this holds for all three rows.
    QVERIFY(Preview().LeavesZoom([&] { (ordinate ? fr.BtChangeY : fr.BtChangeX)->click(); }));
    QCOMPARE(title, ordinate ? QString("Scale : Customized ordinate scale") : QString("Scale : Customized abscissa scale"));
    const QString expected = ok ? "4/3" : "5/2";
    QCOMPARE((ordinate ? fr.LblFormulaY : fr.LblFormulaX)->text(), expected);
    QCOMPARE(ordinate ? d.YMediumEvery : d.XMediumEvery, ok ? 4 : 5);
    QCOMPARE(ordinate ? d.YMajorEvery : d.XMajorEvery, ok ? 3 : 2);
    // The other axis must keep its 5/2; a button tied to the wrong axis fails here.
    QCOMPARE((ordinate ? fr.LblFormulaX : fr.LblFormulaY)->text(), QString("5/2"));
    QCOMPARE(ordinate ? d.XMediumEvery : d.YMediumEvery, 5);
  }

  // ---- graduated axes ----

  void graduCreation() {
    TPapGradu& d = Use<TPapGradu>(12);
    // The two axes get different values, so a page wired to the wrong axis would show. FontSize
    // counts hundredths: 700 is shown as 7.
    d.YLabelEvery = 2;
    d.XAxis.SubDivs = 10;
    d.FontSize = 700;
    d.BlackGraduations = true;
    auto& fr = Frame<TFrGradu>();
    QCOMPARE(fr.PageControl->count(), 2);
    QCOMPARE(fr.PageControl->tabText(0), QString("Abscissa"));
    QCOMPARE(fr.PageControl->tabText(1), QString("Ordinate"));
    QCOMPARE(fr.EditMinX->text(), QString("0"));
    QCOMPARE(fr.EditMaxX->text(), QString("10"));
    QCOMPARE(fr.EditMinY->text(), QString("0"));
    QCOMPARE(fr.EditMaxY->text(), QString("20"));
    // Buttons 0, 1 and 2 stand for a label every 1, 2 and 5 divisions; the subdivision buttons 0
    // to 3 stand for 0, 2, 5 and 10.
    QVERIFY(fr.PageX->RBLabelEvery[0]->isChecked());
    QVERIFY(fr.PageY->RBLabelEvery[1]->isChecked());
    QCOMPARE(fr.PageY->RBLabelEvery[1]->text(), QString("2 divisions"));
    QVERIFY(fr.PageX->RBSubDivs[3]->isChecked());
    QVERIFY(fr.PageY->RBSubDivs[2]->isChecked());
    QCOMPARE(fr.PageX->GBSubDivs->title(), QString(" Nb of secondary divisions "));
    QCOMPARE(fr.SESize->value(), 7);
    QCOMPARE(fr.SESize->minimum(), 2);
    QCOMPARE(fr.SESize->maximum(), 10);
    QVERIFY(fr.RBBlackGradu->isChecked());
    QCOMPARE(fr.RBColorGradu->text(), QString("Color like major lines"));
    QCOMPARE(fr.GBFont->title(), QString(" Font for axes labels "));
    QCOMPARE(fr.FrTraitMulti1->BoundLineSet(), &d.LineSet);
    QVERIFY(fr.FrTraitMulti1->LblEpSmall->isHidden());
    QVERIFY(!fr.FrTraitMulti1->LblEpBig->isHidden());
    // Showing the design changes none of it.
    QCOMPARE(d.FontSize, 700);
    QCOMPARE(d.YLabelEvery, 2);
  }

  // Density 0 is the finest step and 5 the coarsest, so More is off at 0 and Less is off at 5.
  void graduDensityButtonsAtCreation_data() {
    QTest::addColumn<int>("density");
    QTest::addColumn<bool>("more");
    QTest::addColumn<bool>("less");
    QTest::newRow("0") << 0 << false << true;
    QTest::newRow("3") << 3 << true << true;
    QTest::newRow("5") << 5 << true << false;
  }
  void graduDensityButtonsAtCreation() {
    QFETCH(int, density);
    QFETCH(bool, more);
    QFETCH(bool, less);
    TPapGradu& d = Use<TPapGradu>(12);
    // Chosen before the frame exists, since this test is about the buttons' first state. The
    // abscissa keeps density 4, where both buttons work.
    TPapGradu::ChooseStep(d.YAxis, density);
    auto& fr = Frame<TFrGradu>();
    QCOMPARE(fr.PageY->BtMore->isEnabled(), more);
    QCOMPARE(fr.PageY->BtLess->isEnabled(), less);
    QVERIFY(fr.PageX->BtMore->isEnabled() && fr.PageX->BtLess->isEnabled());
  }

  void graduMoreAndLess() {
    TPapGradu& d = Use<TPapGradu>(12);  // abscissa 0 to 10, density 4: step 2
    auto& fr = Frame<TFrGradu>();
    TGraduAxisPage& p = *fr.PageX;
    QCOMPARE(double(d.XAxis.Step), 2.0);
    // One click on Less goes from density 4 to 5, step 2 to 5, and reaches the coarse end.
    QVERIFY(Preview().Repaints([&] { p.BtLess->click(); }));
    QCOMPARE(double(d.XAxis.Step), 5.0);
    QCOMPARE(d.XAxis.Density, 5);
    QVERIFY(!p.BtLess->isEnabled());
    QVERIFY(p.BtMore->isEnabled());
    // Indexed by 4 - density: the five clicks on More go down the 1-2-5 series from 2 to 0.1.
    const double steps[] = {2, 1, 0.5, 0.2, 0.1};
    for (int density = 4; density >= 0; --density) {
      QVERIFY(Preview().Repaints([&] { p.BtMore->click(); }));
      QCOMPARE(d.XAxis.Density, density);
      QCOMPARE(double(d.XAxis.Step), steps[4 - density]);
      QVERIFY(p.BtLess->isEnabled());
    }
    QVERIFY(!p.BtMore->isEnabled());
    // 10 / 0.1 = 100 divisions, and a step of 0.1 needs one decimal in the labels.
    QCOMPARE(d.XAxis.Count, 100);
    QCOMPARE(d.XAxis.Decimals, 1);
    // The ordinate is left alone.
    QCOMPARE(d.YAxis.Density, 4);
  }

  // The rows use the ordinate, which starts at 0 to 20; a refused row expects that range to be
  // left as it was and both boxes to keep the typed text.
  void graduApply_data() {
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("storedMin");
    QTest::addColumn<double>("storedMax");
    QTest::addColumn<QString>("shownMin");
    QTest::addColumn<QString>("shownMax");
    QTest::addColumn<QString>("message");
    QTest::newRow("0 to 0.35") << "0" << "0.35" << true << 0.0 << 0.35 << "0" << "0.35" << "";
    // A minimum above the maximum is not refused: the two are swapped, in the design and in the
    // boxes.
    QTest::newRow("swapped") << "5" << "-3" << true << -3.0 << 5.0 << "-3" << "5" << "";
    QTest::newRow("equal") << "4" << "4" << false << 0.0 << 20.0 << "4" << "4"
                           << "Cannot scale between equal min and max values";
    QTest::newRow("max too high") << "0" << "200000" << false << 0.0 << 20.0 << "0" << "200000"
                                  << "200000 is a too high value" + kNl + "Maximum allowed = 100000";
    // Minimum and maximum are taken together or not at all: the 1 is valid, yet the stored maximum
    // stays 20.
    QTest::newRow("min too low") << "-20000" << "1" << false << 0.0 << 20.0 << "-20000" << "1"
                                 << "-20000 is a too low value" + kNl + "Minimum allowed = -10000";
    QTest::newRow("min not a number") << "x" << "1" << false << 0.0 << 20.0 << "x" << "1"
                                      << "'x' is not a valid floating point value";
  }
  void graduApply() {
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(bool, ok);
    QFETCH(double, storedMin);
    QFETCH(double, storedMax);
    QFETCH(QString, shownMin);
    QFETCH(QString, shownMax);
    QFETCH(QString, message);
    TPapGradu& d = Use<TPapGradu>(12);
    auto& fr = Frame<TFrGradu>();
    fr.EditMinY->setText(min);
    fr.EditMaxY->setText(max);
    QCOMPARE(Preview().Repaints([&] { fr.PageY->BtApply->click(); }), ok);
    QCOMPARE(double(d.YAxis.Min), storedMin);
    QCOMPARE(double(d.YAxis.Max), storedMax);
    QCOMPARE(fr.EditMinY->text(), shownMin);
    QCOMPARE(fr.EditMaxY->text(), shownMax);
    QCOMPARE(LastBox(), message);
    QCOMPARE(double(d.XAxis.Max), 10.0);
    // This refusal comes in a box whose only button is Yes, so the button and the title are
    // checked as well.
    if (message.startsWith("Cannot")) {
      QCOMPARE(watch_.boxes.back().buttons, QMessageBox::StandardButtons(QMessageBox::Yes));
      QCOMPARE(watch_.boxes.back().title, QString("Tesselor"));
    }
  }

  void graduApplyRecomputesTheStep() {
    TPapGradu& d = Use<TPapGradu>(12);
    auto& fr = Frame<TFrGradu>();
    fr.EditMinX->setText("0");
    fr.EditMaxX->setText("0.35");
    QVERIFY(Preview().Repaints([&] { QTest::keyClick(fr.EditMaxX, Qt::Key_Return); }));
    // 0 to 0.35 at density 4 gives step 0.1. The 3.5 steps are rounded up to 4, so the axis ends
    // at 0.4, past the typed maximum.
    QCOMPARE(double(d.XAxis.Step), 0.1);
    QCOMPARE(d.XAxis.Decimals, 1);
    QCOMPARE(d.XAxis.Count, 4);
    QCOMPARE(double(d.XAxis.Last), 0.4);
    // A negative minimum starts on the multiple of the step below it.
    fr.EditMinY->setText("-3");
    fr.EditMaxY->setText("7");
    QTest::keyClick(fr.EditMinY, Qt::Key_Return);
    // -3 to 7 is as long as 0 to 10 and so has the same step 2. The multiple of 2 below -3 is -4,
    // and the drawing must label it.
    QCOMPARE(double(d.YAxis.Step), 2.0);
    QCOMPARE(double(d.YAxis.First), -4.0);
    QVERIFY(DrawForPreview(d).texts.contains("-4"));
  }

  void graduEscapeRestores() {
    TPapGradu& d = Use<TPapGradu>(12);
    // The larger value is passed first, and Min still ends up as 1/3. The box shows six digits of
    // it; the last line checks that the full value is kept.
    TPapGradu::SetRange(d.XAxis, 10, 1.0L / 3);
    auto& fr = Frame<TFrGradu>();
    QCOMPARE(fr.EditMinX->text(), QString("0.333333"));
    fr.EditMinX->setText("7");
    fr.EditMaxY->setText("7");
    QVERIFY(!Preview().Repaints([&] { QTest::keyClick(fr.EditMinX, Qt::Key_Escape); }));
    QCOMPARE(fr.EditMinX->text(), QString("0.333333"));
    QCOMPARE(fr.EditMinX->selectedText(), QString("0.333333"));
    // The ordinate's box is restored by its own Escape, from its own axis.
    QTest::keyClick(fr.EditMaxY, Qt::Key_Escape);
    QCOMPARE(fr.EditMaxY->text(), QString("20"));
    QCOMPARE(double(d.XAxis.Min), double(1.0L / 3));
  }

  // The columns every and sub are button indices; everyValue and subValue are the counts the
  // design must hold.
  void graduLabelEveryAndSubDivs_data() {
    QTest::addColumn<bool>("ordinate");
    QTest::addColumn<int>("every");
    QTest::addColumn<int>("everyValue");
    QTest::addColumn<int>("sub");
    QTest::addColumn<int>("subValue");
    QTest::newRow("x 5, 10") << false << 2 << 5 << 3 << 10;
    QTest::newRow("x 2, 0") << false << 1 << 2 << 0 << 0;
    QTest::newRow("y 5, 2") << true << 2 << 5 << 1 << 2;
  }
  void graduLabelEveryAndSubDivs() {
    QFETCH(bool, ordinate);
    QFETCH(int, every);
    QFETCH(int, everyValue);
    QFETCH(int, sub);
    QFETCH(int, subValue);
    TPapGradu& d = Use<TPapGradu>(12);
    auto& fr = Frame<TFrGradu>();
    TGraduAxisPage* p = ordinate ? fr.PageY : fr.PageX;
    QVERIFY(Preview().Repaints([&] { p->RBLabelEvery[every]->click(); }));
    QCOMPARE(ordinate ? d.YLabelEvery : d.XLabelEvery, everyValue);
    // The other axis keeps its defaults, a label on every division and 5 subdivisions.
    QCOMPARE(ordinate ? d.XLabelEvery : d.YLabelEvery, 1);
    QVERIFY(Preview().Repaints([&] { p->RBSubDivs[sub]->click(); }));
    QCOMPARE((ordinate ? d.YAxis : d.XAxis).SubDivs, subValue);
    QCOMPARE((ordinate ? d.XAxis : d.YAxis).SubDivs, 5);
  }

  void graduFontSizeAndColour() {
    TPapGradu& d = Use<TPapGradu>(12);
    // Starting from false makes the first click on the black button a real change.
    d.BlackGraduations = false;
    auto& fr = Frame<TFrGradu>();
    QVERIFY(Preview().Repaints([&] { fr.SESize->setValue(9); }));
    QCOMPARE(d.FontSize, 900);
    fr.SESize->setValue(11);  // the spin edit stops at 10
    QCOMPARE(d.FontSize, 1000);
    QVERIFY(Preview().Repaints([&] { fr.RBBlackGradu->click(); }));
    QVERIFY(d.BlackGraduations);
    fr.RBColorGradu->click();
    QVERIFY(!d.BlackGraduations);
  }

  // ---- Weibull ----

  void weibullCreation_data() {
    QTest::addColumn<bool>("medianRanks");
    QTest::newRow("median ranks") << true;
    QTest::newRow("none") << false;
  }
  void weibullCreation() {
    QFETCH(bool, medianRanks);
    TPapWeibull& d = Use<TPapWeibull>(26);
    // The number of points goes with the median ranks, so its panel is shown or hidden with that
    // box, at creation as well as on later clicks.
    d.MedianRanks = medianRanks;
    d.YDivIndex = 1;
    auto& fr = Frame<TFrWeibull>();
    QCOMPARE(fr.GBAxes->title(), QString(" Axes  "));
    QCOMPARE(fr.CBXDiv->count(), 5);
    QCOMPARE(fr.CBXDiv->itemText(0), QString("2 cycles"));
    // The list starts at 2 cycles and XDivIndex is one more than the item: item 1, 3 cycles, is
    // stored as 2. The ordinate's list has no such shift.
    QCOMPARE(fr.CBXDiv->currentText(), QString("3 cycles"));
    QCOMPARE(fr.CBYDiv->currentText(), QString("0.1% to 99.8%"));
    QVERIFY(fr.CBMoreAxes->isChecked());
    QCOMPARE(fr.CBMedianRanks->isChecked(), medianRanks);
    QCOMPARE(!fr.PanelNPt->isHidden(), medianRanks);
    QCOMPARE(fr.EditNbPt->text(), QString("50"));
    QVERIFY(fr.FrSubdiv->RBWith->isChecked());
    QCOMPARE(fr.FrTraitMulti1->BoundLineSet(), &d.LineSet);
    QCOMPARE(d.XDivIndex, 2);
  }

  void weibullAxesAndFeatures() {
    TPapWeibull& d = Use<TPapWeibull>(26);
    auto& fr = Frame<TFrWeibull>();
    QVERIFY(Preview().Repaints([&] { fr.CBXDiv->setCurrentIndex(4); }));
    QCOMPARE(d.XDivIndex, 5);
    QVERIFY(Preview().Repaints([&] { fr.CBYDiv->setCurrentIndex(1); }));
    QCOMPARE(d.YDivIndex, 1);
    QVERIFY(Preview().Repaints([&] { fr.CBMoreAxes->click(); }));
    QVERIFY(!d.ExtraAxes);
    QVERIFY(Preview().Repaints([&] { fr.CBMedianRanks->click(); }));
    QVERIFY(!d.MedianRanks);
    QVERIFY(fr.PanelNPt->isHidden());
    fr.CBMedianRanks->click();
    QVERIFY(d.MedianRanks);
    QVERIFY(!fr.PanelNPt->isHidden());
  }

  // 2 and 65 are both allowed. Blanks around the number are ignored, and a refused entry leaves
  // the starting 50 in the design.
  void weibullPoints_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("message");
    QTest::newRow("65") << "65" << 65 << "";
    QTest::newRow("2") << " 2 " << 2 << "";
    QTest::newRow("66") << "66" << 50 << "66 is too high" + kNl + "Maximum allowed = 65";
    QTest::newRow("1") << "1" << 50 << "1 is too low" + kNl + "Minimum allowed = 2";
    QTest::newRow("decimal") << "7.5" << 50 << "'7.5' is not a valid integer value";
  }
  void weibullPoints() {
    QFETCH(QString, text);
    QFETCH(int, stored);
    QFETCH(QString, message);
    TPapWeibull& d = Use<TPapWeibull>(26);
    auto& fr = Frame<TFrWeibull>();
    fr.EditNbPt->setText(text);
    // An empty message marks an accepted row, and only an accepted value repaints the page.
    QCOMPARE(Preview().Repaints([&] { QTest::keyClick(fr.EditNbPt, Qt::Key_Return); }), message.isEmpty());
    QCOMPARE(d.YDivCount, stored);
    QCOMPARE(LastBox(), message);
    if (!message.isEmpty()) QCOMPARE(fr.EditNbPt->selectedText(), text);
  }

  void weibullPointsEscape() {
    TPapWeibull& d = Use<TPapWeibull>(26);
    d.YDivCount = 12;
    auto& fr = Frame<TFrWeibull>();
    fr.EditNbPt->setText("30");
    QTest::keyClick(fr.EditNbPt, Qt::Key_Escape);
    QCOMPARE(fr.EditNbPt->text(), QString("12"));
    QCOMPARE(fr.EditNbPt->selectedText(), QString("12"));
    QCOMPARE(d.YDivCount, 12);
  }

  // ---- the shared groups of the statistical frames ----

  void subdivisionsAndColour_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("weibull") << 26;
    QTest::newRow("logit") << 27;
    QTest::newRow("binomial") << 33;
  }
  void subdivisionsAndColour() {
    QFETCH(int, kind);
    // The base class is enough here, since the fields checked below can be reached through
    // TPapCart. The frames have no such common type in this test, so the three branches collect
    // the same widgets from each.
    TPapCart& d = Use<TPapCart>(kind);
    d.BlackGraduations = false;
    d.SubdivThreshold10 = 1.5L;
    TFrSubdivision* subdiv = nullptr;
    QRadioButton *colour = nullptr, *black = nullptr;
    QGroupBox* colourGroup = nullptr;
    if (kind == 26) {
      auto& fr = Frame<TFrWeibull>();
      subdiv = fr.FrSubdiv, colour = fr.RBColorGradu, black = fr.RBBlackGradu, colourGroup = fr.GBColorGradu;
    } else if (kind == 27) {
      auto& fr = Frame<TFrLogit>();
      subdiv = fr.FrSubdiv, colour = fr.RBColorGradu, black = fr.RBBlackGradu, colourGroup = fr.GBColorGradu;
    } else {
      auto& fr = Frame<TFrBinomial>();
      subdiv = fr.FrSubdiv, colour = fr.RBColorGradu, black = fr.RBBlackGradu, colourGroup = fr.GBColorGradu;
    }
    QVERIFY(!subdiv->isHidden());
    QCOMPARE(colourGroup->title(), QString(" Color of graduations "));
    QVERIFY(colour->isChecked());
    QVERIFY(Preview().Repaints([&] { subdiv->RBWithout->click(); }));
    QVERIFY(!d.WithSubdiv);
    // The choice goes into the global Settings as well as into the design.
    QVERIFY(!Settings.WithSubdiv);
    subdiv->RBWith->click();
    QVERIFY(d.WithSubdiv);

    watch_.OnDialog([&](QDialog* dlg) {
      auto* w = qobject_cast<TWinSubdiv*>(dlg);
      QVERIFY(w);
      QCOMPARE(w->Edit10->text(), QString("1.50"));
      w->Edit10->setText("3");
      w->BtOK->click();
    });
    QVERIFY(Preview().Repaints([&] { subdiv->BtThresh->click(); }));
    QCOMPARE(double(d.SubdivThreshold10), 3.0);

    // Colours only matter outside the small preview.
    QVERIFY(Preview().LeavesZoom([&] { black->click(); }));
    QVERIFY(d.BlackGraduations);
    // The change is stored without a repaint of the small page, unlike in the graduated frame,
    // where the same choice does repaint it.
    QVERIFY(!Preview().Repaints([&] { colour->click(); }));
    QVERIFY(!d.BlackGraduations);
  }

  // ---- logit ----

  void logitCycles() {
    TPapLogit& d = Use<TPapLogit>(27);
    auto& fr = Frame<TFrLogit>();
    QCOMPARE(fr.CBXDiv->count(), 6);
    QCOMPARE(fr.CBXDiv->itemText(0), QString("1 cycle"));
    QCOMPARE(fr.CBXDiv->itemText(5), QString("6 cycles"));
    QCOMPARE(fr.CBXDiv->currentText(), QString("3 cycles"));
    QVERIFY(Preview().Repaints([&] { fr.CBXDiv->setCurrentIndex(0); }));
    // Item and XDivIndex are the same number here, without the shift of one that the Weibull list
    // has.
    QCOMPARE(d.XDivIndex, 0);
    fr.CBXDiv->setCurrentIndex(5);
    QCOMPARE(d.XDivIndex, 5);
    QCOMPARE(fr.FrTraitMulti1->BoundLineSet(), &d.LineSet);
  }

  // ---- Mercator ----

  void mercatorCreation() {
    TPapMercator& d = Use<TPapMercator>(22);
    auto& fr = Frame<TFrMercator>();
    TFrAxeCart& axe = *fr.FrAxeCartY;
    // The shared axis editor is cut down for this paper: its title names the longitude, just two
    // scale kinds are offered, and the graduation box is hidden.
    QCOMPARE(axe.title(), QString(" Longitude "));
    QCOMPARE(axe.CBScale->count(), 2);
    QCOMPARE(axe.CBScale->itemText(0), QString("Metric"));
    QCOMPARE(axe.CBScale->itemText(1), QString("Imperial"));
    QCOMPARE(axe.CBDiv->currentText(), QString("5 mm"));
    QCOMPARE(axe.LblFormula->text(), QString("2/5"));
    QVERIFY(axe.CBWithGradu->isHidden());
    QCOMPARE(fr.GBLatitude->title(), QString(" Latitude "));
    QCOMPARE(fr.EditLatitude->text(), QString("45.0"));
    QCOMPARE(fr.FrTraitMulti1->BoundLineSet(), &d.LineSet);
    QCOMPARE(d.YMediumEvery, 2);
  }

  void mercatorLongitudeAxis() {
    TPapMercator& d = Use<TPapMercator>(22);
    auto& fr = Frame<TFrMercator>();
    QVERIFY(Preview().Repaints([&] { fr.FrAxeCartY->CBScale->setCurrentIndex(1); }));
    QCOMPARE(int(d.YScaleKind), 1);
    // A new scale kind brings its own division and line counts: 2/5 becomes 5/2, and the division
    // index goes to 3.
    QCOMPARE(d.YDivIndex, 3);
    QCOMPARE(d.YMediumEvery, 5);
    QCOMPARE(d.YMajorEvery, 2);
    QVERIFY(fr.FrAxeCartY->CBWithGradu->isHidden());
    QVERIFY(Preview().Repaints([&] { fr.FrAxeCartY->CBDiv->setCurrentIndex(5); }));
    QCOMPARE(d.YDivIndex, 5);
    // The editor is bound to the ordinate; the abscissa must stay on the Mercator scale.
    QCOMPARE(int(d.XScaleKind), int(skMercator));
  }

  // Accepts 0 to 80 degrees, both ends included; 80.5 and -1 leave the starting 45 stored.
  void mercatorLatitude_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("message");
    QTest::newRow("60") << "60" << 60.0 << "";
    QTest::newRow("0") << "0" << 0.0 << "";
    QTest::newRow("80") << "80" << 80.0 << "";
    QTest::newRow("comma") << "37,5" << 37.5 << "";
    QTest::newRow("too high") << "80.5" << 45.0 << "80.5 is a too high value" + kNl + "Maximum allowed = 80";
    QTest::newRow("too low") << "-1" << 45.0 << "-1 is a too low value" + kNl + "Minimum allowed = 0";
  }
  void mercatorLatitude() {
    QFETCH(QString, text);
    QFETCH(double, stored);
    QFETCH(QString, message);
    TPapMercator& d = Use<TPapMercator>(22);
    auto& fr = Frame<TFrMercator>();
    QCOMPARE(Apply(fr.EditLatitude, fr.BtApplyLatitude, text), message.isEmpty());
    // The latitude is kept in XStep, which for this paper holds degrees and not a length.
    QCOMPARE(double(d.XStep), stored);
    QCOMPARE(LastBox(), message);
  }

  void mercatorLatitudeEnterEscapeAndCaption() {
    TPapMercator& d = Use<TPapMercator>(22);
    auto& fr = Frame<TFrMercator>();
    fr.EditLatitude->setText("60");
    QVERIFY(Preview().Repaints([&] { QTest::keyClick(fr.EditLatitude, Qt::Key_Return); }));
    QCOMPARE(double(d.XStep), 60.0);
    fr.EditLatitude->setText("12");
    QTest::keyClick(fr.EditLatitude, Qt::Key_Escape);
    QCOMPARE(fr.EditLatitude->text(), QString("60.0"));
    QCOMPARE(fr.EditLatitude->selectedText(), QString("60.0"));
    // The caption reads the stored 60, not the 12 that was typed and given up.
    QVERIFY(DrawForPreview(d).texts.contains(QString("Mercator grid - latitude = 60.0°")));
  }

  // ---- binomial ----

  void binomialCreation() {
    TPapBinomial& d = Use<TPapBinomial>(33);
    auto& fr = Frame<TFrBinomial>();
    QCOMPARE(fr.GBRange->title(), QString(" Range of axes "));
    QCOMPARE(fr.GBCircle->title(), QString(" 1/4 circle"));
    QCOMPARE(fr.CBDiv->count(), 7);
    QCOMPARE(fr.CBDiv->itemText(0), QString("0 to 100"));
    QCOMPARE(fr.CBDiv->itemText(6), QString("0 to 800"));
    QCOMPARE(fr.CBDiv->currentText(), QString("0 to 600"));
    QVERIFY(fr.RB50->isChecked());
    QVERIFY(fr.CBShowCircle->isChecked());
    QVERIFY(fr.RBCircle100->isChecked());
    QCOMPARE(fr.FrTraitMulti1->BoundLineSet(), &d.LineSet);
  }

  void binomialRanges() {
    TPapBinomial& d = Use<TPapBinomial>(33);
    auto& fr = Frame<TFrBinomial>();
    QVERIFY(Preview().Repaints([&] { fr.CBDiv->setCurrentIndex(6); }));
    QCOMPARE(d.XDivIndex, 6);
    QCOMPARE(d.AbscissaRange(), 800);
    QVERIFY(Preview().Repaints([&] { fr.CBShowCircle->click(); }));
    // ExtraAxes is the field behind the circle box here, as it is behind the extra axes of the
    // Weibull paper.
    QVERIFY(!d.ExtraAxes);
  }

  // The design stores the rounding in tens: 10, 50 and 100 become 1, 5 and 10.
  void binomialRounding_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("tens");
    QTest::newRow("10") << 0 << 1;
    QTest::newRow("50") << 1 << 5;
    QTest::newRow("100") << 2 << 10;
  }
  void binomialRounding() {
    QFETCH(int, button);
    QFETCH(int, tens);
    TPapBinomial& d = Use<TPapBinomial>(33);
    // From the default 5, the row for 50 would change nothing.
    d.YDivIndex = 3;  // none of the three: no button checked yet
    auto& fr = Frame<TFrBinomial>();
    QRadioButton* rb[] = {fr.RB10, fr.RB50, fr.RB100};
    QVERIFY(!rb[0]->isChecked() && !rb[1]->isChecked() && !rb[2]->isChecked());
    QVERIFY(Preview().Repaints([&] { rb[button]->click(); }));
    QCOMPARE(d.YDivIndex, tens);
    // The circle's graduations are another choice.
    QVERIFY(fr.RBCircle100->isChecked());
    TQtTextMeasurer measurer;
    TMetafile mf;
    TRecordingCanvas c(mf, measurer);
    // 1000 per centimetre is hundredths of a millimetre, so 16 cm would become 16000; the height
    // is passed as a negative value.
    const int32_t range = d.OrdinateRange(c, Nearest(1000 * d.AreaWidth), -Nearest(1000 * d.AreaHeight));
    QVERIFY(range > 0);
    QCOMPARE(range % tens, 0);
  }

  void binomialCircleGraduations_data() {
    QTest::addColumn<bool>("ninety");
    QTest::addColumn<int>("count");
    QTest::newRow("0 to 90") << true << 90;
    QTest::newRow("0 to 100") << false << 100;
  }
  void binomialCircleGraduations() {
    QFETCH(bool, ninety);
    QFETCH(int, count);
    TPapBinomial& d = Use<TPapBinomial>(33);
    // Starts on the other choice, so the click is a real change in both rows.
    d.XDivCount = ninety ? 100 : 90;
    auto& fr = Frame<TFrBinomial>();
    QCOMPARE(fr.RBCircle90->text(), QString("0 to 90"));
    QVERIFY(Preview().Repaints([&] { (ninety ? fr.RBCircle90 : fr.RBCircle100)->click(); }));
    QCOMPARE(d.XDivCount, count);
    // The circle's buttons and the rounding buttons are separate groups: choosing in one must not
    // uncheck the other.
    QVERIFY(fr.RB50->isChecked());
    QCOMPARE(d.YDivIndex, 5);
  }
};

QTEST_MAIN(TRectFramesTest)
#include "RectFramesTest.moc"
