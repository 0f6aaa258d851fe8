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
#include "model/Etiquettes.h"
#include "output/PageFrame.h"
#include "toolkit/WinEtiquettes.h"

namespace {
// A family the font engine really has, so that names come back unchanged.
QString RealFamily() { return QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family(); }

int CellOf(const QFont& f) {
  const QFontMetricsF m(f);
  return int(std::lround(m.ascent() + m.descent()));
}
}  // namespace

class LabelDialogTest : public QObject {
  Q_OBJECT

  TEtiquette label_;

  // Runs body inside the dialog once it is shown; returns what EditLabel returned.
  bool RunDialog(std::function<void(TWinEtiquettes*)> body) {
    OnNextModal<TWinEtiquettes>(body);
    return EditLabel(label_);
  }

 private slots:
  void init() {
    ResetSettings();
    ScreenScaleX = ScreenScaleY = 25;  // 0.25 mm per pixel
    label_ = TEtiquette();
    label_.LabelText = "Hi";
    label_.LabelFontName = RealFamily().toStdString();
    label_.LabelFontSize = 800;  // 32 pixels
    label_.LabelColour = 0x000000FF;
    label_.LabelStyle = fsBold | fsUnderline;
    label_.LabelAngle = 30;
    label_.LabelX = 4, label_.LabelY = 5;
  }

  void showsTheLabel() {
    TWinEtiquettes d;
    d.Load(label_);
    QCOMPARE(d.windowTitle(), QString("Tesselor"));
    QCOMPARE(d.EditText->text(), QString("Hi"));
    QCOMPARE(d.EditText->selectedText(), QString("Hi"));
    QCOMPARE(d.EditRot->text(), QString("30"));
    QCOMPARE(d.LblDemo->text(), QString("Hi"));
    QCOMPARE(d.DemoFont().height, 32);
    QVERIFY(std::abs(CellOf(d.LblDemo->font()) - 32) <= 1);
    QVERIFY(d.LblDemo->font().bold());
    QVERIFY(d.LblDemo->font().underline());
    QVERIFY(!d.LblDemo->font().italic());
    QCOMPARE(d.LblDemo->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(d.BtFont->focusPolicy(), Qt::NoFocus);
    QCOMPARE(d.BtOk->focusPolicy(), Qt::NoFocus);
    QCOMPARE(d.BtCancel->focusPolicy(), Qt::NoFocus);
    d.EditText->setText("Hello");
    QCOMPARE(d.LblDemo->text(), QString("Hello"));
  }

  void okWritesTheLabelAndTheDefaults() {
    const bool ok = RunDialog([](TWinEtiquettes* d) {
      d->EditText->setText("  Title  ");
      d->EditRot->setText(" -45 ");
      d->BtOk->click();
    });
    QVERIFY(ok);
    QCOMPARE(label_.LabelText, std::string("Title"));
    QCOMPARE(label_.LabelAngle, -45);
    QCOMPARE(label_.LabelFontSize, 800.0L);  // 32 pixels x 25
    QCOMPARE(label_.LabelStyle, uint8_t(fsBold | fsUnderline));
    QCOMPARE(label_.LabelColour, 0x000000FFu);
    QCOMPARE(label_.LabelX, 4.0L);  // the place is the preview's business
    QCOMPARE(Settings.LabelAngle, -45);
    QCOMPARE(Settings.LabelFontSize, 800.0L);
    QCOMPARE(Settings.LabelColour, 0x000000FFu);
    QCOMPARE(Settings.LabelStyle, uint8_t(fsBold | fsUnderline));
    QCOMPARE(Settings.LabelFontName, label_.LabelFontName);
  }

  void enterIsOkAndEscapeIsCancel() {
    QVERIFY(RunDialog([](TWinEtiquettes* d) {
      d->EditText->setText("By Enter");
      QTest::keyClick(d->EditText, Qt::Key_Return);
    }));
    QCOMPARE(label_.LabelText, std::string("By Enter"));
    QVERIFY(!RunDialog([](TWinEtiquettes* d) {
      d->EditText->setText("By Escape");
      QTest::keyClick(d->EditText, Qt::Key_Escape);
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
    const bool ok = RunDialog([text, cancel](TWinEtiquettes* d) {
      d->EditText->setText(text);
      d->EditRot->setText("99999");  // not even read
      (cancel ? d->BtCancel : d->BtOk)->click();
    });
    QVERIFY(!ok);
    QCOMPARE(label_.LabelText, std::string("Hi"));
    QCOMPARE(label_.LabelAngle, 30);
    QCOMPARE(Settings.LabelAngle, TSettings::Defaults().LabelAngle);
  }

  void refusedRotationKeepsTheDialogOpen_data() {
    QTest::addColumn<QString>("rotation");
    QTest::addColumn<QString>("message");
    QTest::newRow("too high") << "400" << "400 is too high\nMaximum allowed = 360";
    QTest::newRow("too low") << "-361" << "-361 is too low\nMinimum allowed = -360";
    QTest::newRow("not whole") << "12.5" << "'12.5' is not a valid integer value";
  }

  void refusedRotationKeepsTheDialogOpen() {
    QFETCH(QString, rotation);
    QFETCH(QString, message);
    TBoxSeen seen;
    bool stayedOpen = false, rotFocused = false;
    QString selected;
    const bool ok = RunDialog([&](TWinEtiquettes* d) {
      d->EditText->setText("Title");
      d->EditRot->setText(rotation);
      CatchNextBox(seen);
      d->BtOk->click();
      stayedOpen = d->isVisible();
      rotFocused = d->focusWidget() == d->EditRot;
      selected = d->EditRot->selectedText();
      d->EditRot->setText("360");
      d->BtOk->click();
    });
    QCOMPARE(seen.count, 1);
    QCOMPARE(seen.title, QString("Tesselor"));
    QCOMPARE(seen.text, message);
    QVERIFY(stayedOpen);
    QVERIFY(rotFocused);
    QCOMPARE(selected, rotation);
    QVERIFY(ok);
    QCOMPARE(label_.LabelAngle, 360);
  }

  void longFontNamesAreCutInTheDefaults() {
    TWinEtiquettes d;
    d.Load(label_);
    TFont f = d.DemoFont();
    f.name = std::string(60, 'F');
    d.SetDemoFont(f);
    d.EditText->setText("x");
    QVERIFY(d.Confirm());
    QCOMPARE(label_.LabelFontName.size(), size_t(60));
    QCOMPARE(Settings.LabelFontName, std::string(50, 'F'));
  }

  void dialogCharacterHeightBecomesTheCellHeight() {
    TWinEtiquettes d;
    d.Load(label_);
    QFont chosen(RealFamily());
    chosen.setPointSizeF(12);
    chosen.setItalic(true);
    chosen.setStrikeOut(true);
    d.TakeDialogFont(chosen, 0x0000FF00);
    const int px = int(std::lround(12 * d.LblDemo->logicalDpiY() / 72.0));
    QCOMPARE(d.DemoFont().height, px);
    QCOMPARE(d.DemoFont().style, uint8_t(fsItalic | fsStrikeOut));
    QCOMPARE(d.DemoFont().colour, 0x0000FF00u);
    QVERIFY(std::abs(CellOf(d.LblDemo->font()) - px) <= 1);
    QVERIFY(d.Confirm());
    QCOMPARE(label_.LabelFontSize, Extended(px) * 25);
    QCOMPARE(label_.LabelStyle, uint8_t(fsItalic | fsStrikeOut));
    QCOMPARE(label_.LabelColour, 0x0000FF00u);
  }

  void chosenSizeStaysWithinWhatFilesHold() {
    TWinEtiquettes d;
    d.Load(label_);
    QFont huge(RealFamily());
    huge.setPointSizeF(5000);  // a cell of about 6667 pixels, 1.67 m
    d.TakeDialogFont(huge, 0);
    QVERIFY(d.DemoFont().height * 25 > kMaxLabelFontSize);
    QVERIFY(d.Confirm());
    QCOMPARE(label_.LabelFontSize, kMaxLabelFontSize);
    QCOMPARE(Settings.LabelFontSize, kMaxLabelFontSize);
    QVERIFY(label_.ValuesInRange());
    QVERIFY(Settings.ValuesInRange());
  }

  void fontButtonOpensScalableFontsAndKeepsTheSize() {
    TWinEtiquettes d;
    d.Load(label_);
    d.show();
    bool scalable = false;
    QString family;
    OnNextModal<TWinFontColour>([&](TWinFontColour* f) {
      scalable = f->FontDialog->testOption(QFontDialog::ScalableFonts);
      family = f->SelectedFont().family();
      QCOMPARE(f->Colour(), 0x000000FFu);
      f->accept();
    });
    d.BtFont->click();
    QVERIFY(scalable);
    QCOMPARE(family, RealFamily());
    // Confirmed unchanged, the font comes back with the same cell height.
    QCOMPARE(d.DemoFont().height, 32);
    QCOMPARE(d.DemoFont().style, uint8_t(fsBold | fsUnderline));
    QCOMPARE(d.focusWidget(), d.EditText);
  }
};

QTEST_MAIN(LabelDialogTest)
#include "LabelDialogTest.moc"
