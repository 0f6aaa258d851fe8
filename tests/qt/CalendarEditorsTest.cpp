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

#include "EditorFixture.h"
#include "model/Holidays.h"
#include "model/Stream.h"
#include "calendars/CalendarStyleEditor.h"
#include "calendars/MonthlyCalendarEditor.h"
#include "calendars/WeeklyCalendarEditor.h"
#include "shared/SelectGrid.h"
#include "shared/HolidayDialog.h"
#include "kinds/KindTable.h"

namespace {
// Cells are numbered along the rows, and the result is in the grid's own pixels. With 8 rows of 4
// in 130 by 150 pixels, cell 30 is row 7, column 2: x = 65 + 16 = 81 and y = 131 + 9 = 140.
// CellCount plays no part, so the place of a cell that is out of use can be clicked as well.
QPoint CellCentre(const SelectGrid& g, int i) {
  const int r = i / g.Cols, c = i % g.Cols, W = g.width(), H = g.height();
  return {c * W / g.Cols + W / (2 * g.Cols), r * H / g.Rows + H / (2 * g.Rows)};
}
// Goes through the widget's mouse events, so the grid's own handling does the selecting. The grid
// must have its final size by then, because the point is worked out from its width and height.
void Click(SelectGrid* g, int i, Qt::MouseButton b = Qt::LeftButton) { QTest::mouseClick(g, b, {}, CellCentre(*g, i)); }

// Texts run from the top row down, with the tab between month and day kept, so one comparison
// checks content and order together.
QStringList Entries(const QListWidget* l) {
  QStringList s;
  for (int i = 0; i < l->count(); ++i) s << l->item(i)->text();
  return s;
}
}  // namespace

// Works the dialog and the frames through their widgets, then compares what the widgets show with
// the design object and with the globals HolidayRules and FixedHolidays. Qt Test runs the private
// slots in the order they are declared, and each builds its own dialog or frame.
class CalendarEditorsTest : public QObject, protected EditorFixture {
  Q_OBJECT

  QStringList Boxes() const {
    // The list grows with each box seen, so a test that checks a second batch has to clear the
    // watcher in between.
    QStringList s;
    for (const BoxSeen& b : watch_.boxes) s << b.text;
    return s;
  }
  // Sets the globals that a dialog shows when it is built, so call it before creating the dialog.
  // Clearing first makes the given days the whole list.
  void SetHolidays(uint16_t rules, std::vector<DayOfYear> days) {
    HolidayRules = rules;
    FixedHolidays.Clear();
    for (const DayOfYear& d : days) FixedHolidays.Add(d);
  }

 private slots:
  // Fixes month names and long dates whatever the machine's settings. It runs once before the
  // other slots, since the default reaches only QLocale objects made after it.
  void initTestCase() { QLocale::setDefault(QLocale::c()); }
  // Qt Test calls init before and cleanup after each test slot. Tests count on a fresh state:
  // dialogMessagesChangeNothing expects no days although the test before it sets two.
  void init() { StartCase(); }
  void cleanup() { EndCase(); }

  // The dialog is only built, not shown, so the texts and ticks checked here must be filled in by
  // the constructor.
  void dialogShowsTheSetting() {
    SetHolidays(hrEaster | hrQueensDay, {{1, 1}, {25, 12}});
    HolidayDialog w;
    QCOMPARE(w.windowTitle(), QString("Public holidays"));
    for (int i = 0; i < kHolidayRuleCount; ++i) {
      QCOMPARE(w.RuleChecks[i]->text(), QString(HolidayRuleCaptions[i]));
      // Box i stands for rule i: hrEaster ticks box 1, hrQueensDay ticks box 8, and the other
      // boxes must stay clear.
      QCOMPARE(w.RuleChecks[i]->isChecked(), i == 1 || i == 8);
    }
    QCOMPARE(w.RuleChecks[8]->text(), QString("Q. birthday (NL)"));
    QCOMPARE(Entries(w.HolidayList), (QStringList{"Jan\t1", "Dec\t25"}));
    QCOMPARE(w.DayGrid->CellCount, 31);
    QCOMPARE(w.DayGrid->GetTextInCell(30), QString("31"));
    QCOMPARE(w.Months->GetTextInCell(1), QString("Feb"));
    QCOMPARE(w.AddButton->text(), QString("&Add"));
    QCOMPARE(w.DeleteButton->text(), QString("&Delete"));
    QCOMPARE(w.UndoButton->text(), QString("&Undo"));
  }

  // Add and Delete each answer a missing choice with a message and leave the list and the grid
  // selection alone. Delete has two messages, one for an empty list and one for a list with
  // nothing selected.
  void dialogMessagesChangeNothing() {
    HolidayDialog w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.AddButtonClick();
    Click(w.DayGrid, 4);  // a day but no month
    w.AddButtonClick();
    w.DeleteButtonClick();  // empty list
    QCOMPARE(Boxes(), (QStringList{"Select a day and a month", "Select a day and a month", "No day to delete"}));
    QCOMPARE(w.HolidayList->count(), 0);
    QVERIFY(w.DayGrid->IsSelected(4));
    // Fills the list without selecting a row, which is the state the second Delete message needs.
    // The watcher is then cleared so that only the new box is compared.
    w.ApplyPreset(PresetNetherlands);
    watch_.Clear();
    w.DeleteButtonClick();  // entries, none selected
    QCOMPARE(Boxes(), QStringList{"Select the day to delete"});
    QCOMPARE(Entries(w.HolidayList).size(), 4);
  }

  void addingKeepsTheListSortedAndSingle() {
    HolidayDialog w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The month comes first because it sets how many day cells can be clicked. Both grids must be
    // clear again before the next call, since a click on a selected cell would deselect it.
    const auto add = [&](int day, int month) {
      Click(w.Months, month - 1);
      Click(w.DayGrid, day - 1);
      w.AddButtonClick();
    };
    // Days go in out of order and 25 December goes in twice. The second time adds no row and shows
    // no message, but moves the selection to the row already there.
    add(25, 12);
    add(1, 5);
    add(14, 7);
    add(25, 12);
    QVERIFY(watch_.boxes.empty());
    QCOMPARE(Entries(w.HolidayList), (QStringList{"May\t1", "Jul\t14", "Dec\t25"}));
    QCOMPARE(w.HolidayList->currentRow(), 2);  // the existing entry selected
    QCOMPARE(w.DayGrid->FirstSelected(), -1);
    QCOMPARE(w.Months->FirstSelected(), -1);
    QVERIFY(w.HolidayList->hasFocus());
    // Delete takes the selected entry; the one now at its place (or the last) is selected.
    w.HolidayList->setCurrentRow(0);
    QTest::keyClick(w.HolidayList, Qt::Key_Delete);
    QCOMPARE(Entries(w.HolidayList), (QStringList{"Jul\t14", "Dec\t25"}));
    QCOMPARE(w.HolidayList->currentRow(), 0);
    // Row 1 is the last of two, so after the delete nothing has moved up into its place and the
    // selection falls back to row 0.
    w.HolidayList->setCurrentRow(1);
    w.DeleteButtonClick();
    QCOMPARE(Entries(w.HolidayList), QStringList{"Jul\t14"});
    QCOMPARE(w.HolidayList->currentRow(), 0);
  }

  // Follows the number of day cells as months are chosen by left click, right click and key.
  // Indexes count from 0, so cell 30 is the 31st and month 1 is February, which gets 28 days with
  // no regard to the year.
  void monthGridLimitsTheDays() {
    HolidayDialog w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    Click(w.DayGrid, 30);  // 31
    Click(w.Months, 1);  // February
    QCOMPARE(w.DayGrid->CellCount, 28);
    QCOMPARE(w.DayGrid->FirstSelected(), -1);  // the 31st went with its cell
    Click(w.DayGrid, 28);  // where the 29th would be
    QCOMPARE(w.DayGrid->FirstSelected(), -1);
    w.AddButtonClick();
    QCOMPARE(Boxes(), QStringList{"Select a day and a month"});
    // Clicking the chosen month again deselects it; the days stay as they are.
    Click(w.Months, 1);
    QCOMPARE(w.Months->FirstSelected(), -1);
    QCOMPARE(w.DayGrid->CellCount, 28);
    Click(w.Months, 3);  // April
    QCOMPARE(w.DayGrid->CellCount, 30);
    // A month chosen by the right button or a key limits the days as well.
    Click(w.Months, 0);
    Click(w.DayGrid, 30);
    Click(w.Months, 1, Qt::RightButton);
    QCOMPARE(w.Months->FirstSelected(), 1);
    QCOMPARE(w.DayGrid->CellCount, 28);
    QCOMPARE(w.DayGrid->FirstSelected(), -1);
    Click(w.Months, 0);
    QCOMPARE(w.DayGrid->CellCount, 31);
    Click(w.DayGrid, 30);
    w.Months->setFocus();
    // Puts the key focus on November directly instead of walking there with the cursor keys. Its
    // 30 days use cells 0 to 29, so the 31st selected just before has no cell left.
    w.Months->FocusCell = 10;
    QTest::keyClick(w.Months, Qt::Key_Space);  // November
    QCOMPARE(w.Months->FirstSelected(), 10);
    QCOMPARE(w.DayGrid->CellCount, 30);
    // A key on a focus cell beyond the days in use selects nothing.
    w.DayGrid->setFocus();
    w.DayGrid->FocusCell = 30;
    QTest::keyClick(w.DayGrid, Qt::Key_Space);
    QCOMPARE(w.DayGrid->FirstSelected(), -1);
  }

  // Tests the grid alone at a fixed size, so that pixel positions and cell numbers can be worked
  // out by hand. The 8 rows of 4 have room for 32 cells, of which 31 are in use.
  void gridCellsAndKeys() {
    QWidget owner;
    SelectGrid g(&owner, 8, 4, 31, false, {});
    g.resize(130, 150);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    // The cell under the pointer: (Y * Rows / H) * Cols + Cols * X / W.
    struct CliCase {
      int x, y, cell;
    } cases[] = {{0, 0, 0}, {32, 0, 0}, {33, 0, 1}, {129, 149, -1}, {0, 140, 28}, {97, 140, 30}, {129, 131, 27}, {0, 18, 0}, {0, 19, 4}};
    // Integer division sets the borders: x = 32 gives 128 / 130 = 0 and x = 33 gives 132 / 130 =
    // 1. The corner (129, 149) works out as 7 * 4 + 3 = 31, one past the last cell in use, hence
    // -1.
    for (const CliCase& c : cases) QCOMPARE(g.CellAt(c.x, c.y), c.cell);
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
    // Ten steps are more than the grid has rows. The focus goes 0, 4, 8 and on to 28, then stays,
    // as 32 is out of range.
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
    // The first is the lowest cell number and not the earliest click: 27 was selected before 3 and
    // 9, yet 3 is kept.
    g.ChangeMultiSel(false);
    QCOMPARE(g.FirstSelected(), 3);
    QVERIFY(!g.IsSelected(9) && !g.IsSelected(27));
  }

  // Each block builds a new dialog, which starts from the globals as the last block left them.
  // Presets, ticks and Undo touch only the dialog, and the globals change on OK or accept.
  void okCancelUndoAndPresets() {
    SetHolidays(hrEaster, {{14, 7}});
    {
      HolidayDialog w;
      w.ApplyPreset(PresetFrance);
      QCOMPARE(Entries(w.HolidayList).size(), 8);
      QCOMPARE(w.ShownRules(), uint16_t(62));
      w.reject();
    }
    QCOMPARE(HolidayRules, uint16_t(hrEaster));
    QCOMPARE(FixedHolidays.Count(), size_t(1));
    {
      HolidayDialog w;
      w.ApplyPreset(PresetAlsace);
      w.RuleChecks[7]->setChecked(true);
      // Goes back in one step over both the preset and the tick, to the state the dialog opened
      // with.
      w.UndoButtonClick();
      QCOMPARE(w.ShownRules(), uint16_t(hrEaster));
      QCOMPARE(Entries(w.HolidayList), QStringList{"Jul\t14"});
      w.NetherlandsButton->click();
      QCOMPARE(Entries(w.HolidayList), (QStringList{"Jan\t1", "May\t5", "Dec\t25", "Dec\t26"}));
      w.RuleChecks[0]->setChecked(true);
      w.OkButton->click();
    }
    QCOMPARE(HolidayRules, uint16_t(318 | hrGoodFriday));
    QCOMPARE(FixedHolidays.Items(), PresetNetherlands.Days);
    {
      HolidayDialog w;
      w.NoHolidaysButton->click();
      QCOMPARE(w.HolidayList->count(), 0);
      QCOMPARE(w.ShownRules(), uint16_t(0));
      w.accept();
    }
    QCOMPARE(HolidayRules, uint16_t(0));
    QCOMPARE(FixedHolidays.Count(), size_t(0));
  }

  // Months count from 0 in the design, so 10 reads as November. One row of 3 ends in January 2008,
  // and 4 rows of 3 make 12 months, ending in October 2008.
  void monthFrame() {
    MonthlyCalendarPaper& d = Use<MonthlyCalendarPaper>(42);
    d.FirstMonth = 10;
    d.FirstYear = 2007;
    auto& fr = Frame<MonthlyCalendarEditor>(d);
    QCOMPARE(fr.MonthCombo->count(), 12);
    QCOMPARE(fr.MonthCombo->currentText(), QString("November"));
    QCOMPARE(fr.YearCombo->itemText(0), QString("1999"));
    QCOMPARE(fr.YearCombo->currentText(), QString("2007"));
    QCOMPARE(fr.Count->FromLabel->text(), QString("From : November 2007"));
    QCOMPARE(fr.Count->ToLabel->text(), QString("To : January 2008"));
    QCOMPARE(fr.Count->ColumnSpin->value(), 3);
    QCOMPARE(fr.Count->RowSpin->maximum(), 4);
    QCOMPARE(fr.Count->ColumnSpin->maximum(), 6);
    QCOMPARE(fr.Count->RowSpin->minimum(), 1);
    QCOMPARE(fr.Count->ColumnSpin->minimum(), 1);
    QCOMPARE(fr.Style->FontSizeSpin->maximum(), 5);
    QVERIFY(fr.Style->ShortRadio->isChecked());
    QVERIFY(fr.Style->SundaysCheck->isChecked());
    QVERIFY(!fr.Style->SaturdaysCheck->isChecked());
    QVERIFY(Repaints([&] { fr.Count->RowSpin->setValue(4); }));
    QCOMPARE(d.MonthRows, 4);
    QCOMPARE(fr.Count->ToLabel->text(), QString("To : October 2008"));
    // Setting the index from code does not emit activated, which Qt keeps for a choice by the
    // user, so the test emits it by hand.
    QVERIFY(Repaints([&] { fr.YearCombo->setCurrentIndex(0), emit fr.YearCombo->activated(0); }));
    QCOMPARE(d.FirstYear, 1999);
    QVERIFY(Repaints([&] { fr.Style->LongRadio->click(); }));
    QCOMPARE(d.DayNameStyle, 2);
    QVERIFY(Repaints([&] { fr.Style->BoldCheck->click(); }));
    QVERIFY(Repaints([&] { fr.Style->ItalicCheck->click(); }));
    QCOMPARE(d.HighlightStyle, uint8_t(fsBold | fsItalic));
    QVERIFY(Repaints([&] { fr.Style->SaturdaysCheck->click(); }));
    QVERIFY(d.MarkSaturdays);
    QVERIFY(Repaints([&] { fr.Style->FontSizeSpin->setValue(5); }));
    QCOMPARE(d.FontSize, 5);
    // A year the list lacks shows its first item and stays in the design.
    d.FirstYear = 1990;
    auto& again = Frame<MonthlyCalendarEditor>(d);
    QCOMPARE(again.YearCombo->currentIndex(), 0);
    QCOMPARE(d.FirstYear, 1990);
    QCOMPARE(again.Count->FromLabel->text(), QString("From : November 1990"));
  }

  // The holidays are shared globals and not part of the design, yet the preview has to repaint
  // after OK. After Cancel it must not, and the globals keep the French days.
  void holidaysFromAFrame() {
    WeeklyCalendarPaper& d = Use<WeeklyCalendarPaper>(43);
    auto& fr = Frame<WeeklyCalendarEditor>(d);
    QCOMPARE(fr.Style->HolidaysButton->text(), QString("Define holidays"));
    // Set before the click, so the handler is in place when the dialog opens and can press its
    // buttons.
    watch_.OnDialog([](QDialog* dlg) {
      auto* w = qobject_cast<HolidayDialog*>(dlg);
      QVERIFY(w);
      w->FranceButton->click();
      w->OkButton->click();
    });
    QVERIFY(Repaints([&] { fr.Style->HolidaysButton->click(); }));
    QCOMPARE(HolidayRules, uint16_t(62));
    QCOMPARE(FixedHolidays.Count(), size_t(8));
    watch_.OnDialog([](QDialog* dlg) {
      auto* w = qobject_cast<HolidayDialog*>(dlg);
      w->NoHolidaysButton->click();
      w->CancelButton->click();
    });
    QVERIFY(!Repaints([&] { fr.Style->HolidaysButton->click(); }));
    QCOMPARE(HolidayRules, uint16_t(62));
    QCOMPARE(FixedHolidays.Count(), size_t(8));
  }

  // The range runs from the first date itself and is not moved to the start of a week. Four weeks
  // from 1 January 2007 end on the 28th, and with one column two weeks from 29 February 2008 end
  // on 13 March.
  void weekFrame() {
    WeeklyCalendarPaper& d = Use<WeeklyCalendarPaper>(43);
    d.FirstDate = static_cast<double>(EncodeDate(2007, 1, 1));
    auto& fr = Frame<WeeklyCalendarEditor>(d);
    const QLocale l;
    QCOMPARE(fr.DatePicker->date(), QDate(2007, 1, 1));
    QCOMPARE(fr.Count->FromLabel->text(), "From : " + l.toString(QDate(2007, 1, 1), QLocale::LongFormat));
    QCOMPARE(fr.Count->ToLabel->text(), "To : " + l.toString(QDate(2007, 1, 28), QLocale::LongFormat));
    QCOMPARE(fr.Style->FontSizeSpin->maximum(), 10);
    QCOMPARE(fr.Count->RowSpin->maximum(), 6);
    QCOMPARE(fr.Count->ColumnSpin->maximum(), 6);
    QCOMPARE(fr.Count->ColumnSpin->minimum(), 1);
    QCOMPARE(fr.DatePicker->minimumDate(), QDate(1, 1, 1));
    // The largest calendar has 6 * 6 = 36 weeks. Starting 36 * 7 - 1 = 251 days before the end of
    // 9999, its last day is still 31 December 9999.
    QCOMPARE(fr.DatePicker->maximumDate(), QDate(9999, 12, 31).addDays(-36 * 7 + 1));
    QVERIFY(Repaints([&] { fr.DatePicker->setDate(QDate(2008, 2, 29)); }));
    QCOMPARE(d.FirstDate, double(EncodeDate(2008, 2, 29)));
    QVERIFY(Repaints([&] { fr.Count->ColumnSpin->setValue(1); }));
    QCOMPARE(fr.Count->ToLabel->text(), "To : " + l.toString(QDate(2008, 3, 13), QLocale::LongFormat));
    QCOMPARE(WeeklyCalendarEditor::SerialOfDate(QDate(1, 1, 1)), kFirstSerial);
    QCOMPARE(WeeklyCalendarEditor::DateOfSerial(kLastSerial), QDate(9999, 12, 31));
  }

  void fontSizeFromAStream() {
    // The size is not stored: a calendar read back takes its kind's default, and the control shows it.
    for (int kind : {42, 43}) {
      CalendarPaper& d = Use<CalendarPaper>(kind);
      d.FontSize = 5;
      StreamWriter w;
      d.SaveToStream(w);
      StreamReader r(w.Bytes);
      d.Assign(*CreateDesignFromStream(kind, r));
      QCOMPARE(d.FontSize, CalendarPaper::kDefaultFontSize);
      // The kind number decides the cast: 42 is the monthly design and 43 the weekly one, so
      // number and type must stay paired.
      QSpinBox* size = kind == 42 ? Frame<MonthlyCalendarEditor>(static_cast<MonthlyCalendarPaper&>(d)).Style->FontSizeSpin
                                  : Frame<WeeklyCalendarEditor>(static_cast<WeeklyCalendarPaper&>(d)).Style->FontSizeSpin;
      QCOMPARE(size->value(), d.DrawnFontSize());
      QCOMPARE(size->value(), CalendarPaper::kDefaultFontSize);
    }
    // Whatever the design holds, the control shows the size drawn.
    MonthlyCalendarPaper& d = Use<MonthlyCalendarPaper>(42);
    d.FontSize = 0;
    auto& fr = Frame<MonthlyCalendarEditor>(d);
    QCOMPARE(fr.Style->FontSizeSpin->value(), d.DrawnFontSize());
    // Building the frame must not write the shown size back. The design changes only once the
    // control is given a new value.
    QCOMPARE(d.FontSize, 0);
    fr.Style->FontSizeSpin->setValue(2);
    QCOMPARE(d.FontSize, 2);
  }
};

// Makes the main function with a QApplication, which the widgets need. The moc file is included
// below because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(CalendarEditorsTest)
#include "CalendarEditorsTest.moc"
