// The editor frame of the standard rectangular grid, against a live preview.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "ModalWatch.h"
#include "PreviewProbe.h"
#include "model/CurrentDesign.h"
#include "model/Settings.h"
#include "rectangular/CartesianEditor.h"
#include "designs/rectangular/CartesianPaper.h"
#include "PreviewWindow.h"
#include "shared/CartesianAxisEditor.h"
#include "shared/FormulaDialog.h"
#include "EditorTable.h"
#include "shared/SubdivisionEditor.h"
#include "shared/SubdivisionsDialog.h"
#include "shared/LineSetEditor.h"

// Qt Test cases that drive the grid editor through its own widgets and check what lands in the
// design, in GlobalSettings and in the preview. Each test, and each data row, starts from a fresh
// CartesianPaper and preview probe. A test first sets design fields, then calls Frame() to build
// the editor on that design, then acts on a combo, edit, radio or button. Actions are often
// wrapped in a probe call that reports whether the preview repainted or left its zoom. Modal
// windows are handled or recorded by the shared watch.
class CartesianEditorTest : public QObject {
  Q_OBJECT
  ModalWatch watch_;
  // Owns the design that frame_ refers to and CurrentDesign points at, so it has to outlive both
  // uses.
  std::unique_ptr<CartesianPaper> design_;
  std::unique_ptr<CartesianEditor> frame_;
  std::unique_ptr<PreviewProbe> preview_;

  // Builds the editor on the current design_. Call it after the design fields are set, because the
  // tests expect the widgets to show the values present at construction. The returned reference
  // stays valid until the next call or cleanup().
  CartesianEditor& Frame() {
    frame_ = std::make_unique<CartesianEditor>(*design_, nullptr);
    FollowEditor(*frame_);
    return *frame_;
  }

 private slots:
  void initTestCase() {
    GlobalSettings = Settings::Defaults();
    ApplyUnitFactor();
    UnitName = "cm";
  }
  // Runs before every test and every data row. Defaults are restored here because some tests write
  // through to GlobalSettings, and a leftover value would leak into the next one.
  void init() {
    watch_.Clear();
    GlobalSettings = Settings::Defaults();
    design_ = std::make_unique<CartesianPaper>();
    design_->Create();
    // A borrowed pointer: design_ keeps ownership, and cleanup() must null this before the design
    // is freed.
    CurrentDesign = design_.get();
    preview_ = std::make_unique<PreviewProbe>();
  }
  // The editor goes first since it holds a reference to the design. The design goes last, once
  // CurrentDesign no longer points at it.
  void cleanup() {
    frame_.reset();
    preview_.reset();
    CurrentDesign = nullptr;
    design_.reset();
  }

  void registeredByName() {
    RegisterEditors();
    std::unique_ptr<DesignEditor> fr(CreateEditor("tfrcart", *design_, nullptr));
    QVERIFY(dynamic_cast<CartesianEditor*>(fr.get()));
    // Compares addresses, so the editor must work on the very object passed in, not on a copy.
    QCOMPARE(&fr->EditedDesign(), design_.get());
  }

  void creationShowsTheDesign() {
    CartesianPaper& d = *design_;
    d.XScaleKind = skLog;
    // Division indexes count from zero within the list of the chosen scale: 4 on the log scale is
    // "5 cycles", and 2 on the imperial scale is "1/12 inch".
    d.XDivIndex = 4;
    d.XGraduations = false;
    d.XMediumEvery = 3;
    d.YScaleKind = skImperial;
    d.YDivIndex = 2;
    d.YMediumEvery = 6;
    d.YMajorEvery = 2;
    d.WithSubdiv = false;
    d.BlackGraduations = false;
    CartesianEditor& fr = Frame();
    QCOMPARE(fr.XAxisEditor->title(), QString(" Abscissa "));
    QCOMPARE(fr.XAxisEditor->ScaleCombo->currentIndex(), 3);
    QCOMPARE(fr.XAxisEditor->DivisionCombo->currentText(), QString("5 cycles"));
    QVERIFY(!fr.XAxisEditor->WithGraduationCheck->isHidden());
    QVERIFY(!fr.XAxisEditor->WithGraduationCheck->isChecked());
    QCOMPARE(fr.YAxisEditor->title(), QString(" Ordinate "));
    QCOMPARE(fr.YAxisEditor->DivisionCombo->currentText(), QString("1/12 inch"));
    // The label reads medium/major, here YMediumEvery 6 and YMajorEvery 2.
    QCOMPARE(fr.YAxisEditor->FormulaLabel->text(), QString("6/2"));
    QVERIFY(fr.Subdivisions->WithoutRadio->isChecked());
    // With subdivisions off, their thresholds cannot be edited.
    QVERIFY(!fr.Subdivisions->ThresholdsButton->isEnabled());
    QVERIFY(fr.ColorGraduationRadio->isChecked());
    QCOMPARE(fr.GraduationColors->title(), QString(" Color of graduations "));
    QCOMPARE(fr.ColorGraduationRadio->text(), QString("Like major lines"));
    QCOMPARE(fr.BlackGraduationRadio->text(), QString("Black"));
    QCOMPARE(fr.LineSetPanel->BoundLineSet(), &d.LineStyles);
    // Showing the design changes none of it.
    QCOMPARE(d.XDivIndex, 4);
    QCOMPARE(d.XMediumEvery, 3);
    QCOMPARE(d.YMediumEvery, 6);
  }

  // Both groups appear as soon as one axis has a non-linear scale. Kinds 0, 1, 2 and 8 count as
  // linear here, so 8 with 8 hides them, while 0 with 3 shows them because of the ordinate alone.
  void visibilityAtCreation_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("visible");
    QTest::newRow("linear") << 0 << 2 << false;
    QTest::newRow("imperial") << 1 << 1 << false;
    QTest::newRow("log ordinate") << 0 << 3 << true;
    QTest::newRow("rayleigh abscissa") << 7 << 1 << true;
    QTest::newRow("both non-linear") << 5 << 6 << true;
    QTest::newRow("custom step") << 8 << 8 << false;
  }
  void visibilityAtCreation() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(bool, visible);
    design_->XScaleKind = static_cast<uint8_t>(x);
    design_->YScaleKind = static_cast<uint8_t>(y);
    CartesianEditor& fr = Frame();
    // isHidden() tells whether the widget itself was hidden. isVisible() would also be false when
    // the parent window is not on screen.
    QCOMPARE(!fr.Subdivisions->isHidden(), visible);
    QCOMPARE(!fr.GraduationColors->isHidden(), visible);
  }

  void visibilityFollowsScaleChanges() {
    CartesianEditor& fr = Frame();
    auto shown = [&] { return !fr.Subdivisions->isHidden() && !fr.GraduationColors->isHidden(); };
    auto hidden = [&] { return fr.Subdivisions->isHidden() && fr.GraduationColors->isHidden(); };
    QVERIFY(hidden());
    fr.XAxisEditor->ScaleCombo->setCurrentIndex(skLog);
    QVERIFY(shown());
    fr.YAxisEditor->ScaleCombo->setCurrentIndex(skProbability);
    fr.XAxisEditor->ScaleCombo->setCurrentIndex(skMetric);
    // The abscissa is linear again, but the probability ordinate alone must keep the groups shown.
    QVERIFY(shown());
    fr.YAxisEditor->ScaleCombo->setCurrentIndex(skNDivided);
    QVERIFY(hidden());
  }

  // Expected values after picking a scale. Imperial and N divided give the formula 5/2, while log
  // and quadratic leave 5/5. Only N divided resets the count, from 17 to 10.
  void scaleChangeWritesTheAxis_data() {
    QTest::addColumn<bool>("ordinate");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("divIndex");
    QTest::addColumn<int>("divCount");
    QTest::addColumn<int>("medium");
    QTest::addColumn<int>("major");
    QTest::newRow("x imperial") << false << 1 << 3 << 17 << 5 << 2;
    QTest::newRow("x n divided") << false << 2 << 1 << 10 << 5 << 2;
    QTest::newRow("x log keeps formula") << false << 3 << 2 << 17 << 5 << 5;
    QTest::newRow("y quadratic") << true << 4 << 1 << 17 << 5 << 5;
    QTest::newRow("y n divided") << true << 2 << 1 << 10 << 5 << 2;
  }
  void scaleChangeWritesTheAxis() {
    QFETCH(bool, ordinate);
    QFETCH(int, kind);
    QFETCH(int, divIndex);
    QFETCH(int, divCount);
    QFETCH(int, medium);
    QFETCH(int, major);
    // 17 differs from the 10 that N divided sets, so a reset count can be told from an untouched
    // one.
    design_->XDivCount = design_->YDivCount = 17;
    CartesianEditor& fr = Frame();
    CartesianAxisEditor* axe = ordinate ? fr.YAxisEditor : fr.XAxisEditor;
    QVERIFY(preview_->Repaints([&] { axe->ScaleCombo->setCurrentIndex(kind); }));
    const CartesianPaper& d = *design_;
    QCOMPARE(int(ordinate ? d.YScaleKind : d.XScaleKind), kind);
    QCOMPARE(ordinate ? d.YDivIndex : d.XDivIndex, divIndex);
    QCOMPARE(ordinate ? d.YDivCount : d.XDivCount, divCount);
    QCOMPARE(ordinate ? d.YMediumEvery : d.XMediumEvery, medium);
    QCOMPARE(ordinate ? d.YMajorEvery : d.XMajorEvery, major);
    // The other axis is left alone.
    QCOMPARE(int(ordinate ? d.XScaleKind : d.YScaleKind), 0);
    // Index 1 is what a fresh design holds, so this catches a write to the wrong axis.
    QCOMPARE(ordinate ? d.XDivIndex : d.YDivIndex, 1);
  }

  void divisionChangeWritesIndexAndFormula_data() {
    QTest::addColumn<bool>("ordinate");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("medium");
    QTest::addColumn<int>("major");
    QTest::newRow("x 10 mm") << false << 0 << 3 << 5 << 2;
    QTest::newRow("y 1/20 inch") << true << 1 << 0 << 10 << 5;
    // On a log scale the division changes only the index; the formula stays at the 4/4 seeded
    // below.
    QTest::newRow("y 6 cycles") << true << 3 << 5 << 4 << 4;
  }
  void divisionChangeWritesIndexAndFormula() {
    QFETCH(bool, ordinate);
    QFETCH(int, kind);
    QFETCH(int, index);
    QFETCH(int, medium);
    QFETCH(int, major);
    CartesianPaper& d = *design_;
    (ordinate ? d.YScaleKind : d.XScaleKind) = static_cast<uint8_t>(kind);
    // No linear row expects 4, so a formula that was not rewritten would fail there.
    d.XMediumEvery = d.XMajorEvery = d.YMediumEvery = d.YMajorEvery = 4;
    CartesianEditor& fr = Frame();
    CartesianAxisEditor* axe = ordinate ? fr.YAxisEditor : fr.XAxisEditor;
    QVERIFY(preview_->Repaints([&] { axe->DivisionCombo->setCurrentIndex(index); }));
    QCOMPARE(ordinate ? d.YDivIndex : d.XDivIndex, index);
    QCOMPARE(ordinate ? d.YMediumEvery : d.XMediumEvery, medium);
    QCOMPARE(ordinate ? d.YMajorEvery : d.XMajorEvery, major);
  }

  void divisionCountApply() {
    design_->XScaleKind = skNDivided;
    design_->XDivCount = 12;
    CartesianEditor& fr = Frame();
    QLineEdit* edit = fr.XAxisEditor->DivisionEdit;
    QCOMPARE(edit->text(), QString("12"));
    edit->setText("250");
    // Return in the edit applies the count, just as the Apply button does below.
    QVERIFY(preview_->Repaints([&] { QTest::keyClick(edit, Qt::Key_Return); }));
    QCOMPARE(design_->XDivCount, 250);
    edit->setText("600");
    // 600 exceeds the maximum of 500: no repaint, the design keeps 250, and exactly one message
    // box appears.
    QVERIFY(!preview_->Repaints([&] { fr.XAxisEditor->ApplyButton->click(); }));
    QCOMPARE(design_->XDivCount, 250);
    QCOMPARE(watch_.boxes.size(), size_t(1));
    QCOMPARE(watch_.boxes[0].text, QString("600 is too high\nMaximum allowed = 500"));
  }

  void showGraduations_data() {
    QTest::addColumn<bool>("ordinate");
    QTest::newRow("abscissa") << false;
    QTest::newRow("ordinate") << true;
  }
  void showGraduations() {
    QFETCH(bool, ordinate);
    design_->XScaleKind = design_->YScaleKind = skSquareRoot;
    CartesianEditor& fr = Frame();
    QCheckBox* box = (ordinate ? fr.YAxisEditor : fr.XAxisEditor)->WithGraduationCheck;
    QCOMPARE(box->text(), QString("Show graduations"));
    QVERIFY(box->isChecked());
    QVERIFY(preview_->Repaints([&] { box->click(); }));
    // Only the clicked axis is turned off. In the abscissa row ordinate is false, so XGraduations
    // must be false and YGraduations true.
    QCOMPARE(design_->XGraduations, ordinate);
    QCOMPARE(design_->YGraduations, !ordinate);
    box->click();
    QVERIFY(design_->XGraduations && design_->YGraduations);
  }

  // The choice is written both to the design and to GlobalSettings, so both start as true to make
  // the first click visible in each.
  void subdivisionChoice() {
    design_->XScaleKind = skLog;
    design_->WithSubdiv = true;
    GlobalSettings.WithSubdiv = true;
    CartesianEditor& fr = Frame();
    QVERIFY(fr.Subdivisions->WithRadio->isChecked());
    QVERIFY(preview_->Repaints([&] { fr.Subdivisions->WithoutRadio->click(); }));
    QVERIFY(!design_->WithSubdiv);
    QVERIFY(!GlobalSettings.WithSubdiv);
    fr.Subdivisions->WithRadio->click();
    QVERIFY(design_->WithSubdiv);
    QVERIFY(GlobalSettings.WithSubdiv);
  }

  void thresholdsButton_data() {
    QTest::addColumn<bool>("ok");
    QTest::newRow("ok") << true;
    QTest::newRow("cancel") << false;
  }
  void thresholdsButton() {
    QFETCH(bool, ok);
    design_->XScaleKind = skLog;
    design_->SubdivThreshold10 = 1.5L;
    design_->SubdivThreshold5 = 0.75L;
    design_->SubdivThreshold2 = 0.3L;
    CartesianEditor& fr = Frame();
    QString shown;
    // The handler must be registered before the click that opens the dialog, since the modal
    // dialog holds up the test until it closes.
    watch_.OnDialog([&](QDialog* d) {
      auto* w = qobject_cast<SubdivisionsDialog*>(d);
      QVERIFY(w);
      shown = w->TenthsEdit->text() + " " + w->FifthsEdit->text() + " " + w->HalvesEdit->text();
      w->TenthsEdit->setText("3");
      w->FifthsEdit->setText("2");
      w->HalvesEdit->setText("1");
      (ok ? w->OkButton : w->CancelButton)->click();
    });
    // Only OK repaints; Cancel must leave the preview alone.
    QCOMPARE(preview_->Repaints([&] { fr.Subdivisions->ThresholdsButton->click(); }), ok);
    QCOMPARE(shown, QString("1.50 0.75 0.30"));
    QCOMPARE(double(design_->SubdivThreshold10), ok ? 3.0 : 1.5);
    QCOMPARE(double(design_->SubdivThreshold5), ok ? 2.0 : 0.75);
    QCOMPARE(double(design_->SubdivThreshold2), ok ? 1.0 : 0.3);
    // The design thresholds set above never reach GlobalSettings by themselves, so after Cancel
    // the default is still there, while OK stores 3.
    QCOMPARE(double(GlobalSettings.SubdivThreshold10), ok ? 3.0 : double(Settings::Defaults().SubdivThreshold10));
  }

  void colorOfGraduationsOnlyLeavesZoom() {
    design_->XScaleKind = skLog;
    design_->BlackGraduations = false;
    CartesianEditor& fr = Frame();
    QVERIFY(preview_->LeavesZoom([&] { fr.BlackGraduationRadio->click(); }));
    QVERIFY(design_->BlackGraduations);
    // The second click must not repaint, yet the design still takes the new value.
    QVERIFY(!preview_->Repaints([&] { fr.ColorGraduationRadio->click(); }));
    QVERIFY(!design_->BlackGraduations);
  }

  // The dialog's medium and heavy values become YMediumEvery and YMajorEvery, and the label
  // follows as "4/3".
  void formulaChangeLeavesZoom() {
    CartesianEditor& fr = Frame();
    watch_.OnDialog([&](QDialog* d) {
      auto* w = qobject_cast<FormulaDialog*>(d);
      QVERIFY(w);
      w->MediumEdit->setText("4");
      w->HeavyEdit->setText("3");
      w->OkButton->click();
    });
    QVERIFY(preview_->LeavesZoom([&] { fr.YAxisEditor->ChangeButton->click(); }));
    QCOMPARE(design_->YMediumEvery, 4);
    QCOMPARE(design_->YMajorEvery, 3);
    QCOMPARE(fr.YAxisEditor->FormulaLabel->text(), QString("4/3"));
  }
};

// Supplies main() and runs every private slot as a test. The .moc include after it is needed
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(CartesianEditorTest)
#include "CartesianEditorTest.moc"
