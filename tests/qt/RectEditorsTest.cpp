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

#include "EditorFixture.h"
#include "model/CurrentDesign.h"
#include "model/Settings.h"
#include "page/PageFrame.h"
#include "statistics/BinomialEditor.h"
#include "rectangular/CustomDivisionsEditor.h"
#include "rectangular/GraduatedAxesEditor.h"
#include "statistics/LogitEditor.h"
#include "statistics/MercatorEditor.h"
#include "statistics/WeibullEditor.h"
#include "designs/statistics/BinomialPaper.h"
#include "designs/rectangular/CustomDivisionsPaper.h"
#include "designs/rectangular/GraduatedAxesPaper.h"
#include "designs/statistics/LogitPaper.h"
#include "designs/statistics/MercatorPaper.h"
#include "designs/statistics/WeibullPaper.h"
#include "QtCanvas.h"
#include "canvas/RecordingCanvas.h"
#include "PreviewWindow.h"
#include "shared/CartesianAxisEditor.h"
#include "shared/FormulaDialog.h"
#include "EditorTable.h"
#include "shared/SubdivisionEditor.h"
#include "shared/SubdivisionsDialog.h"
#include "shared/LineSetEditor.h"

namespace {
// What one recorded drawing left behind: the number of LineTo records and the string of each
// TextOut record, in drawing order.
struct DrawnPage {
  int lines = 0;
  QStringList texts;
};

// Records the design into a metafile in preview mode instead of painting it, then walks the
// records. Labels and captions can so be checked as exact strings, with no window and no pixels;
// records of other kinds are passed over.
DrawnPage DrawForPreview(Design& design) {
  QtTextMeasurer measurer;
  Metafile mf;
  RenderMetafile(mf, measurer, design, true, dmPreview);
  DrawnPage drawn;
  for (const MetafileRecord& r : mf.Records) {
    if (r.op == RecordOp::LineTo) ++drawn.lines;
    if (r.op == RecordOp::TextOut) drawn.texts << QString::fromStdString(r.text);
  }
  return drawn;
}

// It is a QString and not a plain literal so that the messages in the data rows can be joined with
// +, which two string literals do not allow.
const QString kNl = "\n";  // the box breaks the message's line once
}  // namespace

// A test picks a design with Use, changes it where the case needs that, and only then builds the
// editor with Frame, so that the editor opens on the changed values. Afterwards it drives the
// widgets and compares three things: the design, the text in the widgets and the preview's
// reaction. QObject has to stay the first base class, as moc requires.
class RectEditorsTest : public QObject, protected EditorFixture {
  Q_OBJECT

 private slots:
  // Runs once before all tests. The C locale gives a decimal point in the edits, which the
  // expected texts rely on; a default locale only reaches QLocale objects made after it is set.
  void initTestCase() { QLocale::setDefault(QLocale::c()); }
  // Qt Test calls init and cleanup around each data row too, not just around each test function,
  // so no row starts from the design of the row before.
  void init() { StartCase(); }
  void cleanup() { EndCase(); }

  // ---- customized divisions ----

  void custDivCreation_data() {
    // Qt Test pairs this function with custDivCreation by the _data suffix, and QFETCH finds a
    // column by name and exact type. A renamed or retyped column must be changed in both places.
    QTest::addColumn<int>("unitSystem");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("shown");
    QTest::newRow("metric") << 0 << "cm" << "0.5";
    QTest::newRow("imperial") << 1 << "inch" << "0.2";
  }
  void custDivCreation() {
    QFETCH(int, unitSystem);
    QFETCH(QString, unit);
    QFETCH(QString, shown);
    // The column is an int and the setting a byte, hence the cast. The unit is set up before the
    // design and the frame exist, because the texts and unit labels are checked as the frame first
    // shows them.
    GlobalSettings.UnitSystem = static_cast<uint8_t>(unitSystem);
    ApplyUnitFactor();
    UnitName = unit.toStdString();
    CustomDivisionsPaper& d = Use<CustomDivisionsPaper>(1);
    // Only the ordinate is changed, so the two formulas must differ: 4/3 here against the 5/2 the
    // abscissa starts with. An editor that mixed up the axes would fail.
    d.YMediumEvery = 4;
    d.YMajorEvery = 3;
    auto& fr = Frame<CustomDivisionsEditor>();
    QCOMPARE(fr.AbscissaGroup->title(), QString(" Abscissa "));
    QCOMPARE(fr.OrdinateGroup->title(), QString(" Ordinate "));
    QCOMPARE(fr.XEdit->text(), shown);
    QCOMPARE(fr.YEdit->text(), shown);
    QCOMPARE(fr.XEdit->maxLength(), 8);
    QCOMPARE(fr.UnitXLabel->text(), unit);
    QCOMPARE(fr.UnitYLabel->text(), unit);
    QCOMPARE(fr.FormulaXLabel->text(), QString("5/2"));
    QCOMPARE(fr.FormulaYLabel->text(), QString("4/3"));
    // Compares addresses, not contents: the panel has to work on the design's own line styles, as
    // edits to a copy would never reach the drawing.
    QCOMPARE(fr.LineSetPanel->BoundLineSet(), &d.LineStyles);
  }

  // Steps are stored in centimetres whatever unit is typed, and both limits are centimetre values:
  // 0.1 and 5. A stepCm of 0 marks a refused row; it is written 0.0 because a row value must have
  // exactly the type of its column.
  void custDivApply_data() {
    QTest::addColumn<int>("unitSystem");
    QTest::addColumn<bool>("ordinate");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("stepCm");  // 0: refused
    QTest::addColumn<QString>("message");
    QTest::newRow("x 2.5 cm") << 0 << false << "2.5" << 2.5 << "";
    QTest::newRow("y comma") << 0 << true << "0,25" << 0.25 << "";
    // The upper limit itself is still accepted.
    QTest::newRow("x 5 cm") << 0 << false << "5" << 5.0 << "";
    QTest::newRow("x too low") << 0 << false << "0.05" << 0.0
                               << "0.05 is a too low value" + kNl + "Minimum allowed = 0.1";
    QTest::newRow("y too high") << 0 << true << "6" << 0.0 << "6 is a too high value" + kNl + "Maximum allowed = 5";
    QTest::newRow("x not a number") << 0 << false << "big" << 0.0 << "'big' is not a valid floating point value";
    // 0.5 inch times 2.54 is stored as 1.27 cm.
    QTest::newRow("imperial 0.5 in") << 1 << false << "0.5" << 1.27 << "";
    // The limit is quoted in the unit being typed: 5 cm / 2.54 = 1.9685 inch. The 2 inches entered
    // would be 5.08 cm.
    QTest::newRow("imperial too high") << 1 << true << "2" << 0.0
                                       << "2 is a too high value" + kNl + "Maximum allowed = 1.9685";
    // The lower limit converted the same way: 0.1 cm / 2.54 = 0.0393701 inch, while 0.03 inch is
    // only 0.0762 cm.
    QTest::newRow("imperial too low") << 1 << false << "0.03" << 0.0
                                      << "0.03 is a too low value" + kNl + "Minimum allowed = 0.0393701";
  }
  void custDivApply() {
    QFETCH(int, unitSystem);
    QFETCH(bool, ordinate);
    QFETCH(QString, text);
    QFETCH(double, stepCm);
    QFETCH(QString, message);
    GlobalSettings.UnitSystem = static_cast<uint8_t>(unitSystem);
    ApplyUnitFactor();
    CustomDivisionsPaper& d = Use<CustomDivisionsPaper>(1);
    // Taken from the abscissa but used below for both axes, so the test relies on the two steps
    // being equal in a new design.
    const Extended before = d.XStep;
    auto& fr = Frame<CustomDivisionsEditor>();
    QLineEdit* edit = ordinate ? fr.YEdit : fr.XEdit;
    QPushButton* apply = ordinate ? fr.ApplyYButton : fr.ApplyXButton;
    const bool ok = stepCm > 0;
    QCOMPARE(Apply(edit, apply, text), ok);
    // Both sides are doubles, which QCOMPARE compares with a small relative tolerance, so a
    // converted value such as 1.27 need not match to the last bit.
    QCOMPARE(double(ordinate ? d.YStep : d.XStep), ok ? stepCm : double(before));
    // The other axis keeps its step.
    QCOMPARE(double(ordinate ? d.XStep : d.YStep), double(before));
    // Accepted rows carry an empty message, so this line also checks that they brought up no box.
    QCOMPARE(LastBox(), message);
    // A refused text stays in the edit and is selected whole, so the next key typed replaces it.
    if (!ok) QCOMPARE(edit->selectedText(), text);
  }

  void custDivEnterAndEscape() {
    CustomDivisionsPaper& d = Use<CustomDivisionsPaper>(1);
    // A third has no exact decimal form, which tells the stored value from the shown one: the edit
    // rounds to 0.333333, and the last check of the test finds the full third still in the design.
    d.YStep = 1.0L / 3;
    auto& fr = Frame<CustomDivisionsEditor>();
    QCOMPARE(fr.YEdit->text(), QString("0.333333"));
    fr.XEdit->setText("1.5");
    QVERIFY(Preview().Repaints([&] { QTest::keyClick(fr.XEdit, Qt::Key_Return); }));
    QCOMPARE(double(d.XStep), 1.5);
    fr.YEdit->setText("4");
    // Escape discards the typed 4 and reads the text back from the design. Nothing in the design
    // changes, so no repaint is expected.
    QVERIFY(!Preview().Repaints([&] { QTest::keyClick(fr.YEdit, Qt::Key_Escape); }));
    QCOMPARE(fr.YEdit->text(), QString("0.333333"));
    QCOMPARE(fr.YEdit->selectedText(), QString("0.333333"));
    QCOMPARE(double(d.YStep), double(1.0L / 3));
  }

  void custDivFormula_data() {
    QTest::addColumn<bool>("ordinate");
    QTest::addColumn<bool>("ok");
    QTest::newRow("abscissa ok") << false << true;
    QTest::newRow("ordinate ok") << true << true;
    QTest::newRow("abscissa cancel") << false << false;
  }
  // The dialog is modal, so click() does not return until it is closed. The handler must therefore
  // be registered before the click, and the locals it captures by reference are still alive when
  // it runs.
  void custDivFormula() {
    QFETCH(bool, ordinate);
    QFETCH(bool, ok);
    CustomDivisionsPaper& d = Use<CustomDivisionsPaper>(1);
    auto& fr = Frame<CustomDivisionsEditor>();
    QString title;
    watch_.OnDialog([&](QDialog* dlg) {
      auto* w = qobject_cast<FormulaDialog*>(dlg);
      QVERIFY(w);
      title = w->windowTitle();
      w->MediumEdit->setText("4");
      w->HeavyEdit->setText("3");
      (ok ? w->OkButton : w->CancelButton)->click();
    });
    // The cancel row goes through this check as well, so the preview has to leave the zoom
    // whichever button closes the dialog.
    QVERIFY(Preview().LeavesZoom([&] { (ordinate ? fr.ChangeYButton : fr.ChangeXButton)->click(); }));
    QCOMPARE(title, ordinate ? QString("Scale : Customized ordinate scale") : QString("Scale : Customized abscissa scale"));
    const QString expected = ok ? "4/3" : "5/2";
    QCOMPARE((ordinate ? fr.FormulaYLabel : fr.FormulaXLabel)->text(), expected);
    // The first number of the formula is the medium interval and the second the major one: 4/3
    // stores 4 and 3, and after Cancel the 5 and 2 of the start remain.
    QCOMPARE(ordinate ? d.YMediumEvery : d.XMediumEvery, ok ? 4 : 5);
    QCOMPARE(ordinate ? d.YMajorEvery : d.XMajorEvery, ok ? 3 : 2);
    QCOMPARE((ordinate ? fr.FormulaXLabel : fr.FormulaYLabel)->text(), QString("5/2"));
    QCOMPARE(ordinate ? d.XMediumEvery : d.YMediumEvery, 5);
  }

  // ---- graduated axes ----

  void graduCreation() {
    // These values are set before the frame is built and differ between the axes where both have
    // the field, so a page bound to the wrong axis would show up.
    GraduatedAxesPaper& d = Use<GraduatedAxesPaper>(12);
    d.YLabelEvery = 2;
    d.XAxis.SubDivs = 10;
    d.FontSize = 700;
    d.BlackGraduations = true;
    auto& fr = Frame<GraduatedAxesEditor>();
    QCOMPARE(fr.Tabs->count(), 2);
    QCOMPARE(fr.Tabs->tabText(0), QString("Abscissa"));
    QCOMPARE(fr.Tabs->tabText(1), QString("Ordinate"));
    QCOMPARE(fr.MinXEdit->text(), QString("0"));
    QCOMPARE(fr.MaxXEdit->text(), QString("10"));
    QCOMPARE(fr.MinYEdit->text(), QString("0"));
    QCOMPARE(fr.MaxYEdit->text(), QString("20"));
    // The radios stand for fixed values, not for their index: labels at every 1, 2 or 5 divisions
    // are indexes 0, 1 and 2. The abscissa still has 1, the ordinate was given 2.
    QVERIFY(fr.XPage->LabelEveryRadios[0]->isChecked());
    QVERIFY(fr.YPage->LabelEveryRadios[1]->isChecked());
    QCOMPARE(fr.YPage->LabelEveryRadios[1]->text(), QString("2 divisions"));
    // Subdivisions of 0, 2, 5 and 10 are indexes 0 to 3. The abscissa was given 10, hence index 3;
    // the ordinate keeps 5, hence index 2.
    QVERIFY(fr.XPage->SubdivisionRadios[3]->isChecked());
    QVERIFY(fr.YPage->SubdivisionRadios[2]->isChecked());
    QCOMPARE(fr.XPage->SecondaryDivisionsGroup->title(), QString(" Nb of secondary divisions "));
    // The design holds the font size in hundredths of what the spin box shows, so 700 appears as
    // 7.
    QCOMPARE(fr.SizeSpin->value(), 7);
    QCOMPARE(fr.SizeSpin->minimum(), 2);
    QCOMPARE(fr.SizeSpin->maximum(), 10);
    QVERIFY(fr.BlackGraduationRadio->isChecked());
    QCOMPARE(fr.ColorGraduationRadio->text(), QString("Color like major lines"));
    QCOMPARE(fr.FontGroup->title(), QString(" Font for axes labels "));
    QCOMPARE(fr.LineSetPanel->BoundLineSet(), &d.LineStyles);
    // isHidden tells whether the widget itself was hidden, while isVisible would also be false
    // when a parent window is not on screen.
    QVERIFY(fr.LineSetPanel->ThinLabel->isHidden());
    QVERIFY(!fr.LineSetPanel->ThickLabel->isHidden());
    // Showing the design changes none of it.
    QCOMPARE(d.FontSize, 700);
    QCOMPARE(d.YLabelEvery, 2);
  }

  // Density counts the other way from what the name suggests: 0 is the finest step and 5 the
  // coarsest. More lowers it and so is disabled at 0; Less raises it and is disabled at 5.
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
    GraduatedAxesPaper& d = Use<GraduatedAxesPaper>(12);
    // Only the ordinate is moved to an end of the scale. The abscissa keeps density 4, so both its
    // buttons must stay enabled.
    GraduatedAxesPaper::ChooseStep(d.YAxis, density);
    auto& fr = Frame<GraduatedAxesEditor>();
    QCOMPARE(fr.YPage->MoreButton->isEnabled(), more);
    QCOMPARE(fr.YPage->LessButton->isEnabled(), less);
    QVERIFY(fr.XPage->MoreButton->isEnabled() && fr.XPage->LessButton->isEnabled());
  }

  // Walks the whole scale: one click on Less reaches the coarse end, then five on More go down to
  // the fine end. At each end the button that would go further is disabled, and the first click
  // back enables it again.
  void graduMoreAndLess() {
    GraduatedAxesPaper& d = Use<GraduatedAxesPaper>(12);  // abscissa 0 to 10, density 4: step 2
    auto& fr = Frame<GraduatedAxesEditor>();
    GraduatedAxisPage& p = *fr.XPage;
    QCOMPARE(double(d.XAxis.Step), 2.0);
    QVERIFY(Preview().Repaints([&] { p.LessButton->click(); }));
    QCOMPARE(double(d.XAxis.Step), 5.0);
    QCOMPARE(d.XAxis.Density, 5);
    QVERIFY(!p.LessButton->isEnabled());
    QVERIFY(p.MoreButton->isEnabled());
    // Ordered by click. Density 4 reads steps[0], which is 2, and density 0 reads steps[4], which
    // is 0.1.
    const double steps[] = {2, 1, 0.5, 0.2, 0.1};
    for (int density = 4; density >= 0; --density) {
      QVERIFY(Preview().Repaints([&] { p.MoreButton->click(); }));
      QCOMPARE(d.XAxis.Density, density);
      QCOMPARE(double(d.XAxis.Step), steps[4 - density]);
      QVERIFY(p.LessButton->isEnabled());
    }
    QVERIFY(!p.MoreButton->isEnabled());
    // 0 to 10 in steps of 0.1 makes 100 divisions, and a label such as 0.1 needs one decimal.
    QCOMPARE(d.XAxis.Count, 100);
    QCOMPARE(d.XAxis.Decimals, 1);
    // The ordinate is left alone.
    QCOMPARE(d.YAxis.Density, 4);
  }

  // The stored columns are what the design holds after the click, the shown ones what the edits
  // read. On a refused row they differ: the design keeps its 0 to 20 while the edits keep the
  // rejected text.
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
    // Ends typed in the wrong order are no error: they are exchanged, both in the design and in
    // the edits.
    QTest::newRow("swapped") << "5" << "-3" << true << -3.0 << 5.0 << "-3" << "5" << "";
    QTest::newRow("equal") << "4" << "4" << false << 0.0 << 20.0 << "4" << "4"
                           << "Cannot scale between equal min and max values";
    QTest::newRow("max too high") << "0" << "200000" << false << 0.0 << 20.0 << "0" << "200000"
                                  << "200000 is a too high value" + kNl + "Maximum allowed = 100000";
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
    GraduatedAxesPaper& d = Use<GraduatedAxesPaper>(12);
    auto& fr = Frame<GraduatedAxesEditor>();
    fr.MinYEdit->setText(min);
    fr.MaxYEdit->setText(max);
    // One button takes both edits, so a single bad end must refuse the whole range and leave the
    // preview unpainted.
    QCOMPARE(Preview().Repaints([&] { fr.YPage->ApplyButton->click(); }), ok);
    QCOMPARE(double(d.YAxis.Min), storedMin);
    QCOMPARE(double(d.YAxis.Max), storedMax);
    QCOMPARE(fr.MinYEdit->text(), shownMin);
    QCOMPARE(fr.MaxYEdit->text(), shownMax);
    QCOMPARE(LastBox(), message);
    QCOMPARE(double(d.XAxis.Max), 10.0);
    // Of the rows here, only the one with equal ends has a message starting like this. The
    // condition also keeps back() away from rows that open no box, where the list may be empty.
    if (message.startsWith("Cannot")) {
      QCOMPARE(watch_.boxes.back().buttons, QMessageBox::StandardButtons(QMessageBox::Yes));
      QCOMPARE(watch_.boxes.back().title, QString("Tesselor"));
    }
  }

  void graduApplyRecomputesTheStep() {
    GraduatedAxesPaper& d = Use<GraduatedAxesPaper>(12);
    auto& fr = Frame<GraduatedAxesEditor>();
    fr.MinXEdit->setText("0");
    fr.MaxXEdit->setText("0.35");
    QVERIFY(Preview().Repaints([&] { QTest::keyClick(fr.MaxXEdit, Qt::Key_Return); }));
    // The step is chosen anew for the range and the axis ends on a whole step: 0.35 / 0.1 = 3.5,
    // rounded up to 4 divisions, so the last graduation is at 0.4, beyond the maximum entered.
    QCOMPARE(double(d.XAxis.Step), 0.1);
    QCOMPARE(d.XAxis.Decimals, 1);
    QCOMPARE(d.XAxis.Count, 4);
    QCOMPARE(double(d.XAxis.Last), 0.4);
    // A negative minimum starts on the multiple of the step below it.
    fr.MinYEdit->setText("-3");
    fr.MaxYEdit->setText("7");
    QTest::keyClick(fr.MinYEdit, Qt::Key_Return);
    // The span from -3 to 7 is 10, which gives step 2 as on the 0 to 10 axis. -3 / 2 = -1.5 goes
    // down to -2 steps, so the first graduation is at -4.
    QCOMPARE(double(d.YAxis.Step), 2.0);
    QCOMPARE(double(d.YAxis.First), -4.0);
    // Checks the label as drawn, not just the computed field.
    QVERIFY(DrawForPreview(d).texts.contains("-4"));
  }

  void graduEscapeRestores() {
    GraduatedAxesPaper& d = Use<GraduatedAxesPaper>(12);
    // The call passes 10 and a third, and the axis ends up with the third as its minimum.
    GraduatedAxesPaper::SetRange(d.XAxis, 10, 1.0L / 3);
    auto& fr = Frame<GraduatedAxesEditor>();
    QCOMPARE(fr.MinXEdit->text(), QString("0.333333"));
    fr.MinXEdit->setText("7");
    fr.MaxYEdit->setText("7");
    QVERIFY(!Preview().Repaints([&] { QTest::keyClick(fr.MinXEdit, Qt::Key_Escape); }));
    QCOMPARE(fr.MinXEdit->text(), QString("0.333333"));
    QCOMPARE(fr.MinXEdit->selectedText(), QString("0.333333"));
    QTest::keyClick(fr.MaxYEdit, Qt::Key_Escape);
    QCOMPARE(fr.MaxYEdit->text(), QString("20"));
    // The design must still hold the exact third, not the six digits that the edit was refilled
    // with.
    QCOMPARE(double(d.XAxis.Min), double(1.0L / 3));
  }

  // The columns every and sub are radio indexes; everyValue and subValue are the numbers these
  // radios store. Index 2 of the label radios means every 5 divisions, index 3 of the subdivision
  // radios means 10.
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
    GraduatedAxesPaper& d = Use<GraduatedAxesPaper>(12);
    auto& fr = Frame<GraduatedAxesEditor>();
    GraduatedAxisPage* p = ordinate ? fr.YPage : fr.XPage;
    QVERIFY(Preview().Repaints([&] { p->LabelEveryRadios[every]->click(); }));
    QCOMPARE(ordinate ? d.YLabelEvery : d.XLabelEvery, everyValue);
    // The other axis must keep its starting values, 1 here and 5 subdivisions below.
    QCOMPARE(ordinate ? d.XLabelEvery : d.YLabelEvery, 1);
    QVERIFY(Preview().Repaints([&] { p->SubdivisionRadios[sub]->click(); }));
    QCOMPARE((ordinate ? d.YAxis : d.XAxis).SubDivs, subValue);
    QCOMPARE((ordinate ? d.XAxis : d.YAxis).SubDivs, 5);
  }

  void graduFontSizeAndColor() {
    GraduatedAxesPaper& d = Use<GraduatedAxesPaper>(12);
    // Starts on the coloured choice, so that the click on the black radio below is a real change:
    // clicking a radio that is already checked does not toggle it.
    d.BlackGraduations = false;
    auto& fr = Frame<GraduatedAxesEditor>();
    QVERIFY(Preview().Repaints([&] { fr.SizeSpin->setValue(9); }));
    QCOMPARE(d.FontSize, 900);
    fr.SizeSpin->setValue(11);  // the spin edit stops at 10
    QCOMPARE(d.FontSize, 1000);
    QVERIFY(Preview().Repaints([&] { fr.BlackGraduationRadio->click(); }));
    QVERIFY(d.BlackGraduations);
    fr.ColorGraduationRadio->click();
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
    WeibullPaper& d = Use<WeibullPaper>(26);
    // Set before the frame is built, since the point count is only shown while median ranks are on
    // and this must already hold when the editor opens.
    d.MedianRanks = medianRanks;
    d.YDivIndex = 1;
    auto& fr = Frame<WeibullEditor>();
    QCOMPARE(fr.AxesGroup->title(), QString(" Axes  "));
    QCOMPARE(fr.XDivisionCombo->count(), 5);
    QCOMPARE(fr.XDivisionCombo->itemText(0), QString("2 cycles"));
    QCOMPARE(fr.XDivisionCombo->currentText(), QString("3 cycles"));
    QCOMPARE(fr.YDivisionCombo->currentText(), QString("0.1% to 99.8%"));
    QVERIFY(fr.MoreAxesCheck->isChecked());
    QCOMPARE(fr.MedianRanksCheck->isChecked(), medianRanks);
    QCOMPARE(!fr.PointCountPanel->isHidden(), medianRanks);
    QCOMPARE(fr.PointCountEdit->text(), QString("50"));
    QVERIFY(fr.Subdivisions->WithRadio->isChecked());
    QCOMPARE(fr.LineSetPanel->BoundLineSet(), &d.LineStyles);
    // The combo starts at 2 cycles, so its index is one less than XDivIndex: 3 cycles is item 1
    // but stored as 2. The ordinate combo has no such shift.
    QCOMPARE(d.XDivIndex, 2);
  }

  void weibullAxesAndFeatures() {
    WeibullPaper& d = Use<WeibullPaper>(26);
    auto& fr = Frame<WeibullEditor>();
    // Item 4 is stored as 5, by the same shift of one.
    QVERIFY(Preview().Repaints([&] { fr.XDivisionCombo->setCurrentIndex(4); }));
    QCOMPARE(d.XDivIndex, 5);
    QVERIFY(Preview().Repaints([&] { fr.YDivisionCombo->setCurrentIndex(1); }));
    QCOMPARE(d.YDivIndex, 1);
    QVERIFY(Preview().Repaints([&] { fr.MoreAxesCheck->click(); }));
    QVERIFY(!d.ExtraAxes);
    QVERIFY(Preview().Repaints([&] { fr.MedianRanksCheck->click(); }));
    QVERIFY(!d.MedianRanks);
    QVERIFY(fr.PointCountPanel->isHidden());
    fr.MedianRanksCheck->click();
    QVERIFY(d.MedianRanks);
    QVERIFY(!fr.PointCountPanel->isHidden());
  }

  // Whole numbers from 2 to 65 are accepted, both ends included, and blanks around the number are
  // ignored. A refused row leaves the 50 of a new design.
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
    WeibullPaper& d = Use<WeibullPaper>(26);
    auto& fr = Frame<WeibullEditor>();
    fr.PointCountEdit->setText(text);
    // An empty message means the row is accepted, so it also serves as the expected answer to
    // whether the preview repaints.
    QCOMPARE(Preview().Repaints([&] { QTest::keyClick(fr.PointCountEdit, Qt::Key_Return); }), message.isEmpty());
    QCOMPARE(d.YDivCount, stored);
    QCOMPARE(LastBox(), message);
    if (!message.isEmpty()) QCOMPARE(fr.PointCountEdit->selectedText(), text);
  }

  void weibullPointsEscape() {
    WeibullPaper& d = Use<WeibullPaper>(26);
    // Differs from the usual 50, so the test can tell that Escape reads the design and not a fixed
    // default.
    d.YDivCount = 12;
    auto& fr = Frame<WeibullEditor>();
    fr.PointCountEdit->setText("30");
    QTest::keyClick(fr.PointCountEdit, Qt::Key_Escape);
    QCOMPARE(fr.PointCountEdit->text(), QString("12"));
    QCOMPARE(fr.PointCountEdit->selectedText(), QString("12"));
    QCOMPARE(d.YDivCount, 12);
  }

  // ---- the shared groups of the statistical frames ----

  void subdivisionsAndColor_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("weibull") << 26;
    QTest::newRow("logit") << 27;
    QTest::newRow("binomial") << 33;
  }
  void subdivisionsAndColor() {
    QFETCH(int, kind);
    // Taken as the common base class, since the fields used here belong to all three papers.
    CartesianPaper& d = Use<CartesianPaper>(kind);
    d.BlackGraduations = false;
    d.SubdivThreshold10 = 1.5L;
    // The three frames are unrelated types with like-named members. Each branch picks out the same
    // four widgets, and the checks after it are written once.
    SubdivisionEditor* subdiv = nullptr;
    QRadioButton *color = nullptr, *black = nullptr;
    QGroupBox* colorGroup = nullptr;
    if (kind == 26) {
      auto& fr = Frame<WeibullEditor>();
      subdiv = fr.Subdivisions, color = fr.ColorGraduationRadio, black = fr.BlackGraduationRadio, colorGroup = fr.GraduationColors;
    } else if (kind == 27) {
      auto& fr = Frame<LogitEditor>();
      subdiv = fr.Subdivisions, color = fr.ColorGraduationRadio, black = fr.BlackGraduationRadio, colorGroup = fr.GraduationColors;
    } else {
      auto& fr = Frame<BinomialEditor>();
      subdiv = fr.Subdivisions, color = fr.ColorGraduationRadio, black = fr.BlackGraduationRadio, colorGroup = fr.GraduationColors;
    }
    QVERIFY(!subdiv->isHidden());
    QCOMPARE(colorGroup->title(), QString(" Color of graduations "));
    QVERIFY(color->isChecked());
    QVERIFY(Preview().Repaints([&] { subdiv->WithoutRadio->click(); }));
    QVERIFY(!d.WithSubdiv);
    // The choice is written to the general settings as well as to the design.
    QVERIFY(!GlobalSettings.WithSubdiv);
    subdiv->WithRadio->click();
    QVERIFY(d.WithSubdiv);

    watch_.OnDialog([&](QDialog* dlg) {
      auto* w = qobject_cast<SubdivisionsDialog*>(dlg);
      QVERIFY(w);
      // The threshold set above as 1.5 is shown with two decimals.
      QCOMPARE(w->TenthsEdit->text(), QString("1.50"));
      w->TenthsEdit->setText("3");
      w->OkButton->click();
    });
    QVERIFY(Preview().Repaints([&] { subdiv->ThresholdsButton->click(); }));
    QCOMPARE(double(d.SubdivThreshold10), 3.0);

    // Colours only matter outside the small preview.
    QVERIFY(Preview().LeavesZoom([&] { black->click(); }));
    QVERIFY(d.BlackGraduations);
    // This has to follow the click on black: the preview has left the zoom by then, and going back
    // to colour changes the design without a repaint.
    QVERIFY(!Preview().Repaints([&] { color->click(); }));
    QVERIFY(!d.BlackGraduations);
  }

  // ---- logit ----

  void logitCycles() {
    LogitPaper& d = Use<LogitPaper>(27);
    auto& fr = Frame<LogitEditor>();
    QCOMPARE(fr.XDivisionCombo->count(), 6);
    QCOMPARE(fr.XDivisionCombo->itemText(0), QString("1 cycle"));
    QCOMPARE(fr.XDivisionCombo->itemText(5), QString("6 cycles"));
    QCOMPARE(fr.XDivisionCombo->currentText(), QString("3 cycles"));
    // Here the combo index and XDivIndex are the same number, unlike on the Weibull frame. The
    // test moves to both ends of the list, and each move is a change of index, without which the
    // combo sends no signal.
    QVERIFY(Preview().Repaints([&] { fr.XDivisionCombo->setCurrentIndex(0); }));
    QCOMPARE(d.XDivIndex, 0);
    fr.XDivisionCombo->setCurrentIndex(5);
    QCOMPARE(d.XDivIndex, 5);
    QCOMPARE(fr.LineSetPanel->BoundLineSet(), &d.LineStyles);
  }

  // ---- Mercator ----

  void mercatorCreation() {
    // The longitude is edited with the shared axis editor bound to the Y fields of the design,
    // with its graduation check box hidden. The latitude has a group of its own.
    MercatorPaper& d = Use<MercatorPaper>(22);
    auto& fr = Frame<MercatorEditor>();
    CartesianAxisEditor& axe = *fr.YAxisEditor;
    QCOMPARE(axe.title(), QString(" Longitude "));
    QCOMPARE(axe.ScaleCombo->count(), 2);
    QCOMPARE(axe.ScaleCombo->itemText(0), QString("Metric"));
    QCOMPARE(axe.ScaleCombo->itemText(1), QString("Imperial"));
    QCOMPARE(axe.DivisionCombo->currentText(), QString("5 mm"));
    QCOMPARE(axe.FormulaLabel->text(), QString("2/5"));
    QVERIFY(axe.WithGraduationCheck->isHidden());
    QCOMPARE(fr.LatitudeGroup->title(), QString(" Latitude "));
    QCOMPARE(fr.LatitudeEdit->text(), QString("45.0"));
    QCOMPARE(fr.LineSetPanel->BoundLineSet(), &d.LineStyles);
    QCOMPARE(d.YMediumEvery, 2);
  }

  void mercatorLongitudeAxis() {
    MercatorPaper& d = Use<MercatorPaper>(22);
    auto& fr = Frame<MercatorEditor>();
    // A change of scale brings its own division and formula: metric starts at 2/5, imperial at
    // division 3 with 5/2.
    QVERIFY(Preview().Repaints([&] { fr.YAxisEditor->ScaleCombo->setCurrentIndex(1); }));
    QCOMPARE(int(d.YScaleKind), 1);
    QCOMPARE(d.YDivIndex, 3);
    QCOMPARE(d.YMediumEvery, 5);
    QCOMPARE(d.YMajorEvery, 2);
    QVERIFY(fr.YAxisEditor->WithGraduationCheck->isHidden());
    QVERIFY(Preview().Repaints([&] { fr.YAxisEditor->DivisionCombo->setCurrentIndex(5); }));
    QCOMPARE(d.YDivIndex, 5);
    // The latitude axis must keep its Mercator scale whatever is chosen for the longitude.
    QCOMPARE(int(d.XScaleKind), int(skMercator));
  }

  // This design keeps the latitude in XStep. Values from 0 to 80 are accepted, both ends included,
  // and a refused one leaves the 45 of a new design.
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
    MercatorPaper& d = Use<MercatorPaper>(22);
    auto& fr = Frame<MercatorEditor>();
    QCOMPARE(Apply(fr.LatitudeEdit, fr.ApplyLatitudeButton, text), message.isEmpty());
    QCOMPARE(double(d.XStep), stored);
    QCOMPARE(LastBox(), message);
  }

  void mercatorLatitudeEnterEscapeAndCaption() {
    MercatorPaper& d = Use<MercatorPaper>(22);
    auto& fr = Frame<MercatorEditor>();
    fr.LatitudeEdit->setText("60");
    QVERIFY(Preview().Repaints([&] { QTest::keyClick(fr.LatitudeEdit, Qt::Key_Return); }));
    QCOMPARE(double(d.XStep), 60.0);
    fr.LatitudeEdit->setText("12");
    QTest::keyClick(fr.LatitudeEdit, Qt::Key_Escape);
    // Escape returns to the value last applied, 60, not to the 45 the frame opened with, and shows
    // it with one decimal.
    QCOMPARE(fr.LatitudeEdit->text(), QString("60.0"));
    QCOMPARE(fr.LatitudeEdit->selectedText(), QString("60.0"));
    // The caption is drawn from the design, so it must follow the applied latitude. The degree
    // sign needs the source to stay in UTF-8, which is how QString reads a literal.
    QVERIFY(DrawForPreview(d).texts.contains(QString("Mercator grid - latitude = 60.0°")));
  }

  // ---- binomial ----

  void binomialCreation() {
    BinomialPaper& d = Use<BinomialPaper>(33);
    auto& fr = Frame<BinomialEditor>();
    QCOMPARE(fr.RangeGroup->title(), QString(" Range of axes "));
    QCOMPARE(fr.CircleGroup->title(), QString(" 1/4 circle"));
    QCOMPARE(fr.DivisionCombo->count(), 7);
    QCOMPARE(fr.DivisionCombo->itemText(0), QString("0 to 100"));
    QCOMPARE(fr.DivisionCombo->itemText(6), QString("0 to 800"));
    QCOMPARE(fr.DivisionCombo->currentText(), QString("0 to 600"));
    QVERIFY(fr.Range50Radio->isChecked());
    QVERIFY(fr.ShowCircleCheck->isChecked());
    QVERIFY(fr.Circle100Radio->isChecked());
    QCOMPARE(fr.LineSetPanel->BoundLineSet(), &d.LineStyles);
  }

  void binomialRanges() {
    BinomialPaper& d = Use<BinomialPaper>(33);
    auto& fr = Frame<BinomialEditor>();
    QVERIFY(Preview().Repaints([&] { fr.DivisionCombo->setCurrentIndex(6); }));
    QCOMPARE(d.XDivIndex, 6);
    // The combo index is stored as it is, and the design derives the axis range from it: index 6
    // gives 0 to 800.
    QCOMPARE(d.AbscissaRange(), 800);
    QVERIFY(Preview().Repaints([&] { fr.ShowCircleCheck->click(); }));
    // On this paper ExtraAxes holds whether the quarter circle is shown.
    QVERIFY(!d.ExtraAxes);
  }

  // The column tens is what YDivIndex stores: the rounding of the ordinate range divided by 10, so
  // 50 is kept as 5 and 100 as 10.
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
    BinomialPaper& d = Use<BinomialPaper>(33);
    d.YDivIndex = 3;  // none of the three: no button checked yet
    auto& fr = Frame<BinomialEditor>();
    QRadioButton* rb[] = {fr.Range10Radio, fr.Range50Radio, fr.Range100Radio};
    QVERIFY(!rb[0]->isChecked() && !rb[1]->isChecked() && !rb[2]->isChecked());
    QVERIFY(Preview().Repaints([&] { rb[button]->click(); }));
    QCOMPARE(d.YDivIndex, tens);
    // The circle's graduations are another choice.
    QVERIFY(fr.Circle100Radio->isChecked());
    QtTextMeasurer measurer;
    Metafile mf;
    // OrdinateRange needs a canvas to work with; a recording one supplies it without a window.
    RecordingCanvas c(mf, measurer);
    const int32_t range = d.OrdinateRange(c, Nearest(1000 * d.AreaWidth), -Nearest(1000 * d.AreaHeight));
    // Zero would pass the remainder check below for any divisor, so the range must first be shown
    // to be positive.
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
    BinomialPaper& d = Use<BinomialPaper>(33);
    // Starts on the opposite choice, so that the click changes something and a repaint can be
    // expected.
    d.XDivCount = ninety ? 100 : 90;
    auto& fr = Frame<BinomialEditor>();
    QCOMPARE(fr.Circle90Radio->text(), QString("0 to 90"));
    QVERIFY(Preview().Repaints([&] { (ninety ? fr.Circle90Radio : fr.Circle100Radio)->click(); }));
    QCOMPARE(d.XDivCount, count);
    // The rounding radios and the circle radios are separate groups: a click in one must not
    // uncheck the other, nor change the stored 5.
    QVERIFY(fr.Range50Radio->isChecked());
    QCOMPARE(d.YDivIndex, 5);
  }
};

// Supplies a main that creates the QApplication and runs the private slots. As the Q_OBJECT class
// is declared in a .cpp, the moc output has to be included after it.
QTEST_MAIN(RectEditorsTest)
#include "RectEditorsTest.moc"
