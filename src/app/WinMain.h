#pragma once
// The main window: the current design, the three pages (catalog, saved
// designs, design editor) and the printable area, output and general panels.
#include <QWidget>
#include <memory>

#include "app/MainOps.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class QScrollArea;
class QRadioButton;
class QStackedWidget;
class QStatusBar;
class QTimer;
class TFrChoixPapier;
class TFrChoixPerso;
class TFrEditor;
class TPap;

class TWinMain : public QWidget, public IMainWindow {
 public:
  enum TUiState { usDesigning = 0, usBrowsing = 1, usEditing = 2 };

  explicit TWinMain(QWidget* parent = nullptr);
  ~TWinMain() override;

  // IMainWindow
  void ReplaceCatalogDesign(std::unique_ptr<TPap> design) override;
  void ShowCurrentDesign() override;
  void ShowSavedDesigns(int index) override;
  void SavedDesignClicked(int index) override;
  void EditSavedDesign() override;
  void DeleteSavedDesign() override;
  void LeaveSavedDesigns() override;
  void SavedDesignsChanged() override;

  void ShowEditing();
  void CreateEditorFrame();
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

  TUiState UiState() const { return state_; }
  TFrChoixPapier* Catalog() const { return catalog_; }
  TFrChoixPerso* SavedFrame() const { return saved_; }
  TFrEditor* EditorFrame() const;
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
  void SetUiState(TUiState s);
  void SetNameText(const QString& text, bool silver = false);
  // Writes the saved designs now; tells the user when that fails.
  void WriteDesignsNow();
  void BuildUi();

  TUiState state_ = usDesigning;
  void FixSize();
  bool shown_ = false;
  QSize mainFrame_, viewFrame_;  // the frames the last placement counted
  int pagesHeight_ = 0;          // the pages' height when the screen has room
  bool syncing_ = false;
  std::unique_ptr<TPap> catalogDesign_;
  std::unique_ptr<TPap> editCopy_;  // the copy being edited in state 2
  TPap* designBeforeEdit_ = nullptr;

  QStackedWidget* topBand_ = nullptr;  // the name panel, or the editing panel in its place
  QWidget* PanelChoixPap = nullptr;
  QPushButton* BtChangePaper = nullptr;
  QLabel* PanelNomCurPaper = nullptr;
  QStackedWidget* PgControl = nullptr;
  TFrChoixPapier* catalog_ = nullptr;
  TFrChoixPerso* saved_ = nullptr;
  QWidget* TabSheetDesignPap = nullptr;
  QLabel* PanelEditingPerso = nullptr;
  QWidget* editorHolder_ = nullptr;
  QScrollArea* editorScroll_ = nullptr;
  QWidget* editor_ = nullptr;
  QPushButton* BtKeep = nullptr;
  QWidget* PanelBtEditPerso = nullptr;
  QPushButton* BtOverwriteEdit = nullptr;
  QPushButton* BtSaveEdit = nullptr;
  QPushButton* BtCancelEdit = nullptr;
  QLabel* LblWPaper = nullptr;
  QLabel* LblHPaper = nullptr;
  QWidget* RGOrientation = nullptr;
  QButtonGroup* orientationGroup_ = nullptr;
  QPushButton* BtSetupPrn = nullptr;
  QPushButton* BtImprimer = nullptr;
  QRadioButton* RBWholepage = nullptr;
  QRadioButton* RBFrameOnly = nullptr;
  QPushButton* BtCopy = nullptr;
  QPushButton* BtSaveAs = nullptr;
  QPushButton* BtConfig = nullptr;
  QPushButton* BtHelp = nullptr;
  QPushButton* BtAbout = nullptr;
  QPushButton* BtExit = nullptr;
  QStatusBar* StatusBar1 = nullptr;
  QTimer* Timer1 = nullptr;
};

// The main window's first timer removes the splash window (set by the start-up).
extern std::function<void()> HideSplashWindow;
