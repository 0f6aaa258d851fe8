// The axis editors, the lines formula dialog, the subdivision group and the
// thresholds dialog.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "ComboItems.h"
#include "ModalWatch.h"
#include "model/Settings.h"
#include "shared/CartesianAxisEditor.h"
#include "shared/DotAxisEditor.h"
#include "shared/FormulaDialog.h"
#include "shared/SubdivisionEditor.h"
#include "shared/SubdivisionsDialog.h"

namespace {
void SetUnits(int system) {
  // Stored before ApplyUnitFactor, which takes no argument and so has to find the system in the
  // settings.
  GlobalSettings.UnitSystem = static_cast<uint8_t>(system);
  ApplyUnitFactor();
  UnitName = system == 1 ? "inch" : "cm";
}

// One bound axis, as a design holds it.
struct AxisFields {
  // The editors get pointers to medium, major and count and write through them while in use, so
  // the tests declare the fields before the editor that holds them. kind and divIndex are filled
  // by ReadAxis.
  int32_t medium = 5, major = 5, count = 10, divIndex = 1;
  uint8_t kind = 0;
};
}  // namespace

// Each slot builds its own editor or dialog, drives its widgets as a user would, and then looks at
// the bound variables, the signals and the message boxes gathered in watch_. A slot ending in
// _data supplies rows to the slot of the same name.
class AxisEditorsTest : public QObject {
  Q_OBJECT
  ModalWatch watch_;

 private slots:
  // Qt Test calls this before every test function and again for every data row. Units, thresholds
  // and boxes left by one row therefore cannot reach the next.
  void init() {
    watch_.Clear();
    GlobalSettings = Settings::Defaults();
    SetUnits(0);
  }

  // kind is the position in ScaleCombo. Kind 2, N divided, has no row because it shows an edit
  // field in place of the list.
  void divisionListPerScale_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("formula");
    QTest::addColumn<bool>("gradu");
    // selected is the position the editor must choose by itself after the scale changes, here 2
    // for "5 mm".
    QTest::newRow("metric") << 0 << QStringList{"1 mm", "2 mm", "5 mm", "10 mm"} << 2 << true << false;
    QTest::newRow("imperial") << 1
                              << QStringList{"1/20 inch", "1/16 inch", "1/12 inch", "1/10 inch", "1/8 inch",
                                             "1/4 inch"}
                              << 3 << true << false;
    QTest::newRow("log") << 3
                         << QStringList{"1 cycle", "2 cycles", "3 cycles", "4 cycles", "5 cycles", "6 cycles",
                                        "7 cycles", "8 cycles"}
                         << 2 << false << true;
    // The steps are not even: 70 is left out between 60 and 80. Position 1, "0 to 20", is
    // preselected.
    const QStringList ranges{"0 to 10", "0 to 20", "0 to 30", "0 to 40", "0 to 50", "0 to 60", "0 to 80"};
    QTest::newRow("quadratic") << 4 << ranges << 1 << false << true;
    QTest::newRow("square root") << 5 << ranges << 1 << false << true;
    QTest::newRow("probability") << 6 << QStringList{"1% to 99%", "0.1% to 99.9%"} << 1 << false << true;
    // The wide range ends at 99.8% here but at 99.9% for the probability scale, so the two lists
    // cannot be shared.
    QTest::newRow("rayleigh") << 7 << QStringList{"1% to 99%", "0.1% to 99.8%"} << 1 << false << true;
  }
  void divisionListPerScale() {
    QFETCH(int, kind);
    QFETCH(QStringList, captions);
    QFETCH(int, selected);
    QFETCH(bool, formula);
    QFETCH(bool, gradu);
    AxisFields f;
    CartesianAxisEditor axe;
    // Binds to a scale other than the one under test. QComboBox emits no change signal when the
    // current index is set again, so binding metric and then choosing metric would leave the spy
    // at 0.
    axe.BindAxis("Abscissa", kind == 0 ? 1 : 0, true, &f.medium, &f.major, &f.count, 1);
    QSignalSpy spy(&axe, &CartesianAxisEditor::ScaleChanged);
    axe.ScaleCombo->setCurrentIndex(kind);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(Items(axe.DivisionCombo), captions);
    QCOMPARE(axe.DivisionCombo->currentIndex(), selected);
    // The editor is not shown in this test, so isVisible() would be false for all its children.
    // isHidden() tells whether the editor itself hid the widget.
    QVERIFY(!axe.DivisionCombo->isHidden());
    QVERIFY(axe.DivisionEdit->isHidden());
    QVERIFY(axe.ApplyButton->isHidden());
    QCOMPARE(!axe.FormulaPanel->isHidden(), formula);
    QCOMPARE(!axe.WithGraduationCheck->isHidden(), gradu);
    // f.kind and f.divIndex were not bound, so what they hold afterwards was put there by
    // ReadAxis.
    QVERIFY(axe.ReadAxis(f.kind, f.divIndex, f.count));
    QCOMPARE(int(f.kind), kind);
    QCOMPARE(f.divIndex, selected);
  }

  void scaleListAndCaption() {
    AxisFields f;
    CartesianAxisEditor axe;
    axe.BindAxis("Ordinate", 0, true, &f.medium, &f.major, &f.count, 1);
    // The editor pads the caption it is given with a space on either side.
    QCOMPARE(axe.title(), QString(" Ordinate "));
    QCOMPARE(Items(axe.ScaleCombo), (QStringList{"Metric", "Imperial", "N divided", "Logarithmic", "Quadratic",
                                              "Square root", "Probability", "Rayleigh"}));
    QCOMPARE(axe.ScaleCombo->maxVisibleItems(), 10);
    QCOMPARE(axe.DivisionEdit->maxLength(), 3);
    QCOMPARE(axe.ChangeButton->toolTip(), QString("Distribution of lines"));
  }

  void bindShowsTheDesignWithoutResettingIt() {
    AxisFields f;
    f.medium = 8;
    f.major = 3;
    f.count = 12;
    CartesianAxisEditor axe;
    QSignalSpy scale(&axe, &CartesianAxisEditor::ScaleChanged), div(&axe, &CartesianAxisEditor::DivChanged);
    // 8/3 is not the formula that belongs to this division: position 4, "1/8 inch", would set 4/2.
    // A bind that ran the change handlers would therefore show up in the label and in f.
    axe.BindAxis("Abscissa", 1, false, &f.medium, &f.major, &f.count, 4);
    QCOMPARE(axe.ScaleCombo->currentIndex(), 1);
    QCOMPARE(axe.DivisionCombo->currentIndex(), 4);
    QCOMPARE(axe.FormulaLabel->text(), QString("8/3"));
    QCOMPARE(axe.DivisionEdit->text(), QString("12"));
    QVERIFY(!axe.WithGraduationCheck->isChecked());
    QCOMPARE(f.medium, 8);
    QCOMPARE(f.major, 3);
    // Counts cannot be negative, so a sum of 0 means that neither signal was sent.
    QCOMPARE(scale.count() + div.count(), 0);

    // The same fields bound as N divided: the count appears in the edit field and the list gives
    // way to it.
    CartesianAxisEditor nd;
    nd.BindAxis("Abscissa", 2, true, &f.medium, &f.major, &f.count, 1);
    QCOMPARE(nd.DivisionEdit->text(), QString("12"));
    QVERIFY(nd.DivisionCombo->isHidden());
  }

  void divisionSetsFormula_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("medium");
    QTest::addColumn<int>("major");
    // One pair of medium and major per list position. Position 3, "10 mm", must set 5 and 2, and
    // the label then reads "5/2".
    const int metric[][2] = {{10, 5}, {5, 5}, {2, 5}, {5, 2}};
    for (int i = 0; i < 4; ++i)
      QTest::addRow("metric %d", i) << 0 << i << metric[i][0] << metric[i][1];
    // In the order of the imperial list: position 1, "1/16 inch", sets 8/2.
    const int imperial[][2] = {{10, 5}, {8, 2}, {6, 2}, {5, 2}, {4, 2}, {2, 2}};
    for (int i = 0; i < 6; ++i)
      QTest::addRow("imperial %d", i) << 1 << i << imperial[i][0] << imperial[i][1];
    // Non-linear kinds keep the formula they had.
    QTest::newRow("log") << 3 << 5 << 7 << 9;
    QTest::newRow("probability") << 6 << 0 << 7 << 9;
  }
  void divisionSetsFormula() {
    QFETCH(int, kind);
    QFETCH(int, index);
    QFETCH(int, medium);
    QFETCH(int, major);
    AxisFields f;
    CartesianAxisEditor axe;
    // Bound with -1, a position outside the list, so that choosing any row, 0 included, is a
    // change and sends DivChanged.
    axe.BindAxis("Abscissa", static_cast<uint8_t>(kind), true, &f.medium, &f.major, &f.count, -1);
    // Written after the bind, through the variables the editor points to. No linear row sets 7/9,
    // so finding it afterwards means the formula was left alone, as the log and probability rows
    // expect.
    f.medium = 7;
    f.major = 9;
    QSignalSpy spy(&axe, &CartesianAxisEditor::DivChanged);
    axe.DivisionCombo->setCurrentIndex(index);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(f.medium, medium);
    QCOMPARE(f.major, major);
    // From kind 3 on the formula panel is hidden, so its label is not compared.
    if (kind <= 2) QCOMPARE(axe.FormulaLabel->text(), QString("%1/%2").arg(medium).arg(major));
    QVERIFY(axe.ReadAxis(f.kind, f.divIndex, f.count));
    QCOMPARE(f.divIndex, index);
  }

  void nDividedResetsCountAndFormula() {
    AxisFields f;
    // All three differ from the values expected below (5, 2 and 10), so a reset that did not
    // happen cannot pass.
    f.medium = 3;
    f.major = 7;
    f.count = 37;
    CartesianAxisEditor axe;
    axe.BindAxis("Abscissa", 0, true, &f.medium, &f.major, &f.count, 1);
    axe.ScaleCombo->setCurrentIndex(2);
    QCOMPARE(axe.DivisionEdit->text(), QString("10"));
    QVERIFY(!axe.DivisionEdit->isHidden());
    QVERIFY(!axe.ApplyButton->isHidden());
    QVERIFY(axe.DivisionCombo->isHidden());
    QVERIFY(!axe.FormulaPanel->isHidden());
    QVERIFY(axe.WithGraduationCheck->isHidden());
    QCOMPARE(f.medium, 5);
    QCOMPARE(f.major, 2);
    QCOMPARE(axe.FormulaLabel->text(), QString("5/2"));
    // N divided has no list position to report, so ReadAxis must leave divIndex untouched while it
    // writes kind and count.
    const int32_t divIndexBefore = f.divIndex;
    QVERIFY(axe.ReadAxis(f.kind, f.divIndex, f.count));
    QCOMPARE(int(f.kind), 2);
    QCOMPARE(f.count, 10);
    QCOMPARE(f.divIndex, divIndexBefore);
  }

  // ReadAxis accepts 2 to 100 in both editors. That is not the range for Enter, which goes up to
  // 500 in one and 60 in the other, as applyCount tests.
  void readAxisRefusesBadCount_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("low") << "1" << "1 is too low\nMinimum allowed = 2";
    QTest::newRow("high") << "101" << "101 is too high\nMaximum allowed = 100";
    QTest::newRow("text") << "ab" << "'ab' is not a valid integer value";
  }
  void readAxisRefusesBadCount() {
    QFETCH(QString, text);
    QFETCH(QString, message);
    AxisFields f;
    CartesianAxisEditor axe;
    axe.BindAxis("Abscissa", 2, true, &f.medium, &f.major, &f.count, 1);
    axe.DivisionEdit->setText(text);
    // The editor is bound to kind 2, so a refused read that still wrote its result would turn this
    // 0 into 2.
    f.kind = 0;
    QVERIFY(!axe.ReadAxis(f.kind, f.divIndex, f.count));
    QCOMPARE(int(f.kind), 0);
    QCOMPARE(f.count, 10);
    QCOMPARE(watch_.boxes.size(), size_t(1));
    QCOMPARE(watch_.boxes[0].text, message);

    DotAxisEditor dot;
    // Same field and same text in the dot editor, which must word its refusal identically.
    dot.BindDotAxis("Abscissa", 2, &f.count, 3);
    dot.DivisionEdit->setText(text);
    QVERIFY(!dot.ReadAxis(f.kind, f.divIndex, f.count));
    QCOMPARE(int(f.kind), 0);
    // Boxes add up within a row: the first editor's message is at 0, this one at 1.
    QCOMPARE(watch_.boxes.size(), size_t(2));
    QCOMPARE(watch_.boxes[1].text, message);
  }

  void applyCount_data() {
    QTest::addColumn<bool>("dot");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("message");
    // stored is the count expected after Enter. A refused entry leaves the default of 10 from
    // AxisFields.
    QTest::newRow("cart 500") << false << "500" << 500 << "";
    QTest::newRow("cart 501") << false << "501" << 10 << "501 is too high\nMaximum allowed = 500";
    QTest::newRow("cart 1") << false << "1" << 10 << "1 is too low\nMinimum allowed = 2";
    // The blanks around the number are dropped, both for the value and for the text shown
    // afterwards.
    QTest::newRow("dot 60") << true << " 60 " << 60 << "";
    QTest::newRow("dot 61") << true << "61" << 10 << "61 is too high\nMaximum allowed = 60";
  }
  void applyCount() {
    QFETCH(bool, dot);
    QFETCH(QString, text);
    QFETCH(int, stored);
    QFETCH(QString, message);
    AxisFields f;
    CartesianAxisEditor axe;
    DotAxisEditor axeDot;
    axe.BindAxis("Abscissa", 2, true, &f.medium, &f.major, &f.count, 1);
    axeDot.BindDotAxis("Abscissa", 2, &f.count, 3);
    // Both editors point to the same count, but only the chosen one receives text and key, so the
    // count shows that editor's limits.
    QLineEdit* edit = dot ? axeDot.DivisionEdit : axe.DivisionEdit;
    edit->setText(text);
    QTest::keyClick(edit, Qt::Key_Return);  // Enter applies
    QCOMPARE(f.count, stored);
    if (message.isEmpty()) {
      QVERIFY(watch_.boxes.empty());
      QCOMPARE(edit->text(), QString::number(stored));
    } else {
      QCOMPARE(watch_.boxes.size(), size_t(1));
      QCOMPARE(watch_.boxes[0].text, message);
      // The refused text stays in the field, fully selected, so the next keystroke replaces it.
      QCOMPARE(edit->selectedText(), text);
    }
  }

  void escapeRestoresCount() {
    AxisFields f;
    f.count = 24;
    CartesianAxisEditor axe;
    axe.BindAxis("Abscissa", 2, true, &f.medium, &f.major, &f.count, 1);
    // Typing alone does not store anything: the count stays 24 until applied, and Escape reads it
    // back from there.
    axe.DivisionEdit->setText("77");
    QTest::keyClick(axe.DivisionEdit, Qt::Key_Escape);
    QCOMPARE(axe.DivisionEdit->text(), QString("24"));
    QCOMPARE(axe.DivisionEdit->selectedText(), QString("24"));
    QCOMPARE(f.count, 24);
  }

  void graduationsCanBeForbidden() {
    AxisFields f;
    CartesianAxisEditor axe;
    // Set before the bind, since the box must already be hidden when BindAxis returns. Scales 3
    // and 4 do show it when graduations are allowed.
    axe.AllowGraduations = false;
    axe.BindAxis("Radial axis", 3, true, &f.medium, &f.major, &f.count, 1);
    QVERIFY(axe.WithGraduationCheck->isHidden());
    // A change of scale works out afresh which controls to show, and must not bring the box back.
    axe.ScaleCombo->setCurrentIndex(4);
    QVERIFY(axe.WithGraduationCheck->isHidden());
  }

  void graduationsClickIsSignalled() {
    AxisFields f;
    CartesianAxisEditor axe;
    axe.BindAxis("Abscissa", 3, true, &f.medium, &f.major, &f.count, 1);
    QSignalSpy spy(&axe, &CartesianAxisEditor::GraduationsClicked);
    // The axis was bound with graduations on, so the click clears the box and the signal carries
    // the new state, false.
    axe.WithGraduationCheck->click();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy[0][0].toBool(), false);
  }

  // The dot lists leave out the finest divisions, but divIndex keeps the numbering of the full
  // lists. Metric starts at full position 2 and imperial at 3.
  void dotAxisListsAndOffsets_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("boundIndex");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<int>("shownPos");
    QTest::newRow("metric 5 mm") << 0 << 2 << QStringList{"5 mm", "10 mm"} << 0;
    QTest::newRow("metric 10 mm") << 0 << 3 << QStringList{"5 mm", "10 mm"} << 1;
    // Full position 4 less the offset 3 is row 1 of the short list, "1/8 inch".
    QTest::newRow("imperial 1/8") << 1 << 4 << QStringList{"1/10 inch", "1/8 inch", "1/4 inch"} << 1;
  }
  void dotAxisListsAndOffsets() {
    QFETCH(int, kind);
    QFETCH(int, boundIndex);
    QFETCH(QStringList, captions);
    QFETCH(int, shownPos);
    AxisFields f;
    DotAxisEditor axe;
    axe.BindDotAxis("Abscissa", static_cast<uint8_t>(kind), &f.count, boundIndex);
    QCOMPARE(axe.title(), QString(" Abscissa "));
    QCOMPARE(Items(axe.ScaleCombo), (QStringList{"Metric", "Imperial", "N divided"}));
    QCOMPARE(Items(axe.DivisionCombo), captions);
    QCOMPARE(axe.DivisionCombo->currentIndex(), shownPos);
    // Reading adds the offset again, so an axis that is bound and read back keeps its index.
    QVERIFY(axe.ReadAxis(f.kind, f.divIndex, f.count));
    QCOMPARE(f.divIndex, boundIndex);
  }

  // The last row must be chosen after a change of scale: row 1 + 2 = 3 for metric, row 2 + 3 = 5
  // for imperial.
  void dotAxisScaleChoosesCoarsest_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("divIndex");
    QTest::newRow("to metric") << 1 << 0 << "10 mm" << 3;
    QTest::newRow("to imperial") << 0 << 1 << "1/4 inch" << 5;
  }
  void dotAxisScaleChoosesCoarsest() {
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, caption);
    QFETCH(int, divIndex);
    AxisFields f;
    DotAxisEditor axe;
    // Index 3 is "10 mm" in metric but "1/10 inch" in imperial, so the old position carried over
    // to imperial would show the wrong caption.
    axe.BindDotAxis("Abscissa", static_cast<uint8_t>(from), &f.count, 3);
    QSignalSpy spy(&axe, &DotAxisEditor::ScaleChanged);
    axe.ScaleCombo->setCurrentIndex(to);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(axe.DivisionCombo->currentText(), caption);
    QVERIFY(axe.ReadAxis(f.kind, f.divIndex, f.count));
    QCOMPARE(int(f.kind), to);
    QCOMPARE(f.divIndex, divIndex);
  }

  // Lines formula dialog.

  void formulaApplyThenCancelRestores() {
    // The dialog keeps pointers to these two and writes to them on Apply, before it is closed.
    int32_t medium = 4, major = 2;
    FormulaDialog dialog;
    dialog.SetFormula("Scale : x", &medium, &major);
    QCOMPARE(dialog.windowTitle(), QString("Scale : x"));
    QCOMPARE(dialog.MediumEdit->text(), QString("4"));
    QCOMPARE(dialog.HeavyEdit->text(), QString("2"));
    // exec() blocks, so the steps are handed over beforehand and run once the dialog is up.
    watch_.OnDialog([&](QDialog*) {
      dialog.MediumEdit->setText("6");
      dialog.HeavyEdit->setText("3");
      dialog.ApplyButton->click();
      QCOMPARE(medium, 6);
      QCOMPARE(major, 3);
      // Cancel has to go back to the 4/2 present at SetFormula, not to the 6/3 just applied.
      dialog.CancelButton->click();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(medium, 4);
    QCOMPARE(major, 2);
  }

  // Each entry may run from 1 to 1000, and each row breaks one end of that range in one field.
  void formulaRefusedEntry_data() {
    QTest::addColumn<QString>("medium");
    QTest::addColumn<QString>("heavy");
    QTest::addColumn<QString>("message");
    QTest::newRow("medium 0") << "0" << "3" << "0 is too low\nMinimum allowed = 1";
    QTest::newRow("heavy 1001") << "3" << "1001" << "1001 is too high\nMaximum allowed = 1000";
  }
  void formulaRefusedEntry() {
    QFETCH(QString, medium);
    QFETCH(QString, heavy);
    QFETCH(QString, message);
    int32_t m = 4, j = 2;
    FormulaDialog dialog;
    dialog.SetFormula("t", &m, &j);
    dialog.MediumEdit->setText(medium);
    dialog.HeavyEdit->setText(heavy);
    // Called directly, without exec(). In the second row medium is a valid 3, yet m must stay 4:
    // both entries are checked before either is stored.
    QVERIFY(!dialog.ApplyFormula());
    QCOMPARE(m, 4);
    QCOMPARE(j, 2);
    QCOMPARE(watch_.boxes.size(), size_t(1));
    QCOMPARE(watch_.boxes[0].text, message);
  }

  void formulaOkWithBadEntryStaysOpen() {
    int32_t medium = 4, major = 2;
    FormulaDialog dialog;
    dialog.SetFormula("t", &medium, &major);
    bool stayedOpen = false;
    watch_.OnDialog([&](QDialog*) {
      dialog.MediumEdit->setText("x");
      dialog.OkButton->click();
      // result() is 0 for a rejected dialog too, so isVisible() is what shows that OK did not
      // close it.
      stayedOpen = dialog.isVisible() && dialog.result() == 0;
      // The corrected entry is what lets exec() return, this time as accepted.
      dialog.MediumEdit->setText("8");
      dialog.HeavyEdit->setText("5");
      dialog.OkButton->click();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(stayedOpen);
    QCOMPARE(watch_.boxes.size(), size_t(1));
    QCOMPARE(watch_.boxes[0].text, QString("'x' is not a valid integer value"));
    QCOMPARE(medium, 8);
    QCOMPARE(major, 5);
  }

  void formulaUndo() {
    int32_t medium = 4, major = 2;
    FormulaDialog dialog;
    dialog.SetFormula("t", &medium, &major);
    dialog.MediumEdit->setText("9");
    dialog.HeavyEdit->setText("9");
    QVERIFY(dialog.ApplyFormula());
    QCOMPARE(medium, 9);
    // Undo reaches back past a successful apply to the values given to SetFormula, and resets the
    // variables as well as the fields.
    dialog.UndoButton->click();
    QCOMPARE(medium, 4);
    QCOMPARE(major, 2);
    QCOMPARE(dialog.MediumEdit->text(), QString("4"));
    QCOMPARE(dialog.HeavyEdit->text(), QString("2"));
  }

  void formulaChangeFromAxis_data() {
    QTest::addColumn<bool>("ok");
    QTest::newRow("ok") << true;
    QTest::newRow("cancel") << false;
  }
  void formulaChangeFromAxis() {
    QFETCH(bool, ok);
    AxisFields f;
    f.medium = 2;
    f.major = 5;
    CartesianAxisEditor axe;
    axe.BindAxis("Abscissa", 0, true, &f.medium, &f.major, &f.count, 2);
    QString title;
    // The axis editor creates this dialog itself, so the callback has to take it from the pointer
    // it is passed.
    watch_.OnDialog([&](QDialog* d) {
      auto* w = qobject_cast<FormulaDialog*>(d);
      QVERIFY(w);
      title = w->windowTitle();
      w->MediumEdit->setText("3");
      w->HeavyEdit->setText("4");
      // 3/4 is applied in both rows. What differs is the last click: OK keeps it, Cancel puts 2/5
      // back.
      w->ApplyButton->click();
      (ok ? w->OkButton : w->CancelButton)->click();
    });
    axe.ChangeButton->click();
    // The doubled spaces agree with the blanks the axis caption carries on both sides.
    QCOMPARE(title, QString("Scale :  Abscissa  Metric"));
    QCOMPARE(f.medium, ok ? 3 : 2);
    QCOMPARE(f.major, ok ? 4 : 5);
    QCOMPARE(axe.FormulaLabel->text(), ok ? QString("3/4") : QString("2/5"));
  }

  // Thresholds dialog.

  void thresholdsShownInCurrentUnit_data() {
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QStringList>("texts");
    // The thresholds are held in cm and shown with two decimals: 0.508 reads "0.51" in cm and
    // 0.508 / 2.54 = "0.20" in inches.
    QTest::newRow("metric") << 0 << "cm" << QStringList{"2.54", "1.27", "0.51"};
    QTest::newRow("imperial") << 1 << "inch" << QStringList{"1.00", "0.50", "0.20"};
  }
  void thresholdsShownInCurrentUnit() {
    QFETCH(int, system);
    QFETCH(QString, unit);
    QFETCH(QStringList, texts);
    // The unit must be in place before the dialog is filled, as the texts depend on it.
    SetUnits(system);
    Extended t10 = 2.54L, t5 = 1.27L, t2 = 0.508L;
    SubdivisionsDialog dialog;
    dialog.SetThresholds(&t10, &t5, &t2);
    // Gathered in the callback but compared after exec(). A QCOMPARE that failed inside would
    // leave the callback before Cancel is clicked.
    QStringList shown, units;
    watch_.OnDialog([&](QDialog*) {
      shown << dialog.TenthsEdit->text() << dialog.FifthsEdit->text() << dialog.HalvesEdit->text();
      units << dialog.Unit10Label->text() << dialog.Unit5Label->text() << dialog.Unit2Label->text();
      dialog.CancelButton->click();
    });
    dialog.exec();
    QCOMPARE(shown, texts);
    QCOMPARE(units, (QStringList{unit, unit, unit}));
  }

  void thresholdsOrder_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("accepted");
    // Equal limits pass, although the refusal text says "lower".
    QTest::newRow("equal accepted") << QStringList{"1.00", "1.00", "0.50"} << true;
    QTest::newRow("10 below 5") << QStringList{"1.00", "2.00", "0.50"} << false;
    QTest::newRow("5 below 2") << QStringList{"2.00", "0.50", "0.60"} << false;
    // A decimal comma is taken like a point, so "3,5" is 3.5.
    QTest::newRow("comma") << QStringList{"3,5", "1", "0.25"} << true;
  }
  void thresholdsOrder() {
    QFETCH(QStringList, texts);
    QFETCH(bool, accepted);
    Extended t10 = 1.0L, t5 = 0.5L, t2 = 0.2L;
    SubdivisionsDialog dialog;
    dialog.SetThresholds(&t10, &t5, &t2);
    bool openAfterOk = false;
    watch_.OnDialog([&](QDialog*) {
      dialog.TenthsEdit->setText(texts[0]);
      dialog.FifthsEdit->setText(texts[1]);
      dialog.HalvesEdit->setText(texts[2]);
      dialog.OkButton->click();
      // A refused OK leaves the dialog open, and then Cancel is needed for exec() to return.
      openAfterOk = dialog.isVisible();
      if (openAfterOk) dialog.CancelButton->click();
    });
    const int result = dialog.exec();
    QCOMPARE(result == QDialog::Accepted, accepted);
    QCOMPARE(openAfterOk, !accepted);
    if (accepted) {
      QVERIFY(watch_.boxes.empty());
      const Extended v10 = QString(texts[0]).replace(',', '.').toDouble();
      QCOMPARE(double(t10), double(v10));
      QCOMPARE(double(t2), QString(texts[2]).toDouble());
      // Acceptance writes each threshold twice, to the caller's variable and to the global
      // settings.
      QCOMPARE(double(GlobalSettings.SubdivThreshold10), double(t10));
      QCOMPARE(double(GlobalSettings.SubdivThreshold5), double(t5));
      QCOMPARE(double(GlobalSettings.SubdivThreshold2), double(t2));
    } else {
      QCOMPARE(watch_.boxes.size(), size_t(1));
      QCOMPARE(watch_.boxes[0].text, QString("Incorrect entries : The limit for 2 subdivisions\n"
                                             "must be lower than the limit for 5 subdivisions\n"
                                             "which must be lower than the limit for 10 subdivisions"));
      QCOMPARE(watch_.boxes[0].buttons, QMessageBox::StandardButtons(QMessageBox::Yes));
      // None of the three may change on refusal, not even those whose new text was valid by
      // itself.
      QCOMPARE(double(t10), 1.0);
      QCOMPARE(double(t5), 0.5);
      QCOMPARE(double(t2), 0.2);
      QCOMPARE(double(GlobalSettings.SubdivThreshold10), 1.0);
    }
  }

  // row picks the field to spoil: 0 for tenths, 1 for fifths, 2 for halves. The minimums are 0.50,
  // 0.25 and 0.10 cm.
  void thresholdsMinimums_data() {
    QTest::addColumn<int>("system");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("metric 10") << 0 << 0 << "0.49" << "0.49 is a too low value\nMinimum allowed = 0.50";
    QTest::newRow("metric 5") << 0 << 1 << "0.2" << "0.2 is a too low value\nMinimum allowed = 0.25";
    QTest::newRow("metric 2") << 0 << 2 << "0.05" << "0.05 is a too low value\nMinimum allowed = 0.10";
    // 0.5 cm is 0.19685 inch, shown rounded inwards.
    QTest::newRow("imperial 10") << 1 << 0 << "0.19" << "0.19 is a too low value\nMinimum allowed = 0.20";
  }
  void thresholdsMinimums() {
    QFETCH(int, system);
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(QString, message);
    SetUnits(system);
    // Valid starting values, so that the edited field alone causes the refusal. 0.49 is also below
    // the 2.0 for fifths, yet one box about the minimum is expected: that check comes before the
    // order check.
    Extended t10 = 5.0L, t5 = 2.0L, t2 = 1.0L;
    SubdivisionsDialog dialog;
    dialog.SetThresholds(&t10, &t5, &t2);
    watch_.OnDialog([&](QDialog*) {
      QLineEdit* edits[] = {dialog.TenthsEdit, dialog.FifthsEdit, dialog.HalvesEdit};
      edits[row]->setText(text);
      dialog.OkButton->click();
      // The refused OK leaves the dialog open, and Cancel ends it, hence the Rejected below.
      dialog.CancelButton->click();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(watch_.boxes.size(), size_t(1));
    QCOMPARE(watch_.boxes[0].text, message);
    QCOMPARE(double(t10), 5.0);
    QCOMPARE(double(t5), 2.0);
    QCOMPARE(double(t2), 1.0);
  }

  void thresholdsImperialStoredInCm() {
    SetUnits(1);
    Extended t10 = 1.0L, t5 = 0.5L, t2 = 0.2L;
    watch_.OnDialog([&](QDialog* d) {
      auto* w = qobject_cast<SubdivisionsDialog*>(d);
      w->TenthsEdit->setText("1.00");
      w->FifthsEdit->setText("0.50");
      w->HalvesEdit->setText("0.20");
      w->OkButton->click();
    });
    // Entries in inches come back in cm: 1.00 gives 2.54, 0.50 gives 1.27 and 0.20 gives 0.508.
    QVERIFY(EditThresholds(nullptr, t10, t5, t2));
    QCOMPARE(double(t10), 2.54);
    QCOMPARE(double(t5), 1.27);
    QCOMPARE(double(t2), 0.508);
  }

  void thresholdsUndoAndCancel() {
    Extended t10 = 1.0L, t5 = 0.5L, t2 = 0.2L;
    SubdivisionsDialog dialog;
    dialog.SetThresholds(&t10, &t5, &t2);
    QString afterUndo;
    watch_.OnDialog([&](QDialog*) {
      dialog.TenthsEdit->setText("9.00");
      dialog.UndoButton->click();
      afterUndo = dialog.TenthsEdit->text();
      // Typed again after the undo, so that Cancel has an unsaved entry to drop.
      dialog.TenthsEdit->setText("9.00");
      dialog.CancelButton->click();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(afterUndo, QString("1.00"));
    QCOMPARE(double(t10), 1.0);
    QCOMPARE(double(GlobalSettings.SubdivThreshold10), 1.0);
  }

  // Subdivision group.

  void subdivisionChoice() {
    SubdivisionEditor fr;
    QCOMPARE(fr.title(), QString(" Subdivisions "));
    fr.SetSubdiv(false);
    QVERIFY(fr.WithoutRadio->isChecked());
    QVERIFY(!fr.ThresholdsButton->isEnabled());
    QSignalSpy spy(&fr, &SubdivisionEditor::SubdivClicked);
    // Set to false explicitly, so the true found after the click can only come from the click.
    GlobalSettings.WithSubdiv = false;
    fr.WithRadio->click();
    QVERIFY(GlobalSettings.WithSubdiv);
    QVERIFY(fr.ThresholdsButton->isEnabled());
    fr.WithoutRadio->click();
    QVERIFY(!GlobalSettings.WithSubdiv);
    QVERIFY(!fr.ThresholdsButton->isEnabled());
    // One signal per click, though each click switches both radio buttons. The SetSubdiv call came
    // before the spy and is not counted.
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy[0][0].toBool(), true);
    QCOMPARE(spy[1][0].toBool(), false);
  }
};

// Creates the QApplication and runs the private slots. The moc output has to be included after it
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(AxisEditorsTest)
#include "AxisEditorsTest.moc"
