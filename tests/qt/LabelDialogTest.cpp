// The label dialog: what it shows, its OK and Cancel rules, the rotation
// check and its messages, the font dialog round trip, the label defaults.
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>

#include "PreviewTestSupport.h"
#include "model/TextLabel.h"
#include "page/PageFrame.h"
#include "shared/TextLabelDialog.h"

namespace {
// A family the font engine really has, so that names come back unchanged.
QString RealFamily() { return QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family(); }

// Ascent plus descent, the cell height that label font sizes are compared in, rounded to whole
// pixels. Callers allow one pixel of difference because a font engine may not hit the requested
// height exactly.
int CellOf(const QFont& f) {
  const QFontMetricsF m(f);
  return int(std::lround(m.ascent() + m.descent()));
}
}  // namespace

// Tests the dialog in two ways: through EditLabel, which runs it modally on label_, and directly
// on a dialog that is loaded and confirmed without a modal loop. Confirming writes both the label
// and the label defaults in GlobalSettings, so both are reset before each test.
class LabelDialogTest : public QObject {
  Q_OBJECT

  TextLabel label_;

  // Runs body inside the dialog once it is shown; returns what EditLabel returned.
  bool RunDialog(std::function<void(TextLabelDialog*)> body) {
    // Armed before EditLabel, which does not return until body has closed the dialog. A body must
    // therefore end in an accepted OK or a cancel.
    OnNextModal<TextLabelDialog>(body);
    return EditLabel(label_);
  }

 private slots:
  void init() {
    ResetSettings();
    // Sizes are stored in 1/100 mm and shown in pixels, so 800 / 25 gives the 32 pixels that the
    // tests expect.
    ScreenScaleX = ScreenScaleY = 25;  // 0.25 mm per pixel
    label_ = TextLabel();
    label_.LabelText = "Hi";
    label_.LabelFontName = RealFamily().toStdString();
    label_.LabelFontSize = 800;  // 32 pixels
    // The low byte is red, so this is pure red, compared below with QColor(255, 0, 0).
    label_.LabelColor = 0x000000FF;
    label_.LabelStyle = fsBold | fsUnderline;
    label_.LabelAngle = 30;
    label_.LabelX = 4, label_.LabelY = 5;
  }

  void showsTheLabel() {
    TextLabelDialog d;
    d.Load(label_);
    QCOMPARE(d.windowTitle(), QString("Tesselor"));
    QCOMPARE(d.TextEdit->text(), QString("Hi"));
    QCOMPARE(d.TextEdit->selectedText(), QString("Hi"));
    QCOMPARE(d.RotationEdit->text(), QString("30"));
    QCOMPARE(d.DemoLabel->text(), QString("Hi"));
    QCOMPARE(d.DemoFont().height, 32);
    QVERIFY(std::abs(CellOf(d.DemoLabel->font()) - 32) <= 1);
    QVERIFY(d.DemoLabel->font().bold());
    QVERIFY(d.DemoLabel->font().underline());
    QVERIFY(!d.DemoLabel->font().italic());
    QCOMPARE(d.DemoLabel->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // Buttons that take no focus leave it in the edits when they are clicked.
    QCOMPARE(d.FontButton->focusPolicy(), Qt::NoFocus);
    QCOMPARE(d.OkButton->focusPolicy(), Qt::NoFocus);
    QCOMPARE(d.CancelButton->focusPolicy(), Qt::NoFocus);
    d.TextEdit->setText("Hello");
    QCOMPARE(d.DemoLabel->text(), QString("Hello"));
  }

  void okWritesTheLabelAndTheDefaults() {
    const bool ok = RunDialog([](TextLabelDialog* d) {
      // The blanks around both entries are there to be trimmed: the label gets "Title" and the
      // angle -45.
      d->TextEdit->setText("  Title  ");
      d->RotationEdit->setText(" -45 ");
      d->OkButton->click();
    });
    QVERIFY(ok);
    QCOMPARE(label_.LabelText, std::string("Title"));
    QCOMPARE(label_.LabelAngle, -45);
    QCOMPARE(label_.LabelFontSize, 800.0L);  // 32 pixels x 25
    QCOMPARE(label_.LabelStyle, uint8_t(fsBold | fsUnderline));
    QCOMPARE(label_.LabelColor, 0x000000FFu);
    QCOMPARE(label_.LabelX, 4.0L);  // the place is the preview's business
    QCOMPARE(GlobalSettings.LabelAngle, -45);
    QCOMPARE(GlobalSettings.LabelFontSize, 800.0L);
    QCOMPARE(GlobalSettings.LabelColor, 0x000000FFu);
    QCOMPARE(GlobalSettings.LabelStyle, uint8_t(fsBold | fsUnderline));
    QCOMPARE(GlobalSettings.LabelFontName, label_.LabelFontName);
  }

  void enterIsOkAndEscapeIsCancel() {
    QVERIFY(RunDialog([](TextLabelDialog* d) {
      d->TextEdit->setText("By Enter");
      QTest::keyClick(d->TextEdit, Qt::Key_Return);
    }));
    QCOMPARE(label_.LabelText, std::string("By Enter"));
    // Starts from the label the first run left, so "By Enter" surviving shows that Escape wrote
    // nothing.
    QVERIFY(!RunDialog([](TextLabelDialog* d) {
      d->TextEdit->setText("By Escape");
      QTest::keyClick(d->TextEdit, Qt::Key_Escape);
    }));
    QCOMPARE(label_.LabelText, std::string("By Enter"));
  }

  void emptyTextAndCancelChangeNothing_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("cancel");
    QTest::newRow("spaces only") << "   " << false;
    QTest::newRow("cancel") << "Other" << true;
  }

  void emptyTextAndCancelChangeNothing() {
    QFETCH(QString, text);
    QFETCH(bool, cancel);
    const bool ok = RunDialog([text, cancel](TextLabelDialog* d) {
      d->TextEdit->setText(text);
      // Far outside the allowed 360. Were it checked, a message box would open that nothing here
      // answers.
      d->RotationEdit->setText("99999");  // not even read
      (cancel ? d->CancelButton : d->OkButton)->click();
    });
    QVERIFY(!ok);
    QCOMPARE(label_.LabelText, std::string("Hi"));
    QCOMPARE(label_.LabelAngle, 30);
    // The defaults must stay untouched too, not only the label.
    QCOMPARE(GlobalSettings.LabelAngle, Settings::Defaults().LabelAngle);
  }

  void refusedRotationKeepsTheDialogOpen_data() {
    QTest::addColumn<QString>("rotation");
    QTest::addColumn<QString>("message");
    QTest::newRow("too high") << "400" << "400 is too high\nMaximum allowed = 360";
    QTest::newRow("too low") << "-361" << "-361 is too low\nMinimum allowed = -360";
    // Refused for not being an integer, although 12.5 lies within the range.
    QTest::newRow("not whole") << "12.5" << "'12.5' is not a valid integer value";
  }

  void refusedRotationKeepsTheDialogOpen() {
    QFETCH(QString, rotation);
    QFETCH(QString, message);
    BoxSeen seen;
    bool stayedOpen = false, rotFocused = false;
    QString selected;
    // One body makes two attempts: the first OK is refused and the second, with 360, closes the
    // dialog. What the dialog looks like in between is copied to locals, because it can only be
    // seen while EditLabel is still running.
    const bool ok = RunDialog([&](TextLabelDialog* d) {
      d->TextEdit->setText("Title");
      d->RotationEdit->setText(rotation);
      // Must be armed before the click, since the message box holds up click() until it is
      // answered.
      CatchNextBox(seen);
      d->OkButton->click();
      stayedOpen = d->isVisible();
      rotFocused = d->focusWidget() == d->RotationEdit;
      selected = d->RotationEdit->selectedText();
      d->RotationEdit->setText("360");
      d->OkButton->click();
    });
    QCOMPARE(seen.count, 1);
    QCOMPARE(seen.title, QString("Tesselor"));
    QCOMPARE(seen.text, message);
    QVERIFY(stayedOpen);
    QVERIFY(rotFocused);
    QCOMPARE(selected, rotation);
    QVERIFY(ok);
    // 360 is the limit itself and is accepted.
    QCOMPARE(label_.LabelAngle, 360);
  }

  void longFontNamesAreCutInTheDefaults() {
    TextLabelDialog d;
    d.Load(label_);
    Font f = d.DemoFont();
    f.name = std::string(60, 'F');
    d.SetDemoFont(f);
    d.TextEdit->setText("x");
    QVERIFY(d.Confirm());
    // The label keeps all 60 characters; only the copy in the defaults is cut, to 50.
    QCOMPARE(label_.LabelFontName.size(), size_t(60));
    QCOMPARE(GlobalSettings.LabelFontName, std::string(50, 'F'));
  }

  void dialogCharacterHeightBecomesTheCellHeight() {
    TextLabelDialog d;
    d.Load(label_);
    QFont chosen(RealFamily());
    chosen.setPointSizeF(12);
    chosen.setItalic(true);
    chosen.setStrikeOut(true);
    d.TakeDialogFont(chosen, 0x0000FF00);
    // Points become pixels at 72 points to the inch: at 96 dpi, 12 points give 16 pixels. That
    // number is then used as the height of the whole cell, ascent plus descent.
    const int px = int(std::lround(12 * d.DemoLabel->logicalDpiY() / 72.0));
    QCOMPARE(d.DemoFont().height, px);
    QCOMPARE(d.DemoFont().style, uint8_t(fsItalic | fsStrikeOut));
    QCOMPARE(d.DemoFont().color, 0x0000FF00u);
    QVERIFY(std::abs(CellOf(d.DemoLabel->font()) - px) <= 1);
    QVERIFY(d.Confirm());
    // The way back to 1/100 mm: 16 pixels would be stored as 400.
    QCOMPARE(label_.LabelFontSize, Extended(px) * 25);
    QCOMPARE(label_.LabelStyle, uint8_t(fsItalic | fsStrikeOut));
    QCOMPARE(label_.LabelColor, 0x0000FF00u);
  }

  void chosenSizeStaysWithinWhatFilesHold() {
    TextLabelDialog d;
    d.Load(label_);
    QFont huge(RealFamily());
    huge.setPointSizeF(5000);  // a cell of about 6667 pixels, 1.67 m
    d.TakeDialogFont(huge, 0);
    // Makes sure the chosen size really exceeds the limit, about 6667 x 25 = 166675 at 96 dpi;
    // otherwise the clamp checked below would not be exercised. The demo font keeps the full size,
    // and only Confirm() cuts it.
    QVERIFY(d.DemoFont().height * 25 > kMaxLabelFontSize);
    QVERIFY(d.Confirm());
    QCOMPARE(label_.LabelFontSize, kMaxLabelFontSize);
    QCOMPARE(GlobalSettings.LabelFontSize, kMaxLabelFontSize);
    // The label and the settings each have their own range check, and the clamped size has to pass
    // both.
    QVERIFY(label_.ValuesInRange());
    QVERIFY(GlobalSettings.ValuesInRange());
  }

  void fontButtonOpensScalableFontsAndKeepsTheSize() {
    TextLabelDialog d;
    d.Load(label_);
    // Shown without exec(), so the test goes on and the font dialog is the only modal window for
    // the handler.
    d.show();
    bool scalable = false;
    QString family;
    OnNextModal<FontColorDialog>([&](FontColorDialog* f) {
      scalable = f->FontDialog->testOption(QFontDialog::ScalableFonts);
      family = f->SelectedFont().family();
      QCOMPARE(f->ChosenColor(), 0x000000FFu);
      f->accept();
    });
    d.FontButton->click();
    QVERIFY(scalable);
    QCOMPARE(family, RealFamily());
    // Confirmed unchanged, the font comes back with the same cell height.
    QCOMPARE(d.DemoFont().height, 32);
    QCOMPARE(d.DemoFont().style, uint8_t(fsBold | fsUnderline));
    // After the font dialog closes, typing can go on in the text edit.
    QCOMPARE(d.focusWidget(), d.TextEdit);
  }
};

QTEST_MAIN(LabelDialogTest)
#include "LabelDialogTest.moc"
