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

#include "shared/RenameDialog.h"
#include "shared/RoundButton.h"
#include "model/Settings.h"
#include "shared/ColorSwatch.h"
#include "shared/LineSetDialog.h"
#include "shared/DotEditor.h"
#include "shared/LineSetEditor.h"
#include "shared/PenEditor.h"

namespace {
// Pending watchers of a finished test stop, so that none answers a later test's box.
int Generation = 0;

// Acts on the next modal window (message box, dialog) other than besides once
// it is up; gives up after a few seconds.
void OnNextModal(std::function<void(QWidget*)> act, QWidget* besides = nullptr, int tries = 300, int gen = -1) {
  // A negative gen marks a call from a test, which takes the current Generation. The retries below
  // pass their own on, so a watcher stays tied to the test that started it.
  if (gen < 0) gen = Generation;
  // Polls from a timer because the call that opens a modal window blocks in that window's event
  // loop; the timer still fires there. With 300 tries at 10 ms each, a watcher lasts about three
  // seconds.
  QTimer::singleShot(10, [act, besides, tries, gen] {
    if (gen != Generation) return;
    QWidget* w = QApplication::activeModalWidget();
    // besides is the dialog that is already open, which must not be mistaken for the box it is
    // about to raise.
    if (w && w != besides) {
      // One watcher handles one window; a test expecting two boxes needs two watchers.
      act(w);
      return;
    }
    if (tries > 0) OnNextModal(act, besides, tries - 1, gen);
  });
}

struct WindowBox {
  // Text and buttons are copied here while the box is open, since the tests look at them after it
  // has closed. seen stays false if no message box ever came.
  QString text;
  QMessageBox::StandardButtons buttons;
  bool seen = false;
};

// Answers the next message box with button and records it.
std::shared_ptr<WindowBox> AnswerBox(QMessageBox::StandardButton button, QWidget* besides = nullptr) {
  // Shared between the test and the pending timer, so the record stays valid whichever of them
  // lets go first.
  auto box = std::make_shared<WindowBox>();
  OnNextModal(
      [box, button](QWidget* w) {
        auto* mb = qobject_cast<QMessageBox*>(w);
        // A modal window of another kind uses up the watcher and is left open, with seen still
        // false.
        if (!mb) return;
        box->seen = true;
        box->text = mb->text();
        box->buttons = mb->standardButtons();
        // button() gives null when the box does not offer that button; the box is then recorded
        // but not closed.
        if (QAbstractButton* b = mb->button(button)) b->click();
      },
      besides);
  return box;
}

// Builds a set with one colour for all three pens and widths in 1/100 mm. A minor width of 0
// stands for dotted lines.
LineSet Set(const char* name, int major, int medium, int minor, uint32_t color = 0) {
  LineSet ls;
  ls.Name = name;
  ls.MajorColor = ls.MediumColor = ls.MinorColor = color;
  ls.MajorWidth = major;
  ls.MediumWidth = medium;
  ls.MinorWidth = minor;
  return ls;
}

QStringList Names(const std::vector<LineSet>& v) {
  QStringList out;
  for (const LineSet& ls : v) out << QString::fromStdString(ls.Name);
  return out;
}

// The names in the global stock, in stored order. Comparing them with Names(d.Stock()), the
// dialog's own list, shows what has been committed and what has not.
QStringList StockNames() {
  QStringList out;
  for (size_t i = 0; i < LineSets.Count(); ++i) out << QString::fromStdString(LineSets[i].Name);
  return out;
}

void SetImperial(bool imperial) {
  // The unit factor has to be applied after the system is changed, and before a dialog or frame
  // fills its labels and limits.
  GlobalSettings.UnitSystem = imperial ? 1 : 0;
  ApplyUnitFactor();
}

QString Msg(const char* s) { return QString::fromLatin1(s); }
}  // namespace

// Tests the widgets that edit line sets. The dialog works on its own copy of the stock and on its
// fields; edited_ and the global LineSets change on OK only, which many of the tests confirm by
// comparing both sides. The pen and dot frames instead write straight to the design bound to them
// and to the matching set in GlobalSettings.
class LineEditorsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<LineSetDialog> dlg_;
  // The dialog holds a pointer to this and writes it on OK, so it has to outlive the dialog, and a
  // test has to set it before calling Open().
  LineSet edited_;

  // The dialog open (not modal) on edited_.
  LineSetDialog& Open() {
    dlg_ = std::make_unique<LineSetDialog>();
    dlg_->SetLineSetToEdit(&edited_);
    dlg_->show();
    return *dlg_;
  }

 private slots:
  void init() {
    ResetSettings();
    // Follows the reset because an earlier test may have left imperial units in force.
    ApplyUnitFactor();
    PrinterPresent = false;
    // dialogPrintTest installs a function that refers to its own local variables, so it must not
    // stay set for later tests.
    TestPagePrinter = nullptr;
    LineSets.Clear();
    // Not in name order, to see the dialog sort them.
    LineSets.Append(Set("Green", 12, 8, 4));
    LineSets.Append(Set("black", 8, 4, 0));
    LineSets.Append(Set("Blue", 12, 8, 4));
    // Three different colour bytes, 0x33 red, 0x22 green and 0x11 blue, so that a swap of channels
    // would show.
    edited_ = Set("Mine", 20, 10, 5, 0x00112233);
  }
  void cleanup() {
    // Makes every watcher still pending see a different generation and stop at its next tick.
    ++Generation;
    dlg_.reset();
  }

  // --- round button ---

  void roundCaptionColor_data() {
    QTest::addColumn<uint>("color");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QColor>("expected");
    // The caption turns on the sum of the three colour bytes: 3 x 0x80 = 384 still gets white, and
    // one more gets black.
    QTest::newRow("sum 384 is dark") << 0x00808080u << true << QColor(Qt::white);
    QTest::newRow("sum 385 is light") << 0x00818080u << true << QColor(Qt::black);
    // Black would call for a white caption; disabled overrides it with grey.
    QTest::newRow("disabled") << 0x00000000u << false << QColor(0x80, 0x80, 0x80);
  }
  void roundCaptionColor() {
    QFETCH(uint, color);
    QFETCH(bool, enabled);
    QFETCH(QColor, expected);
    RoundButton b;
    b.SetButtonColor(color);
    b.setEnabled(enabled);
    QCOMPARE(b.CaptionColor(), expected);
  }

  void roundCaptionSplit_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("mnemonic");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("after");
    QTest::newRow("first letter") << "&Major" << true << "" << "M" << "ajor";
    QTest::newRow("inside") << "Me&dium" << true << "Me" << "d" << "ium";
    // An ampersand with no letter after it marks nothing and stays in the caption as ordinary
    // text.
    QTest::newRow("last character") << "Minor&" << false << "Minor&" << "" << "";
    QTest::newRow("none") << "Minor" << false << "Minor" << "" << "";
  }
  void roundCaptionSplit() {
    QFETCH(QString, caption);
    QFETCH(bool, mnemonic);
    QFETCH(QString, before);
    QFETCH(QString, letter);
    QFETCH(QString, after);
    const auto p = RoundButton::SplitCaption(caption);
    QCOMPARE(p.hasMnemonic, mnemonic);
    QCOMPARE(p.before, before);
    QCOMPARE(p.mnemonic, letter);
    QCOMPARE(p.after, after);
  }

  void roundCaptionEmptyNotTaken() {
    RoundButton b;
    b.SetCaption("Major");
    b.SetCaption("");
    QCOMPARE(b.Caption(), QString("Major"));
  }

  void roundClickOnFaceOnly() {
    RoundButton b;
    b.resize(70, 35);
    b.grab();  // paints, which builds the face
    // Clicks are tested against this region, so without it the checks below would mean nothing.
    QVERIFY(b.FaceRegion().has_value());
    QSignalSpy spy(&b, &RoundButton::clicked);
    QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(1, 1));  // corner of the square
    QCOMPARE(spy.count(), 0);
    // Press and release are sent separately so that Down() can be read between them.
    QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(35, 17));
    QVERIFY(b.Down());
    QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(35, 17));
    QVERIFY(!b.Down());
    QCOMPARE(spy.count(), 1);
    // Released away from the control: no click.
    QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(35, 17));
    // x = 200 is well past the 70 pixel width; the button comes up, but the count stays at 1.
    QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(200, 17));
    QCOMPARE(spy.count(), 1);
    QVERIFY(!b.Down());
  }

  // --- colour swatch ---

  void swatchPixmap() {
    const QImage img = ColorSwatchPixmap(40, 21, 0x00EF8A01).toImage();
    // Half of the 21 asked for, rounded down, is the height of the picture.
    QCOMPARE(img.size(), QSize(40, 10));
    // Colours are stored with red in the low byte: 0x00EF8A01 is red 0x01, green 0x8A, blue 0xEF.
    const QColor inside(0x01, 0x8A, 0xEF);
    QCOMPARE(QColorFromBGR(0x00EF8A01), inside);
    QCOMPARE(BGRFromQColor(inside), 0x00EF8A01u);
    QCOMPARE(img.pixelColor(0, 9).alpha(), 0);  // bottom-left: transparent
    // The black frame runs from x = 1 to 36 and down to the last row; the columns outside it are
    // transparent.
    QCOMPARE(img.pixelColor(1, 0), QColor(Qt::black));
    QCOMPARE(img.pixelColor(36, 9), QColor(Qt::black));
    QCOMPARE(img.pixelColor(20, 5), inside);
    QCOMPARE(img.pixelColor(37, 5).alpha(), 0);
  }

  // --- line set dialog ---

  void dialogActivation() {
    PrinterPresent = false;
    LineSetDialog& d = Open();
    // The order ignores letter case. Sorting by character code would put "black" last, after both
    // capitals.
    QCOMPARE(Names(d.Stock()), QStringList({"black", "Blue", "Green"}));
    QCOMPARE(d.StockList->count(), 3);
    // "Mine" is not in the stock, so no row is selected and the fields show the edited set itself.
    QCOMPARE(d.StockList->selectedItems().size(), 0);
    QCOMPARE(d.NameEdit->text(), QString("Mine"));
    QCOMPARE(d.EditWidth[0]->text(), QString("20"));
    QCOMPARE(d.EditWidth[2]->text(), QString("5"));
    QCOMPARE(d.ColorButton[0]->ButtonColor(), 0x00112233u);
    QCOMPARE(d.UnitLabel[0]->text(), QString("1/100 mm"));
    QVERIFY(!d.PrintTestPageButton->isEnabled());
    QCOMPARE(d.windowTitle(), QString("Select and edit sets of lines"));
  }

  void dialogWidthLimits_data() {
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("metric too low") << false << 0 << "0" << Msg("0 is too low\nMinimum allowed = 1");
    QTest::newRow("metric too high") << false << 1 << "101" << Msg("101 is too high\nMaximum allowed = 100");
    // The limits are checked in the unit shown. 100/100 mm is 39.37/1000 in, so 39 is the highest
    // whole entry; 40 would be stored as 102, over the metric limit.
    QTest::newRow("imperial too high") << true << 2 << "40" << Msg("40 is too high\nMaximum allowed = 39");
    QTest::newRow("no integer") << false << 0 << "1.5" << Msg("'1.5' is not a valid integer value");
  }
  void dialogWidthLimits() {
    QFETCH(bool, imperial);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    SetImperial(imperial);
    // Copied before the dialog opens, to show that a refused OK writes no part of the set, not
    // even the rows that are valid.
    const LineSet before = edited_;
    LineSetDialog& d = Open();
    d.EditWidth[row]->setText(typed);
    auto box = AnswerBox(QMessageBox::Ok, &d);
    d.OkButton->click();
    QVERIFY(box->seen);
    QCOMPARE(box->text, message);
    QVERIFY(d.isVisible());  // stays open
    QVERIFY(edited_ == before);
    QCOMPARE(d.EditWidth[row]->selectedText(), typed);
  }

  void dialogImperialWidths() {
    SetImperial(true);
    edited_ = Set("Mine", 30, 10, 0);
    LineSetDialog& d = Open();
    QCOMPARE(d.EditWidth[0]->text(), QString("12"));  // 30 x 0.3937 = 11.8
    QCOMPARE(d.UnitLabel[1]->text(), QString("1/1000 in"));
    d.EditWidth[0]->setText("5");
    // The imperial maximum still fits after conversion: 39 x 2.54 = 99.06, stored as 99.
    d.EditWidth[1]->setText("39");
    d.OkButton->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(edited_.MajorWidth, 13);   // round(5 x 2.54)
    QCOMPARE(edited_.MediumWidth, 99);  // round(39 x 2.54)
    // Dotted is stored as 0 in either unit and is not converted.
    QCOMPARE(edited_.MinorWidth, 0);
  }

  void dialogNoName() {
    LineSetDialog& d = Open();
    // Blanks alone count as no name, as names are trimmed.
    d.NameEdit->setText("   ");
    auto box = AnswerBox(QMessageBox::Yes, &d);
    d.AddToStockButton->click();
    QVERIFY(box->seen);
    QCOMPARE(box->text, QString("No name"));
    QCOMPARE(box->buttons, QMessageBox::StandardButtons(QMessageBox::Yes));
    QCOMPARE(d.Stock().size(), size_t(3));
  }

  void dialogDottedMinor() {
    edited_ = Set("Dotted", 8, 4, 0);
    LineSetDialog& d = Open();
    // A stored minor width of 0 ticks the box, puts a word in place of the number and hides the
    // unit that no longer applies.
    QVERIFY(d.DotCheck->isChecked());
    QCOMPARE(d.EditWidth[2]->text(), QString("dotted"));
    QVERIFY(!d.EditWidth[2]->isEnabled());
    QVERIFY(d.UnitLabel[2]->isHidden());
    // A solid set shown right after keeps its own minor width.
    d.StockList->setCurrentRow(1);  // "Blue", minor 4
    QVERIFY(!d.DotCheck->isChecked());
    QCOMPARE(d.EditWidth[2]->text(), QString("4"));
    QVERIFY(d.EditWidth[2]->isEnabled());
    QVERIFY(!d.UnitLabel[2]->isHidden());
    // By hand: checked gives dotted, unchecked the 4/100 mm default.
    d.DotCheck->click();
    QCOMPARE(d.EditWidth[2]->text(), QString("dotted"));
    d.DotCheck->click();
    QCOMPARE(d.EditWidth[2]->text(), QString("4"));
    d.DotCheck->click();
    d.OkButton->click();
    QCOMPARE(edited_.MinorWidth, 0);
    // OK writes what the fields show, name included, so picking "Blue" turned the edited set into
    // a dotted "Blue".
    QCOMPARE(edited_.Name, std::string("Blue"));
  }

  void dialogUncheckDottedImperial() {
    SetImperial(true);
    edited_ = Set("Dotted", 8, 4, 0);
    LineSetDialog& d = Open();
    d.DotCheck->click();
    // The default is kept in 1/100 mm and converted for display: 4 / 2.54 = 1.57, shown as 2.
    QCOMPARE(d.EditWidth[2]->text(), QString("2"));  // nearest(4 / 2.54)
  }

  void dialogColorButton() {
    LineSetDialog& d = Open();
    RoundButton* b = d.ColorButton[1];
    b->grab();  // painted: the face takes clicks
    bool disabledMeanwhile = false;
    OnNextModal(
        [&](QWidget* w) {
          auto* cd = qobject_cast<QColorDialog*>(w);
          QVERIFY(cd);
          QCOMPARE(cd->currentColor(), QColor(0x33, 0x22, 0x11));
          // Read inside the handler because the button is disabled only while the colour dialog is
          // open.
          disabledMeanwhile = !b->isEnabled();
          cd->setCurrentColor(QColor(0xAA, 0xBB, 0xCC));
          cd->accept();
        },
        &d);
    // Does not return until the handler has closed the colour dialog, so the button's state before
    // and after can be compared.
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    QVERIFY(disabledMeanwhile);
    QVERIFY(b->isEnabled());
    QCOMPARE(b->ButtonColor(), 0x00CCBBAAu);
    QCOMPARE(edited_.MediumColor, 0x00112233u);  // only OK writes the set
    d.OkButton->click();
    QCOMPARE(edited_.MediumColor, 0x00CCBBAAu);
    QCOMPARE(edited_.MajorColor, 0x00112233u);
  }

  void dialogStockClickLeavesEditedSet() {
    const LineSet before = edited_;
    LineSetDialog& d = Open();
    d.StockList->setCurrentRow(2);
    QCOMPARE(d.NameEdit->text(), QString("Green"));
    QVERIFY(edited_ == before);
    // Clicking the row already current shows its set again over what was typed.
    d.NameEdit->setText("typed");
    d.EditWidth[0]->setText("77");
    // QListWidget reports no row change when the current row is clicked again, so the reload has
    // to come from the click itself.
    QTest::mouseClick(d.StockList->viewport(), Qt::LeftButton, {}, d.StockList->visualItemRect(d.StockList->item(2)).center());
    QCOMPARE(d.StockList->currentRow(), 2);
    QCOMPARE(d.NameEdit->text(), QString("Green"));
    QCOMPARE(d.EditWidth[0]->text(), QString("12"));
    d.CancelButton->click();
    QVERIFY(edited_ == before);
  }

  void dialogAddNew() {
    LineSetDialog& d = Open();
    d.NameEdit->setText("  Bright  ");
    d.AddToStockButton->click();
    QCOMPARE(Names(d.Stock()), QStringList({"black", "Blue", "Bright", "Green"}));
    // The trimmed name sorts between "Blue" and "Green", and the new row is selected there.
    QCOMPARE(d.StockList->currentRow(), 2);
    QCOMPARE(d.Stock()[2].MajorWidth, 20);
    QCOMPARE(d.Stock()[2].MajorColor, 0x00112233u);
    QCOMPARE(StockNames(), QStringList({"Green", "black", "Blue"}));  // only OK writes the stock
  }

  void dialogAddExisting_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("majorAfter");
    // 12 is the width "Blue" has in the stock and 20 the one in the fields, so the number tells
    // which of them was kept.
    QTest::newRow("cancel keeps the entry") << int(QMessageBox::Cancel) << 12;
    QTest::newRow("ok overwrites it") << int(QMessageBox::Ok) << 20;
  }
  void dialogAddExisting() {
    QFETCH(int, answer);
    QFETCH(int, majorAfter);
    LineSetDialog& d = Open();
    d.NameEdit->setText("Blue");
    auto box = AnswerBox(QMessageBox::StandardButton(answer), &d);
    d.AddToStockButton->click();
    QVERIFY(box->seen);
    QCOMPARE(box->text, QString("Blue already in stock.\nOverwrite it ?"));
    QCOMPARE(box->buttons, QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(d.Stock().size(), size_t(3));
    QCOMPARE(d.Stock()[1].MajorWidth, majorAfter);
    // The existing entry is selected whatever the answer.
    QCOMPARE(d.StockList->currentRow(), 1);
  }

  void dialogDelete() {
    LineSetDialog& d = Open();
    auto none = AnswerBox(QMessageBox::Ok, &d);
    d.DeleteStockButton->click();
    QVERIFY(none->seen);
    QCOMPARE(none->text, QString("No line selected"));

    d.StockList->setCurrentRow(0);
    auto no = AnswerBox(QMessageBox::Cancel, &d);
    d.DeleteStockButton->click();
    QCOMPARE(no->text, QString("Deletion of : black"));
    QCOMPARE(d.Stock().size(), size_t(3));

    auto yes = AnswerBox(QMessageBox::Ok, &d);
    d.DeleteStockButton->click();
    QVERIFY(yes->seen);
    QCOMPARE(Names(d.Stock()), QStringList({"Blue", "Green"}));
    // "Blue" has moved up into the place of the deleted "black".
    QCOMPARE(d.StockList->currentRow(), 0);  // same index

    d.StockList->setCurrentRow(1);
    auto last = AnswerBox(QMessageBox::Ok, &d);
    // The Delete key in the list asks the same question as the button.
    QTest::keyClick(d.StockList, Qt::Key_Delete);
    QVERIFY(last->seen);
    QCOMPARE(Names(d.Stock()), QStringList({"Blue"}));
    QCOMPARE(d.StockList->currentRow(), 0);  // the last one went: the previous
  }

  void dialogRename_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("new name, re-sorted") << "Zebra" << QStringList({"Blue", "Green", "Zebra"}) << 2 << "";
    // The name clash check ignores case but has to skip the entry being renamed, or this change
    // would be refused as a duplicate of itself.
    QTest::newRow("letter case only") << "BLACK" << QStringList({"BLACK", "Blue", "Green"}) << 0 << "";
    // Names are cut to 20 characters, and sorting uses the cut name.
    QTest::newRow("cut to the room of a name") << "Zebra stripes of a rather long name"
                                               << QStringList({"Blue", "Green", "Zebra stripes of a r"}) << 2 << "";
    // "GREEN" clashes with "Green", a different entry, because case is ignored.
    QTest::newRow("duplicate refused") << "GREEN" << QStringList({"black", "Blue", "Green"}) << 0
                                       << "Duplicated names.\nGREEN is already used.";
  }
  void dialogRename() {
    QFETCH(QString, typed);
    QFETCH(QStringList, after);
    QFETCH(int, selected);
    QFETCH(QString, refusal);
    LineSetDialog& d = Open();
    d.StockList->setCurrentRow(0);
    QString caption, oldName, refused;
    // This watcher takes the rename dialog and starts a second one inside it for a possible
    // refusal. The second has to pass over the rename dialog, which is then the active modal
    // window.
    OnNextModal(
        [&](QWidget* w) {
          auto* r = dynamic_cast<RenameDialog*>(w);
          QVERIFY(r);
          caption = r->windowTitle();
          oldName = r->OldNameLabel->text();
          r->NameEdit->setText(typed);
          auto box = AnswerBox(QMessageBox::Ok, r);
          r->OkButton->click();
          // Still visible means the name was refused. The dialog must then be cancelled, or the
          // click on the rename button would never return.
          if (r->isVisible()) {
            refused = box->text;
            r->CancelButton->click();
          }
        },
        &d);
    d.RenameStockButton->click();
    QCOMPARE(caption, QString("Rename a set of lines"));
    QCOMPARE(oldName, QString("black"));
    QCOMPARE(refused, refusal);
    QCOMPARE(Names(d.Stock()), after);
    QCOMPARE(d.StockList->currentRow(), selected);
    QCOMPARE(d.Stock()[size_t(selected)].MajorWidth, 8);  // the record kept its pens
  }

  void dialogRenameNeedsSelection() {
    LineSetDialog& d = Open();
    auto box = AnswerBox(QMessageBox::Ok, &d);
    d.RenameStockButton->click();
    QVERIFY(box->seen);
    QCOMPARE(box->text, QString("Select the name to change"));
  }

  void dialogRenameEmptyStock() {
    // Emptied before Open(), since the dialog takes its copy of the stock as it opens. An empty
    // stock gets a message of its own, not the one about selecting a name.
    LineSets.Clear();
    LineSetDialog& d = Open();
    auto box = AnswerBox(QMessageBox::Ok, &d);
    d.RenameStockButton->click();
    QCOMPARE(box->text, QString("No name to change"));
  }

  void dialogCancelLeavesEverything() {
    const LineSet before = edited_;
    LineSetDialog& d = Open();
    d.StockList->setCurrentRow(0);
    AnswerBox(QMessageBox::Ok, &d);
    d.DeleteStockButton->click();
    d.StockList->setCurrentRow(0);
    OnNextModal(
        [](QWidget* w) {
          auto* r = dynamic_cast<RenameDialog*>(w);
          QVERIFY(r);
          r->NameEdit->setText("Other");
          r->OkButton->click();
        },
        &d);
    d.RenameStockButton->click();
    // "black" was deleted and "Blue", then in row 0, became "Other", which sorts after "Green".
    QCOMPARE(Names(d.Stock()), QStringList({"Green", "Other"}));
    d.EditWidth[0]->setText("50");
    d.CancelButton->click();
    QCOMPARE(d.result(), int(QDialog::Rejected));
    // Even the unsorted order of the global stock is unchanged, as the sorting is done on the
    // copy.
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
    LineSetDialog& d = Open();
    d.StockList->setCurrentRow(0);
    d.DefaultLineSetButton->click();
    QCOMPARE(Names(d.Stock()), QStringList({"Black lines", "Blue lines", "Gray lines", "Green lines", "Yellow lines"}));
    // The selection is dropped even though the list now holds a set with the edited set's name.
    QCOMPARE(d.StockList->selectedItems().size(), 0);
    (ok ? d.OkButton : d.CancelButton)->click();
    if (!ok) {
      QCOMPARE(StockNames(), QStringList({"Green", "black", "Blue"}));
      return;
    }
    QCOMPARE(LineSets.Count(), size_t(kBuiltInLineSetCount));
    // The stock matches the built-in table index by index because that table is already in name
    // order. OK also updates the entry named like edited_, but here both are the same set.
    for (int i = 0; i < kBuiltInLineSetCount; ++i) QVERIFY(LineSets[size_t(i)] == BuiltInLineSets[i]);
  }

  void dialogOkUpdatesEntryOfSameName() {
    edited_ = Set("BLUE", 30, 20, 10);
    LineSetDialog& d = Open();
    d.OkButton->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // The match ignores case, and the entry is replaced whole, its name included. A set whose name
    // is not in the stock is not added, as dialogUndo shows.
    QCOMPARE(StockNames(), QStringList({"black", "BLUE", "Green"}));  // list order, by name
    QVERIFY(LineSets[1] == edited_);
  }

  void dialogUndo() {
    const LineSet before = edited_;
    LineSetDialog& d = Open();
    d.DefaultLineSetButton->click();
    d.NameEdit->setText("Changed");
    d.EditWidth[1]->setText("77");
    // Undo brings back both the list and the fields as they were on opening, and the dialog stays
    // open.
    d.UndoButton->click();
    QCOMPARE(Names(d.Stock()), QStringList({"black", "Blue", "Green"}));
    QCOMPARE(d.NameEdit->text(), QString("Mine"));
    QCOMPARE(d.EditWidth[1]->text(), QString("10"));
    d.OkButton->click();
    QVERIFY(edited_ == before);
    QCOMPARE(StockNames(), QStringList({"black", "Blue", "Green"}));
  }

  void dialogPrintTest() {
    // Set before Open(), because the button is enabled or disabled when the dialog is shown.
    PrinterPresent = true;
    SetImperial(true);
    LineSet printed;
    std::string unit;
    int calls = 0;
    TestPagePrinter = [&](QWidget*, const LineSet& ls, const std::string& u) {
      printed = ls, unit = u, ++calls;
    };
    LineSetDialog& d = Open();
    QVERIFY(d.PrintTestPageButton->isEnabled());
    d.EditWidth[0]->setText("5");
    d.PrintTestPageButton->click();
    QCOMPARE(calls, 1);
    QCOMPARE(unit, std::string("1/1000 in"));
    QCOMPARE(printed.Name, std::string("Mine"));
    // The test page gets the values from the fields, converted to 1/100 mm: 5 x 2.54 = 12.7, so
    // 13. OK is not needed first.
    QCOMPARE(printed.MajorWidth, 13);
    // A refused entry prints nothing.
    d.EditWidth[1]->setText("x");
    AnswerBox(QMessageBox::Ok, &d);
    d.PrintTestPageButton->click();
    QCOMPARE(calls, 1);
  }

  // --- line set frame ---

  void multiShowsPens() {
    LineSet ls = Set("Mine", 30, 10, 0);
    LineSetEditor f;
    f.BindLineSet(&ls);
    QCOMPARE(f.PenWidthLabel->text(), QString("Width 1/100 mm"));
    QCOMPARE(f.ThickLabel->text(), QString("30"));
    QCOMPARE(f.MediumWidthLabel->text(), QString("10"));
    QCOMPARE(f.ThinLabel->text(), QString("dotted"));
    QCOMPARE(f.ChangeButton->toolTip(), QString("Color and width of lines"));
    SetImperial(true);
    // Bound again because the labels take the unit in force at binding: 30 then shows as 12.
    f.BindLineSet(&ls);
    QCOMPARE(f.PenWidthLabel->text(), QString("Width 1/1000 in"));
    QCOMPARE(f.ThickLabel->text(), QString("12"));
  }

  void multiChange_data() {
    QTest::addColumn<bool>("ok");
    QTest::newRow("ok") << true;
    QTest::newRow("cancel") << false;
  }
  void multiChange() {
    QFETCH(bool, ok);
    LineSet design = Set("Mine", 30, 10, 4);
    const LineSet before = design;
    const LineSet lastBefore = GlobalSettings.MultiLineSet;
    LineSetEditor f;
    f.BindLineSet(&design);
    QSignalSpy spy(&f, &LineSetEditor::LineSetChanged);
    OnNextModal([ok](QWidget* w) {
      auto* d = qobject_cast<LineSetDialog*>(w);
      QVERIFY(d);
      d->EditWidth[0]->setText("44");
      (ok ? d->OkButton : d->CancelButton)->click();
    });
    f.ChangeButton->click();
    if (ok) {
      QCOMPARE(design.MajorWidth, 44);
      // An accepted change is also kept in the settings, in the set meant for designs with several
      // pens.
      QVERIFY(GlobalSettings.MultiLineSet == design);
      QCOMPARE(f.ThickLabel->text(), QString("44"));
      QCOMPARE(spy.count(), 1);
    } else {
      QVERIFY(design == before);
      QVERIFY(GlobalSettings.MultiLineSet == lastBefore);
      QCOMPARE(spy.count(), 0);
    }
  }

  // --- one-pen and dot frames ---

  void simpleBindAndScale_data() {
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("metric") << false << QStringList({"1/100 mm", "1", "50", "100"});
    // The imperial labels are round numbers near the converted ones: 50/100 mm is 19.7 and 100/100
    // mm is 39.4, shown as 20 and 40.
    QTest::newRow("imperial") << true << QStringList({"1/1000 in", "1", "20", "40"});
  }
  void simpleBindAndScale() {
    QFETCH(bool, imperial);
    QFETCH(QStringList, labels);
    SetImperial(imperial);
    LineSet design = Set("Mine", 30, 0, 4);
    const LineSet before = design;
    PenEditor f;
    // The medium pen is 0 wide, below the slider's minimum of 1. The slider has to show something
    // else, and that must not be written back to the design.
    f.BindPen(&design, 1, "Radii");
    QCOMPARE(f.title(), QString(" Radii "));
    QCOMPARE(QStringList({f.UnitLabel->text(), f.MinLabel->text(), f.MidLabel->text(), f.MaxLabel->text()}), labels);
    // The slider works in 1/100 mm in both unit systems; only the labels differ.
    QCOMPARE(f.WidthSlider->minimum(), 1);
    QCOMPARE(f.WidthSlider->maximum(), 100);
    QVERIFY(design == before);  // showing a dotted width on the bar changes nothing
    QVERIFY(!f.ColorButton->icon().isNull());
  }

  void simpleWidthWritesDesignAndSettings() {
    LineSet design = Set("Mine", 30, 10, 4);
    const LineSet dotBefore = GlobalSettings.DotLineSet;
    PenEditor f;
    f.BindPen(&design, 0, "Lines");
    QCOMPARE(f.WidthSlider->value(), 30);
    f.WidthSlider->setValue(57);
    QCOMPARE(design.MajorWidth, 57);
    QCOMPARE(design.MediumWidth, 10);
    // The whole set is copied to the settings, not only the pen that changed, and the dot set is
    // left alone.
    QVERIFY(GlobalSettings.SingleLineSet == design);
    QVERIFY(GlobalSettings.DotLineSet == dotBefore);
  }

  void simpleColor_data() {
    QTest::addColumn<bool>("ok");
    QTest::newRow("ok") << true;
    QTest::newRow("cancel") << false;
  }
  void simpleColor() {
    QFETCH(bool, ok);
    LineSet design = Set("Mine", 30, 10, 4, 0x00000000);
    const LineSet singleBefore = GlobalSettings.SingleLineSet;
    PenEditor f;
    f.BindPen(&design, 2, "Lines");
    QSignalSpy spy(&f, &PenEditor::ColorChanged);
    bool wasDown = false;
    OnNextModal([&, ok](QWidget* w) {
      auto* cd = qobject_cast<QColorDialog*>(w);
      QVERIFY(cd);
      // The button stays pressed as long as its colour dialog is open, and is up again once
      // click() returns.
      wasDown = f.ColorButton->isDown();
      cd->setCurrentColor(QColor(0x10, 0x20, 0x30));
      ok ? cd->accept() : cd->reject();
    });
    f.ColorButton->click();
    QVERIFY(wasDown);
    QVERIFY(!f.ColorButton->isDown());
    if (ok) {
      // Red 0x10 goes to the low byte and blue 0x30 to the third, which gives 0x00302010.
      QCOMPARE(design.MinorColor, 0x00302010u);
      QVERIFY(GlobalSettings.SingleLineSet == design);
      QCOMPARE(spy.count(), 1);
    } else {
      QCOMPARE(design.MinorColor, 0u);
      QVERIFY(GlobalSettings.SingleLineSet == singleBefore);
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
    LineSet design = DefaultDotLineSet;
    const LineSet singleBefore = GlobalSettings.SingleLineSet;
    DotEditor f;
    f.BindDot(&design, 0, "Dots");
    QCOMPARE(f.title(), QString(" Dots "));
    QCOMPARE(QStringList({f.UnitLabel->text(), f.MinLabel->text(), f.MidLabel->text(), f.MaxLabel->text()}), labels);
    // Dots start at 0.2 mm where pen lines start at 0.01 mm; both end at 1 mm.
    QCOMPARE(f.WidthSlider->minimum(), 20);
    QCOMPARE(f.WidthSlider->maximum(), 100);
    QCOMPARE(f.WidthSlider->tickInterval(), tick);
    QCOMPARE(f.WidthSlider->value(), 40);
    f.WidthSlider->setValue(85);
    QCOMPARE(design.MajorWidth, 85);
    // Dots are remembered in a set of their own, so changing one does not alter the width kept for
    // single lines.
    QVERIFY(GlobalSettings.DotLineSet == design);
    QVERIFY(GlobalSettings.SingleLineSet == singleBefore);
  }
};

QTEST_MAIN(LineEditorsTest)
#include "LineEditorsTest.moc"
