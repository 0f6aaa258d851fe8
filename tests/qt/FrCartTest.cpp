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
#include "model/Current.h"
#include "model/Settings.h"
#include "papers/rectangular/FrCart.h"
#include "papers/rectangular/PapCart.h"
#include "preview/View.h"
#include "toolkit/AxeCart.h"
#include "toolkit/Formula.h"
#include "papers/Frames.h"
#include "toolkit/Subdivision.h"
#include "toolkit/Subdivisions.h"
#include "toolkit/TraitMulti.h"

// Checks a rectangular-grid editor frame by operating its widgets and comparing the design fields,
// the global Settings and the reaction of a live preview. init() gives each test a fresh design,
// made current before the preview probe exists; the test then sets design fields and calls
// Frame(), so the frame opens on those values. Signals from the frame reach the preview through
// FollowEditor, and the probe reports whether an action repainted it or took it out of zoom.
// Dialogs and message boxes opened by the frame are handled through watch_, which has to be
// prepared before the click that opens them.
class TFrCartTest : public QObject {
  Q_OBJECT
  TModalWatch watch_;
  std::unique_ptr<TPapCart> design_;
  std::unique_ptr<TFrCart> frame_;
  std::unique_ptr<TPreviewProbe> preview_;

  // Builds the frame from the design as it stands at the call, so a test must set its design
  // fields first. A test that skips this call has no frame and nothing connected to the preview.
  TFrCart& Frame() {
    frame_ = std::make_unique<TFrCart>(*design_, nullptr);
    FollowEditor(*frame_);
    return *frame_;
  }

 private slots:
  void initTestCase() {
    Settings = TSettings::Defaults();
    ApplyUnitFactor();
    UnitName = "cm";
  }
  // Settings is a global that several tests change through the frame, so it is reset here as well
  // as in initTestCase(). The box record is cleared too, since divisionCountApply() counts the
  // boxes from zero.
  void init() {
    watch_.Clear();
    Settings = TSettings::Defaults();
    design_ = std::make_unique<TPapCart>();
    design_->Create();
    CurrentDesign = design_.get();
    preview_ = std::make_unique<TPreviewProbe>();
  }
  // The frame goes first because it was built on a reference to the design. CurrentDesign is a
  // plain pointer and is nulled before the design is freed, so it never points at a deleted
  // object.
  void cleanup() {
    frame_.reset();
    preview_.reset();
    CurrentDesign = nullptr;
    design_.reset();
  }

  void registeredByName() {
    RegisterFrames();
    // The name is given in lower case, so the lookup must ignore letter case. With a null parent
    // no Qt object owns the frame, and the unique_ptr has to delete it.
    std::unique_ptr<TFrEditor> fr(CreateFrame("tfrcart", *design_, nullptr));
    QVERIFY(dynamic_cast<TFrCart*>(fr.get()));
    QCOMPARE(&fr->Design(), design_.get());
  }

  void creationShowsTheDesign() {
    TPapCart& d = *design_;
    d.XScaleKind = skLog;
    // Division indexes count from 0, so index 4 on the log scale is the fifth entry, "5 cycles".
    // In the same way index 2 of the imperial list is "1/12 inch".
    d.XDivIndex = 4;
    d.XGraduations = false;
    d.XMediumEvery = 3;
    d.YScaleKind = skImperial;
    d.YDivIndex = 2;
    d.YMediumEvery = 6;
    d.YMajorEvery = 2;
    d.WithSubdiv = false;
    d.BlackGraduations = false;
    TFrCart& fr = Frame();
    QCOMPARE(fr.FrAxeCartX->title(), QString(" Abscissa "));
    QCOMPARE(fr.FrAxeCartX->CBScale->currentIndex(), 3);
    QCOMPARE(fr.FrAxeCartX->CBDiv->currentText(), QString("5 cycles"));
    // isHidden() is used rather than isVisible() because the frame is never shown: isVisible()
    // would be false for each child, while isHidden() tells whether the child itself was hidden.
    QVERIFY(!fr.FrAxeCartX->CBWithGradu->isHidden());
    QVERIFY(!fr.FrAxeCartX->CBWithGradu->isChecked());
    QCOMPARE(fr.FrAxeCartY->title(), QString(" Ordinate "));
    QCOMPARE(fr.FrAxeCartY->CBDiv->currentText(), QString("1/12 inch"));
    // The label reads medium over major: YMediumEvery 6 and YMajorEvery 2 give "6/2".
    QCOMPARE(fr.FrAxeCartY->LblFormula->text(), QString("6/2"));
    QVERIFY(fr.FrSubdiv->RBWithout->isChecked());
    QVERIFY(!fr.FrSubdiv->BtThresh->isEnabled());
    QVERIFY(fr.RBColorGradu->isChecked());
    QCOMPARE(fr.GBColorGradu->title(), QString(" Color of graduations "));
    QCOMPARE(fr.RBColorGradu->text(), QString("Like major lines"));
    QCOMPARE(fr.RBBlackGradu->text(), QString("Black"));
    // Addresses are compared, not contents: the pen frame must be bound to the design's own line
    // set, so that an edit there lands in the design.
    QCOMPARE(fr.FrTraitMulti1->BoundLineSet(), &d.LineSet);
    // Showing the design changes none of it.
    QCOMPARE(d.XDivIndex, 4);
    // Filling the combo boxes can fire the same signals as a user's choice, and a choice may write
    // a new formula. The planted 3 and 6 would be lost if loading the frame ran those handlers.
    QCOMPARE(d.XMediumEvery, 3);
    QCOMPARE(d.YMediumEvery, 6);
  }

  void visibilityAtCreation_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("visible");
    QTest::newRow("linear") << 0 << 2 << false;
    QTest::newRow("imperial") << 1 << 1 << false;
    QTest::newRow("log ordinate") << 0 << 3 << true;
    QTest::newRow("rayleigh abscissa") << 7 << 1 << true;
    QTest::newRow("both non-linear") << 5 << 6 << true;
    // Kind 8 lies above the non-linear kinds 3, 5, 6 and 7 used in the other rows yet still hides
    // both groups, so a plain "greater than 2" test on the kind would fail here.
    QTest::newRow("custom step") << 8 << 8 << false;
  }
  void visibilityAtCreation() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(bool, visible);
    design_->XScaleKind = static_cast<uint8_t>(x);
    design_->YScaleKind = static_cast<uint8_t>(y);
    TFrCart& fr = Frame();
    QCOMPARE(!fr.FrSubdiv->isHidden(), visible);
    QCOMPARE(!fr.GBColorGradu->isHidden(), visible);
  }

  void visibilityFollowsScaleChanges() {
    TFrCart& fr = Frame();
    // The two lambdas are not opposites. Each asks both groups to agree, so a state with one group
    // shown and the other hidden fails whichever check comes next.
    auto shown = [&] { return !fr.FrSubdiv->isHidden() && !fr.GBColorGradu->isHidden(); };
    auto hidden = [&] { return fr.FrSubdiv->isHidden() && fr.GBColorGradu->isHidden(); };
    QVERIFY(hidden());
    fr.FrAxeCartX->CBScale->setCurrentIndex(skLog);
    QVERIFY(shown());
    // The ordinate becomes non-linear before the abscissa returns to metric. One non-linear axis
    // is enough to keep the groups shown; they go away once the ordinate is linear too.
    fr.FrAxeCartY->CBScale->setCurrentIndex(skProbability);
    fr.FrAxeCartX->CBScale->setCurrentIndex(skMetric);
    QVERIFY(shown());
    fr.FrAxeCartY->CBScale->setCurrentIndex(skNDivided);
    QVERIFY(hidden());
  }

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
    // 17 is a marker that differs from the 10 written when "n divided" is chosen. Rows expecting
    // 17 thus prove that the other kinds leave the division count alone.
    design_->XDivCount = design_->YDivCount = 17;
    TFrCart& fr = Frame();
    TFrAxeCart* axe = ordinate ? fr.FrAxeCartY : fr.FrAxeCartX;
    // The combo index equals the scale kind number, and setCurrentIndex() emits the change signal
    // just as a user's choice does, so the frame's handler runs inside this call.
    QVERIFY(preview_->Repaints([&] { axe->CBScale->setCurrentIndex(kind); }));
    const TPapCart& d = *design_;
    QCOMPARE(int(ordinate ? d.YScaleKind : d.XScaleKind), kind);
    QCOMPARE(ordinate ? d.YDivIndex : d.XDivIndex, divIndex);
    QCOMPARE(ordinate ? d.YDivCount : d.XDivCount, divCount);
    QCOMPARE(ordinate ? d.YMediumEvery : d.XMediumEvery, medium);
    QCOMPARE(ordinate ? d.YMajorEvery : d.XMajorEvery, major);
    // The other axis is left alone.
    QCOMPARE(int(ordinate ? d.XScaleKind : d.YScaleKind), 0);
    // Kind 0 and division index 1 are what the new design started with, as the test sets neither.
    // They would differ if a handler wrote to the wrong axis.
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
    // The expected 4 and 4 are the values planted by the test: on the log scale a new number of
    // cycles leaves the formula alone, whereas the two linear rows replace it with 5/2 and 10/5.
    QTest::newRow("y 6 cycles") << true << 3 << 5 << 4 << 4;
  }
  void divisionChangeWritesIndexAndFormula() {
    QFETCH(bool, ordinate);
    QFETCH(int, kind);
    QFETCH(int, index);
    QFETCH(int, medium);
    QFETCH(int, major);
    TPapCart& d = *design_;
    (ordinate ? d.YScaleKind : d.XScaleKind) = static_cast<uint8_t>(kind);
    d.XMediumEvery = d.XMajorEvery = d.YMediumEvery = d.YMajorEvery = 4;
    TFrCart& fr = Frame();
    TFrAxeCart* axe = ordinate ? fr.FrAxeCartY : fr.FrAxeCartX;
    QVERIFY(preview_->Repaints([&] { axe->CBDiv->setCurrentIndex(index); }));
    QCOMPARE(ordinate ? d.YDivIndex : d.XDivIndex, index);
    QCOMPARE(ordinate ? d.YMediumEvery : d.XMediumEvery, medium);
    QCOMPARE(ordinate ? d.YMajorEvery : d.XMajorEvery, major);
  }

  void divisionCountApply() {
    design_->XScaleKind = skNDivided;
    design_->XDivCount = 12;
    TFrCart& fr = Frame();
    QLineEdit* edit = fr.FrAxeCartX->EditDiv;
    QCOMPARE(edit->text(), QString("12"));
    edit->setText("250");
    // Return in the edit field applies the count as the Apply button does; the refused value below
    // goes through the button, so both routes are covered.
    QVERIFY(preview_->Repaints([&] { QTest::keyClick(edit, Qt::Key_Return); }));
    QCOMPARE(design_->XDivCount, 250);
    edit->setText("600");
    QVERIFY(!preview_->Repaints([&] { fr.FrAxeCartX->BtApply->click(); }));
    QCOMPARE(design_->XDivCount, 250);
    // The count is checked before boxes[0] is read, because a failed QCOMPARE returns from the
    // test and so prevents reading an empty list.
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
    TFrCart& fr = Frame();
    QCheckBox* box = (ordinate ? fr.FrAxeCartY : fr.FrAxeCartX)->CBWithGradu;
    QCOMPARE(box->text(), QString("Show graduations"));
    QVERIFY(box->isChecked());
    QVERIFY(preview_->Repaints([&] { box->click(); }));
    // The axis not clicked keeps its graduations. In the "ordinate" row X stays true and Y turns
    // false; in the "abscissa" row it is the reverse.
    QCOMPARE(design_->XGraduations, ordinate);
    QCOMPARE(design_->YGraduations, !ordinate);
    box->click();
    QVERIFY(design_->XGraduations && design_->YGraduations);
  }

  void subdivisionChoice() {
    design_->XScaleKind = skLog;
    design_->WithSubdiv = true;
    // Settings is set to true beforehand so that the change to false below is seen to come from
    // the click, whatever the default is.
    Settings.WithSubdiv = true;
    TFrCart& fr = Frame();
    QVERIFY(fr.FrSubdiv->RBWith->isChecked());
    QVERIFY(preview_->Repaints([&] { fr.FrSubdiv->RBWithout->click(); }));
    QVERIFY(!design_->WithSubdiv);
    QVERIFY(!Settings.WithSubdiv);
    fr.FrSubdiv->RBWith->click();
    QVERIFY(design_->WithSubdiv);
    QVERIFY(Settings.WithSubdiv);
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
    TFrCart& fr = Frame();
    QString shown;
    // The handler is registered before the click because the dialog runs inside click(). Capturing
    // locals by reference works for the same reason: they are still alive when it is called.
    watch_.OnDialog([&](QDialog* d) {
      auto* w = qobject_cast<TWinSubdiv*>(d);
      QVERIFY(w);
      shown = w->Edit10->text() + " " + w->Edit5->text() + " " + w->Edit2->text();
      w->Edit10->setText("3");
      w->Edit5->setText("2");
      w->Edit2->setText("1");
      (ok ? w->BtOK : w->BtCancel)->click();
    });
    QCOMPARE(preview_->Repaints([&] { fr.FrSubdiv->BtThresh->click(); }), ok);
    QCOMPARE(shown, QString("1.50 0.75 0.30"));
    QCOMPARE(double(design_->SubdivThreshold10), ok ? 3.0 : 1.5);
    QCOMPARE(double(design_->SubdivThreshold5), ok ? 2.0 : 0.75);
    QCOMPARE(double(design_->SubdivThreshold2), ok ? 1.0 : 0.3);
    // On Cancel the setting must equal the defaults, which init() restored, and not the design's
    // 1.5.
    QCOMPARE(double(Settings.SubdivThreshold10), ok ? 3.0 : double(TSettings::Defaults().SubdivThreshold10));
  }

  void colourOfGraduationsOnlyLeavesZoom() {
    design_->XScaleKind = skLog;
    design_->BlackGraduations = false;
    TFrCart& fr = Frame();
    // A switch to black takes the preview out of zoom, while the second click, made when it is no
    // longer zoomed, must cause no repaint. The design field follows both clicks.
    QVERIFY(preview_->LeavesZoom([&] { fr.RBBlackGradu->click(); }));
    QVERIFY(design_->BlackGraduations);
    QVERIFY(!preview_->Repaints([&] { fr.RBColorGradu->click(); }));
    QVERIFY(!design_->BlackGraduations);
  }

  void formulaChangeLeavesZoom() {
    TFrCart& fr = Frame();
    watch_.OnDialog([&](QDialog* d) {
      auto* w = qobject_cast<TWinFormula*>(d);
      QVERIFY(w);
      w->EditMedium->setText("4");
      w->EditHeavy->setText("3");
      w->BtOK->click();
    });
    // Medium 4 and heavy 3 typed in the dialog go to YMediumEvery and YMajorEvery, and the frame's
    // own label is refreshed to "4/3" as well.
    QVERIFY(preview_->LeavesZoom([&] { fr.FrAxeCartY->BtChange->click(); }));
    QCOMPARE(design_->YMediumEvery, 4);
    QCOMPARE(design_->YMajorEvery, 3);
    QCOMPARE(fr.FrAxeCartY->LblFormula->text(), QString("4/3"));
  }
};

QTEST_MAIN(TFrCartTest)
#include "FrCartTest.moc"
