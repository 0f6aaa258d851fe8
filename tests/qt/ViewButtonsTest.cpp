// The margins and size panel: entries, their limits and messages, the 5 cm
// minimum, the ratio, Enter and Escape.
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <memory>

#include "PreviewTestSupport.h"
#include "model/CurrentDesign.h"
#include "model/Design.h"
#include "PreviewWindow.h"
#include "ViewButtons.h"
#include "kinds/KindTable.h"

// Drives the margins and size panel of a shown preview on a sheet 20 cm wide and 28 cm high. Each
// test starts from an area of 16 x 24 cm at (2, 2), types into the entries and applies them by a
// direct call, a button or a key. It then compares the edges stored in the design, in centimetres,
// with the expected ones, and often the texts the panel shows afterwards. Entries are in the
// current unit, so the tests in inches switch the unit factor before they type.
Q_DECLARE_METATYPE(Rect)

namespace {
// The tolerance is absolute, so it also works for an edge expected at 0. It absorbs the rounding
// of unit conversions and of subtracting edges.
bool Near(Extended a, Extended b) { return std::fabs(a - b) <= 1e-9L; }
}  // namespace

class ViewButtonsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Design> design_;
  // Declared after design_, so it is destroyed first even without cleanup.
  std::unique_ptr<PreviewWindow> view_;
  // Belongs to view_ and is valid only between init and cleanup.
  ViewButtons* fr_ = nullptr;
  // Number of times the panel has reported a changed area since init.
  int areaChanges_ = 0;

  Design& D() { return *design_; }

  // Writes the edges straight into the design, past the panel's limits, then refreshes the preview
  // and the entries so that both start from the same area. The ratio is height over width; 0
  // leaves the two independent.
  void SetArea(Extended l, Extended t, Extended r, Extended b, Extended ratio = 0) {
    D().AreaLeft = l, D().AreaTop = t, D().AreaRight = r, D().AreaBottom = b;
    D().Ratio = ratio;
    view_->UpdateAreaRect();
    view_->RefreshMargins();
  }

  // Only changes the text; nothing reaches the design until the entries are applied.
  void Type(QLineEdit* e, const QString& text) { e->setText(text); }

 private slots:
  void init() {
    UseTestSheet();
    design_ = CreateDesign(0);
    CurrentDesign = design_.get();
    view_ = std::make_unique<PreviewWindow>();
    view_->resize(506, 880);
    view_->show();
    view_->activateWindow();
    // Keyboard focus exists only in an active window, and several tests check which entry has it.
    QVERIFY(QTest::qWaitForWindowActive(view_.get()));
    fr_ = view_->Buttons;
    SetArea(2, 2, 18, 26);
    areaChanges_ = 0;
    // Wraps the panel's own callback instead of replacing it, so that changes are counted and the
    // preview still follows them.
    const auto update = fr_->OnAreaChanged;
    fr_->OnAreaChanged = [this, update] {
      ++areaChanges_;
      update();
    };
  }

  // The view goes while its design still exists, and CurrentDesign is cleared before the design is
  // freed, so it never points to a dead object.
  void cleanup() {
    view_.reset();
    CurrentDesign = nullptr;
    design_.reset();
  }

  void showsMarginsAndSize() {
    // Cleared so that the last check of this part proves that ShowArea computes both from the
    // edges.
    D().AreaWidth = D().AreaHeight = 0;
    fr_->ShowArea(D());
    QCOMPARE(fr_->LeftEdit->text(), QString("2.00"));
    QCOMPARE(fr_->TopEdit->text(), QString("2.00"));
    QCOMPARE(fr_->RightEdit->text(), QString("2.00"));
    QCOMPARE(fr_->BottomEdit->text(), QString("2.00"));
    QCOMPARE(fr_->WidthEdit->text(), QString("16.00"));
    QCOMPARE(fr_->HeightEdit->text(), QString("24.00"));
    QVERIFY(Near(D().AreaWidth, 16) && Near(D().AreaHeight, 24));

    // The stored centimetres stay as they are and only the display changes: 2 / 2.54 shows as 0.79
    // and 16 / 2.54 as 6.30.
    GlobalSettings.UnitSystem = 1;
    ApplyUnitFactor();
    UnitName = "inch";
    view_->SetUnitCaptions();
    fr_->ShowArea(D());
    QCOMPARE(fr_->LeftEdit->text(), QString("0.79"));
    QCOMPARE(fr_->WidthEdit->text(), QString("6.30"));
    QCOMPARE(fr_->MarginsGroup->title(), QString(" Margins (inch)"));
    QCOMPARE(fr_->SizeGroup->title(), QString(" Size (inch)"));
  }

  void marginsKeepFiveCentimetres_data() {
    // The text is a margin, while the four expected values are edges measured from the sheet's top
    // left corner.
    QTest::addColumn<int>("edit");  // tag
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("right");
    QTest::addColumn<double>("bottom");
    // A right margin of 15 puts the right edge at 20 - 15 = 5. The left edge at 2 would leave only
    // 3 cm, so it moves to 0.
    QTest::newRow("right margin pushes the left edge") << 2 << "15" << 0.0 << 2.0 << 5.0 << 26.0;
    QTest::newRow("left margin pushes the right edge") << 0 << "14" << 14.0 << 2.0 << 19.0 << 26.0;
    // The bottom edge lands at 28 - 22 = 6, and the top edge moves up from 2 to 1 to keep 5 cm.
    QTest::newRow("bottom margin pushes the top edge") << 3 << "22" << 2.0 << 1.0 << 18.0 << 6.0;
    QTest::newRow("top margin pushes the bottom edge") << 1 << "22" << 2.0 << 22.0 << 18.0 << 27.0;
    QTest::newRow("plain left margin") << 0 << "3" << 3.0 << 2.0 << 18.0 << 26.0;
    // Digits past the second decimal are cut off: rounding would give 3.46.
    QTest::newRow("comma separator, truncated") << 0 << "3,456" << 3.45 << 2.0 << 18.0 << 26.0;
  }

  void marginsKeepFiveCentimetres() {
    QFETCH(int, edit);
    QFETCH(QString, text);
    QFETCH(double, left);
    QFETCH(double, top);
    QFETCH(double, right);
    QFETCH(double, bottom);
    // The order must match the numbers in the edit column.
    QLineEdit* const edits[] = {fr_->LeftEdit, fr_->TopEdit, fr_->RightEdit, fr_->BottomEdit};
    Type(edits[edit], text);
    QVERIFY(fr_->ApplyMargins());
    QVERIFY(Near(D().AreaLeft, left));
    QVERIFY(Near(D().AreaTop, top));
    QVERIFY(Near(D().AreaRight, right));
    QVERIFY(Near(D().AreaBottom, bottom));
    QVERIFY(Near(D().AreaWidth, right - left));
    // The entries are filled again from the stored edges, so a left edge pushed to 0 shows as
    // 0.00.
    QCOMPARE(fr_->LeftEdit->text(), QString::number(left, 'f', 2));
  }

  void smallChangesAreIgnored() {
    // The entry shows 2.003 as 2.00. Applying that unchanged text must not overwrite the finer
    // stored value, and the width of 15.997, shown as 16.00, is no change either.
    D().AreaLeft = 2.003L;
    Type(fr_->LeftEdit, "2.00");
    QVERIFY(!fr_->ApplyMargins());
    QVERIFY(Near(D().AreaLeft, 2.003L));
    QVERIFY(!fr_->ApplySize());
  }

  void refusedEntries_data() {
    QTest::addColumn<int>("edit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // A margin may take all of the sheet but the 5 cm minimum: 20 - 5 = 15 across and 28 - 5 = 23
    // down. A size may reach the full sheet.
    QTest::newRow("margin too high") << 0 << "21" << "21 is a too high value\nMaximum allowed = 15.00";
    QTest::newRow("bottom margin too high") << 3 << "23.5" << "23.5 is a too high value\nMaximum allowed = 23.00";
    QTest::newRow("margin too low") << 1 << "-1" << "-1 is a too low value\nMinimum allowed = 0.00";
    QTest::newRow("not a number") << 2 << "abc" << "'abc' is not a valid floating point value";
    QTest::newRow("width too low") << 4 << "4" << "4 is a too low value\nMinimum allowed = 5.00";
    QTest::newRow("height too high") << 5 << "28.01" << "28.01 is a too high value\nMaximum allowed = 28.00";
  }

  void refusedEntries() {
    QFETCH(int, edit);
    QFETCH(QString, text);
    QFETCH(QString, message);
    // Numbers 0 to 3 are margins and 4 and 5 sizes, which decides the button pressed below.
    QLineEdit* const edits[] = {fr_->LeftEdit, fr_->TopEdit, fr_->RightEdit, fr_->BottomEdit, fr_->WidthEdit, fr_->HeightEdit};
    QLineEdit* e = edits[edit];
    Type(e, text);
    BoxSeen seen;
    // Must be set up before the click, because the box blocks in its own event loop until it is
    // closed.
    CatchNextBox(seen);
    (edit < 4 ? fr_->ApplyMarginsButton : fr_->ApplySizeButton)->click();
    QCOMPARE(seen.count, 1);
    QCOMPARE(seen.title, QString("Tesselor"));
    QCOMPARE(seen.text, message);
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QVERIFY(fr_->EntryFailed());
    QCOMPARE(view_->focusWidget(), e);  // not sent back to the left margin
    // The refused text is selected, so the next key typed replaces it.
    QCOMPARE(e->selectedText(), text);
    QCOMPARE(areaChanges_, 0);
    QVERIFY(Near(D().AreaLeft, 2) && Near(D().AreaTop, 2) && Near(D().AreaRight, 18) && Near(D().AreaBottom, 26));
  }

  // The valid left margin comes before the bad top one, yet it is not stored: all entries have to
  // pass before the design is touched.
  void aRefusedEntryStoresNothing() {
    Type(fr_->LeftEdit, "3");
    Type(fr_->TopEdit, "x");
    BoxSeen seen;
    CatchNextBox(seen);
    QVERIFY(!fr_->ApplyMargins());
    QCOMPARE(seen.count, 1);
    QVERIFY(Near(D().AreaLeft, 2));
  }

  void sizeWithoutRatio_data() {
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("right");
    QTest::addColumn<double>("bottom");
    QTest::newRow("narrower") << "10" << "24" << 2.0 << 2.0 << 12.0 << 26.0;
    // From the left edge at 2 the area would end at 21, beyond the sheet's 20, so it shifts left
    // by 1.
    QTest::newRow("wider than the room right") << "19" << "24" << 1.0 << 2.0 << 20.0 << 26.0;
    // 2 + 27.5 = 29.5 passes the sheet's 28, so the top edge moves up by 1.5 to 0.5.
    QTest::newRow("higher than the room below") << "16" << "27.5" << 2.0 << 0.5 << 18.0 << 28.0;
  }

  void sizeWithoutRatio() {
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(double, left);
    QFETCH(double, top);
    QFETCH(double, right);
    QFETCH(double, bottom);
    Type(fr_->WidthEdit, width);
    Type(fr_->HeightEdit, height);
    QVERIFY(fr_->ApplySize());
    QVERIFY(Near(D().AreaLeft, left) && Near(D().AreaTop, top));
    QVERIFY(Near(D().AreaRight, right) && Near(D().AreaBottom, bottom));
  }

  void sizeWithRatio_data() {
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("right");
    QTest::addColumn<double>("bottom");
    // Area 10 x 15 at (2, 2), ratio 1.5.
    QTest::newRow("width sets the height") << "12" << "15" << 2.0 << 2.0 << 14.0 << 20.0;
    // The width entry is unchanged, so the height leads: 27 / 1.5 = 18 wide. From the top at 2 it
    // would end at 29, so the top moves to 1.
    QTest::newRow("height alone sets the width, pushed back") << "10" << "27" << 2.0 << 1.0 << 20.0 << 28.0;
    // 19 x 1.5 = 28.5 is higher than the sheet, so the height becomes 28 and the width 28 / 1.5,
    // about 18.67. From 2 that would pass the right edge at 20, so the left edge moves to about
    // 1.33.
    QTest::newRow("width limited by the sheet's height")
        << "19" << "15" << 20 - 28 / 1.5 << 0.0 << 20.0 << 28.0;
  }

  void sizeWithRatio() {
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(double, left);
    QFETCH(double, top);
    QFETCH(double, right);
    QFETCH(double, bottom);
    SetArea(2, 2, 12, 17, 1.5L);
    Type(fr_->WidthEdit, width);
    Type(fr_->HeightEdit, height);
    QVERIFY(fr_->ApplySize());
    QVERIFY(std::fabs(D().AreaLeft - left) < 1e-6);
    QVERIFY(Near(D().AreaTop, top));
    QVERIFY(Near(D().AreaRight, right));
    QVERIFY(Near(D().AreaBottom, bottom));
    QVERIFY(std::fabs((D().AreaBottom - D().AreaTop) / (D().AreaRight - D().AreaLeft) - 1.5) < 1e-9);
  }

  void sizeIsStoredAsTyped_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<bool>("heightTyped");  // else width x ratio
    // Inches, at a left margin of 0.50 in: right - left falls an ulp short of 3.00 in.
    QTest::newRow("width and height") << 0.0 << "3.00" << "4.10" << true;
    QTest::newRow("pushed back against the right edge") << 0.0 << "7.30" << "4.10" << true;
    // Both entries differ from the stored size; the width wins and the height becomes 4.50 in, not
    // the 4.10 typed.
    QTest::newRow("width with a ratio") << 1.5 << "3.00" << "4.10" << false;
  }

  void sizeIsStoredAsTyped() {
    QFETCH(double, ratio);
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(bool, heightTyped);
    GlobalSettings.UnitSystem = 1;
    ApplyUnitFactor();
    SetArea(2, 2, 12, 17, ratio);
    Type(fr_->LeftEdit, "0.50");
    QVERIFY(fr_->ApplyMargins());
    Type(fr_->WidthEdit, width);
    Type(fr_->HeightEdit, height);
    // The result is kept and checked later, because a failing QVERIFY returns at once and would
    // leave the unit at inches.
    const bool applied = fr_->ApplySize();
    // Converted while the factor is still that of inches, as the panel did it.
    const Extended w = EntryToCm(width.toDouble()), h = EntryToCm(height.toDouble());
    GlobalSettings.UnitSystem = 0;
    ApplyUnitFactor();
    QVERIFY(applied);
    // Compared exactly on purpose: the width has to be the converted entry itself, not right -
    // left, which can differ in the last bit.
    QVERIFY(D().AreaWidth == w);
    QVERIFY(D().AreaHeight == (heightTyped ? h : w * 1.5L));
    QVERIFY(Near(D().AreaRight - D().AreaLeft, D().AreaWidth));
  }

  void marginsWithRatioKeepIt() {
    SetArea(2, 2, 12, 17, 1.5L);
    Type(fr_->RightEdit, "4");
    QVERIFY(fr_->ApplyMargins());
    QVERIFY(Near(D().AreaRight, 16));
    QVERIFY(Near(D().AreaBottom, 23));  // 14 wide, so 21 high
    // The bottom margin follows the new height: 28 - 23 = 5.
    QCOMPARE(fr_->BottomEdit->text(), QString("5.00"));
  }

  void enterAppliesAndKeepsTheFocus() {
    fr_->TopEdit->setFocus();
    fr_->TopEdit->setText("3");
    QTest::keyClick(fr_->TopEdit, Qt::Key_Return);
    QVERIFY(Near(D().AreaTop, 3));
    QCOMPARE(areaChanges_, 1);
    // The preview draws 25 pixels to the centimetre, so 3 cm is at 75.
    QCOMPARE(view_->AreaRect.top, 75);  // the preview follows
    QCOMPARE(QApplication::focusWidget(), fr_->TopEdit);

    fr_->WidthEdit->setFocus();
    fr_->WidthEdit->setText("12");
    QTest::keyClick(fr_->WidthEdit, Qt::Key_Enter);
    QVERIFY(Near(D().AreaRight, 14));
    // 14 cm x 25 = 350, less one because the right pixel still belongs to the area.
    QCOMPARE(view_->AreaRect.right, 349);
  }

  // Unlike Enter, which leaves the focus where it is, a successful click on a button moves it to
  // the first entry.
  void applyButtonsFocusTheLeftMargin() {
    fr_->HeightEdit->setFocus();
    fr_->HeightEdit->setText("20");
    fr_->ApplySizeButton->click();
    QVERIFY(Near(D().AreaBottom, 22));
    QCOMPARE(QApplication::focusWidget(), fr_->LeftEdit);
  }

  // Escape never reads the typed text, so even an invalid one goes without a message.
  void escapeRestoresTheStoredValue() {
    fr_->WidthEdit->setFocus();
    fr_->WidthEdit->setText("99x");
    QTest::keyClick(fr_->WidthEdit, Qt::Key_Escape);
    QCOMPARE(fr_->WidthEdit->text(), QString("16.00"));
    // The key must stop at the entry and not close the preview window.
    QVERIFY(view_->isVisible());
    GlobalSettings.UnitSystem = 1;
    ApplyUnitFactor();
    // The unit changed without a refresh of the panel, so the 0.79 below has to come from the
    // stored 2 cm and the current factor.
    fr_->RightEdit->setText("");
    QTest::keyClick(fr_->RightEdit, Qt::Key_Escape);
    QCOMPARE(fr_->RightEdit->text(), QString("0.79"));
  }

  void imperialEntriesAreTruncatedInches() {
    GlobalSettings.UnitSystem = 1;
    ApplyUnitFactor();
    // Cut to 1.99 in before the conversion to centimetres, not rounded to 2.00.
    Type(fr_->LeftEdit, "1.999");
    QVERIFY(fr_->ApplyMargins());
    QVERIFY(Near(D().AreaLeft, 1.99L * 2.54L));
    BoxSeen seen;
    CatchNextBox(seen);
    // 6 in is 15.24 cm, which would leave less than 5 cm of the 20 cm sheet.
    Type(fr_->LeftEdit, "6");
    QVERIFY(!fr_->ApplyMargins());
    QCOMPARE(seen.text, QString("6 is a too high value\nMaximum allowed = 5.90"));  // (20 - 5) cm in inches, rounded inwards
  }
};

QTEST_MAIN(ViewButtonsTest)
#include "ViewButtonsTest.moc"
