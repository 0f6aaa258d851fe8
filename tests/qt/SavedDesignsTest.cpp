// The saved designs page and its naming, rename and sort dialogs.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "TestHelpers.h"
#include "SavedDesignsPage.h"
#include "NameDesignDialog.h"
#include "shared/RenameDialog.h"
#include "SavedDesignsSortDialog.h"
#include "model/Codepage.h"
#include "model/DesignList.h"
#include "kinds/KindTable.h"

namespace {
// Reads the names from the global SavedDesigns list in its stored order, while Rows reads the
// texts from a list widget. Tests compare both with the same expected list, which shows that the
// data and the display stay in step.
QStringList Names() {
  QStringList r;
  for (size_t i = 0; i < SavedDesigns.Count(); ++i)
    r << QString::fromStdString(SavedDesigns.SavedDesign(i)->DesignName);
  return r;
}
// Typed key by key, letters outside ASCII included.
void Type(QWidget* w, const QString& text) {
  // Sends one key press per character, so the edit has to accept or refuse each one on its own, as
  // with a real typist. The line edit inserts the event's text, so the fixed key code does not
  // matter and letters without a key of their own get through too.
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &press);
  }
}
QStringList Rows(const QListWidget* l) {
  QStringList r;
  for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
  return r;
}
}  // namespace

// Fixture for the page and its dialogs. Qt Test calls init and cleanup around each test function
// and around each row of a _data slot, so every run starts with no saved designs and a fresh
// FakeMain. Tests fill the global SavedDesigns through Save or Browse, act on the page or a
// dialog, then check three places: the list itself, the widget rows and main_->calls, where the
// page's events are recorded in order.
class SavedDesignsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<FakeMain> main_;
  std::unique_ptr<SavedDesignsPage> fr_;

  // Appends copies of CatalogDesign that differ in name, in the order given. Browse calls this
  // before Build, because the page is expected to show the names without being told of them
  // afterwards.
  void Save(const std::vector<std::string>& names) {
    for (const std::string& n : names) SavedDesigns.AddCopy(*CatalogDesign, n);
  }
  void Build() {
    fr_ = std::make_unique<SavedDesignsPage>();
    fr_->show();
    fr_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fr_.get()));
  }
  QListWidget* Lb() const { return fr_->List(); }
  // The designs' names with the frame on the one at index, as the main window leaves it while browsing.
  void Browse(const std::vector<std::string>& names, int index) {
    Save(names);
    Build();
    // CurrentDesign points at the object in the list, not at a copy, so it is good only until the
    // list is cleared. The index must be that of a name just saved.
    CurrentDesign = SavedDesigns.SavedDesign(static_cast<size_t>(index));
    fr_->Select(index);
    fr_->FocusList();
  }

 private slots:
  void initTestCase() { QuietOffscreenWarnings(); }
  void init() {
    SavedDesigns.Clear();
    main_ = std::make_unique<FakeMain>();
  }
  // The page goes first, while the FakeMain that records its events and the designs it lists still
  // exist.
  void cleanup() {
    fr_.reset();
    main_.reset();
    SavedDesigns.Clear();
  }

  void frameShowsTheNamesAndTheButtons() {
    Browse({"Grid", "Lines"}, 0);
    QCOMPARE(Rows(Lb()), QStringList({"Grid", "Lines"}));
    // The layout is fixed in pixels. The list ends at x 224, the buttons run from 237 to 293
    // inside the width of 302, and each button starts 43 below the one before: 55, 98, 141, 184.
    QCOMPARE(fr_->size(), QSize(302, 262));
    QCOMPARE(Lb()->geometry(), QRect(0, 0, 224, 262));
    QCOMPARE(Lb()->visualItemRect(Lb()->item(1)).height(), 13);
    const struct {
      QPushButton* b;
      const char* text;
      int y;
    } buttons[] = {{fr_->EditButton(), "&Edit", 55},
                   {fr_->RenameButton(), "&Rename", 98},
                   {fr_->DeleteButton(), "&Delete", 141},
                   {fr_->SortButton(), "S&ort", 184}};
    for (const auto& b : buttons) {
      QCOMPARE(b.b->text(), QString(b.text));
      QCOMPARE(b.b->geometry(), QRect(237, b.y, 56, 25));
      QCOMPARE(b.b->focusPolicy(), Qt::NoFocus);
    }
  }

  void listEventsGoToTheMainWindow() {
    Browse({"Grid", "Lines", "Dots"}, 0);
    // Changes made by the program are not clicks.
    fr_->Select(2);
    // With three designs the appended row gets index 3. Removing that same row must leave the
    // selection on 2.
    fr_->AppendName("More");
    fr_->RemoveEntry(3);
    QCOMPARE(fr_->SelectedIndex(), 2);
    fr_->Select(-1);
    QCOMPARE(fr_->SelectedIndex(), -1);
    fr_->Select(0);
    QVERIFY(main_->calls.empty());

    // Real input this time. The click on row 1 and the Down key that moves to row 2 both report a
    // selection, so keyboard moves count as clicks. Delete and Escape give "Delete" and "Leave".
    QTest::mouseClick(Lb()->viewport(), Qt::LeftButton, {}, Lb()->visualItemRect(Lb()->item(1)).center());
    QTest::keyClick(Lb(), Qt::Key_Down);
    QTest::keyClick(Lb(), Qt::Key_Delete);
    QTest::keyClick(Lb(), Qt::Key_Escape);
    const QPoint third = Lb()->visualItemRect(Lb()->item(2)).center();
    QTest::mouseClick(Lb()->viewport(), Qt::LeftButton, {}, third);  // already selected: no click event
    QTest::mouseDClick(Lb()->viewport(), Qt::LeftButton, {}, third);
    fr_->EditButton()->click();
    fr_->DeleteButton()->click();
    // The second half of the list comes from the double click, which gives "Edit", and from the
    // two buttons, which give "Edit" and "Delete" just as the mouse and the key do.
    QCOMPARE(main_->calls,
             (std::vector<std::string>{"Clicked 1", "Clicked 2", "Delete", "Leave", "Edit", "Edit", "Delete"}));
  }

  // The old name is "Grid" among the used names "Grid" and "Lines". Names are compared without
  // regard to case, but the design's own name does not count as a duplicate, so "GRID" passes
  // while "LINES" is refused. The message quotes the typed spelling after trimming, and the result
  // column is the text left in the edit, trimmed even on refusal.
  void renameDialogChecks_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");  // empty: accepted
    QTest::addColumn<QString>("result");
    QTest::newRow("case only") << "GRID" << "" << "GRID";
    QTest::newRow("unchanged") << "Grid" << "" << "Grid";
    QTest::newRow("trimmed") << "  Squares " << "" << "Squares";
    QTest::newRow("empty") << "   " << "Enter a name" << "";
    QTest::newRow("other's name") << "LINES" << "Duplicated names.\nLINES is already used." << "LINES";
    QTest::newRow("other's name trimmed") << " lines" << "Duplicated names.\nlines is already used." << "lines";
  }
  void renameDialogChecks() {
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, result);
    BoxAnswerer boxes;
    RenameDialog dlg;
    dlg.Setup("Rename a paper", "Grid", {"Grid", "Lines"});
    QCOMPARE(dlg.windowTitle(), QString("Rename a paper"));
    QCOMPARE(dlg.OldNameLabel->text(), QString("Grid"));
    QCOMPARE(dlg.NameEdit->text(), QString("Grid"));
    dlg.NameEdit->setText(typed);
    const bool ok = dlg.TryAccept();
    QCOMPARE(ok, message.isEmpty());
    // Rejected is also the result a new dialog starts with, so a refused name must leave it
    // untouched.
    QCOMPARE(dlg.result(), ok ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QCOMPARE(boxes.texts, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(dlg.NameEdit->text(), result);
  }

  void renameWithoutSelectionIsRefused() {
    Browse({"Grid"}, 0);
    fr_->Select(-1);
    BoxAnswerer boxes;
    fr_->Rename();
    QCOMPARE(boxes.texts, QStringList{"Select the registered name to change"});
    QCOMPARE(fr_->focusWidget(), Lb());
    QVERIFY(main_->calls.empty());
  }

  void renameRenamesTheSelectedDesign() {
    Browse({"Grid", "Lines"}, 1);
    BoxAnswerer boxes;
    // The handler has to be set up before Rename is called, since Rename runs the dialog modally
    // and returns after the handler has closed it.
    WhenModal<RenameDialog>([](RenameDialog* d) {
      QCOMPARE(d->windowTitle(), QString("Rename a paper"));
      QCOMPARE(d->OldNameLabel->text(), QString("Lines"));
      QCOMPARE(d->NameEdit->selectedText(), QString("Lines"));
      d->NameEdit->setText("grid");  // another design's name: refused, the dialog stays
      d->OkButton->click();
      QVERIFY(d->isVisible());
      d->NameEdit->setText("Ruled ");
      d->OkButton->click();
    });
    fr_->Rename();
    QCOMPARE(boxes.texts, QStringList{"Duplicated names.\ngrid is already used."});
    QCOMPARE(Names(), QStringList({"Grid", "Ruled"}));
    QCOMPARE(Rows(Lb()), QStringList({"Grid", "Ruled"}));
    // A single "Changed" for the whole dialog: the refused attempt with "grid" reports nothing.
    QCOMPARE(main_->calls, std::vector<std::string>{"Changed"});
    QCOMPARE(fr_->focusWidget(), Lb());

    WhenModal<RenameDialog>([](RenameDialog* d) {
      d->NameEdit->setText("Other");
      d->CancelButton->click();
    });
    fr_->Rename();
    QCOMPARE(Names(), QStringList({"Grid", "Ruled"}));
    // Still the one call from the first rename, so cancelling adds none.
    QCOMPARE(main_->calls.size(), size_t(1));
  }

  // Here the used names come from SavedDesigns itself. The message quotes the stored spelling, so
  // typing "GRID" is answered with "Grid", unlike in the rename dialog.
  void namingDialogChecks_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("new") << "  My paper 3 " << "";
    QTest::newRow("empty") << "" << "Enter a name";
    QTest::newRow("blank") << "  " << "Enter a name";
    QTest::newRow("used, other case") << "GRID" << "Grid is already used.";
  }
  void namingDialogChecks() {
    QFETCH(QString, typed);
    QFETCH(QString, message);
    Save({"Grid", "Lines"});
    BoxAnswerer boxes;
    NameDesignDialog dlg;
    QCOMPARE(dlg.windowTitle(), QString("Name the design to keep"));
    dlg.NameEdit->setText(typed);
    QCOMPARE(dlg.TryAccept(), message.isEmpty());
    QCOMPARE(boxes.texts, message.isEmpty() ? QStringList() : QStringList{message});
    if (message.isEmpty()) QCOMPARE(dlg.NameEdit->text(), typed.trimmed());
  }

  // The title bar can show the whole title: its bold text and about 100 px of icon and buttons.
  void namingDialogsShowTheirWholeTitle() {
    // Returns an empty string when the title fits. Otherwise it returns both widths, such as "250
    // < 280", so that a failed comparison prints the numbers.
    const auto roomy = [](QDialog& d) {
      d.show();
      QFont bold = d.font();
      bold.setBold(true);
      const int needed = QFontMetrics(bold).horizontalAdvance(d.windowTitle()) + 100;
      return d.width() >= needed ? QString() : QString("%1 < %2").arg(d.width()).arg(needed);
    };
    NameDesignDialog naming;
    QCOMPARE(roomy(naming), QString());
    RenameDialog rename;
    rename.Setup("Rename a set of lines, with a much longer title than it has", "Grid", {"Grid"}, 20);
    QCOMPARE(roomy(rename), QString());
    // The same dialog is set up again after being shown with the long title, so the width must
    // also suit a second Setup.
    rename.Setup("Rename a paper", "Grid", {"Grid"});
    QCOMPARE(roomy(rename), QString());
  }

  void namingDialogExecute() {
    Save({"Grid"});
    BoxAnswerer boxes;
    WhenModal<NameDesignDialog>([](NameDesignDialog* d) {
      QCOMPARE(d->NameEdit->selectedText(), QString("My paper 2"));
      QCOMPARE(d->OkButton->focusPolicy(), Qt::NoFocus);
      // The proposed name is selected, so typing replaces it instead of adding to it. Return
      // accepts the dialog from the edit, though the OK button takes no focus.
      QTest::keyClicks(d->NameEdit, "Big grid ");
      QTest::keyClick(d->NameEdit, Qt::Key_Return);
    });
    // The string goes in as the proposed name and comes back trimmed when accepted. On Escape it
    // keeps its old value.
    std::string name = "My paper 2";
    QVERIFY(NameDesignDialog().Execute(name));
    QCOMPARE(name, std::string("Big grid"));
    QVERIFY(boxes.texts.isEmpty());

    WhenModal<NameDesignDialog>([](NameDesignDialog* d) { QTest::keyClick(d, Qt::Key_Escape); });
    name = "Kept";
    QVERIFY(!NameDesignDialog().Execute(name));
    QCOMPARE(name, std::string("Kept"));
  }

  void namesNeverOutgrowTheirStoredForm() {
    // 30 bytes in the file: typing stops there rather than cutting later.
    NameDesignDialog dlg;
    QLineEdit* ed = dlg.NameEdit;
    ed->clear();
    Type(ed, QString(35, 'x'));
    QCOMPARE(ed->text(), QString(30, 'x'));
    // Accented Latin letters take one byte each, so 30 of them fit...
    ed->clear();
    Type(ed, QString(30, QChar(0xE9)));
    QCOMPARE(ed->text().size(), 30);
    // A name that the edit let through passes the file's 30-byte fitting unchanged.
    QCOMPARE(FitFileString(ed->text().toStdString(), 30), ed->text().toStdString());
    // ...until a letter outside that code page turns the whole name into UTF-8.
    ed->clear();
    Type(ed, QString(20, QChar(0xE9)));
    // The 20 accented letters took 20 bytes. With the omega the name would need UTF-8 at two bytes
    // a letter, 20 * 2 + 2 = 42, so the key press is refused and the text stays as it was.
    Type(ed, QString(QChar(0x3A9)));
    QCOMPARE(ed->text(), QString(20, QChar(0xE9)));
    ed->clear();
    Type(ed, QString(20, QChar(0x3A9)));
    // Two bytes each, so 15 of the 20 typed letters fill the 30 bytes.
    QCOMPARE(ed->text(), QString(15, QChar(0x3A9)));
    // The dialog says so: "(Maximum 30 characters)" holds for one-byte letters only.
    const auto notes = [](QDialog& d) {
      QStringList shown;
      // Asks isHidden and not isVisible: these dialogs are not shown, so isVisible would be false
      // for every label, while isHidden tells which were hidden on purpose.
      for (QLabel* l : d.findChildren<QLabel*>())
        if (!l->isHidden() && l->text().startsWith("(")) shown << l->text();
      return shown;
    };
    QCOMPARE(notes(dlg), (QStringList{"(Maximum 30 characters)",
                                      "(Letters outside Western European take 2 to 4 of them: 30 of 30 used)"}));
    // Back to one-byte letters, and the second note must vanish again.
    ed->setText(QString(20, QChar(0xE9)));
    QCOMPARE(notes(dlg), QStringList{"(Maximum 30 characters)"});

    RenameDialog rn;
    rn.Setup("Rename a set of lines", "Blue lines", {"Blue lines"}, 20);
    QVERIFY(rn.findChildren<QLabel*>().size() > 0);
    bool shown = false;
    for (QLabel* l : rn.findChildren<QLabel*>()) shown = shown || l->text() == "(Maximum 20 characters)";
    QVERIFY(shown);
    rn.NameEdit->clear();
    Type(rn.NameEdit, QString(25, 'y'));
    QCOMPARE(rn.NameEdit->text(), QString(20, 'y'));
    rn.NameEdit->clear();
    // This letter takes three bytes in UTF-8, so three of them use 9 of the 20.
    Type(rn.NameEdit, QString(3, QChar(0x4E2D)));
    QCOMPARE(notes(rn), (QStringList{"(Maximum 20 characters)",
                                     "(Letters outside Western European take 2 to 4 of them: 9 of 20 used)"}));
  }

  // Each row starts from "abcd" with the given row selected. For "up", c moves from 2 to 1, giving
  // "acbd", and the selection follows it. A move past either end changes neither the order nor the
  // selection.
  void sortDialogMoves_data() {
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("order");
    QTest::addColumn<int>("selectedAfter");
    QTest::newRow("up") << 2 << "U&p" << "acbd" << 1;
    QTest::newRow("up at top") << 0 << "U&p" << "abcd" << 0;
    QTest::newRow("down") << 1 << "Do&wn" << "acbd" << 2;
    QTest::newRow("down at bottom") << 3 << "Do&wn" << "abcd" << 3;
    QTest::newRow("top") << 2 << "&Top" << "cabd" << 0;
    QTest::newRow("bottom") << 1 << "&Bottom" << "acdb" << 3;
    QTest::newRow("bottom at bottom") << 3 << "&Bottom" << "abcd" << 3;
  }
  void sortDialogMoves() {
    QFETCH(int, selected);
    QFETCH(QString, button);
    QFETCH(QString, order);
    QFETCH(int, selectedAfter);
    Save({"a", "b", "c", "d"});
    std::vector<std::pair<std::string, Design*>> items;
    for (size_t i = 0; i < SavedDesigns.Count(); ++i)
      items.emplace_back(SavedDesigns.SavedDesign(i)->DesignName, SavedDesigns.SavedDesign(i));
    SavedDesignsSortDialog dlg;
    dlg.SetItems(items);
    QCOMPARE(dlg.SortList->currentRow(), 0);
    dlg.SortList->setCurrentRow(selected);
    QPushButton* b = nullptr;
    // Buttons are found by their caption, mnemonic included, so the captions in the data must
    // match the dialog's exactly.
    for (QPushButton* p : dlg.findChildren<QPushButton*>())
      if (p->text() == button) b = p;
    QVERIFY(b);
    b->click();
    QString got;
    for (int i = 0; i < dlg.SortList->count(); ++i) got += dlg.SortList->item(i)->text();
    QCOMPARE(got, order);
    QCOMPARE(dlg.SortList->currentRow(), selectedAfter);
    // Each row still carries its own design.
    const std::vector<Design*> o = dlg.Order();
    for (int i = 0; i < 4; ++i) QCOMPARE(o[size_t(i)]->DesignName, dlg.SortList->item(i)->text().toStdString());
  }

  void sortDialogAlphabetical_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("sorted");
    QTest::newRow("letter case ignored") << QStringList{"b", "A", "c"} << QStringList{"A", "b", "c"};
    // Names compare character by character, not as numbers, so "10" comes before "2".
    QTest::newRow("digits before letters") << QStringList{"x", "10", "Y", "2"} << QStringList{"10", "2", "x", "Y"};
    // Upper-case UTF-8 bytes: accented capitals come after Z.
    QTest::newRow("accents") << QStringList{QString::fromUtf8("éclair"), "Zebra", "apple"}
                             << QStringList{"apple", "Zebra", QString::fromUtf8("éclair")};
  }
  void sortDialogAlphabetical() {
    QFETCH(QStringList, names);
    QFETCH(QStringList, sorted);
    std::vector<std::pair<std::string, Design*>> items;
    // Owns the copies, while the items and the dialog hold plain pointers to them. It is declared
    // before the dialog and so outlives it.
    std::vector<std::unique_ptr<Design>> designs;
    for (const QString& n : names) {
      designs.push_back(CopyDesign(*CatalogDesign));
      designs.back()->DesignName = n.toStdString();
      items.emplace_back(n.toStdString(), designs.back().get());
    }
    SavedDesignsSortDialog dlg;
    dlg.SetItems(items);
    QCOMPARE(dlg.SortAlphabeticallyButton->text(), QString("Sort &alphabetically"));
    QCOMPARE(dlg.SortAlphabeticallyButton->focusPolicy() & Qt::TabFocus, 0);
    dlg.SortAlphabeticallyButton->click();
    QCOMPARE(Rows(dlg.SortList), sorted);
    // Order must return the designs in the sequence of the rows, not in the one passed to
    // SetItems.
    QStringList carried;
    for (Design* d : dlg.Order()) carried << QString::fromStdString(d->DesignName);
    QCOMPARE(carried, sorted);
  }

  void sortDialogNeedsASelection() {
    BoxAnswerer boxes;
    SavedDesignsSortDialog dlg;
    dlg.SetItems({});
    dlg.MoveUp();
    Save({"a", "b"});
    dlg.SetItems({{"a", SavedDesigns.SavedDesign(0)}, {"b", SavedDesigns.SavedDesign(1)}});
    // Clearing the selection does not reset a list widget's current row, so the dialog has to go
    // by the selection. All three calls, the sort among them, must then ask for a paper and move
    // nothing.
    dlg.SortList->clearSelection();
    dlg.MoveBottom();
    dlg.SortAlphabetically();
    QCOMPARE(boxes.texts,
             (QStringList{"Select the paper to move", "Select the paper to move", "Select the paper to move"}));
    QCOMPARE(Rows(dlg.SortList), QStringList({"a", "b"}));
  }

  void sortOkReordersCancelKeeps() {
    Browse({"b", "A", "c"}, 0);  // browsing "b"
    WhenModal<SavedDesignsSortDialog>([](SavedDesignsSortDialog* d) {
      QCOMPARE(d->windowTitle(), QString("Sorting saved designs"));
      QCOMPARE(Rows(d->SortList), QStringList({"b", "A", "c"}));
      // Moves "b" to the end inside the dialog, so that the check after Cancel proves the new
      // order was dropped.
      d->MoveBottom();
      d->CancelButton->click();
    });
    fr_->Sort();
    QCOMPARE(Names(), QStringList({"b", "A", "c"}));
    QVERIFY(main_->calls.empty());

    WhenModal<SavedDesignsSortDialog>([](SavedDesignsSortDialog* d) {
      d->SortAlphabeticallyButton->click();
      d->OkButton->click();
    });
    fr_->Sort();
    QCOMPARE(Names(), QStringList({"A", "b", "c"}));
    QCOMPARE(Rows(Lb()), QStringList({"A", "b", "c"}));
    QCOMPARE(main_->calls, std::vector<std::string>{"Changed"});
    QCOMPARE(fr_->SelectedIndex(), 1);  // still on "b", the current design
    // Compares pointers: sorting rearranges the same design objects, so CurrentDesign stays valid
    // while "b" moves from index 0 to 1.
    QCOMPARE(SavedDesigns.SavedDesign(1), CurrentDesign);
    QCOMPARE(fr_->focusWidget(), Lb());
  }
};

QTEST_MAIN(SavedDesignsTest)
#include "SavedDesignsTest.moc"
