#pragma once
// The paper catalog: the list of categories and, beside the pointed one, the
// list of its entries, behaving like a cascading menu.
#include <QFrame>
#include <QString>
#include <vector>

class QPushButton;
class QTimer;
class CatalogPage;
class Design;

// An owner-drawn list with rows of fixed height: a navy selection, an optional
// colour per row, greyed rows and the submenu triangle.
class CatalogMenuList : public QFrame {
 public:
  struct CatalogItem {
    QString text;
    QColor color;         // text colour when not selected
    bool submenu = false;  // draws the right-pointing triangle
    bool greyed = false;   // its design class is not built yet
  };

  CatalogMenuList(CatalogPage* owner, int itemHeight);

  int Count() const { return static_cast<int>(items_.size()); }
  int ItemIndex() const { return index_; }
  void SetItemIndex(int i);
  int ItemHeight() const { return itemHeight_; }
  const CatalogItem& Item(int i) const { return items_[static_cast<size_t>(i)]; }
  void Append(const CatalogItem& item);
  void RemoveLast();
  // Row under y in the list's own coordinates; -1 above the first row.
  int RowAt(int y) const;

 protected:
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  CatalogPage* owner_;
  int itemHeight_;
  int index_ = -1;
  std::vector<CatalogItem> items_;
};

class CatalogPage : public QWidget {
 public:
  explicit CatalogPage(QWidget* parent = nullptr);

  // Category 0 and its first entry, its entry list shown.
  void Reset();
  // Selects the entry of design's kind (a design restored at start).
  void ShowPlaceOf(const Design& design);
  void RemoveSavedCategory();
  void AddSavedCategory();
  // The main window's "Change": remembers the choice, captures the mouse.
  void Open();
  // Closes the catalog; confirm takes the selected entry.
  void Choose(bool confirm);

  bool IsOpen() const { return open_; }
  int ItemHeight() const { return itemHeight_; }
  CatalogMenuList* CategoryList() const { return cat_; }
  CatalogMenuList* EntryList(int category) const { return entries_[static_cast<size_t>(category)]; }
  // The entry list of the selected category; nullptr before the first selection.
  CatalogMenuList* CurrentEntryList() const { return current_; }
  QTimer* HoverTimer() const { return hover_; }
  QPushButton* BackButton() const { return BackToCurrentButton; }

  // Pointer and keys of the lists. Positions are in frame coordinates.
  void PointerMoved(QPoint p);
  void PointerClicked(QPoint p);
  void ListKey(CatalogMenuList* list, int key);

 protected:
  void mousePressEvent(QMouseEvent* e) override;

 private:
  void SelectCategory(int i);
  void CategoryKey(int key);
  void EntryKey(int key);
  void ResizeCategoryList();
  // Moves a resting pointer off the list, so that it cannot undo a keyboard choice.
  void MovePointerOut(const QWidget* list);
  void ShowEntries();

  int itemHeight_;
  CatalogMenuList* cat_ = nullptr;
  std::vector<CatalogMenuList*> entries_;
  CatalogMenuList* current_ = nullptr;
  QTimer* hover_ = nullptr;
  QPushButton* BackToCurrentButton = nullptr;
  bool open_ = false;
  // The choice when the catalog was opened; the catalog design is of its class.
  int openCategory_ = 0, openEntry_ = 0;
};
