// The holiday dialog and its grids, and the editor frames of the two
// calendars against a live preview.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

#include "FrameFixture.h"
#include "model/Holidays.h"
#include "model/Stream.h"
#include "papers/calendars/FrCalendarStyle.h"
#include "papers/calendars/FrMonthCal.h"
#include "papers/calendars/FrWeekCal.h"
#include "toolkit/SelectGrid.h"
#include "toolkit/WinDefJFeries.h"

namespace {
// Finds row and column from the index, then adds half a cell to the cell's top left corner. In a
// grid of 8 rows and 4 columns, 130 by 150 pixels, cell 5 is row 1, column 1: x = 32 + 16 = 48 and
// y = 18 + 9 = 27. An index past CellCount still gives a point, which the tests use to click
// unused cells.
QPoint CellCentre(const TSelectGrid& g, int i) {
  const int r = i / g.Cols, c = i % g.Cols, W = g.width(), H = g.height();
  return {c * W / g.Cols + W / (2 * g.Cols), r * H / g.Rows + H / (2 * g.Rows)};
}
// The right button can be passed too, because the month grid must react to it like the left one.
// Show the window before clicking in a dialog, so that its layout has given the grid its size.
void Click(TSelectGrid* g, int i, Qt::MouseButton b = Qt::LeftButton) { QTest::mouseClick(g, b, {}, CellCentre(*g, i)); }

// Copies the texts in row order, so a wrongly sorted list fails the comparison just as a missing
// entry does.
QStringList Entries(const QListWidget* l) {
  QStringList s;
  for (int i = 0; i < l->count(); ++i) s << l->item(i)->text();
  return s;
}
}  // namespace

// Checks run in both directions: a design or global set in code must show in the widgets, and a
// widget operated by the test must change the design or global. The fixture supplies the design,
// the frame, the repaint check and the watcher for boxes and dialogs.
class TCalendarFramesTest : public QObject, protected TFrameFixture {
  Q_OBJECT

  QStringList Boxes() const {
    // Keeps the order in which the boxes appeared, so a test can check a whole series of messages
    // in one comparison.
    QStringList s;
    for (const TBoxSeen& b : watch_.boxes) s << b.text;
    return s;
  }
  // Replaces both halves of the setting, the rule bits and the fixed days, each day given as day
  // then month. A dialog that is already open is not told of it.
  void SetHolidays(uint16_t rules, std::vector<TDayYear> days) {
    HolidayRules = rules;
    FixedHolidays.Clear();
    for (const TDayYear& d : days) FixedHolidays.Add(d);
  }

 private slots:
  // The expected texts such as "Jan" and "November" are English, so the default locale is fixed
  // before any window is made.
  void initTestCase() { QLocale::setDefault(QLocale::c()); }
  // Runs before each slot and cleanup after each, so holidays saved by one test do not reach the
  // next. Tests that open the dialog without calling SetHolidays rely on an empty list.
  void init() { StartCase(); }
  void cleanup() { EndCase(); }

  // Compares captions, ticks, list rows and grid texts with a known setting. Cell indexes count
  // from 0, so day cell 30 reads "31" and month cell 1 reads "Feb".
  void dialogShowsTheSetting() {
    SetHolidays(hrEaster | hrQueensDay, {{1, 1}, {25, 12}});
    TWinDefJFeries w;
    QCOMPARE(w.windowTitle(), QString("Public holidays"));
    for (int i = 0; i < kHolidayRuleCount; ++i) {
      QCOMPARE(w.CBRules[i]->text(), QString(HolidayRuleCaptions[i]));
      QCOMPARE(w.CBRules[i]->isChecked(), i == 1 || i == 8);
    }
    QCOMPARE(w.CBRules[8]->text(), QString("Q. birthday (NL)"));
    QCOMPARE(Entries(w.LBJF), (QStringList{"Jan\t1", "Dec\t25"}));
    QCOMPARE(w.DayGrid->CellCount, 31);
    QCOMPARE(w.DayGrid->GetTextInCell(30), QString("31"));
    QCOMPARE(w.MonthGrid->GetTextInCell(1), QString("Feb"));
    QCOMPARE(w.BtAdd->text(), QString("&Add"));
    QCOMPARE(w.BtDelete->text(), QString("&Delete"));
    QCOMPARE(w.BtUndo->text(), QString("&Undo"));
  }

  // Tries Add with nothing chosen, Add with only a day, and Delete on an empty list. The day
  // chosen must survive the messages, so that the user has only the month left to pick.
  void dialogMessagesChangeNothing() {
    TWinDefJFeries w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.BtAddClick();
    Click(w.DayGrid, 4);  // a day but no month
    w.BtAddClick();
    w.BtDeleteClick();  // empty list
    QCOMPARE(Boxes(), (QStringList{"Select a day and a month", "Select a day and a month", "No day to delete"}));
    QCOMPARE(w.LBJF->count(), 0);
    QVERIFY(w.DayGrid->IsSelected(4));
    // A preset fills in four days but selects none of them, so Delete has entries to work on and
    // still cannot tell which one is meant.
    w.ApplyPreset(PresetNetherlands);
    watch_.Clear();
    w.BtDeleteClick();  // entries, none selected
    QCOMPARE(Boxes(), QStringList{"Select the day to delete"});
    QCOMPARE(Entries(w.LBJF).size(), 4);
  }

  void addingKeepsTheListSortedAndSingle() {
    TWinDefJFeries w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Takes day and month as people count them, from 1, and turns them into cell indexes from 0.
    // The month is clicked first, as a short month would leave no cell for a late day.
    const auto add = [&](int day, int month) {
      Click(w.MonthGrid, month - 1);
      Click(w.DayGrid, day - 1);
      w.BtAddClick();
    };
    // The fourth call repeats the first. It must leave three rows and select row 2, where 25
    // December already stands.
    add(25, 12);
    add(1, 5);
    add(14, 7);
    add(25, 12);
    QVERIFY(watch_.boxes.empty());
    QCOMPARE(Entries(w.LBJF), (QStringList{"May\t1", "Jul\t14", "Dec\t25"}));
    QCOMPARE(w.LBJF->currentRow(), 2);  // the existing entry selected
    QCOMPARE(w.DayGrid->FirstSelected(), -1);
    QCOMPARE(w.MonthGrid->FirstSelected(), -1);
    QVERIFY(w.LBJF->hasFocus());
    // Delete takes the selected entry; the one now at its place (or the last) is selected.
    w.LBJF->setCurrentRow(0);
    QTest::keyClick(w.LBJF, Qt::Key_Delete);
    QCOMPARE(Entries(w.LBJF), (QStringList{"Jul\t14", "Dec\t25"}));
    QCOMPARE(w.LBJF->currentRow(), 0);
    // Deletes the last row this time, through the button handler and not the key. No row follows
    // it, so the selection moves up to row 0.
    w.LBJF->setCurrentRow(1);
    w.BtDeleteClick();
    QCOMPARE(Entries(w.LBJF), QStringList{"Jul\t14"});
    QCOMPARE(w.LBJF->currentRow(), 0);
  }

  // A day and month that do not go together must not be selectable at once. Choosing a month cuts
  // the day grid to its length and drops a selected day that no longer has a cell: the 31st is
  // cell 30, and February keeps only cells 0 to 27.
  void monthGridLimitsTheDays() {
    TWinDefJFeries w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    Click(w.DayGrid, 30);  // 31
    Click(w.MonthGrid, 1);  // February
    QCOMPARE(w.DayGrid->CellCount, 28);
    QCOMPARE(w.DayGrid->FirstSelected(), -1);  // the 31st went with its cell
    Click(w.DayGrid, 28);  // where the 29th would be
    QCOMPARE(w.DayGrid->FirstSelected(), -1);
    w.BtAddClick();
    QCOMPARE(Boxes(), QStringList{"Select a day and a month"});
    // Clicking the chosen month again deselects it; the days stay as they are.
    Click(w.MonthGrid, 1);
    QCOMPARE(w.MonthGrid->FirstSelected(), -1);
    QCOMPARE(w.DayGrid->CellCount, 28);
    Click(w.MonthGrid, 3);  // April
    QCOMPARE(w.DayGrid->CellCount, 30);
    // A month chosen by the right button or a key limits the days as well.
    Click(w.MonthGrid, 0);
    Click(w.DayGrid, 30);
    Click(w.MonthGrid, 1, Qt::RightButton);
    QCOMPARE(w.MonthGrid->FirstSelected(), 1);
    QCOMPARE(w.DayGrid->CellCount, 28);
    QCOMPARE(w.DayGrid->FirstSelected(), -1);
    Click(w.MonthGrid, 0);
    QCOMPARE(w.DayGrid->CellCount, 31);
    Click(w.DayGrid, 30);
    w.MonthGrid->setFocus();
    // Sets the focus cell without selecting it, so that the key press alone makes the choice.
    // November then leaves 30 day cells, 0 to 29.
    w.MonthGrid->FocusCell = 10;
    QTest::keyClick(w.MonthGrid, Qt::Key_Space);  // November
    QCOMPARE(w.MonthGrid->FirstSelected(), 10);
    QCOMPARE(w.DayGrid->CellCount, 30);
    // A key on a focus cell beyond the days in use selects nothing.
    w.DayGrid->setFocus();
    w.DayGrid->FocusCell = 30;
    QTest::keyClick(w.DayGrid, Qt::Key_Space);
    QCOMPARE(w.DayGrid->FirstSelected(), -1);
  }

  // Uses a bare grid with 8 rows, 4 columns and 31 cells in use, which leaves the last place of
  // the bottom row empty. The steps build on each other, as focus and selection carry over from
  // one to the next.
  void gridCellsAndKeys() {
    QWidget owner;
    TSelectGrid g(&owner, 8, 4, 31, false, {});
    g.resize(130, 150);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    // The cell under the pointer: (Y * Rows / H) * Cols + Cols * X / W.
    struct TCase {
      int x, y, cell;
    } cases[] = {{0, 0, 0}, {32, 0, 0}, {33, 0, 1}, {129, 149, -1}, {0, 140, 28}, {97, 140, 30}, {129, 131, 27}, {0, 18, 0}, {0, 19, 4}};
    // The points lie on both sides of the cell borders. For y = 18 the row is 144 / 150 = 0 and
    // for y = 19 it is 152 / 150 = 1, which starts at cell 4.
    for (const TCase& c : cases) QCOMPARE(g.CellAt(c.x, c.y), c.cell);
    QTest::mouseClick(&g, Qt::LeftButton, {}, QPoint(40, 20));  // cell 5
    QCOMPARE(g.FirstSelected(), 5);
    QCOMPARE(g.FocusCell, 5);
    QTest::mouseClick(&g, Qt::LeftButton, {}, QPoint(5, 5));  // single select moves the selection
    QCOMPARE(g.FirstSelected(), 0);
    QVERIFY(!g.IsSelected(5));
    QTest::mouseClick(&g, Qt::LeftButton, {}, QPoint(5, 5));  // a selected cell toggles
    QCOMPARE(g.FirstSelected(), -1);
    // Cursor moves stay in the cells in use.
    g.FocusCell = 0;
    g.CurLeft();
    g.CurUp();
    QCOMPARE(g.FocusCell, 0);
    for (int i = 0; i < 10; ++i) g.CurDown();
    QCOMPARE(g.FocusCell, 28);
    g.CurRight();
    g.CurRight();
    g.CurRight();
    QCOMPARE(g.FocusCell, 30);
    g.CurRight();
    QCOMPARE(g.FocusCell, 30);
    g.CurUp();
    QCOMPARE(g.FocusCell, 26);
    // With 28 cells in use the last one is 27. Down from 26 would reach 30 and is refused, while
    // Right still reaches 27.
    g.ChangeNCells(28);
    g.CurDown();  // 30 is beyond the cells in use
    QCOMPARE(g.FocusCell, 26);
    QTest::keyClick(&g, Qt::Key_Right);
    QCOMPARE(g.FocusCell, 27);
    QTest::keyClick(&g, Qt::Key_A);
    QCOMPARE(g.FirstSelected(), 27);
    // Multiple selection, then back to single keeps the first.
    g.ChangeMultiSel(true);
    Click(&g, 3);
    Click(&g, 9);
    QVERIFY(g.IsSelected(3) && g.IsSelected(9) && g.IsSelected(27));
    // Going back to single selection must leave one cell at most. Cell 3 stays because it has the
    // lowest index, although it was not the first one selected.
    g.ChangeMultiSel(false);
    QCOMPARE(g.FirstSelected(), 3);
    QVERIFY(!g.IsSelected(9) && !g.IsSelected(27));
  }

  // Covers the ways out of the dialog: reject drops the changes, while OK and accept store them.
  // The blocks end each dialog before the next is built, so the next one starts from what was
  // stored.
  void okCancelUndoAndPresets() {
    SetHolidays(hrEaster, {{14, 7}});
    {
      TWinDefJFeries w;
      w.ApplyPreset(PresetFrance);
      QCOMPARE(Entries(w.LBJF).size(), 8);
      QCOMPARE(w.ShownRules(), uint16_t(62));
      w.reject();
    }
    QCOMPARE(HolidayRules, uint16_t(hrEaster));
    QCOMPARE(FixedHolidays.Count(), size_t(1));
    {
      TWinDefJFeries w;
      w.ApplyPreset(PresetAlsace);
      // A tick on top of the preset makes two changes. One Undo must take back both and bring back
      // Easter and 14 July from the opening.
      w.CBRules[7]->setChecked(true);
      w.BtUndoClick();
      QCOMPARE(w.ShownRules(), uint16_t(hrEaster));
      QCOMPARE(Entries(w.LBJF), QStringList{"Jul\t14"});
      w.BtNetherlands->click();
      QCOMPARE(Entries(w.LBJF), (QStringList{"Jan\t1", "May\t5", "Dec\t25", "Dec\t26"}));
      w.CBRules[0]->setChecked(true);
      w.BtOK->click();
    }
    // The preset's rules are 318, and the tick on box 0 made after it adds hrGoodFriday, so a
    // manual change on top of a preset is stored with it.
    QCOMPARE(HolidayRules, uint16_t(318 | hrGoodFriday));
    QCOMPARE(FixedHolidays.Items(), PresetNetherlands.Days);
    {
      TWinDefJFeries w;
      w.Button1->click();
      QCOMPARE(w.LBJF->count(), 0);
      QCOMPARE(w.ShownRules(), uint16_t(0));
      w.accept();
    }
    QCOMPARE(HolidayRules, uint16_t(0));
    QCOMPARE(FixedHolidays.Count(), size_t(0));
  }

  // With the first month at 10, counted from 0, three columns in one row cover November to
  // January. Each control is then operated once, and must both repaint the preview and store its
  // value in the design.
  void monthFrame() {
    TPapMonthCal& d = Use<TPapMonthCal>(42);
    d.FirstMonth = 10;
    d.FirstYear = 2007;
    auto& fr = Frame<TFrMonthCal>(d);
    QCOMPARE(fr.CBMonth->count(), 12);
    QCOMPARE(fr.CBMonth->currentText(), QString("November"));
    QCOMPARE(fr.CBYear->itemText(0), QString("1999"));
    QCOMPARE(fr.CBYear->currentText(), QString("2007"));
    QCOMPARE(fr.Count->LblFrom->text(), QString("From : November 2007"));
    QCOMPARE(fr.Count->LblTo->text(), QString("To : January 2008"));
    QCOMPARE(fr.Count->SECol->value(), 3);
    QCOMPARE(fr.Count->SERow->maximum(), 4);
    QCOMPARE(fr.Style->SEFontSize->maximum(), 5);
    QVERIFY(fr.Style->RBShort->isChecked());
    QVERIFY(fr.Style->CBSundays->isChecked());
    QVERIFY(!fr.Style->CBSaturdays->isChecked());
    QVERIFY(Repaints([&] { fr.Count->SERow->setValue(4); }));
    QCOMPARE(d.MonthRows, 4);
    QCOMPARE(fr.Count->LblTo->text(), QString("To : October 2008"));
    // Emits activated as well, because Qt sends that signal only when a user picks an item and not
    // when code sets the index.
    QVERIFY(Repaints([&] { fr.CBYear->setCurrentIndex(0), emit fr.CBYear->activated(0); }));
    QCOMPARE(d.FirstYear, 1999);
    QVERIFY(Repaints([&] { fr.Style->RBLong->click(); }));
    QCOMPARE(d.DayNameStyle, 2);
    QVERIFY(Repaints([&] { fr.Style->CBBold->click(); }));
    QVERIFY(Repaints([&] { fr.Style->CBItalic->click(); }));
    QCOMPARE(d.HighlightStyle, uint8_t(fsBold | fsItalic));
    QVERIFY(Repaints([&] { fr.Style->CBSaturdays->click(); }));
    QVERIFY(d.MarkSaturdays);
    QVERIFY(Repaints([&] { fr.Style->SEFontSize->setValue(5); }));
    QCOMPARE(d.FontSize, 5);
    // A year the list lacks shows its first item and stays in the design.
    d.FirstYear = 1990;
    // The year was changed behind the first frame's back, so a new frame is made to load it. The
    // label reads 1990 from the design, while the combo box can only fall back to item 0.
    auto& again = Frame<TFrMonthCal>(d);
    QCOMPARE(again.CBYear->currentIndex(), 0);
    QCOMPARE(d.FirstYear, 1990);
    QCOMPARE(again.Count->LblFrom->text(), QString("From : November 1990"));
  }

  // Opens the holiday dialog from the calendar's style panel. OK must store the French setting and
  // repaint, while clearing everything and then cancelling must do neither.
  void holidaysFromAFrame() {
    TPapWeekCal& d = Use<TPapWeekCal>(43);
    auto& fr = Frame<TFrWeekCal>(d);
    QCOMPARE(fr.Style->BtHolidays->text(), QString("Define holidays"));
    // The handler acts as the user while the dialog is open, so it has to be registered before the
    // button is clicked.
    watch_.OnDialog([](QDialog* dlg) {
      auto* w = qobject_cast<TWinDefJFeries*>(dlg);
      QVERIFY(w);
      w->BtFrance->click();
      w->BtOK->click();
    });
    QVERIFY(Repaints([&] { fr.Style->BtHolidays->click(); }));
    QCOMPARE(HolidayRules, uint16_t(62));
    QCOMPARE(FixedHolidays.Count(), size_t(8));
    watch_.OnDialog([](QDialog* dlg) {
      auto* w = qobject_cast<TWinDefJFeries*>(dlg);
      w->Button1->click();
      w->BtCancel->click();
    });
    QVERIFY(!Repaints([&] { fr.Style->BtHolidays->click(); }));
    QCOMPARE(HolidayRules, uint16_t(62));
    QCOMPARE(FixedHolidays.Count(), size_t(8));
  }

  // The first date is kept as a day number in a double and shown as a date. Four weeks are 28
  // days, so 1 January runs to 28 January. One column leaves two weeks, and 14 days from 29
  // February 2008 end on 13 March.
  void weekFrame() {
    TPapWeekCal& d = Use<TPapWeekCal>(43);
    d.FirstDate = static_cast<double>(EncodeDate(2007, 1, 1));
    auto& fr = Frame<TFrWeekCal>(d);
    const QLocale l;
    QCOMPARE(fr.DatePicker->date(), QDate(2007, 1, 1));
    QCOMPARE(fr.Count->LblFrom->text(), "From : " + l.toString(QDate(2007, 1, 1), QLocale::LongFormat));
    QCOMPARE(fr.Count->LblTo->text(), "To : " + l.toString(QDate(2007, 1, 28), QLocale::LongFormat));
    QCOMPARE(fr.Style->SEFontSize->maximum(), 10);
    QCOMPARE(fr.Count->SERow->maximum(), 6);
    QVERIFY(Repaints([&] { fr.DatePicker->setDate(QDate(2008, 2, 29)); }));
    QCOMPARE(d.FirstDate, double(EncodeDate(2008, 2, 29)));
    QVERIFY(Repaints([&] { fr.Count->SECol->setValue(1); }));
    QCOMPARE(fr.Count->LblTo->text(), "To : " + l.toString(QDate(2008, 3, 13), QLocale::LongFormat));
    // Pins both ends of the date range, so that the first and last day numbers match the years 1
    // and 9999.
    QCOMPARE(TFrWeekCal::SerialOfDate(QDate(1, 1, 1)), kFirstSerial);
    QCOMPARE(TFrWeekCal::DateOfSerial(kLastSerial), QDate(9999, 12, 31));
  }

  // Saves and reloads a design of each kind after changing its size. The reloaded copy is assigned
  // to the same design, and a frame made afterwards has to show the default.
  void fontSizeFromAStream() {
    // The size is not stored: a calendar read back takes its kind's default, and the control shows it.
    for (int kind : {42, 43}) {
      TPapCalendar& d = Use<TPapCalendar>(kind);
      d.FontSize = 5;
      TWriter w;
      d.SaveToStream(w);
      TReader r(w.Bytes);
      d.Assign(*CreateDesignFromStream(kind, r));
      QCOMPARE(d.FontSize, TPapCalendar::kDefaultFontSize);
      // Both frames have the same style panel, but the design must be cast to its real type first:
      // kind 42 is monthly and 43 weekly.
      QSpinBox* size = kind == 42 ? Frame<TFrMonthCal>(static_cast<TPapMonthCal&>(d)).Style->SEFontSize
                                  : Frame<TFrWeekCal>(static_cast<TPapWeekCal&>(d)).Style->SEFontSize;
      QCOMPARE(size->value(), d.DrawnFontSize());
      QCOMPARE(size->value(), TPapCalendar::kDefaultFontSize);
    }
    // Whatever the design holds, the control shows the size drawn.
    TPapMonthCal& d = Use<TPapMonthCal>(42);
    d.FontSize = 0;
    auto& fr = Frame<TFrMonthCal>(d);
    QCOMPARE(fr.Style->SEFontSize->value(), d.DrawnFontSize());
    // Showing a drawn size that differs from the stored 0 must not change the design. Only the
    // edit that follows stores a size.
    QCOMPARE(d.FontSize, 0);
    fr.Style->SEFontSize->setValue(2);
    QCOMPARE(d.FontSize, 2);
  }
};

// Supplies main and the application object that widgets need before they are created, then runs
// the private slots as tests.
QTEST_MAIN(TCalendarFramesTest)
#include "CalendarFramesTest.moc"
