#pragma once
// The main window: the current design, the three pages (catalog, saved
// designs, design editor) and the printable area, output and general panels.
#include <QWidget>
#include <memory>

#include "MainWindowControl.h"

class QButtonGroup;
class QLabel;
class QLayout;
class QPushButton;
class QScrollArea;
class QRadioButton;
class QStackedWidget;
class QStatusBar;
class QTimer;
class CatalogPage;
class SavedDesignsPage;
class DesignEditor;
class Design;

class MainWindow : public QWidget, public MainWindowControl {
 public:
  enum UiMode { usDesigning = 0, usBrowsing = 1, usEditing = 2 };

  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  // MainWindowControl
  void ReplaceCatalogDesign(std::unique_ptr<Design> design) override;
  void ShowCurrentDesign() override;
  void ShowSavedDesigns(int index) override;
  void SavedDesignClicked(int index) override;
  void EditSavedDesign() override;
  void DeleteSavedDesign() override;
  void LeaveSavedDesigns() override;
  void SavedDesignsChanged() override;

  void ShowEditing();
  void ShowEditor();
  void SyncPreview();
  void ApplyUnitSystem();
  void ShowPrintableArea();
  void PlaceWindows();

  // Buttons, also driven by the tests.
  void ChangePaper();
  void SaveDesign();
  void OverwriteEdit();
  void CancelEdit();
  void OrientationChanged(int item);
  void PrinterSetup();
  void Configure();

  UiMode UiState() const { return state_; }
  CatalogPage* Catalog() const { return catalog_; }
  SavedDesignsPage* SavedPage() const { return saved_; }
  DesignEditor* CurrentEditor() const;
  QScrollArea* EditorScroll() const { return editorScroll_; }
  int Orientation() const;
  QString NameText() const;
  // Runs once after the first show (resolution warning, placement, preview).
  std::function<void()> OnFirstShow;

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void FirstShow();
  bool ScrollsEditor(QWidget* w) const;
  void NoWheelFocus(QWidget* w) const;
  void WatchFrames(int ticks);
  void SetUiState(UiMode s);
  void SetNameText(const QString& text, bool silver = false);
  // Writes the saved designs now; tells the user when that fails.
  void WriteDesignsNow();
  void BuildUi();
  // The parts BuildUi puts one below the other: the design's name and "Change"
  // (or "Editing ..."), the pages, the printable area, output and general panels.
  QWidget* BuildNameBand();
  QWidget* BuildPages();
  QLayout* BuildBottomPanels();
  void ConnectButtons();

  UiMode state_ = usDesigning;
  void FixSize();
  bool shown_ = false;
  QSize mainFrame_, viewFrame_;  // the frames the last placement counted
  int pagesHeight_ = 0;          // the pages' height when the screen has room
  bool syncing_ = false;
  std::unique_ptr<Design> catalogDesign_;
  std::unique_ptr<Design> editCopy_;  // the copy being edited in state 2
  Design* designBeforeEdit_ = nullptr;

  QStackedWidget* topBand_ = nullptr;  // the name panel, or the editing panel in its place
  QWidget* CatalogPanel = nullptr;
  QPushButton* ChangePaperButton = nullptr;
  QLabel* CurrentDesignNameLabel = nullptr;
  QStackedWidget* Pages = nullptr;
  CatalogPage* catalog_ = nullptr;
  SavedDesignsPage* saved_ = nullptr;
  QWidget* DesignTab = nullptr;
  QLabel* EditingSavedDesignLabel = nullptr;
  QWidget* editorHolder_ = nullptr;
  QScrollArea* editorScroll_ = nullptr;
  QWidget* editor_ = nullptr;
  QPushButton* KeepButton = nullptr;
  QWidget* SavedDesignButtonsPanel = nullptr;
  QPushButton* OverwriteEditButton = nullptr;
  QPushButton* SaveEditButton = nullptr;
  QPushButton* CancelEditButton = nullptr;
  QLabel* PaperWidthLabel = nullptr;
  QLabel* PaperHeightLabel = nullptr;
  QWidget* OrientationGroup = nullptr;
  QButtonGroup* orientationGroup_ = nullptr;
  QPushButton* PrinterSetupButton = nullptr;
  QPushButton* PrintButton = nullptr;
  QRadioButton* WholePageRadio = nullptr;
  QRadioButton* FrameOnlyRadio = nullptr;
  QPushButton* CopyButton = nullptr;
  QPushButton* SaveAsButton = nullptr;
  QPushButton* ConfigButton = nullptr;
  QPushButton* HelpButton = nullptr;
  QPushButton* AboutButton = nullptr;
  QPushButton* ExitButton = nullptr;
  QStatusBar* StatusBar = nullptr;
  QTimer* StartTimer = nullptr;
};

// The main window's first timer removes the splash window (set by the start-up).
extern std::function<void()> HideSplashWindow;
