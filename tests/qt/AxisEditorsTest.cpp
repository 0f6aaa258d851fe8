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
#include "toolkit/AxeCart.h"
#include "toolkit/AxeDot.h"
#include "toolkit/Formula.h"
#include "toolkit/Subdivision.h"
#include "toolkit/Subdivisions.h"

namespace {
// System 1 means inches, 0 centimetres. ApplyUnitFactor takes no argument, so the new system is
// stored before it is called.
void SetUnits(int system) {
  Settings.UnitSystem = static_cast<uint8_t>(system);
  ApplyUnitFactor();
  UnitName = system == 1 ? "inch" : "cm";
}

// One bound axis, as a design holds it.
struct TAxisFields {
  // Tests bind medium, major and count by address, so the fields are declared before the frame and
  // outlive it. divIndex and kind are filled only by ReadAxis. A count still at 10 after a bad
  // entry shows that nothing was stored.
  int32_t medium = 5, major = 5, count = 10, divIndex = 1;
  uint8_t kind = 0;
};
}  // namespace

// Each test binds a fresh frame or dialog to local variables, works its child widgets as a user
// would, then compares the variables, the texts shown and the message boxes gathered in watch_.
// Dialogs run modally, so the handler that fills them in and closes them is handed to
// watch_.OnDialog before the dialog is opened. A slot ending in _data supplies the rows for the
// slot of the same name.
class TAxisEditorsTest : public QObject {
  Q_OBJECT
  TModalWatch watch_;

 private slots:
  // Qt Test calls this before each test and each data row, so box counts start at zero and changes
  // to the global Settings do not leak into the next case.
  void init() {
    watch_.Clear();
    // Defaults replaces the whole of Settings, unit system included, so SetUnits has to follow it.
    Settings = TSettings::Defaults();
    SetUnits(0);
  }

  // kind is the position in the scale list, and selected the division preselected after a change
  // of scale. Kind 2 has no row because it shows a count field instead of the list;
  // nDividedResetsCountAndFormula covers it.
  void divisionListPerScale_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("formula");
    QTest::addColumn<bool>("gradu");
    QTest::newRow("metric") << 0 << QStringList{"1 mm", "2 mm", "5 mm", "10 mm"} << 2 << true << false;
    QTest::newRow("imperial") << 1
                              << QStringList{"1/20 inch", "1/16 inch", "1/12 inch", "1/10 inch", "1/8 inch",
                                             "1/4 inch"}
                              << 3 << true << false;
    QTest::newRow("log") << 3
                         << QStringList{"1 cycle", "2 cycles", "3 cycles", "4 cycles", "5 cycles", "6 cycles",
                                        "7 cycles", "8 cycles"}
                         << 2 << false << true;
    const QStringList ranges{"0 to 10", "0 to 20", "0 to 30", "0 to 40", "0 to 50", "0 to 60", "0 to 80"};
    QTest::newRow("quadratic") << 4 << ranges << 1 << false << true;
    QTest::newRow("square root") << 5 << ranges << 1 << false << true;
    QTest::newRow("probability") << 6 << QStringList{"1% to 99%", "0.1% to 99.9%"} << 1 << false << true;
    QTest::newRow("rayleigh") << 7 << QStringList{"1% to 99%", "0.1% to 99.8%"} << 1 << false << true;
  }
  void divisionListPerScale() {
    QFETCH(int, kind);
    QFETCH(QStringList, captions);
    QFETCH(int, selected);
    QFETCH(bool, formula);
    QFETCH(bool, gradu);
    TAxisFields f;
    TFrAxeCart axe;
    // Starts on another scale than the one under test, because a combo box sends no change signal
    // when its current index is set again.
    axe.BindAxis("Abscissa", kind == 0 ? 1 : 0, true, &f.medium, &f.major, &f.count, 1);
    QSignalSpy spy(&axe, &TFrAxeCart::ScaleChanged);
    axe.CBScale->setCurrentIndex(kind);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(Items(axe.CBDiv), captions);
    QCOMPARE(axe.CBDiv->currentIndex(), selected);
    // The frame is never shown, so isVisible would be false for each child; isHidden tells which
    // ones the frame itself has hidden.
    QVERIFY(!axe.CBDiv->isHidden());
    QVERIFY(axe.EditDiv->isHidden());
    QVERIFY(axe.BtApply->isHidden());
    QCOMPARE(!axe.PanelFormula->isHidden(), formula);
    QCOMPARE(!axe.CBWithGradu->isHidden(), gradu);
    // Choosing a scale leaves f.kind and f.divIndex alone; ReadAxis is what copies them out of the
    // widgets.
    QVERIFY(axe.ReadAxis(f.kind, f.divIndex, f.count));
    QCOMPARE(int(f.kind), kind);
    QCOMPARE(f.divIndex, selected);
  }

  void scaleListAndCaption() {
    TAxisFields f;
    TFrAxeCart axe;
    axe.BindAxis("Ordinate", 0, true, &f.medium, &f.major, &f.count, 1);
    QCOMPARE(axe.title(), QString(" Ordinate "));
    // The order matters: an entry's position is the kind number used throughout, so 2 is N divided
    // and 3 logarithmic.
    QCOMPARE(Items(axe.CBScale), (QStringList{"Metric", "Imperial", "N divided", "Logarithmic", "Quadratic",
                                              "Square root", "Probability", "Rayleigh"}));
    QCOMPARE(axe.CBScale->maxVisibleItems(), 10);
    // Three digits are enough for 500, the largest count the Apply step accepts.
    QCOMPARE(axe.EditDiv->maxLength(), 3);
    QCOMPARE(axe.BtChange->toolTip(), QString("Distribution of lines"));
  }

  void bindShowsTheDesignWithoutResettingIt() {
    TAxisFields f;
    // Picking 1/8 inch by hand would set the formula 4/2, so 8/3 survives only if binding does not
    // act like a user's choice.
    f.medium = 8;
    f.major = 3;
    f.count = 12;
    TFrAxeCart axe;
    // The spies are attached before BindAxis, unlike in the other tests, to catch a signal sent
    // while binding.
    QSignalSpy scale(&axe, &TFrAxeCart::ScaleChanged), div(&axe, &TFrAxeCart::DivChanged);
    axe.BindAxis("Abscissa", 1, false, &f.medium, &f.major, &f.count, 4);
    QCOMPARE(axe.CBScale->currentIndex(), 1);
    QCOMPARE(axe.CBDiv->currentIndex(), 4);
    QCOMPARE(axe.LblFormula->text(), QString("8/3"));
    QCOMPARE(axe.EditDiv->text(), QString("12"));
    QVERIFY(!axe.CBWithGradu->isChecked());
    QCOMPARE(f.medium, 8);
    QCOMPARE(f.major, 3);
    QCOMPARE(scale.count() + div.count(), 0);

    TFrAxeCart nd;
    nd.BindAxis("Abscissa", 2, true, &f.medium, &f.major, &f.count, 1);
    // The bound 12 must show here, not the 10 that a switch to this scale by hand would put in.
    QCOMPARE(nd.EditDiv->text(), QString("12"));
    QVERIFY(nd.CBDiv->isHidden());
  }

  // medium and major are the formula expected after the division at index is picked: metric index
  // 2, which is 5 mm, gives 2/5.
  void divisionSetsFormula_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("medium");
    QTest::addColumn<int>("major");
    const int metric[][2] = {{10, 5}, {5, 5}, {2, 5}, {5, 2}};
    for (int i = 0; i < 4; ++i)
      QTest::addRow("metric %d", i) << 0 << i << metric[i][0] << metric[i][1];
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
    TAxisFields f;
    TFrAxeCart axe;
    // Binding with -1 leaves no division selected, so that picking index 0 is a change too and
    // sends its signal.
    axe.BindAxis("Abscissa", static_cast<uint8_t>(kind), true, &f.medium, &f.major, &f.count, -1);
    // Written through the bound variables after binding. No linear row expects 7/9, so a replaced
    // formula and an untouched one can be told apart.
    f.medium = 7;
    f.major = 9;
    QSignalSpy spy(&axe, &TFrAxeCart::DivChanged);
    axe.CBDiv->setCurrentIndex(index);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(f.medium, medium);
    QCOMPARE(f.major, major);
    // The formula panel is hidden on the non-linear scales, so its label is compared on the linear
    // ones only.
    if (kind <= 2) QCOMPARE(axe.LblFormula->text(), QString("%1/%2").arg(medium).arg(major));
    QVERIFY(axe.ReadAxis(f.kind, f.divIndex, f.count));
    QCOMPARE(f.divIndex, index);
  }

  // Starts from a count and a formula that differ from the defaults, so that the reset to 10 and
  // 5/2 is seen to happen when the scale changes.
  void nDividedResetsCountAndFormula() {
    TAxisFields f;
    f.medium = 3;
    f.major = 7;
    f.count = 37;
    TFrAxeCart axe;
    axe.BindAxis("Abscissa", 0, true, &f.medium, &f.major, &f.count, 1);
    axe.CBScale->setCurrentIndex(2);
    QCOMPARE(axe.EditDiv->text(), QString("10"));
    QVERIFY(!axe.EditDiv->isHidden());
    QVERIFY(!axe.BtApply->isHidden());
    QVERIFY(axe.CBDiv->isHidden());
    QVERIFY(!axe.PanelFormula->isHidden());
    QVERIFY(axe.CBWithGradu->isHidden());
    // The formula is already in the bound fields before ReadAxis runs.
    QCOMPARE(f.medium, 5);
    QCOMPARE(f.major, 2);
    QCOMPARE(axe.LblFormula->text(), QString("5/2"));
    // N divided does not use the division list, so ReadAxis must leave the caller's index as it
    // was.
    const int32_t divIndexBefore = f.divIndex;
    QVERIFY(axe.ReadAxis(f.kind, f.divIndex, f.count));
    QCOMPARE(int(f.kind), 2);
    QCOMPARE(f.count, 10);
    QCOMPARE(f.divIndex, divIndexBefore);
  }

  // ReadAxis takes counts from 2 to 100; the rows try one below, one above and a text that is no
  // number.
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
    TAxisFields f;
    TFrAxeCart axe;
    axe.BindAxis("Abscissa", 2, true, &f.medium, &f.major, &f.count, 1);
    axe.EditDiv->setText(text);
    // Differs from the bound kind 2, so a write by the failing ReadAxis would show.
    f.kind = 0;
    QVERIFY(!axe.ReadAxis(f.kind, f.divIndex, f.count));
    QCOMPARE(int(f.kind), 0);
    QCOMPARE(f.count, 10);
    // One refusal gives one box. The list is not cleared before the second frame, whose box
    // therefore lands at index 1.
    QCOMPARE(watch_.boxes.size(), size_t(1));
    QCOMPARE(watch_.boxes[0].text, message);

    TFrAxeDot dot;
    dot.BindDotAxis("Abscissa", 2, &f.count, 3);
    dot.EditDiv->setText(text);
    QVERIFY(!dot.ReadAxis(f.kind, f.divIndex, f.count));
    QCOMPARE(int(f.kind), 0);
    QCOMPARE(watch_.boxes.size(), size_t(2));
    QCOMPARE(watch_.boxes[1].text, message);
  }

  // The Apply step has its own upper limits, 500 for the cart frame and 60 for the dot frame, both
  // inclusive. A stored value of 10 is the default of TAxisFields and means the entry was refused.
  void applyCount_data() {
    QTest::addColumn<bool>("dot");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("message");
    QTest::newRow("cart 500") << false << "500" << 500 << "";
    QTest::newRow("cart 501") << false << "501" << 10 << "501 is too high\nMaximum allowed = 500";
    QTest::newRow("cart 1") << false << "1" << 10 << "1 is too low\nMinimum allowed = 2";
    QTest::newRow("dot 60") << true << " 60 " << 60 << "";
    QTest::newRow("dot 61") << true << "61" << 10 << "61 is too high\nMaximum allowed = 60";
  }
  void applyCount() {
    QFETCH(bool, dot);
    QFETCH(QString, text);
    QFETCH(int, stored);
    QFETCH(QString, message);
    TAxisFields f;
    TFrAxeCart axe;
    TFrAxeDot axeDot;
    // Both frames share f.count, but only the one under test gets an entry.
    axe.BindAxis("Abscissa", 2, true, &f.medium, &f.major, &f.count, 1);
    axeDot.BindDotAxis("Abscissa", 2, &f.count, 3);
    QLineEdit* edit = dot ? axeDot.EditDiv : axe.EditDiv;
    edit->setText(text);
    QTest::keyClick(edit, Qt::Key_Return);  // Enter applies
    QCOMPARE(f.count, stored);
    if (message.isEmpty()) {
      QVERIFY(watch_.boxes.empty());
      // The field is rewritten from the stored number, so " 60 " comes back as "60" without its
      // blanks.
      QCOMPARE(edit->text(), QString::number(stored));
    } else {
      QCOMPARE(watch_.boxes.size(), size_t(1));
      QCOMPARE(watch_.boxes[0].text, message);
      // A refused text stays in the field and is selected, so that typing replaces it.
      QCOMPARE(edit->selectedText(), text);
    }
  }

  void escapeRestoresCount() {
    TAxisFields f;
    // Escape must bring back this bound value and not the default 10; the 77 typed below is never
    // applied.
    f.count = 24;
    TFrAxeCart axe;
    axe.BindAxis("Abscissa", 2, true, &f.medium, &f.major, &f.count, 1);
    axe.EditDiv->setText("77");
    QTest::keyClick(axe.EditDiv, Qt::Key_Escape);
    QCOMPARE(axe.EditDiv->text(), QString("24"));
    QCOMPARE(axe.EditDiv->selectedText(), QString("24"));
    QCOMPARE(f.count, 24);
  }

  void graduationsCanBeForbidden() {
    TAxisFields f;
    TFrAxeCart axe;
    // Set before binding. Kind 3 would otherwise show the check box, as the log row of
    // divisionListPerScale expects.
    axe.AllowGraduations = false;
    axe.BindAxis("Radial axis", 3, true, &f.medium, &f.major, &f.count, 1);
    QVERIFY(axe.CBWithGradu->isHidden());
    // A change of scale works out the visible widgets anew, so the ban is tested again on another
    // non-linear scale.
    axe.CBScale->setCurrentIndex(4);
    QVERIFY(axe.CBWithGradu->isHidden());
  }

  void graduationsClickIsSignalled() {
    TAxisFields f;
    TFrAxeCart axe;
    axe.BindAxis("Abscissa", 3, true, &f.medium, &f.major, &f.count, 1);
    QSignalSpy spy(&axe, &TFrAxeCart::GraduationsClicked);
    // Bound with graduations on, so one click clears the box and the signal carries false.
    axe.CBWithGradu->click();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy[0][0].toBool(), false);
  }

  // The dot lists leave out the finest divisions, but indices keep the numbering of the cart
  // lists. 5 mm is index 2 and shown at position 0; 1/8 inch is index 4 and shown at position 1,
  // after an offset of 3.
  void dotAxisListsAndOffsets_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("boundIndex");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<int>("shownPos");
    QTest::newRow("metric 5 mm") << 0 << 2 << QStringList{"5 mm", "10 mm"} << 0;
    QTest::newRow("metric 10 mm") << 0 << 3 << QStringList{"5 mm", "10 mm"} << 1;
    QTest::newRow("imperial 1/8") << 1 << 4 << QStringList{"1/10 inch", "1/8 inch", "1/4 inch"} << 1;
  }
  void dotAxisListsAndOffsets() {
    QFETCH(int, kind);
    QFETCH(int, boundIndex);
    QFETCH(QStringList, captions);
    QFETCH(int, shownPos);
    TAxisFields f;
    TFrAxeDot axe;
    axe.BindDotAxis("Abscissa", static_cast<uint8_t>(kind), &f.count, boundIndex);
    QCOMPARE(axe.title(), QString(" Abscissa "));
    QCOMPARE(Items(axe.CBScale), (QStringList{"Metric", "Imperial", "N divided"}));
    QCOMPARE(Items(axe.CBDiv), captions);
    QCOMPARE(axe.CBDiv->currentIndex(), shownPos);
    // ReadAxis has to add the offset again, so the index comes back as it was bound.
    QVERIFY(axe.ReadAxis(f.kind, f.divIndex, f.count));
    QCOMPARE(f.divIndex, boundIndex);
  }

  // A new scale selects the last entry of its list: 10 mm at position 1 + 2 = 3, and 1/4 inch at
  // position 2 + 3 = 5.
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
    TAxisFields f;
    TFrAxeDot axe;
    axe.BindDotAxis("Abscissa", static_cast<uint8_t>(from), &f.count, 3);
    QSignalSpy spy(&axe, &TFrAxeDot::ScaleChanged);
    axe.CBScale->setCurrentIndex(to);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(axe.CBDiv->currentText(), caption);
    QVERIFY(axe.ReadAxis(f.kind, f.divIndex, f.count));
    QCOMPARE(int(f.kind), to);
    QCOMPARE(f.divIndex, divIndex);
  }

  // Lines formula dialog.

  void formulaApplyThenCancelRestores() {
    int32_t medium = 4, major = 2;
    TWinFormula dialog;
    // The dialog keeps both addresses: Apply writes through them at once, and Cancel has to put
    // the starting values back.
    dialog.SetFormula("Scale : x", &medium, &major);
    QCOMPARE(dialog.windowTitle(), QString("Scale : x"));
    QCOMPARE(dialog.EditMedium->text(), QString("4"));
    QCOMPARE(dialog.EditHeavy->text(), QString("2"));
    watch_.OnDialog([&](QDialog*) {
      dialog.EditMedium->setText("6");
      dialog.EditHeavy->setText("3");
      dialog.BtApply->click();
      // Checked while the dialog is still open, to show that Apply did write before Cancel took it
      // back.
      QCOMPARE(medium, 6);
      QCOMPARE(major, 3);
      dialog.BtCancel->click();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(medium, 4);
    QCOMPARE(major, 2);
  }

  // Each row pairs one entry outside 1 to 1000 with a good one; neither value may be stored, the
  // good one included.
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
    TWinFormula dialog;
    dialog.SetFormula("t", &m, &j);
    dialog.EditMedium->setText(medium);
    dialog.EditHeavy->setText(heavy);
    QVERIFY(!dialog.ApplyFormula());
    QCOMPARE(m, 4);
    QCOMPARE(j, 2);
    QCOMPARE(watch_.boxes.size(), size_t(1));
    QCOMPARE(watch_.boxes[0].text, message);
  }

  void formulaOkWithBadEntryStaysOpen() {
    int32_t medium = 4, major = 2;
    TWinFormula dialog;
    dialog.SetFormula("t", &medium, &major);
    bool stayedOpen = false;
    watch_.OnDialog([&](QDialog*) {
      dialog.EditMedium->setText("x");
      dialog.BtOK->click();
      // result() is 0 both before the dialog ends and after a rejection, so isVisible is needed to
      // tell that it is still open.
      stayedOpen = dialog.isVisible() && dialog.result() == 0;
      dialog.EditMedium->setText("8");
      dialog.EditHeavy->setText("5");
      dialog.BtOK->click();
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
    TWinFormula dialog;
    dialog.SetFormula("t", &medium, &major);
    dialog.EditMedium->setText("9");
    dialog.EditHeavy->setText("9");
    QVERIFY(dialog.ApplyFormula());
    QCOMPARE(medium, 9);
    // Undo goes back to the values given to SetFormula, even after an Apply, and renews the fields
    // as well as the variables.
    dialog.BtUndo->click();
    QCOMPARE(medium, 4);
    QCOMPARE(major, 2);
    QCOMPARE(dialog.EditMedium->text(), QString("4"));
    QCOMPARE(dialog.EditHeavy->text(), QString("2"));
  }

  void formulaChangeFromAxis_data() {
    QTest::addColumn<bool>("ok");
    QTest::newRow("ok") << true;
    QTest::newRow("cancel") << false;
  }
  void formulaChangeFromAxis() {
    QFETCH(bool, ok);
    TAxisFields f;
    f.medium = 2;
    f.major = 5;
    TFrAxeCart axe;
    axe.BindAxis("Abscissa", 0, true, &f.medium, &f.major, &f.count, 2);
    QString title;
    watch_.OnDialog([&](QDialog* d) {
      auto* w = qobject_cast<TWinFormula*>(d);
      // Inside the handler a failed check returns from the lambda only, not from the test.
      QVERIFY(w);
      title = w->windowTitle();
      w->EditMedium->setText("3");
      w->EditHeavy->setText("4");
      // Apply comes before either button, so the cancel row shows that the changed formula is
      // taken back in the axis fields too.
      w->BtApply->click();
      (ok ? w->BtOK : w->BtCancel)->click();
    });
    axe.BtChange->click();
    // The group title brings its own blanks, hence the double spaces around Abscissa.
    QCOMPARE(title, QString("Scale :  Abscissa  Metric"));
    QCOMPARE(f.medium, ok ? 3 : 2);
    QCOMPARE(f.major, ok ? 4 : 5);
    // The label must follow the fields once the dialog has closed.
    QCOMPARE(axe.LblFormula->text(), ok ? QString("3/4") : QString("2/5"));
  }

  // Thresholds dialog.

  void thresholdsShownInCurrentUnit_data() {
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("metric") << 0 << "cm" << QStringList{"2.54", "1.27", "0.51"};
    QTest::newRow("imperial") << 1 << "inch" << QStringList{"1.00", "0.50", "0.20"};
  }
  void thresholdsShownInCurrentUnit() {
    QFETCH(int, system);
    QFETCH(QString, unit);
    QFETCH(QStringList, texts);
    SetUnits(system);
    Extended t10 = 2.54L, t5 = 1.27L, t2 = 0.508L;
    TWinSubdiv dialog;
    dialog.SetThresholds(&t10, &t5, &t2);
    // Texts are gathered in the handler and compared after exec. A comparison failing inside it
    // would return before the Cancel click and leave the dialog open.
    QStringList shown, units;
    watch_.OnDialog([&](QDialog*) {
      shown << dialog.Edit10->text() << dialog.Edit5->text() << dialog.Edit2->text();
      units << dialog.LblUnit10->text() << dialog.LblUnit5->text() << dialog.LblUnit2->text();
      dialog.BtCancel->click();
    });
    dialog.exec();
    QCOMPARE(shown, texts);
    QCOMPARE(units, (QStringList{unit, unit, unit}));
  }

  // Texts are in the order 10, 5, 2. Equal limits pass, a limit below the next one does not, and a
  // decimal comma is accepted.
  void thresholdsOrder_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("equal accepted") << QStringList{"1.00", "1.00", "0.50"} << true;
    QTest::newRow("10 below 5") << QStringList{"1.00", "2.00", "0.50"} << false;
    QTest::newRow("5 below 2") << QStringList{"2.00", "0.50", "0.60"} << false;
    QTest::newRow("comma") << QStringList{"3,5", "1", "0.25"} << true;
  }
  void thresholdsOrder() {
    QFETCH(QStringList, texts);
    QFETCH(bool, accepted);
    Extended t10 = 1.0L, t5 = 0.5L, t2 = 0.2L;
    TWinSubdiv dialog;
    dialog.SetThresholds(&t10, &t5, &t2);
    bool openAfterOk = false;
    watch_.OnDialog([&](QDialog*) {
      dialog.Edit10->setText(texts[0]);
      dialog.Edit5->setText(texts[1]);
      dialog.Edit2->setText(texts[2]);
      dialog.BtOK->click();
      openAfterOk = dialog.isVisible();
      // A refused OK leaves the dialog open, and exec would not return without this Cancel.
      if (openAfterOk) dialog.BtCancel->click();
    });
    const int result = dialog.exec();
    QCOMPARE(result == QDialog::Accepted, accepted);
    QCOMPARE(openAfterOk, !accepted);
    if (accepted) {
      QVERIFY(watch_.boxes.empty());
      const Extended v10 = QString(texts[0]).replace(',', '.').toDouble();
      // As doubles the values are compared with Qt's small tolerance instead of bit for bit.
      QCOMPARE(double(t10), double(v10));
      QCOMPARE(double(t2), QString(texts[2]).toDouble());
      // An accepted entry goes to the caller's variables and to the global Settings alike.
      QCOMPARE(double(Settings.SubdivThreshold10), double(t10));
      QCOMPARE(double(Settings.SubdivThreshold5), double(t5));
      QCOMPARE(double(Settings.SubdivThreshold2), double(t2));
    } else {
      QCOMPARE(watch_.boxes.size(), size_t(1));
      QCOMPARE(watch_.boxes[0].text, QString("Incorrect entries : The limit for 2 subdivisions\n"
                                             "must be lower than the limit for 5 subdivisions\n"
                                             "which must be lower than the limit for 10 subdivisions"));
      QCOMPARE(watch_.boxes[0].buttons, QMessageBox::StandardButtons(QMessageBox::Yes));
      QCOMPARE(double(t10), 1.0);
      QCOMPARE(double(t5), 0.5);
      QCOMPARE(double(t2), 0.2);
      // A refused entry leaves Settings at the default set in init.
      QCOMPARE(double(Settings.SubdivThreshold10), 1.0);
    }
  }

  // row picks the field: 0 for 10, 1 for 5, 2 for 2 subdivisions. In centimetres the minimums are
  // 0.50, 0.25 and 0.10.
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
    // All three start above their minimums and in order. An entry of 0.49 for 10 also falls below
    // the 2.00 for 5, yet the single box expected is about the minimum, so that test has to come
    // before the one on order.
    Extended t10 = 5.0L, t5 = 2.0L, t2 = 1.0L;
    TWinSubdiv dialog;
    dialog.SetThresholds(&t10, &t5, &t2);
    watch_.OnDialog([&](QDialog*) {
      QLineEdit* edits[] = {dialog.Edit10, dialog.Edit5, dialog.Edit2};
      edits[row]->setText(text);
      dialog.BtOK->click();
      dialog.BtCancel->click();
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
      // EditThresholds creates its own dialog, so the handler reaches it through the pointer it is
      // given.
      auto* w = qobject_cast<TWinSubdiv*>(d);
      w->Edit10->setText("1.00");
      w->Edit5->setText("0.50");
      w->Edit2->setText("0.20");
      w->BtOK->click();
    });
    QVERIFY(EditThresholds(nullptr, t10, t5, t2));
    // Inches are multiplied by 2.54 on the way out: 1.00 gives 2.54, 0.50 gives 1.27 and 0.20
    // gives 0.508.
    QCOMPARE(double(t10), 2.54);
    QCOMPARE(double(t5), 1.27);
    QCOMPARE(double(t2), 0.508);
  }

  void thresholdsUndoAndCancel() {
    Extended t10 = 1.0L, t5 = 0.5L, t2 = 0.2L;
    TWinSubdiv dialog;
    dialog.SetThresholds(&t10, &t5, &t2);
    QString afterUndo;
    watch_.OnDialog([&](QDialog*) {
      dialog.Edit10->setText("9.00");
      dialog.BtUndo->click();
      // Taken between the two edits: the first 9.00 is withdrawn by Undo, the second is dropped by
      // Cancel.
      afterUndo = dialog.Edit10->text();
      dialog.Edit10->setText("9.00");
      dialog.BtCancel->click();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(afterUndo, QString("1.00"));
    QCOMPARE(double(t10), 1.0);
    QCOMPARE(double(Settings.SubdivThreshold10), 1.0);
  }

  // Subdivision group.

  void subdivisionChoice() {
    TFrSubdivision fr;
    QCOMPARE(fr.title(), QString(" Subdivisions "));
    // Set before the spy is attached, so the two signals counted below come from the clicks alone.
    fr.SetSubdiv(false);
    QVERIFY(fr.RBWithout->isChecked());
    QVERIFY(!fr.BtThresh->isEnabled());
    QSignalSpy spy(&fr, &TFrSubdivision::SubdivClicked);
    // Forced to false so that the true found after the click must come from the click.
    Settings.WithSubdiv = false;
    fr.RBWith->click();
    QVERIFY(Settings.WithSubdiv);
    QVERIFY(fr.BtThresh->isEnabled());
    fr.RBWithout->click();
    QVERIFY(!Settings.WithSubdiv);
    QVERIFY(!fr.BtThresh->isEnabled());
    QCOMPARE(spy.count(), 2);
    // The signal carries the new state: true for With, then false for Without.
    QCOMPARE(spy[0][0].toBool(), true);
    QCOMPARE(spy[1][0].toBool(), false);
  }
};

// Supplies main with an application object. The moc output is included below because the Q_OBJECT
// class is declared in a .cpp file.
QTEST_MAIN(TAxisEditorsTest)
#include "AxisEditorsTest.moc"
