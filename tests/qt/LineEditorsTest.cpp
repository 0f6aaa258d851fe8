// The line set dialog, the pen frames, the colour swatch and the round button.
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "toolkit/Rename.h"
#include "toolkit/RoundBtn.h"
#include "model/Settings.h"
#include "toolkit/ColourSwatch.h"
#include "toolkit/DefTraitMulti.h"
#include "toolkit/Dot.h"
#include "toolkit/TraitMulti.h"
#include "toolkit/TraitSimple.h"

namespace {
// Pending watchers of a finished test stop, so that none answers a later test's box.
int Generation = 0;

// Acts on the next modal window (message box, dialog) other than besides once
// it is up; gives up after a few seconds.
void OnNextModal(std::function<void(QWidget*)> act, QWidget* besides = nullptr, int tries = 300, int gen = -1) {
  // The first call takes the current generation, and retries pass it on explicitly. A retry that
  // looked it up again would adopt the next test's generation and answer that test's box.
  if (gen < 0) gen = Generation;
  QTimer::singleShot(10, [act, besides, tries, gen] {
    if (gen != Generation) return;
    QWidget* w = QApplication::activeModalWidget();
    // A dialog that is already modal is passed as besides; without that, a watcher waiting for a
    // box on top of it would act on the dialog itself.
    if (w && w != besides) {
      act(w);
      return;
    }
    // Each look is 10 ms after the last, so 300 retries make about 3 seconds. The timer also fires
    // inside a modal window's own event loop, which is how act reaches a window that blocks the
    // test.
    if (tries > 0) OnNextModal(act, besides, tries - 1, gen);
  });
}

// What AnswerBox() learned about the box. While seen is false no box has been recorded, text is
// empty and buttons has no meaning.
struct TBox {
  QString text;
  QMessageBox::StandardButtons buttons;
  bool seen = false;
};

// Answers the next message box with button and records it.
std::shared_ptr<TBox> AnswerBox(QMessageBox::StandardButton button, QWidget* besides = nullptr) {
  // Shared between the watcher and the caller because either may finish first: a test may drop the
  // result at once, or the watcher may give up before the test reads it.
  auto box = std::make_shared<TBox>();
  OnNextModal(
      [box, button](QWidget* w) {
        auto* mb = qobject_cast<QMessageBox*>(w);
        if (!mb) return;
        // The fields are filled before the click, because the click closes the box and lets the
        // waiting test code go on.
        box->seen = true;
        box->text = mb->text();
        box->buttons = mb->standardButtons();
        if (QAbstractButton* b = mb->button(button)) b->click();
      },
      besides);
  return box;
}

// Widths are in 1/100 mm and the three pens share one colour. A minor width of 0 stands for a
// dotted line.
TLineSet Set(const char* name, int major, int medium, int minor, uint32_t colour = 0) {
  TLineSet ls;
  ls.Name = name;
  ls.MajorColour = ls.MediumColour = ls.MinorColour = colour;
  ls.MajorWidth = major;
  ls.MediumWidth = medium;
  ls.MinorWidth = minor;
  return ls;
}

QStringList Names(const std::vector<TLineSet>& v) {
  QStringList out;
  for (const TLineSet& ls : v) out << QString::fromStdString(ls.Name);
  return out;
}

// Names in the global stock, in stored order. Compare with Names(d.Stock()), which lists the
// dialog's working copy; the two differ until OK.
QStringList StockNames() {
  QStringList out;
  for (size_t i = 0; i < LineSets.Count(); ++i) out << QString::fromStdString(LineSets[i].Name);
  return out;
}

// ApplyUnitFactor() has to follow the change of UnitSystem. Tests call this before opening a
// dialog or binding a frame, because widths and unit labels are worked out at that moment.
void SetImperial(bool imperial) {
  Settings.UnitSystem = imperial ? 1 : 0;
  ApplyUnitFactor();
}

QString Msg(const char* s) { return QString::fromLatin1(s); }
}  // namespace

// Tests the line set dialog and the smaller widgets around it: the round button, the colour swatch
// and the frames for several pens, one pen and dots. The dialog works on its own copy of the stock
// and of the edited set, and the tests compare that copy with the globals LineSets and Settings
// and with edited_ before and after OK or Cancel. Modal windows block the code that opens them, so
// OnNextModal() or AnswerBox() is armed first and acts from a timer. init() rebuilds the global
// state for each test, and cleanup() retires watchers still pending.
class LineEditorsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TWinDefTraitMulti> dlg_;
  // The dialog is given the address of this set and writes to it on OK, so the set has to outlive
  // the dialog's use; cleanup() drops the dialog after each test.
  TLineSet edited_;

  // The dialog open (not modal) on edited_.
  TWinDefTraitMulti& Open() {
    // Set up units, LineSets, edited_ and PrinterPresent before this call, since the opened dialog
    // shows them. show() returns at once, unlike exec(), so the test can drive the widgets line by
    // line.
    dlg_ = std::make_unique<TWinDefTraitMulti>();
    dlg_->SetLineSetToEdit(&edited_);
    dlg_->show();
    return *dlg_;
  }

 private slots:
  void init() {
    ResetSettings();
    ApplyUnitFactor();
    PrinterPresent = false;
    TestPagePrinter = nullptr;
    LineSets.Clear();
    // Not in name order, to see the dialog sort them.
    LineSets.Append(Set("Green", 12, 8, 4));
    LineSets.Append(Set("black", 8, 4, 0));
    LineSets.Append(Set("Blue", 12, 8, 4));
    // The widths 20, 10 and 5 and the colour match no stock entry, so a check can tell whether the
    // edited set or a stock set is on display.
    edited_ = Set("Mine", 20, 10, 5, 0x00112233);
  }
  void cleanup() {
    // Must advance even if the test failed early, as a watcher armed by it may still be waiting
    // for a window. Qt Test calls cleanup() in that case too.
    ++Generation;
    dlg_.reset();
  }

  // --- round button ---

  void roundCaptionColour_data() {
    QTest::addColumn<uint>("colour");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QColor>("expected");
    // The caption turns from white to black by the sum of the three colour channels: 0x80 x 3 =
    // 384 is still dark, and 0x81 + 0x80 + 0x80 = 385 is light.
    QTest::newRow("sum 384 is dark") << 0x00808080u << true << QColor(Qt::white);
    QTest::newRow("sum 385 is light") << 0x00818080u << true << QColor(Qt::black);
    QTest::newRow("disabled") << 0x00000000u << false << QColor(0x80, 0x80, 0x80);
  }
  void roundCaptionColour() {
    QFETCH(uint, colour);
    QFETCH(bool, enabled);
    QFETCH(QColor, expected);
    TRoundButton b;
    b.SetButtonColor(colour);
    b.setEnabled(enabled);
    QCOMPARE(b.CaptionColour(), expected);
  }

  void roundCaptionSplit_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("mnemonic");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("after");
    QTest::newRow("first letter") << "&Major" << true << "" << "M" << "ajor";
    QTest::newRow("inside") << "Me&dium" << true << "Me" << "d" << "ium";
    // An ampersand at the very end has no letter to mark, so it stays in the text as an ordinary
    // character and there is no mnemonic.
    QTest::newRow("last character") << "Minor&" << false << "Minor&" << "" << "";
    QTest::newRow("none") << "Minor" << false << "Minor" << "" << "";
  }
  void roundCaptionSplit() {
    QFETCH(QString, caption);
    QFETCH(bool, mnemonic);
    QFETCH(QString, before);
    QFETCH(QString, letter);
    QFETCH(QString, after);
    const auto p = TRoundButton::SplitCaption(caption);
    QCOMPARE(p.hasMnemonic, mnemonic);
    QCOMPARE(p.before, before);
    QCOMPARE(p.mnemonic, letter);
    QCOMPARE(p.after, after);
  }

  void roundCaptionEmptyNotTaken() {
    TRoundButton b;
    b.SetCaption("Major");
    b.SetCaption("");
    // An empty caption is ignored rather than stored, so the earlier one remains.
    QCOMPARE(b.Caption(), QString("Major"));
  }

  void roundClickOnFaceOnly() {
    TRoundButton b;
    b.resize(70, 35);
    // grab() paints the widget without showing it. Until that has happened there is no face region
    // to test a click against.
    b.grab();  // paints, which builds the face
    QVERIFY(b.FaceRegion().has_value());
    QSignalSpy spy(&b, &TRoundButton::clicked);
    QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(1, 1));  // corner of the square
    QCOMPARE(spy.count(), 0);
    // (35, 17) is the middle of the 70 x 35 button and so on the face, while (1, 1) above lies
    // within the widget but outside the face.
    QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(35, 17));
    QVERIFY(b.Down());
    QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(35, 17));
    QVERIFY(!b.Down());
    QCOMPARE(spy.count(), 1);
    // Released away from the control: no click.
    QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(35, 17));
    // x = 200 is beyond the width of 70. The press is given up: the button comes back up but the
    // click count stays at 1.
    QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(200, 17));
    QCOMPARE(spy.count(), 1);
    QVERIFY(!b.Down());
  }

  // --- colour swatch ---

  void swatchPixmap() {
    const QImage img = ColourSwatchPixmap(40, 21, 0x00EF8A01).toImage();
    // The pixmap is half the given height, rounded down: 21 gives 10. The width stays 40, though
    // the drawn frame ends at x = 36 and the columns after it are transparent.
    QCOMPARE(img.size(), QSize(40, 10));
    // The stored colour 0x00EF8A01 reads blue EF, green 8A, red 01, so QColor takes the bytes in
    // the opposite order.
    const QColor inside(0x01, 0x8A, 0xEF);
    QCOMPARE(QColorFromBGR(0x00EF8A01), inside);
    QCOMPARE(BGRFromQColor(inside), 0x00EF8A01u);
    QCOMPARE(img.pixelColor(0, 9).alpha(), 0);  // bottom-left: transparent
    QCOMPARE(img.pixelColor(1, 0), QColor(Qt::black));
    QCOMPARE(img.pixelColor(36, 9), QColor(Qt::black));
    QCOMPARE(img.pixelColor(20, 5), inside);
    QCOMPARE(img.pixelColor(37, 5).alpha(), 0);
  }

  // --- line set dialog ---

  void dialogActivation() {
    PrinterPresent = false;
    TWinDefTraitMulti& d = Open();
    // The list is sorted without regard to letter case. A plain byte comparison would put "black"
    // after "Green", since capitals sort before small letters.
    QCOMPARE(Names(d.Stock()), QStringList({"black", "Blue", "Green"}));
    QCOMPARE(d.LB->count(), 3);
    QCOMPARE(d.LB->selectedItems().size(), 0);
    QCOMPARE(d.EditNom->text(), QString("Mine"));
    QCOMPARE(d.EditWidth[0]->text(), QString("20"));
    QCOMPARE(d.EditWidth[2]->text(), QString("5"));
    QCOMPARE(d.BtColour[0]->ButtonColor(), 0x00112233u);
    QCOMPARE(d.LblUnit[0]->text(), QString("1/100 mm"));
    QVERIFY(!d.BtPrnTest->isEnabled());
    QCOMPARE(d.windowTitle(), QString("Select and edit sets of lines"));
  }

  void dialogWidthLimits_data() {
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("metric too low") << false << 0 << "0" << Msg("0 is too low\nMinimum allowed = 1");
    QTest::newRow("metric too high") << false << 1 << "101" << Msg("101 is too high\nMaximum allowed = 100");
    // The limit stays 100 in 1/100 mm, which is 100 / 2.54 = 39.37 in 1/1000 inch. It is rounded
    // down to 39 so that the converted width cannot pass 100.
    QTest::newRow("imperial too high") << true << 2 << "40" << Msg("40 is too high\nMaximum allowed = 39");
    QTest::newRow("no integer") << false << 0 << "1.5" << Msg("'1.5' is not a valid integer value");
  }
  void dialogWidthLimits() {
    QFETCH(bool, imperial);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    SetImperial(imperial);
    const TLineSet before = edited_;
    TWinDefTraitMulti& d = Open();
    d.EditWidth[row]->setText(typed);
    auto box = AnswerBox(QMessageBox::Ok, &d);
    d.BtOK->click();
    QVERIFY(box->seen);
    QCOMPARE(box->text, message);
    QVERIFY(d.isVisible());  // stays open
    // A single refused field stops OK as a whole: the set is untouched, the dialog stays open, and
    // the bad entry is selected ready to be typed over.
    QVERIFY(edited_ == before);
    QCOMPARE(d.EditWidth[row]->selectedText(), typed);
  }

  void dialogImperialWidths() {
    SetImperial(true);
    edited_ = Set("Mine", 30, 10, 0);
    TWinDefTraitMulti& d = Open();
    QCOMPARE(d.EditWidth[0]->text(), QString("12"));  // 30 x 0.3937 = 11.8
    QCOMPARE(d.LblUnit[1]->text(), QString("1/1000 in"));
    d.EditWidth[0]->setText("5");
    d.EditWidth[1]->setText("39");
    d.BtOK->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // Typed inches are converted back to 1/100 mm: 5 x 2.54 = 12.7 gives 13 and 39 x 2.54 = 99.06
    // gives 99. The dotted minor width is no measure and stays 0.
    QCOMPARE(edited_.MajorWidth, 13);   // round(5 x 2.54)
    QCOMPARE(edited_.MediumWidth, 99);  // round(39 x 2.54)
    QCOMPARE(edited_.MinorWidth, 0);
  }

  void dialogNoName() {
    TWinDefTraitMulti& d = Open();
    d.EditNom->setText("   ");
    // The answer has to be a button the box really has; this box offers Yes alone, where the other
    // messages are answered with Ok.
    auto box = AnswerBox(QMessageBox::Yes, &d);
    d.BtAddToStock->click();
    QVERIFY(box->seen);
    QCOMPARE(box->text, QString("No name"));
    QCOMPARE(box->buttons, QMessageBox::StandardButtons(QMessageBox::Yes));
    QCOMPARE(d.Stock().size(), size_t(3));
  }

  void dialogDottedMinor() {
    edited_ = Set("Dotted", 8, 4, 0);
    TWinDefTraitMulti& d = Open();
    // A minor width of 0 ticks the box, puts the word "dotted" in the width field, and disables
    // that field and hides its unit, so the word is never read as a number.
    QVERIFY(d.CBDot->isChecked());
    QCOMPARE(d.EditWidth[2]->text(), QString("dotted"));
    QVERIFY(!d.EditWidth[2]->isEnabled());
    QVERIFY(d.LblUnit[2]->isHidden());
    // A solid set shown right after keeps its own minor width.
    d.LB->setCurrentRow(1);  // "Blue", minor 4
    QVERIFY(!d.CBDot->isChecked());
    QCOMPARE(d.EditWidth[2]->text(), QString("4"));
    QVERIFY(d.EditWidth[2]->isEnabled());
    QVERIFY(!d.LblUnit[2]->isHidden());
    // By hand: checked gives dotted, unchecked the 4/100 mm default.
    d.CBDot->click();
    QCOMPARE(d.EditWidth[2]->text(), QString("dotted"));
    d.CBDot->click();
    QCOMPARE(d.EditWidth[2]->text(), QString("4"));
    d.CBDot->click();
    d.BtOK->click();
    QCOMPARE(edited_.MinorWidth, 0);
    // Selecting "Blue" loaded the whole entry into the edit fields, name included, so OK writes
    // that name and the dotted minor width to the edited set.
    QCOMPARE(edited_.Name, std::string("Blue"));
  }

  void dialogUncheckDottedImperial() {
    SetImperial(true);
    edited_ = Set("Dotted", 8, 4, 0);
    TWinDefTraitMulti& d = Open();
    d.CBDot->click();
    // The default of 4/100 mm is shown in the current unit: 4 / 2.54 = 1.57, which rounds to 2.
    QCOMPARE(d.EditWidth[2]->text(), QString("2"));  // nearest(4 / 2.54)
  }

  void dialogColourButton() {
    TWinDefTraitMulti& d = Open();
    TRoundButton* b = d.BtColour[1];
    b->grab();  // painted: the face takes clicks
    bool disabledMeanwhile = false;
    OnNextModal(
        [&](QWidget* w) {
          auto* cd = qobject_cast<QColorDialog*>(w);
          QVERIFY(cd);
          // The button's 0x00112233 holds red in the low byte, so the colour dialog must open on
          // red 33, green 22, blue 11. The chosen AA, BB, CC comes back as 0x00CCBBAA.
          QCOMPARE(cd->currentColor(), QColor(0x33, 0x22, 0x11));
          disabledMeanwhile = !b->isEnabled();
          cd->setCurrentColor(QColor(0xAA, 0xBB, 0xCC));
          cd->accept();
        },
        &d);
    // The colour dialog opens and closes within this click. The locals captured by reference are
    // therefore filled in before the checks that follow.
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    QVERIFY(disabledMeanwhile);
    QVERIFY(b->isEnabled());
    QCOMPARE(b->ButtonColor(), 0x00CCBBAAu);
    QCOMPARE(edited_.MediumColour, 0x00112233u);  // only OK writes the set
    d.BtOK->click();
    QCOMPARE(edited_.MediumColour, 0x00CCBBAAu);
    QCOMPARE(edited_.MajorColour, 0x00112233u);
  }

  void dialogStockClickLeavesEditedSet() {
    const TLineSet before = edited_;
    TWinDefTraitMulti& d = Open();
    d.LB->setCurrentRow(2);
    QCOMPARE(d.EditNom->text(), QString("Green"));
    QVERIFY(edited_ == before);
    // Clicking the row already current shows its set again over what was typed.
    d.EditNom->setText("typed");
    d.EditWidth[0]->setText("77");
    // A real mouse click is needed: setCurrentRow(2) on the row already current would emit no
    // change signal, and the typed text would stay.
    QTest::mouseClick(d.LB->viewport(), Qt::LeftButton, {}, d.LB->visualItemRect(d.LB->item(2)).center());
    QCOMPARE(d.LB->currentRow(), 2);
    QCOMPARE(d.EditNom->text(), QString("Green"));
    QCOMPARE(d.EditWidth[0]->text(), QString("12"));
    d.BtCancel->click();
    QVERIFY(edited_ == before);
  }

  void dialogAddNew() {
    TWinDefTraitMulti& d = Open();
    d.EditNom->setText("  Bright  ");
    d.BtAddToStock->click();
    // The trimmed name is inserted at its sorted place, index 2, and that row becomes the current
    // one.
    QCOMPARE(Names(d.Stock()), QStringList({"black", "Blue", "Bright", "Green"}));
    QCOMPARE(d.LB->currentRow(), 2);
    QCOMPARE(d.Stock()[2].MajorWidth, 20);
    QCOMPARE(d.Stock()[2].MajorColour, 0x00112233u);
    QCOMPARE(StockNames(), QStringList({"Green", "black", "Blue"}));  // only OK writes the stock
  }

  void dialogAddExisting_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("majorAfter");
    QTest::newRow("cancel keeps the entry") << int(QMessageBox::Cancel) << 12;
    // The edited set has major width 20 and the stored "Blue" has 12, so the width after the box
    // tells whether the entry was overwritten.
    QTest::newRow("ok overwrites it") << int(QMessageBox::Ok) << 20;
  }
  void dialogAddExisting() {
    QFETCH(int, answer);
    QFETCH(int, majorAfter);
    TWinDefTraitMulti& d = Open();
    d.EditNom->setText("Blue");
    auto box = AnswerBox(QMessageBox::StandardButton(answer), &d);
    d.BtAddToStock->click();
    QVERIFY(box->seen);
    QCOMPARE(box->text, QString("Blue already in stock.\nOverwrite it ?"));
    QCOMPARE(box->buttons, QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(d.Stock().size(), size_t(3));
    QCOMPARE(d.Stock()[1].MajorWidth, majorAfter);
    QCOMPARE(d.LB->currentRow(), 1);
  }

  void dialogDelete() {
    TWinDefTraitMulti& d = Open();
    // Nothing is selected when the dialog opens, so the first deletion gives a message instead of
    // a question.
    auto none = AnswerBox(QMessageBox::Ok, &d);
    d.BtDel->click();
    QVERIFY(none->seen);
    QCOMPARE(none->text, QString("No line selected"));

    d.LB->setCurrentRow(0);
    auto no = AnswerBox(QMessageBox::Cancel, &d);
    d.BtDel->click();
    QCOMPARE(no->text, QString("Deletion of : black"));
    QCOMPARE(d.Stock().size(), size_t(3));

    // Each watcher serves one window, so a new one is armed for each box. "black" goes this time,
    // and row 0 now holds "Blue".
    auto yes = AnswerBox(QMessageBox::Ok, &d);
    d.BtDel->click();
    QVERIFY(yes->seen);
    QCOMPARE(Names(d.Stock()), QStringList({"Blue", "Green"}));
    QCOMPARE(d.LB->currentRow(), 0);  // same index

    d.LB->setCurrentRow(1);
    auto last = AnswerBox(QMessageBox::Ok, &d);
    // The Delete key in the list follows the same path as the button, with the same question
    // first.
    QTest::keyClick(d.LB, Qt::Key_Delete);
    QVERIFY(last->seen);
    QCOMPARE(Names(d.Stock()), QStringList({"Blue"}));
    QCOMPARE(d.LB->currentRow(), 0);  // the last one went: the previous
  }

  void dialogRename_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("new name, re-sorted") << "Zebra" << QStringList({"Blue", "Green", "Zebra"}) << 2 << "";
    // An entry does not count as a duplicate of itself, so a change of case alone is accepted even
    // though names are compared without regard to case.
    QTest::newRow("letter case only") << "BLACK" << QStringList({"BLACK", "Blue", "Green"}) << 0 << "";
    // The name is cut to 20 characters, here "Zebra stripes of a r", before it is stored.
    QTest::newRow("cut to the room of a name") << "Zebra stripes of a rather long name"
                                               << QStringList({"Blue", "Green", "Zebra stripes of a r"}) << 2 << "";
    // "GREEN" clashes with the stored "Green" although the case differs. The stock and the
    // selection stay as they were.
    QTest::newRow("duplicate refused") << "GREEN" << QStringList({"black", "Blue", "Green"}) << 0
                                       << "Duplicated names.\nGREEN is already used.";
  }
  void dialogRename() {
    QFETCH(QString, typed);
    QFETCH(QStringList, after);
    QFETCH(int, selected);
    QFETCH(QString, refusal);
    TWinDefTraitMulti& d = Open();
    d.LB->setCurrentRow(0);
    QString caption, oldName, refused;
    OnNextModal(
        [&](QWidget* w) {
          auto* r = dynamic_cast<TWinRename*>(w);
          QVERIFY(r);
          caption = r->windowTitle();
          oldName = r->LblOldName->text();
          r->Edit1->setText(typed);
          // This watcher is armed from inside the rename dialog and passes over it. If the name is
          // accepted no box comes up, and the watcher is left to expire or to be retired by
          // cleanup().
          auto box = AnswerBox(QMessageBox::Ok, r);
          r->BtOk->click();
          // Still visible means the name was refused. Cancel then closes the dialog; otherwise the
          // click on BtRename would not return.
          if (r->isVisible()) {
            refused = box->text;
            r->BtCancel->click();
          }
        },
        &d);
    d.BtRename->click();
    QCOMPARE(caption, QString("Rename a set of lines"));
    QCOMPARE(oldName, QString("black"));
    QCOMPARE(refused, refusal);
    QCOMPARE(Names(d.Stock()), after);
    QCOMPARE(d.LB->currentRow(), selected);
    // Renaming may move the entry in the sorted list, so the pens are checked at the new row:
    // "black" had major width 8.
    QCOMPARE(d.Stock()[size_t(selected)].MajorWidth, 8);  // the record kept its pens
  }

  void dialogRenameNeedsSelection() {
    TWinDefTraitMulti& d = Open();
    auto box = AnswerBox(QMessageBox::Ok, &d);
    d.BtRename->click();
    QVERIFY(box->seen);
    QCOMPARE(box->text, QString("Select the name to change"));
  }

  void dialogRenameEmptyStock() {
    LineSets.Clear();
    TWinDefTraitMulti& d = Open();
    auto box = AnswerBox(QMessageBox::Ok, &d);
    d.BtRename->click();
    // An empty stock has its own message, different from the one for a stock with nothing
    // selected.
    QCOMPARE(box->text, QString("No name to change"));
  }

  void dialogCancelLeavesEverything() {
    const TLineSet before = edited_;
    TWinDefTraitMulti& d = Open();
    d.LB->setCurrentRow(0);
    AnswerBox(QMessageBox::Ok, &d);
    d.BtDel->click();
    // With "black" deleted, row 0 is "Blue", which becomes "Other" and sorts after "Green".
    d.LB->setCurrentRow(0);
    OnNextModal(
        [](QWidget* w) {
          auto* r = dynamic_cast<TWinRename*>(w);
          QVERIFY(r);
          r->Edit1->setText("Other");
          r->BtOk->click();
        },
        &d);
    d.BtRename->click();
    QCOMPARE(Names(d.Stock()), QStringList({"Green", "Other"}));
    d.EditWidth[0]->setText("50");
    d.BtCancel->click();
    QCOMPARE(d.result(), int(QDialog::Rejected));
    // The deletion and the renaming touched the working copy alone. The global stock even keeps
    // its unsorted order, because the sorted list is written back on OK.
    QCOMPARE(StockNames(), QStringList({"Green", "black", "Blue"}));
    QVERIFY(edited_ == before);
  }

  void dialogDefault_data() {
    QTest::addColumn<bool>("ok");
    QTest::newRow("then cancel") << false;
    QTest::newRow("then ok") << true;
  }
  void dialogDefault() {
    QFETCH(bool, ok);
    edited_ = BuiltInLineSets[1];  // its name is in the built-in stock
    TWinDefTraitMulti& d = Open();
    d.LB->setCurrentRow(0);
    d.BtDefaultLineSet->click();
    QCOMPARE(Names(d.Stock()), QStringList({"Black lines", "Blue lines", "Gray lines", "Green lines", "Yellow lines"}));
    // The selected row belonged to the replaced list, so no entry is left selected once the
    // built-in sets are in place.
    QCOMPARE(d.LB->selectedItems().size(), 0);
    (ok ? d.BtOK : d.BtCancel)->click();
    if (!ok) {
      QCOMPARE(StockNames(), QStringList({"Green", "black", "Blue"}));
      return;
    }
    QCOMPARE(LineSets.Count(), size_t(kBuiltInLineSetCount));
    for (int i = 0; i < kBuiltInLineSetCount; ++i) QVERIFY(LineSets[size_t(i)] == BuiltInLineSets[i]);
  }

  void dialogOkUpdatesEntryOfSameName() {
    edited_ = Set("BLUE", 30, 20, 10);
    TWinDefTraitMulti& d = Open();
    d.BtOK->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // "BLUE" finds the entry "Blue" without regard to case and replaces all of it, the spelling of
    // the name included. The stock is then written in sorted order, so "black" comes first.
    QCOMPARE(StockNames(), QStringList({"black", "BLUE", "Green"}));  // list order, by name
    QVERIFY(LineSets[1] == edited_);
  }

  void dialogUndo() {
    const TLineSet before = edited_;
    TWinDefTraitMulti& d = Open();
    d.BtDefaultLineSet->click();
    d.EditNom->setText("Changed");
    d.EditWidth[1]->setText("77");
    // Undo takes back both the replaced stock and the typed fields, returning to the state at
    // opening.
    d.BtUndo->click();
    QCOMPARE(Names(d.Stock()), QStringList({"black", "Blue", "Green"}));
    QCOMPARE(d.EditNom->text(), QString("Mine"));
    QCOMPARE(d.EditWidth[1]->text(), QString("10"));
    d.BtOK->click();
    QVERIFY(edited_ == before);
    // The same three sets as before, but in sorted order: OK writes the list back as the dialog
    // holds it, even with nothing changed.
    QCOMPARE(StockNames(), QStringList({"black", "Blue", "Green"}));
  }

  void dialogPrintTest() {
    PrinterPresent = true;
    SetImperial(true);
    TLineSet printed;
    std::string unit;
    int calls = 0;
    // Stands in for the printer and records what it is given. It refers to locals of this test, so
    // it must not be called later; init() clears it for the next test.
    TestPagePrinter = [&](QWidget*, const TLineSet& ls, const std::string& u) {
      printed = ls, unit = u, ++calls;
    };
    TWinDefTraitMulti& d = Open();
    QVERIFY(d.BtPrnTest->isEnabled());
    d.EditWidth[0]->setText("5");
    d.BtPrnTest->click();
    QCOMPARE(calls, 1);
    QCOMPARE(unit, std::string("1/1000 in"));
    QCOMPARE(printed.Name, std::string("Mine"));
    // The test page uses the values now typed, without OK. The 5 typed in 1/1000 inch arrives as
    // 13 in 1/100 mm; the unit text is passed beside it.
    QCOMPARE(printed.MajorWidth, 13);
    // A refused entry prints nothing.
    d.EditWidth[1]->setText("x");
    AnswerBox(QMessageBox::Ok, &d);
    d.BtPrnTest->click();
    QCOMPARE(calls, 1);
  }

  // --- line set frame ---

  void multiShowsPens() {
    TLineSet ls = Set("Mine", 30, 10, 0);
    TFrTraitMulti f;
    f.BindLineSet(&ls);
    QCOMPARE(f.LblEpaisseurTrait->text(), QString("Width 1/100 mm"));
    QCOMPARE(f.LblEpBig->text(), QString("30"));
    QCOMPARE(f.LblEpMiddle->text(), QString("10"));
    QCOMPARE(f.LblEpSmall->text(), QString("dotted"));
    QCOMPARE(f.BtChange->toolTip(), QString("Color and width of lines"));
    SetImperial(true);
    // The frame is bound again after the change of unit so that its labels are worked out afresh:
    // 30 now reads 12.
    f.BindLineSet(&ls);
    QCOMPARE(f.LblEpaisseurTrait->text(), QString("Width 1/1000 in"));
    QCOMPARE(f.LblEpBig->text(), QString("12"));
  }

  void multiChange_data() {
    QTest::addColumn<bool>("ok");
    QTest::newRow("ok") << true;
    QTest::newRow("cancel") << false;
  }
  void multiChange() {
    QFETCH(bool, ok);
    TLineSet design = Set("Mine", 30, 10, 4);
    const TLineSet before = design;
    const TLineSet lastBefore = Settings.MultiLineSet;
    TFrTraitMulti f;
    f.BindLineSet(&design);
    QSignalSpy spy(&f, &TFrTraitMulti::LineSetChanged);
    OnNextModal([ok](QWidget* w) {
      auto* d = qobject_cast<TWinDefTraitMulti*>(w);
      QVERIFY(d);
      d->EditWidth[0]->setText("44");
      (ok ? d->BtOK : d->BtCancel)->click();
    });
    f.BtChange->click();
    if (ok) {
      QCOMPARE(design.MajorWidth, 44);
      // OK writes to the bound set and also keeps a copy in Settings.MultiLineSet. Cancel must
      // leave both alone and send no signal.
      QVERIFY(Settings.MultiLineSet == design);
      QCOMPARE(f.LblEpBig->text(), QString("44"));
      QCOMPARE(spy.count(), 1);
    } else {
      QVERIFY(design == before);
      QVERIFY(Settings.MultiLineSet == lastBefore);
      QCOMPARE(spy.count(), 0);
    }
  }

  // --- one-pen and dot frames ---

  void simpleBindAndScale_data() {
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("metric") << false << QStringList({"1/100 mm", "1", "50", "100"});
    // Only the labels change with the unit. The bar still runs from 1 to 100 in 1/100 mm, and the
    // imperial figures are rounded: 100 is 39.4 in 1/1000 inch, labelled 40.
    QTest::newRow("imperial") << true << QStringList({"1/1000 in", "1", "20", "40"});
  }
  void simpleBindAndScale() {
    QFETCH(bool, imperial);
    QFETCH(QStringList, labels);
    SetImperial(imperial);
    TLineSet design = Set("Mine", 30, 0, 4);
    const TLineSet before = design;
    TFrTraitSimple f;
    // Pen 1 is the medium one, with width 0. The bar starts at 1 and cannot show 0, so a value
    // forced to 1 while binding must not be written back to the design.
    f.BindPen(&design, 1, "Radii");
    QCOMPARE(f.title(), QString(" Radii "));
    QCOMPARE(QStringList({f.LblUnit->text(), f.LblMin->text(), f.LblMid->text(), f.LblMax->text()}), labels);
    QCOMPARE(f.TBWidth->minimum(), 1);
    QCOMPARE(f.TBWidth->maximum(), 100);
    QVERIFY(design == before);  // showing a dotted width on the bar changes nothing
    QVERIFY(!f.BtColor->icon().isNull());
  }

  void simpleWidthWritesDesignAndSettings() {
    TLineSet design = Set("Mine", 30, 10, 4);
    const TLineSet dotBefore = Settings.DotLineSet;
    TFrTraitSimple f;
    f.BindPen(&design, 0, "Lines");
    QCOMPARE(f.TBWidth->value(), 30);
    f.TBWidth->setValue(57);
    QCOMPARE(design.MajorWidth, 57);
    QCOMPARE(design.MediumWidth, 10);
    // Moving the bar writes one width in the design but copies the whole set to
    // Settings.SingleLineSet. The dot frame has its own setting, which must not follow.
    QVERIFY(Settings.SingleLineSet == design);
    QVERIFY(Settings.DotLineSet == dotBefore);
  }

  void simpleColour_data() {
    QTest::addColumn<bool>("ok");
    QTest::newRow("ok") << true;
    QTest::newRow("cancel") << false;
  }
  void simpleColour() {
    QFETCH(bool, ok);
    TLineSet design = Set("Mine", 30, 10, 4, 0x00000000);
    const TLineSet singleBefore = Settings.SingleLineSet;
    TFrTraitSimple f;
    f.BindPen(&design, 2, "Lines");
    QSignalSpy spy(&f, &TFrTraitSimple::ColourChanged);
    bool wasDown = false;
    OnNextModal([&, ok](QWidget* w) {
      auto* cd = qobject_cast<QColorDialog*>(w);
      QVERIFY(cd);
      // The button is held down while the colour dialog is open and has to come up again whichever
      // way the dialog is closed.
      wasDown = f.BtColor->isDown();
      cd->setCurrentColor(QColor(0x10, 0x20, 0x30));
      ok ? cd->accept() : cd->reject();
    });
    f.BtColor->click();
    QVERIFY(wasDown);
    QVERIFY(!f.BtColor->isDown());
    if (ok) {
      // Pen 2 is the minor one. Red 10, green 20, blue 30 are stored with blue highest, as
      // 0x00302010.
      QCOMPARE(design.MinorColour, 0x00302010u);
      QVERIFY(Settings.SingleLineSet == design);
      QCOMPARE(spy.count(), 1);
    } else {
      QCOMPARE(design.MinorColour, 0u);
      QVERIFY(Settings.SingleLineSet == singleBefore);
      QCOMPARE(spy.count(), 0);
    }
  }

  void dotBindAndWrite_data() {
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<int>("tick");
    QTest::newRow("metric") << false << QStringList({"1/100 mm", "20", "60", "100"}) << 10;
    QTest::newRow("imperial") << true << QStringList({"1/1000 in", "10", "25", "40"}) << 5;
  }
  void dotBindAndWrite() {
    QFETCH(bool, imperial);
    QFETCH(QStringList, labels);
    QFETCH(int, tick);
    SetImperial(imperial);
    TLineSet design = DefaultDotLineSet;
    const TLineSet singleBefore = Settings.SingleLineSet;
    TFrDot f;
    f.BindDot(&design, 0, "Dots");
    QCOMPARE(f.title(), QString(" Dots "));
    QCOMPARE(QStringList({f.LblUnit->text(), f.LblMin->text(), f.LblMid->text(), f.LblMax->text()}), labels);
    QCOMPARE(f.TBWidth->minimum(), 20);
    // A dot's width starts at 20 instead of 1, and the range stays 20 to 100 in both units; the
    // labels and the tick spacing are what differ.
    QCOMPARE(f.TBWidth->maximum(), 100);
    QCOMPARE(f.TBWidth->tickInterval(), tick);
    QCOMPARE(f.TBWidth->value(), 40);
    f.TBWidth->setValue(85);
    QCOMPARE(design.MajorWidth, 85);
    // The dot frame saves to DotLineSet and leaves SingleLineSet alone, the mirror image of the
    // one-pen frame.
    QVERIFY(Settings.DotLineSet == design);
    QVERIFY(Settings.SingleLineSet == singleBefore);
  }
};

QTEST_MAIN(LineEditorsTest)
#include "LineEditorsTest.moc"
