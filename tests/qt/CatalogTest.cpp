// The paper catalog: lists, keys, pointer, hover timer and the choice.
#include <QCursor>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "TestHelpers.h"
#include "CatalogPage.h"
#include "model/DesignList.h"
#include "kinds/Catalog.h"
#include "kinds/KindTable.h"

class CatalogTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<FakeMain> main_;
  std::unique_ptr<CatalogPage> fr_;

  CatalogMenuList* Cat() const { return fr_->CategoryList(); }
  CatalogMenuList* Cur() const { return fr_->CurrentEntryList(); }
  int Category() const { return Cat()->ItemIndex(); }
  int Entry() const { return Cur()->ItemIndex(); }
  void Key(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }
  // Centre of a row of a list, in that list's coordinates.
  static QPoint Row(const CatalogMenuList* l, int row) {
    return QPoint(l->width() / 2, l->contentsRect().top() + row * l->ItemHeight() + l->ItemHeight() / 2);
  }
  // A pointer position over a list row, as the category list receives it while holding the capture.
  QPoint ForCat(const CatalogMenuList* l, int row) const { return Cat()->mapFromGlobal(l->mapToGlobal(Row(l, row))); }
  void Build() {
    fr_ = std::make_unique<CatalogPage>();
    fr_->Reset();
    fr_->move(100, 100);
    fr_->show();
    fr_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fr_.get()));
    QCursor::setPos(fr_->mapToGlobal(QPoint(fr_->width() - 2, fr_->height() - 2)));  // off both lists
    QCoreApplication::processEvents();
  }
  void AddSaved(const std::string& name) { SavedDesigns.AddCopy(*CatalogDesign, name); }
  static bool Built(int c, int e) { return KindBuilt(Catalog[c].Entries[e].Kind); }
  // An entry other than the first whose class is built (or not); false when there is none.
  static bool FindEntry(bool built, int& c, int& e) {
    for (c = 0; c < kSavedCategory; ++c)
      for (e = 0; e < Catalog[c].Count; ++e)
        if ((c || e) && Built(c, e) == built) return true;
    return false;
  }
  // With the catalog open, walks to an entry with the keys.
  void GoTo(int c, int e) {
    if (Cur()->hasFocus()) Key(Qt::Key_Left);
    Key(Qt::Key_Home);
    for (int i = 0; i < c; ++i) Key(Qt::Key_Down);
    if (Catalog[c].Count > 1) Key(Qt::Key_Right);
    for (int i = 0; i < e; ++i) Key(Qt::Key_Down);
    QCOMPARE(Category(), c);
    QCOMPARE(Entry(), e);
  }

 private slots:
  void initTestCase() { QuietOffscreenWarnings(); }
  void init() {
    SavedDesigns.Clear();
    main_ = std::make_unique<FakeMain>();
    Build();
  }
  void cleanup() {
    fr_.reset();
    main_.reset();
    SavedDesigns.Clear();
  }

  void listsFollowTheCatalogTable() {
    QCOMPARE(Cat()->Count(), 12);
    QCOMPARE(fr_->ItemHeight(), 16);  // 96 dpi offscreen
    // 150 wide at least, wider when a caption needs it (captionsAreWhole).
    const int width = Cat()->width();
    QVERIFY(width >= 150);
    QCOMPARE(Cat()->geometry(), QRect(14, 0, width, 12 * 16 + 4));
    QCOMPARE(fr_->BackButton()->geometry(), QRect(14, 225, width, 25));
    QCOMPARE(fr_->BackButton()->text(), QString("Back to current paper"));
    QCOMPARE(fr_->BackButton()->focusPolicy(), Qt::NoFocus);
    int entries = 0;
    for (int c = 0; c < kSavedCategory; ++c) {
      QCOMPARE(Cat()->Item(c).text, QString(Catalog[c].Name));
      QCOMPARE(Cat()->Item(c).submenu, Catalog[c].Count > 1);
      CatalogMenuList* l = fr_->EntryList(c);
      QVERIFY(l->width() >= width * 3 / 4);
      QCOMPARE(l->geometry(), QRect(14 + width, 16 * c, l->width(), 16 * Catalog[c].Count + 6));
      QCOMPARE(l->Count(), Catalog[c].Count);
      for (int e = 0; e < l->Count(); ++e) {
        QCOMPARE(l->Item(e).text, QString(Catalog[c].Entries[e].Name));
        QCOMPARE(l->Item(e).greyed, !KindBuilt(Catalog[c].Entries[e].Kind));
      }
      entries += l->Count();
    }
    QCOMPARE(entries, 44);
    QVERIFY(!Cat()->Item(4).submenu);  // Perspective
    QVERIFY(!fr_->EntryList(0)->Item(0).greyed);
    // A category is greyed when none of its entries can be made yet.
    for (int c = 0; c < kSavedCategory; ++c) {
      bool any = false;
      for (int e = 0; e < Catalog[c].Count; ++e) any = any || Built(c, e);
      QCOMPARE(Cat()->Item(c).greyed, !any);
    }
    // Reset: category 0, its list shown with its first entry.
    QCOMPARE(Category(), 0);
    QCOMPARE(Cur(), fr_->EntryList(0));
    QVERIFY(Cur()->isVisible());
    QCOMPARE(Entry(), 0);
  }

  // No caption is cut, nor runs under the submenu triangle; the lists stay in the frame.
  void captionsAreWhole() {
    fr_->AddSavedCategory();
    const auto whole = [](const CatalogMenuList* l, int i) {
      // The triangle starts 10 px from the right: 3 px clear of it at least.
      const int room = l->contentsRect().width() - (l->Item(i).submenu ? 2 * 5 + 3 : 0);
      return QFontMetrics(l->font()).horizontalAdvance(l->Item(i).text) <= room;
    };
    for (int c = 0; c < Cat()->Count(); ++c) {
      QVERIFY2(whole(Cat(), c), qPrintable(Cat()->Item(c).text));
      const CatalogMenuList* l = fr_->EntryList(c);
      for (int e = 0; e < l->Count(); ++e) QVERIFY2(whole(l, e), qPrintable(l->Item(e).text));
      QVERIFY(l->geometry().right() < fr_->width());
    }
    qInfo() << "category list" << Cat()->width() << "entry lists" << fr_->EntryList(0)->width() << "frame"
            << fr_->width();
  }

  void savedCategoryComesAndGoes() {
    fr_->AddSavedCategory();
    QCOMPARE(Cat()->Count(), 13);
    QCOMPARE(Cat()->Item(12).text, QString("Saved designs"));
    QCOMPARE(Cat()->Item(12).color, QColor(Qt::red));
    QVERIFY(!Cat()->Item(12).submenu);
    QCOMPARE(Cat()->height(), 13 * 16 + 4);
    fr_->AddSavedCategory();
    QCOMPARE(Cat()->Count(), 13);

    QTest::keyClick(Cat(), Qt::Key_End);
    QCOMPARE(Category(), 12);
    fr_->RemoveSavedCategory();
    QCOMPARE(Cat()->Count(), 12);
    QCOMPARE(Cat()->height(), 12 * 16 + 4);
    QCOMPARE(Category(), 0);
    QCOMPARE(Cur(), fr_->EntryList(0));
    QVERIFY(Cur()->isVisible());
    QCOMPARE(Entry(), 0);
  }

  void createdWithSavedDesignsShowsTheCategory() {
    AddSaved("Grid");
    Build();
    QCOMPARE(Cat()->Count(), 13);
    QCOMPARE(Cat()->height(), 16 * 13 + 8);
  }

  void openCapturesAndFocusesTheEntries() {
    fr_->Open();
    QVERIFY(fr_->IsOpen());
    QCOMPARE(QWidget::mouseGrabber(), Cat());
    QVERIFY(Cur()->isVisible());
    QVERIFY(Cur()->hasFocus());
    Key(Qt::Key_Escape);
    QVERIFY(!fr_->IsOpen());
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
    QCOMPARE(main_->calls, std::vector<std::string>{"ShowCurrent"});
  }

  void keysMoveThroughTheLists() {
    fr_->Open();
    Key(Qt::Key_Left);  // back to the categories
    QVERIFY(!fr_->EntryList(0)->isVisible());
    QVERIFY(Cat()->hasFocus());
    struct Step {
      Qt::Key key;
      int category, entry;
      bool listShown;
      bool entriesFocused;
    };
    const Step steps[] = {
        {Qt::Key_Left, 0, 0, false, false},     {Qt::Key_Up, 0, 0, false, false},
        {Qt::Key_Down, 1, 0, false, false},     {Qt::Key_Right, 1, 0, true, true},
        {Qt::Key_Down, 1, 1, true, true},       {Qt::Key_Down, 1, 2, true, true},
        {Qt::Key_Down, 1, 2, true, true},       {Qt::Key_Right, 1, 2, true, true},
        {Qt::Key_Home, 1, 0, true, true},       {Qt::Key_PageDown, 1, 2, true, true},
        {Qt::Key_PageUp, 1, 0, true, true},     {Qt::Key_End, 1, 2, true, true},
        {Qt::Key_Up, 1, 1, true, true},         {Qt::Key_Left, 1, 1, false, false},
        {Qt::Key_End, 11, 0, false, false},     {Qt::Key_Down, 11, 0, false, false},
        {Qt::Key_PageUp, 0, 0, false, false},   {Qt::Key_PageDown, 11, 0, false, false},
        {Qt::Key_Home, 0, 0, false, false},     {Qt::Key_X, 0, 0, false, false},
        {Qt::Key_Tab, 0, 0, false, false},      {Qt::Key_Right, 0, 0, true, true},
        {Qt::Key_Tab, 0, 0, true, true},        {Qt::Key_X, 0, 0, true, true},
    };
    int n = 0;
    for (const Step& s : steps) {
      Key(s.key);
      const QByteArray where = "step " + QByteArray::number(n++);
      QVERIFY2(fr_->IsOpen(), where);
      QVERIFY2(Category() == s.category, where);
      QVERIFY2(Entry() == s.entry, where);
      QVERIFY2(Cur() == fr_->EntryList(s.category), where);
      QVERIFY2(Cur()->isVisible() == s.listShown, where);
      QVERIFY2((s.entriesFocused ? static_cast<QWidget*>(Cur()) : Cat())->hasFocus(), where);
    }
    QVERIFY(main_->calls.empty());
  }

  void perspectiveHasNoSubmenu() {
    fr_->Open();
    Key(Qt::Key_Left);
    for (int i = 0; i < 4; ++i) Key(Qt::Key_Down);
    QCOMPARE(Category(), 4);
    Key(Qt::Key_Right);
    QVERIFY(!Cur()->isVisible());
    QVERIFY(Cat()->hasFocus());
    QTest::mouseMove(Cat(), Row(Cat(), 3));
    QTest::mouseMove(Cat(), Row(Cat(), 4));
    QCOMPARE(Category(), 4);
    QVERIFY(!fr_->HoverTimer()->isActive());
  }

  void greyedEntriesCannotBeChosen() {
    int c = 0, e = 0;
    if (!FindEntry(false, c, e)) QSKIP("every kind is built");
    Design* before = CatalogDesign;
    fr_->Open();
    GoTo(c, e);
    QVERIFY(fr_->EntryList(c)->Item(e).greyed);
    Key(Qt::Key_Return);
    QCOMPARE(main_->calls, std::vector<std::string>{"ShowCurrent"});
    QCOMPARE(CatalogDesign, before);
    // The catalog shows the current design's entry again.
    QCOMPARE(Category(), 0);
    QCOMPARE(Entry(), 0);
  }

  void confirmingTheSameEntryKeepsTheDesign() {
    Design* before = CatalogDesign;
    before->AreaLeft = 3.25L;  // an edited parameter
    fr_->Open();
    Key(Qt::Key_Return);
    QCOMPARE(main_->calls, std::vector<std::string>{"ShowCurrent"});
    QCOMPARE(CatalogDesign, before);
    QCOMPARE(CatalogDesign->AreaLeft, 3.25L);
  }

  // A design restored at start: an entry of another kind always makes its own
  // design, whether the selection was left on the first entry or shows the restored kind.
  void restoredDesignOfAnotherKind() {
    const struct {
      int restored;  // kind of the restored design
      bool placed;   // the catalog shows its entry
      int c, e;      // the entry confirmed
      bool replaced;
    } cases[] = {{26, false, 0, 0, true}, {4, false, 0, 0, true}, {0, false, 0, 0, false},
                 {26, true, 0, 0, true},  {26, true, 8, 0, false}, {4, true, 1, 1, true}};
    for (const auto& t : cases) {
      if (!KindBuilt(t.restored) || !Built(t.c, t.e)) continue;
      const QString what = QString("kind %1, placed %2, entry %3.%4").arg(t.restored).arg(t.placed).arg(t.c).arg(t.e);
      main_->ReplaceCatalogDesign(CreateDesign(t.restored));
      fr_->Reset();  // the main window's start
      if (t.placed) fr_->ShowPlaceOf(*CatalogDesign);
      Design* restored = CatalogDesign;
      main_->calls.clear();
      fr_->Open();
      GoTo(t.c, t.e);
      Key(Qt::Key_Return);
      QVERIFY2((CatalogDesign != restored) == t.replaced, qPrintable(what));
      QVERIFY2((main_->calls.front() == "Replace") == t.replaced, qPrintable(what));
      const int kind = Catalog[t.c].Entries[t.e].Kind;
      QCOMPARE(int(CatalogDesign->Kind), int(CreateDesign(kind)->Kind));
    }
  }

  // The start shows the restored design's entry selected.
  void restoredDesignsPlaceIsSelected() {
    main_->ReplaceCatalogDesign(CreateDesign(26));  // Weibull
    fr_->ShowPlaceOf(*CatalogDesign);
    main_->calls.clear();
    QCOMPARE(Category(), 8);
    QCOMPARE(Entry(), 0);
    QVERIFY(Cur()->isVisible());
    Design* weibull = CatalogDesign;
    fr_->Open();
    Key(Qt::Key_Return);
    QCOMPARE(main_->calls, std::vector<std::string>{"ShowCurrent"});
    QCOMPARE(CatalogDesign, weibull);
  }

  void savedDesignsThenAnotherEntryMakesAFreshDesign() {
    AddSaved("Grid");
    fr_->AddSavedCategory();
    Design* before = CatalogDesign;
    fr_->Open();
    Key(Qt::Key_Left);
    Key(Qt::Key_End);
    Key(Qt::Key_Return);
    QCOMPARE(main_->calls, std::vector<std::string>{"ShowSaved 0"});
    QCOMPARE(CurrentDesign, SavedDesigns.SavedDesign(0));
    QCOMPARE(CatalogDesign, before);

    main_->calls.clear();
    CurrentDesign = CatalogDesign;  // the main window's "Change" from the saved designs
    fr_->Open();
    QCOMPARE(Category(), 12);
    Key(Qt::Key_Home);
    Key(Qt::Key_Right);
    Key(Qt::Key_Return);
    QCOMPARE(main_->calls, (std::vector<std::string>{"Replace", "ShowCurrent"}));
    QVERIFY(CatalogDesign != before);
    QCOMPARE(CatalogDesign->FrameClassName, std::string("TFrCart"));
  }

  void anotherEntryAndBackGivesFreshDefaults() {
    int c = 0, e = 0;
    if (!FindEntry(true, c, e)) QSKIP("only one kind is built");
    CatalogDesign->AreaLeft = 3.25L;
    fr_->Open();
    GoTo(c, e);
    Key(Qt::Key_Return);
    QCOMPARE(main_->calls, (std::vector<std::string>{"Replace", "ShowCurrent"}));
    QCOMPARE(CatalogDesign->Kind, Catalog[c].Entries[e].Kind);
    fr_->Open();
    GoTo(0, 0);
    Key(Qt::Key_Return);
    QCOMPARE(main_->calls.size(), size_t(4));
    QCOMPARE(main_->calls[2], std::string("Replace"));
    QCOMPARE(CatalogDesign->Kind, 0);
    QVERIFY(CatalogDesign->AreaLeft != 3.25L);
  }

  void browsingThenLeavingDoesNotChangeTheRememberedEntry() {
    // Escape after browsing another category, then reopen and confirm the first entry:
    // the design is the same one, since it is still of that entry's class.
    Design* before = CatalogDesign;
    fr_->Open();
    Key(Qt::Key_Left);
    Key(Qt::Key_Down);
    Key(Qt::Key_Escape);
    fr_->Open();
    QCOMPARE(Category(), 0);
    Key(Qt::Key_Return);
    QCOMPARE(main_->calls, (std::vector<std::string>{"ShowCurrent", "ShowCurrent"}));
    QCOMPARE(CatalogDesign, before);
  }

  void hoverOpensTheSubmenuAfter400ms() {
    fr_->Open();
    QTest::mouseMove(Cat(), Row(Cat(), 2));
    QCOMPARE(Category(), 2);
    QVERIFY(Cat()->hasFocus());
    QVERIFY(!fr_->EntryList(0)->isVisible());
    QVERIFY(fr_->HoverTimer()->isActive());
    QCOMPARE(fr_->HoverTimer()->interval(), 400);
    QVERIFY(!Cur()->isVisible());
    // Moved on before the delay: the delay starts again and only 3 opens, not before 400 ms.
    QTest::qWait(150);
    QElapsedTimer since;
    since.start();
    QTest::mouseMove(Cat(), Row(Cat(), 3));
    QVERIFY(fr_->HoverTimer()->remainingTime() > 300);  // restarted, not 250 ms left
    QTRY_VERIFY_WITH_TIMEOUT(fr_->EntryList(3)->isVisible(), 2000);
    QVERIFY(since.elapsed() >= 380);  // timers may fire a little early
    QVERIFY(!fr_->EntryList(2)->isVisible());
    QVERIFY(!fr_->HoverTimer()->isActive());

    // Into the entry list: the entry under the pointer is selected and focused.
    QTest::mouseMove(Cat(), ForCat(Cur(), 3));
    QCOMPARE(Category(), 3);
    QCOMPARE(Entry(), 3);
    QVERIFY(Cur()->hasFocus());
    // Its bottom margin below the last row selects nothing.
    const QPoint margin = Cat()->mapFromGlobal(Cur()->mapToGlobal(QPoint(10, Cur()->height() - 2)));
    QTest::mouseMove(Cat(), margin);
    QCOMPARE(Entry(), 3);
    // Back on the same category row: the categories take the focus, the list stays.
    QTest::mouseMove(Cat(), Row(Cat(), 3));
    QVERIFY(Cat()->hasFocus());
    QVERIFY(Cur()->isVisible());
    // A key stops a pending timer.
    QTest::mouseMove(Cat(), Row(Cat(), 5));
    QVERIFY(fr_->HoverTimer()->isActive());
    Key(Qt::Key_X);
    QVERIFY(!fr_->HoverTimer()->isActive());
  }

  void clicksInsideConfirmOutsideCancel() {
    struct Case {
      const char* name;
      bool inEntries;  // else outside both lists
      QPoint outside;
    };
    const Case cases[] = {{"entry list", true, {}}, {"below", false, {20, 240}}, {"right", false, {280, 10}}};
    for (const Case& c : cases) {
      main_->calls.clear();
      Design* before = CatalogDesign;
      fr_->Open();
      const QPoint at = c.inEntries ? ForCat(Cur(), 0) : Cat()->mapFrom(fr_.get(), c.outside);
      QTest::mouseClick(Cat(), Qt::LeftButton, {}, at);  // the capture sends every click to the categories
      QVERIFY2(!fr_->IsOpen(), c.name);
      QVERIFY2(main_->calls == std::vector<std::string>{"ShowCurrent"}, c.name);
      QVERIFY2(CatalogDesign == before, c.name);
    }
    // A click in the categories confirms too: on "Saved designs" it opens them.
    AddSaved("Grid");
    fr_->AddSavedCategory();
    main_->calls.clear();
    fr_->Open();
    QTest::mouseMove(Cat(), Row(Cat(), 12));
    QTest::mouseClick(Cat(), Qt::LeftButton, {}, Row(Cat(), 12));
    QCOMPARE(main_->calls, std::vector<std::string>{"ShowSaved 0"});
  }

  void backButtonLeavesUnchanged() {
    Design* before = CatalogDesign;
    fr_->Open();
    fr_->Choose(false);
    fr_->Open();
    fr_->BackButton()->click();
    QCOMPARE(main_->calls, (std::vector<std::string>{"ShowCurrent", "ShowCurrent"}));
    QCOMPARE(CatalogDesign, before);
  }

  void keyboardMovesPushThePointerOut() {
    // Open moves a pointer resting on the categories to just below them.
    const QPoint over = Cat()->mapToGlobal(Row(Cat(), 1));
    QCursor::setPos(over);
    QCoreApplication::processEvents();
    fr_->Open();
    QCoreApplication::processEvents();
    QCOMPARE(QCursor::pos(), QPoint(over.x(), Cat()->mapToGlobal(QPoint(0, Cat()->height())).y()));
    QCOMPARE(Category(), 0);

    // Down with the pointer on the categories: the selection is not undone by the pointer.
    Key(Qt::Key_Left);
    QCursor::setPos(Cat()->mapToGlobal(Row(Cat(), 0)));
    QCoreApplication::processEvents();
    Key(Qt::Key_Down);
    QCoreApplication::processEvents();
    QCOMPARE(Category(), 1);
    QCOMPARE(QCursor::pos().y(), Cat()->mapToGlobal(QPoint(0, Cat()->height())).y());

    // The same in an entry list.
    Key(Qt::Key_Home);
    Key(Qt::Key_Right);
    QCursor::setPos(Cur()->mapToGlobal(Row(Cur(), 0)));
    QCoreApplication::processEvents();
    QCOMPARE(Entry(), 0);
    Key(Qt::Key_End);
    QCoreApplication::processEvents();
    QCOMPARE(Entry(), 2);
    QCOMPARE(QCursor::pos().y(), Cur()->mapToGlobal(QPoint(0, Cur()->height())).y());
    // A pointer elsewhere is left where it is.
    const QPoint away = fr_->mapToGlobal(QPoint(fr_->width() - 2, 5));
    QCursor::setPos(away);
    QCoreApplication::processEvents();
    Key(Qt::Key_Home);
    QCOMPARE(QCursor::pos(), away);
  }
};

QTEST_MAIN(CatalogTest)
#include "CatalogTest.moc"
