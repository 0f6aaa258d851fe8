/*
 * Runs the main window, in which a design is picked from the catalog, shaped in its editor, kept
 * under a name, browsed, edited again and sent to the printer or a file. ShowCurrentDesign,
 * ShowSavedDesigns and ShowEditing each enter one state and bring page and preview into line with
 * CurrentDesign, which must be set before they are called. CurrentDesign owns nothing: it points
 * at the catalog design, a saved design or the edit copy. Before a design is destroyed, the editor
 * working on it has to go, and the pointer has to be moved before it is used again.
 */
#include "MainWindow.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QScrollBar>
#include <QAbstractSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "AboutDialog.h"
#include "CatalogPage.h"
#include "SavedDesignsPage.h"
#include "ConfigurationDialog.h"
#include "NameDesignDialog.h"
#include "page/WindowPlacement.h"
#include "model/CurrentDesign.h"
#include "model/DataDir.h"
#include "model/Entry.h"
#include "model/DesignList.h"
#include "model/Design.h"
#include "model/Settings.h"
#include "OutputCommands.h"
#include "PrinterSetupDialog.h"
#include "QtOutput.h"
#include "QtPrinter.h"
#include "PreviewWindow.h"
#include "shared/DesignEditor.h"
#include "shared/EntryEdit.h"
#include "kinds/KindTable.h"

// Called when StartTimer fires, one second after FirstShow has started it. It may stay empty, so
// it is tested before the call.
std::function<void()> HideSplashWindow;

namespace {
const char* const kTitle = "Tesselor";

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A panel with the navy title bar of the three bottom panels.
QWidget* TitledPanel(const QString& title, QVBoxLayout*& body) {
  auto* panel = new QWidget;
  auto* v = new QVBoxLayout(panel);
  v->setContentsMargins(2, 2, 2, 2);
  v->setSpacing(4);
  auto* bar = new QLabel(title);
  bar->setAlignment(Qt::AlignCenter);
  bar->setStyleSheet("background: navy; color: white; font-weight: bold; padding: 2px;");
  v->addWidget(bar);
  // Hands back the panel's own layout with the title bar already in it, so whatever the caller
  // adds lands below the title.
  body = v;
  return panel;
}

QPushButton* Button(const QString& text, const QString& hint = {}, bool tabStop = false) {
  auto* b = new QPushButton(text);
  if (!hint.isEmpty()) b->setToolTip(hint);
  // Without any focus policy a click also leaves the keyboard focus where it was, for instance in
  // an editor field.
  if (!tabStop) b->setFocusPolicy(Qt::NoFocus);
  return b;
}
}  // namespace

namespace {
// What the window manager's frame adds to the client area.
QSize FrameExtra(const QWidget* w) { return w->frameGeometry().size() - w->geometry().size(); }
}  // namespace

MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {
  setWindowTitle("Tesselor : designing");
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  GlobalMainWindow = this;
  catalogDesign_ = CreateDesign(0);
  // Both globals borrow the design that catalogDesign_ owns; ReplaceCatalogDesign has to renew
  // them together with it.
  CatalogDesign = CurrentDesign = catalogDesign_.get();
  BuildUi();
  // Measures the controls, so it needs BuildUi to have run.
  FixSize();
  catalog_->Reset();
  StartTimer = new QTimer(this);
  StartTimer->setSingleShot(true);
  StartTimer->setInterval(1000);
  connect(StartTimer, &QTimer::timeout, this, [] {
    if (HideSplashWindow) HideSplashWindow();
  });
  // Installed on the application, so that eventFilter also sees the preview window's events and
  // those of controls that editors create later.
  qApp->installEventFilter(this);
}

// The filter goes first, so that events sent during the teardown no longer reach this object. The
// editor goes before the members that own its design. CurrentDesign is cleared only when it points
// at a design owned here; one of SavedDesigns outlives the window's members and may stay.
MainWindow::~MainWindow() {
  qApp->removeEventFilter(this);
  delete editor_;
  editor_ = nullptr;
  if (CurrentDesign == editCopy_.get() || CurrentDesign == catalogDesign_.get()) CurrentDesign = nullptr;
  CatalogDesign = nullptr;
  if (GlobalMainWindow == this) GlobalMainWindow = nullptr;
}

// One size whatever kind or page is shown: the pages are as large as the
// standard grid's design page; while a saved design is edited, its panels
// take their room from the editor, which then scrolls.
void MainWindow::FixSize() {
  // As wide as the widest editor, so that none scrolls sideways; as high as the standard grid's.
  int width = 0, height = -1;
  for (int k = 0; k < kKindCount; ++k) {
    if (!KindBuilt(k)) continue;
    // A throwaway design and editor are made for each built kind just to read the size hint. The
    // editor is declared after the design and is therefore destroyed before it, which it needs
    // because it holds a reference to it.
    std::unique_ptr<Design> d = CreateDesign(k);
    std::unique_ptr<DesignEditor> f(CreateEditor(d->FrameClassName, *d, nullptr));
    if (!f) continue;
    const QSize hint = f->sizeHint();
    width = std::max(width, hint.width());
    if (k == 0) height = hint.height();
  }
  // Only kind 0 sets the height. If it yields no editor, the height stays at -1 and the window
  // keeps the size its layout gives it.
  if (height < 0) return;
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  // The scroll bar's width is added so that a vertical bar, when it appears, does not narrow the
  // view and call up a horizontal one.
  editorScroll_->setMinimumWidth(width + bar);
  const int spacing = std::max(0, DesignTab->layout()->spacing());
  const int design = height + KeepButton->sizeHint().height() + spacing;
  // The design page needs the editor, the Save button and the gap between them; a taller catalog
  // or saved designs page raises the common height further.
  int pages = design;
  for (int i = 0; i < Pages->count(); ++i)
    if (Pages->widget(i) != DesignTab) pages = std::max(pages, Pages->widget(i)->sizeHint().height());
  pagesHeight_ = pages;
  Pages->setFixedHeight(pages);
  // Room for the widest sizes the printable area can show.
  PaperWidthLabel->setText("Width = 000.00 inch");
  PaperHeightLabel->setText("Height = 000.00 inch");
  // BuildUi left the layout with SetFixedSize, which would resize the window to the hint at each
  // change of page. The constraint is lifted first, then the layout is activated so that the hint
  // counts the new heights and label texts, and only then is the size fixed.
  layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
  layout()->activate();
  setFixedSize(sizeHint());
}

void MainWindow::BuildUi() {
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(0, 0, 0, 0);
  root->setSpacing(0);
  root->addWidget(BuildNameBand());
  root->addWidget(BuildPages(), 1);
  root->addLayout(BuildBottomPanels());
  StatusBar = new QStatusBar;
  StatusBar->setSizeGripEnabled(false);
  root->addWidget(StatusBar);
  // Connects widgets of all the bands, so it has to follow the three Build calls.
  ConnectButtons();
  // A fixed border that always fits the page shown, whatever the editor frame needs.
  root->setSizeConstraint(QLayout::SetFixedSize);
  setMinimumSize(310, 482);
}

QWidget* MainWindow::BuildNameBand() {
  // Name of the current design and "Change".
  CatalogPanel = new QWidget;
  auto* top = new QHBoxLayout(CatalogPanel);
  top->setContentsMargins(20, 6, 20, 0);
  ChangePaperButton = new QPushButton("Change");
  ChangePaperButton->setLayoutDirection(Qt::RightToLeft);  // glyph at the right
  ChangePaperButton->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
  ChangePaperButton->setFocusPolicy(Qt::TabFocus);
  CurrentDesignNameLabel = new QLabel;
  CurrentDesignNameLabel->setMinimumWidth(185);
  CurrentDesignNameLabel->setAlignment(Qt::AlignCenter);
  CurrentDesignNameLabel->setFrameShape(QFrame::Panel);
  CurrentDesignNameLabel->setFrameShadow(QFrame::Sunken);
  top->addWidget(ChangePaperButton);
  top->addWidget(CurrentDesignNameLabel, 1);
  // "Editing ..." takes the place of the name panel, so that nothing below moves.
  topBand_ = new QStackedWidget;
  topBand_->addWidget(CatalogPanel);
  EditingSavedDesignLabel = new QLabel;
  EditingSavedDesignLabel->setAlignment(Qt::AlignCenter);
  EditingSavedDesignLabel->setStyleSheet("background: white; font-weight: bold;");
  auto* editingBand = new QWidget;
  auto* eb = new QHBoxLayout(editingBand);
  eb->setContentsMargins(31, 3, 31, 3);
  eb->addWidget(EditingSavedDesignLabel);
  // The name panel is index 0 and this band index 1; SetUiState chooses between them by these
  // numbers.
  topBand_->addWidget(editingBand);
  return topBand_;
}

// The catalog, the saved designs and the design's editor, one shown at a time.
QWidget* MainWindow::BuildPages() {
  // The order of adding counts: other methods address the catalog as page 0 and the saved designs
  // as page 1, and the design page through DesignTab.
  Pages = new QStackedWidget;
  catalog_ = new CatalogPage;
  auto* page0 = new QWidget;
  auto* p0 = new QVBoxLayout(page0);
  p0->addStretch(1);
  p0->addWidget(catalog_);
  Pages->addWidget(page0);

  auto* page1 = new QWidget;
  auto* p1 = new QVBoxLayout(page1);
  saved_ = new SavedDesignsPage;
  p1->addWidget(saved_);
  Pages->addWidget(page1);

  DesignTab = new QWidget;
  auto* p2 = new QVBoxLayout(DesignTab);
  p2->setContentsMargins(0, 0, 0, 0);
  editorHolder_ = new QWidget;
  // ShowEditor puts each new editor into this layout; deleting an editor also takes it out again.
  new QVBoxLayout(editorHolder_);
  editorHolder_->layout()->setContentsMargins(0, 0, 0, 0);
  // Editors taller than the standard grid's scroll inside their panel.
  editorScroll_ = new QScrollArea;
  editorScroll_->setWidgetResizable(true);
  editorScroll_->setFrameShape(QFrame::NoFrame);
  editorScroll_->setWidget(editorHolder_);
  p2->addWidget(editorScroll_, 1);
  KeepButton = new QPushButton("&Save design");
  KeepButton->setFocusPolicy(Qt::NoFocus);
  KeepButton->hide();
  auto* keepRow = new QHBoxLayout;
  keepRow->addStretch(1);
  keepRow->addWidget(KeepButton);
  keepRow->addStretch(1);
  p2->addLayout(keepRow);
  SavedDesignButtonsPanel = new QWidget;
  auto* edits = new QHBoxLayout(SavedDesignButtonsPanel);
  OverwriteEditButton = Button("Overwrite");
  SaveEditButton = Button("Save new ");
  CancelEditButton = Button("Cancel");
  edits->addStretch(1);
  edits->addWidget(OverwriteEditButton);
  edits->addWidget(SaveEditButton);
  edits->addWidget(CancelEditButton);
  edits->addStretch(1);
  SavedDesignButtonsPanel->hide();
  p2->addWidget(SavedDesignButtonsPanel);
  Pages->addWidget(DesignTab);
  return Pages;
}

QLayout* MainWindow::BuildBottomPanels() {
  // Printable area, output, general.
  auto* bottom = new QHBoxLayout;
  bottom->setSpacing(0);
  QVBoxLayout* body = nullptr;
  QWidget* printing = TitledPanel("Printable area", body);
  auto* box = new QWidget;
  box->setStyleSheet("background: #FFFFE0;");
  auto* boxL = new QVBoxLayout(box);
  PaperWidthLabel = new QLabel;
  PaperHeightLabel = new QLabel;
  boxL->addWidget(PaperWidthLabel);
  boxL->addWidget(PaperHeightLabel);
  body->addWidget(box);
  auto* orient = new QGroupBox(" Orientation");
  OrientationGroup = orient;
  auto* ol = new QVBoxLayout(orient);
  // The ids 0 for portrait and 1 for landscape are also the values stored in a design's
  // Orientation and compared with the printer's.
  orientationGroup_ = new QButtonGroup(this);
  auto* portrait = new QRadioButton("Portrait");
  auto* landscape = new QRadioButton("Landscape");
  portrait->setChecked(true);
  orientationGroup_->addButton(portrait, 0);
  orientationGroup_->addButton(landscape, 1);
  ol->addWidget(portrait);
  ol->addWidget(landscape);
  body->addWidget(orient);
  PrinterSetupButton = Button("Printer setup");
  PrinterSetupButton->setFlat(true);
  body->addWidget(PrinterSetupButton);
  bottom->addWidget(printing);

  // This call points body at the next panel, so a panel's widgets have to be added before the next
  // TitledPanel.
  QWidget* output = TitledPanel("Output", body);
  PrintButton = Button("&Print", "Default printer");
  PrintButton->setFlat(true);
  body->addWidget(PrintButton);
  auto* exportBox = new QGroupBox(" Export ");
  auto* el = new QVBoxLayout(exportBox);
  WholePageRadio = new QRadioButton("Whole page");
  FrameOnlyRadio = new QRadioButton("Only diagram");
  FrameOnlyRadio->setChecked(true);
  CopyButton = Button("&Copy", "Copy drawing to clipboard");
  SaveAsButton = Button("Save &as\u2026", "Write the page to a PDF, SVG, PNG or EMF file");
  el->addWidget(WholePageRadio);
  el->addWidget(FrameOnlyRadio);
  el->addWidget(CopyButton);
  el->addWidget(SaveAsButton);
  body->addWidget(exportBox);
  body->addStretch(1);
  bottom->addWidget(output);

  QWidget* general = TitledPanel("General", body);
  ConfigButton = Button("Configuration", "Accuracy, metric/imperial");
  HelpButton = Button("FAQ", "Frequently asked questions");
  AboutButton = Button("A&bout");
  ExitButton = Button("E&xit", "Quit");
  for (QPushButton* b : {ConfigButton, HelpButton, AboutButton, ExitButton}) body->addWidget(b);
  body->addStretch(1);
  bottom->addWidget(general);
  return bottom;
}

void MainWindow::ConnectButtons() {
  connect(ChangePaperButton, &QPushButton::clicked, this, &MainWindow::ChangePaper);
  connect(KeepButton, &QPushButton::clicked, this, &MainWindow::SaveDesign);
  connect(SaveEditButton, &QPushButton::clicked, this, &MainWindow::SaveDesign);
  connect(OverwriteEditButton, &QPushButton::clicked, this, &MainWindow::OverwriteEdit);
  connect(CancelEditButton, &QPushButton::clicked, this, &MainWindow::CancelEdit);
  // idClicked reports clicks and not setChecked, so code that checks a button itself has to call
  // OrientationChanged too, as SyncPreview and PrinterSetup do.
  connect(orientationGroup_, &QButtonGroup::idClicked, this, &MainWindow::OrientationChanged);
  connect(PrinterSetupButton, &QPushButton::clicked, this, &MainWindow::PrinterSetup);
  // Exit takes the same way as the title bar's close button, through closeEvent, which also ends
  // the program.
  connect(ExitButton, &QPushButton::clicked, this, &QWidget::close);
  connect(ConfigButton, &QPushButton::clicked, this, &MainWindow::Configure);
  connect(PrintButton, &QPushButton::clicked, this, [this] { PrintCurrentDesign(this); });
  // The radio button is read at the moment of the click, so no copy of the choice has to be kept.
  connect(CopyButton, &QPushButton::clicked, this, [this] { CopyCurrentDesign(this, WholePageRadio->isChecked()); });
  connect(SaveAsButton, &QPushButton::clicked, this, [this] { SaveCurrentDesignAs(this, WholePageRadio->isChecked()); });
  connect(AboutButton, &QPushButton::clicked, this, [this] {
    AboutDialog about(this);
    about.exec();
  });
  connect(HelpButton, &QPushButton::clicked, this, [this] { OpenFaq(this); });
}

int MainWindow::Orientation() const { return orientationGroup_->checkedId(); }
QString MainWindow::NameText() const { return CurrentDesignNameLabel->text(); }

// Changes only which controls are shown or enabled; page, editor and preview contents are left to
// the Show methods. ChangePaper hides the Save button without leaving the state, and entering
// usDesigning again through here brings it back.
void MainWindow::SetUiState(UiMode s) {
  state_ = s;
  topBand_->setCurrentIndex(s == usEditing ? 1 : 0);
  ChangePaperButton->setEnabled(s != usEditing);
  KeepButton->setVisible(s == usDesigning);
  OrientationGroup->setEnabled(s == usDesigning);
  if (GlobalPreviewWindow) GlobalPreviewWindow->SetLocked(s == usBrowsing);
  SavedDesignButtonsPanel->setVisible(s == usEditing);
  PrinterSetupButton->setEnabled(s != usBrowsing);
  ConfigButton->setEnabled(s != usBrowsing);
}

void MainWindow::SetNameText(const QString& text, bool silver) {
  CurrentDesignNameLabel->setText(text);
  CurrentDesignNameLabel->setStyleSheet(QString("background: white; font-weight: bold; font-size: 12px; color: %1;")
                                      .arg(silver ? "silver" : "black"));
}

// Takes ownership of the new design and destroys the old one in the assignment, so both globals
// are renewed right after it. The window has no editor afterwards until ShowEditor makes one;
// DeleteSavedDesign gets there by calling ShowCurrentDesign next.
void MainWindow::ReplaceCatalogDesign(std::unique_ptr<Design> design) {
  delete editor_;  // the frame works on the design about to go
  editor_ = nullptr;
  catalogDesign_ = std::move(design);
  CatalogDesign = CurrentDesign = catalogDesign_.get();
}

void MainWindow::ShowCurrentDesign() {
  SetUiState(usDesigning);
  SetNameText(Q(CurrentDesign->DesignName));
  ChangePaperButton->setEnabled(true);
  ChangePaperButton->setFocus();
  Pages->setCurrentWidget(DesignTab);
  ShowEditor();
  SyncPreview();
}

// Expects CurrentDesign to be the saved design at index already; the index is used only to mark it
// in the list.
void MainWindow::ShowSavedDesigns(int index) {
  SetUiState(usBrowsing);
  SetNameText("Saved designs");
  ChangePaperButton->setEnabled(true);
  saved_->Select(index);
  Pages->setCurrentIndex(1);
  saved_->FocusList();
  SyncPreview();
  // Tested last, so that the sheet is the one SyncPreview has settled on and the page is already
  // visible behind the box. A design with a SheetWidth of 27 on a sheet with a PrintableWidth of
  // 19 brings the message; one excess in either direction is enough.
  if (CurrentDesign->SheetWidth > PrintableWidth || CurrentDesign->SheetHeight > PrintableHeight)
    QMessageBox::information(this, kTitle,
                             BoxText(Q(CurrentDesign->DesignName) +
                                     " is too large for the sheet of paper.\rPress the Edit button to resize the design."));
}

void MainWindow::ShowEditing() {
  SetUiState(usEditing);
  EditingSavedDesignLabel->setText("Editing " + Q(CurrentDesign->DesignName));
  Pages->setCurrentWidget(DesignTab);
  ShowEditor();
  // CurrentDesign is the edit copy here, so fitting it to the present sheet leaves the saved
  // design as it was. It is done before SyncPreview, which takes the area into the preview.
  CurrentDesign->FitAreaToSheet(PrintableWidth, PrintableHeight);
  SyncPreview();
}

// Gives null when there is no editor and also when ShowEditor had to put in a plain QWidget, so
// callers have to test the result.
DesignEditor* MainWindow::CurrentEditor() const { return qobject_cast<DesignEditor*>(editor_); }

void MainWindow::ShowEditor() {
  // The editor is built anew at each call rather than refilled. Methods that destroy a design set
  // editor_ to null after deleting it, which makes this second delete do nothing.
  delete editor_;
  DesignEditor* frame = CreateEditor(CurrentDesign->FrameClassName, *CurrentDesign, editorHolder_);
  editor_ = frame;
  if (!editor_) editor_ = new QWidget(editorHolder_);  // never for a built kind: the kind tests see to it
  if (frame) FollowEditor(*frame);
  editorHolder_->layout()->addWidget(editor_);
  // Covers the controls that exist now; eventFilter catches later ones when they are polished.
  for (QWidget* w : editor_->findChildren<QWidget*>()) NoWheelFocus(w);
  editor_->show();
  // The scroll area outlives the editors and would otherwise open the new one at the old one's
  // position.
  editorScroll_->verticalScrollBar()->setValue(0);
  editorScroll_->horizontalScrollBar()->setValue(0);
}

void MainWindow::SyncPreview() {
  if (GlobalPreviewWindow) GlobalPreviewWindow->LeaveZoom();
  // The design leads and the buttons follow. The button is checked first, so that Orientation()
  // already returns the new value when it is passed on.
  if (Orientation() != CurrentDesign->Orientation) {
    orientationGroup_->button(CurrentDesign->Orientation == 1 ? 1 : 0)->setChecked(true);
    OrientationChanged(Orientation());
  }
  if (PrinterPresent && SystemPrinter() && SystemPrinter()->Orientation() != Orientation())
    SystemPrinter()->SetOrientation(Orientation());
  // The area size is brought up to date before the preview takes its rectangle from it below.
  CurrentDesign->UpdateAreaSize();
  if (GlobalPreviewWindow) {
    GlobalPreviewWindow->SetHandleCount(CurrentDesign->Ratio != 0 ? 4 : 8);
    GlobalPreviewWindow->UpdateAreaRect();
    GlobalPreviewWindow->RefreshMargins();
  }
}

// Name and factor are set before the preview captions and the new editor are made under them. The
// printable area's labels are not renewed here; Configure and FirstShow do that afterwards with
// ShowPrintableArea.
void MainWindow::ApplyUnitSystem() {
  UnitName = GlobalSettings.UnitSystem == 1 ? "inch" : "cm";
  ApplyUnitFactor();
  if (GlobalPreviewWindow) GlobalPreviewWindow->SetUnitCaptions();
  ShowEditor();
}

void MainWindow::ShowPrintableArea() {
  // The factor is applied for display only and the stored sizes stay in their own unit: a
  // PrintableWidth of 20 with a UnitFactor of 0.5 reads 10.00.
  PaperWidthLabel->setText("Width = " + Q(FormatFixed(PrintableWidth * UnitFactor, 2)) + " " + Q(UnitName));
  PaperHeightLabel->setText("Height = " + Q(FormatFixed(PrintableHeight * UnitFactor, 2)) + " " + Q(UnitName));
}

void MainWindow::PlaceWindows() {
  if (!GlobalPreviewWindow) return;
  const QScreen* scr = screen();
  if (!scr) return;
  const QRect a = scr->availableGeometry();
  const QRect f = frameGeometry();
  // Placed at its full height; on a short screen the pages give up what is missing.
  const int fullH = f.height() + (pagesHeight_ > 0 ? pagesHeight_ - Pages->height() : 0);
  // The full height adds back what the pages gave up earlier, so that repeated calls do not shrink
  // the window further each time. With pagesHeight_ 500, pages now at 460 and a frame of 700, the
  // formula is given 740.
  const WindowPlacement p =
      ComputePlacement({a.left(), a.top(), a.width(), a.height()}, f.width(), fullH, GlobalPreviewWindow->ButtonsPanelWidth());
  // Resized only when the needed height differs from the present one. With pagesHeight_ 500 and a
  // mainShrink of 40 the pages get 460, and the window is fixed again around them.
  if (pagesHeight_ > 0 && Pages->height() != pagesHeight_ - p.mainShrink) {
    Pages->setFixedHeight(pagesHeight_ - p.mainShrink);
    setFixedSize(sizeHint());
  }
  // The formula places outer frames; Qt's setGeometry takes the client area.
  mainFrame_ = FrameExtra(this);
  // The user's maximize (or minimize) stands; the placed geometry comes back with restore.
  if (!(GlobalPreviewWindow->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))) {
    // The frame sizes used are remembered, so that eventFilter and WatchFrames can tell when a
    // placement was made with outdated ones. move counts from the outer frame but resize means the
    // client area: 600 x 500 with a frame of 8 x 37 leaves 592 x 463.
    viewFrame_ = FrameExtra(GlobalPreviewWindow);
    GlobalPreviewWindow->move(p.preview.left, p.preview.top);
    GlobalPreviewWindow->resize(std::max(1, p.preview.width - viewFrame_.width()),
                    std::max(1, p.preview.height - viewFrame_.height()));
  }
  move(p.mainLeft, p.mainTop);
}

void MainWindow::ChangePaper() {
  // Coming from the saved designs page, the window returns to the catalog design, so that the
  // catalog never acts on a saved one.
  if (Pages->currentIndex() == 1) CurrentDesign = CatalogDesign;
  SetNameText(CurrentDesignNameLabel->text(), true);
  // Stays disabled while the catalog is open; ShowCurrentDesign and ShowSavedDesigns enable it
  // again.
  ChangePaperButton->setEnabled(false);
  Pages->setCurrentIndex(0);
  catalog_->Open();
  KeepButton->hide();
}

// Called for a click and also directly when a design or the printer brings another orientation.
// The syncing_ flag turns away calls that come back here from the work below. It is cleared only
// at the end, so an early return added in between would block all later changes.
void MainWindow::OrientationChanged(int item) {
  if (syncing_) return;
  syncing_ = true;
  if (QAbstractButton* b = orientationGroup_->button(item == 1 ? 1 : 0)) b->setChecked(true);
  if (GlobalPreviewWindow) GlobalPreviewWindow->RefreshPreview();
  // Stored before the sheet is taken; the preview layout and the labels follow, because they
  // depend on the new sheet.
  CurrentDesign->Orientation = static_cast<uint8_t>(item);
  TakeNewSheet(*CurrentDesign, item, SheetFit::Fit);
  if (GlobalPreviewWindow) {
    GlobalPreviewWindow->Relayout();
    GlobalPreviewWindow->RefreshMargins();
  }
  ShowPrintableArea();
  syncing_ = false;
}

void MainWindow::PrinterSetup() {
  QtPrinterService* prn = SystemPrinter();
  // Without a print queue the setup offers the papers the files can be made for.
  if (!prn) {
    QMessageBox::critical(this, kTitle, NoPrinterMessage);
    return;
  }
  // Noted beforehand, because ChoosePrinter works on the printer service itself and the old values
  // would be gone after it.
  const std::string nameBefore = prn->Name();
  const int dpiXBefore = prn->ResolutionX(), dpiYBefore = prn->ResolutionY();
  if (!ChoosePrinter(this, *prn)) return;
  if (GlobalPreviewWindow) GlobalPreviewWindow->RefreshPreview();
  // With the orientation unchanged, only the sheet is taken anew, here with the ratio kept.
  // Otherwise OrientationChanged does the sheet, preview and labels itself, so the two branches
  // must not both run.
  if (prn->Orientation() == Orientation()) {
    TakeNewSheet(*CurrentDesign, CurrentDesign->Orientation, SheetFit::FitKeepRatio);
    if (GlobalPreviewWindow) {
      GlobalPreviewWindow->Relayout();
      GlobalPreviewWindow->RefreshMargins();
    }
    ShowPrintableArea();
  } else {
    orientationGroup_->button(prn->Orientation())->setChecked(true);
    OrientationChanged(prn->Orientation());
  }
  const bool changed =
      prn->Name() != nameBefore || prn->ResolutionX() != dpiXBefore || prn->ResolutionY() != dpiYBefore;
  // Comes last, so that the new sheet is already in force behind the box. The changed flag tells
  // the test whether another printer or resolution was chosen.
  if (prn->Present() && ResolutionWarningNeeded(false, true, prn->ResolutionX(), prn->ResolutionY(), changed))
    ShowResolutionWarning(this, false);
}

void MainWindow::Configure() {
  // The dialog works on a copy, so Cancel leaves the global settings alone. After OK the unit is
  // applied first, then the sheet and the preview follow, and the labels come last because they
  // show both the unit and the printable size.
  Settings copy = GlobalSettings;
  ConfigurationDialog dlg(this);
  if (!dlg.Execute(copy)) return;
  GlobalSettings = copy;
  ApplyUnitSystem();
  TakeNewSheet(*CurrentDesign, CurrentDesign->Orientation, SheetFit::Fit);
  if (GlobalPreviewWindow) {
    GlobalPreviewWindow->RefreshPreview();
    GlobalPreviewWindow->Relayout();
    GlobalPreviewWindow->RefreshMargins();
  }
  ShowPrintableArea();
}

void MainWindow::SaveDesign() {
  // Serves as proposal and result: the dialog is given the default name and leaves the chosen one
  // in it.
  std::string name = SavedDesigns.NextDefaultName();
  NameDesignDialog dlg(this);
  if (!dlg.Execute(name)) return;
  // The present sheet is noted in the source before copying, so that the copy carries it;
  // ShowSavedDesigns compares it with the sheet later.
  CurrentDesign->SheetWidth = PrintableWidth;
  CurrentDesign->SheetHeight = PrintableHeight;
  // Copied before the clean-up below, since during editing CurrentDesign is the very edit copy
  // that is about to be destroyed. When designing, the editor may stay, because its catalog design
  // lives on.
  Design* copy = SavedDesigns.AddCopy(*CurrentDesign, name);
  if (state_ == usEditing) {
    // The edited copy is dropped; the saved design it came from stays as it was.
    delete editor_;
    editor_ = nullptr;
    editCopy_.reset();
    designBeforeEdit_ = nullptr;
  }
  CurrentDesign = copy;
  saved_->AppendName(copy->DesignName);
  catalog_->AddSavedCategory();
  WriteDesignsNow();
  // The last index stands for the new design, which relies on the copy being added at the end, as
  // its name is in the list.
  ShowSavedDesigns(static_cast<int>(SavedDesigns.Count()) - 1);
}

void MainWindow::SavedDesignClicked(int index) {
  // A list without a selection gives -1, and an index beyond the designs is refused as well.
  if (index < 0 || index >= static_cast<int>(SavedDesigns.Count())) return;
  CurrentDesign = SavedDesigns.SavedDesign(static_cast<size_t>(index));
  ShowSavedDesigns(index);
}

void MainWindow::DeleteSavedDesign() {
  const int idx = saved_->SelectedIndex();
  if (idx < 0 || idx >= static_cast<int>(SavedDesigns.Count())) return;
  const QString name = Q(SavedDesigns.SavedDesign(static_cast<size_t>(idx))->DesignName);
  if (QMessageBox::question(this, kTitle, "Delete design: " + name, QMessageBox::Ok | QMessageBox::Cancel) !=
      QMessageBox::Ok)
    return;
  Design* gone = SavedDesigns.SavedDesign(static_cast<size_t>(idx));
  // Moved off the design before it is deleted, so that nothing reads it afterwards through the
  // global pointer.
  if (CurrentDesign == gone) CurrentDesign = CatalogDesign;
  SavedDesigns.DeleteDesign(static_cast<size_t>(idx));
  saved_->RemoveEntry(idx);
  WriteDesignsNow();
  // With the last saved design gone, the catalog loses that category and goes back to its first
  // entry. The catalog design is replaced by a new one of kind 0 to match.
  if (SavedDesigns.Count() == 0) {
    catalog_->Reset();
    catalog_->RemoveSavedCategory();
    ReplaceCatalogDesign(CreateDesign(0));
    ShowCurrentDesign();
    return;
  }
  // Selects the design that moved into the gap, or the new last one: deleting index 1 of 5 selects
  // 1 again, deleting index 4 selects min(4, 3) = 3.
  const int next = std::min(idx, static_cast<int>(SavedDesigns.Count()) - 1);
  CurrentDesign = SavedDesigns.SavedDesign(static_cast<size_t>(next));
  ShowSavedDesigns(next);
}

void MainWindow::EditSavedDesign() {
  const int idx = saved_->SelectedIndex();
  if (idx < 0 || idx >= static_cast<int>(SavedDesigns.Count())) return;
  // The original is remembered by address, so that OverwriteEdit can find it in the list and
  // CancelEdit can return to it. All changes go to the copy until then.
  designBeforeEdit_ = SavedDesigns.SavedDesign(static_cast<size_t>(idx));
  editCopy_ = CopyDesign(*designBeforeEdit_);
  CurrentDesign = editCopy_.get();
  ShowEditing();
}

void MainWindow::LeaveSavedDesigns() {
  // The catalog design was kept while saved ones were browsed, so designing goes on where it was
  // left.
  CurrentDesign = CatalogDesign;
  ShowCurrentDesign();
}

void MainWindow::OverwriteEdit() {
  if (state_ != usEditing || !editCopy_) return;
  // The place is looked up by the original's address and not taken from the list selection. If the
  // original is not found, nothing is changed and editing goes on.
  int idx = -1;
  for (size_t i = 0; i < SavedDesigns.Count(); ++i)
    if (SavedDesigns.SavedDesign(i) == designBeforeEdit_) idx = static_cast<int>(i);
  if (idx < 0) return;
  // The editor refers to the edit copy, so it goes before the copy is handed over to the list.
  delete editor_;
  editor_ = nullptr;
  editCopy_->SheetWidth = PrintableWidth;
  editCopy_->SheetHeight = PrintableHeight;
  SavedDesigns.ReplaceDesign(static_cast<size_t>(idx), std::move(editCopy_));
  // The original has been replaced, so its address must not be used any more; CurrentDesign is
  // read from the list again for the same reason.
  designBeforeEdit_ = nullptr;
  CurrentDesign = SavedDesigns.SavedDesign(static_cast<size_t>(idx));
  WriteDesignsNow();
  ShowSavedDesigns(idx);
}

void MainWindow::CancelEdit() {
  // Escape leads here as well as the Cancel button, hence the test of the state.
  if (state_ != usEditing) return;
  delete editor_;
  editor_ = nullptr;
  // Pointed back at the original before the copy is destroyed. The list still has the entry
  // selected from which editing began.
  CurrentDesign = designBeforeEdit_;
  editCopy_.reset();
  designBeforeEdit_ = nullptr;
  ShowSavedDesigns(saved_->SelectedIndex());
}

void MainWindow::SavedDesignsChanged() { WriteDesignsNow(); }

void MainWindow::WriteDesignsNow() {
  std::string err;
  // A failed write only brings a message: the designs stay in memory, and the next change tries to
  // write them all again.
  if (!WriteSavedDesigns(&err))
    QMessageBox::warning(this, kTitle, "Can't save data in " + Q(DataDir()) + "\n" + Q(err));
}

void MainWindow::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Show events also come when a minimized window is restored; the start-up steps must run once
  // only.
  if (shown_) return;
  shown_ = true;
  // From the event loop: the first show may open modal boxes, which must not
  // run before the loop that a quit request ends.
  QTimer::singleShot(0, this, &MainWindow::FirstShow);
}

void MainWindow::FirstShow() {
  if (QScreen* scr = screen()) {
    connect(scr, &QScreen::availableGeometryChanged, this, &MainWindow::PlaceWindows);
    connect(scr, &QScreen::geometryChanged, this, [this, scr] {
      // A new display resolution: the screen test again, then place and rescale.
      const int dpi = static_cast<int>(scr->logicalDotsPerInchX() + 0.5);
      // The resolution is rounded to the nearest whole number first, so 95.99 counts as 96 and
      // does not fail by a fraction.
      if (!ScreenTestPasses(scr->geometry().width(), dpi)) {
        QMessageBox::critical(this, kTitle, BoxText(LowResolutionMessage));
        // Closing ends the program through closeEvent, so the placement below must be skipped.
        close();
        return;
      }
      PlaceWindows();
      if (GlobalPreviewWindow) GlobalPreviewWindow->Activated();
    });
  }
  // Runs ahead of the steps below, which use the printer, the preview window and CurrentDesign as
  // this call leaves them.
  if (OnFirstShow) OnFirstShow();
  if (QtPrinterService* prn = SystemPrinter();
      prn && ResolutionWarningNeeded(true, PrinterPresent, prn->ResolutionX(), prn->ResolutionY()))
    ShowResolutionWarning(this, true);
  // Placed once before the preview is shown, so that it does not appear elsewhere first, and again
  // below when the editor is in.
  PlaceWindows();
  ApplyUnitSystem();
  ShowPrintableArea();
  if (GlobalPreviewWindow) GlobalPreviewWindow->show();
  ShowCurrentDesign();
  // The editor frame sets the window's size: place the windows again for it.
  layout()->activate();
  PlaceWindows();
  // 100 ticks of 50 ms watch the frames for five seconds.
  WatchFrames(100);
  // The preview was shown last: the keyboard starts here, not in its margin edits.
  activateWindow();
  raise();
  StartTimer->start();
}

// The window manager's frames come some time after a show or a restore, and not
// always with a move or resize that would tell: watch them for ticks × 50 ms.
void MainWindow::WatchFrames(int ticks) {
  auto* frames = new QTimer(this);
  frames->setInterval(50);
  // Each call has its own timer and its own count, kept in the mutable lambda, so watches may
  // overlap. The timer removes itself after its last tick: 40 ticks last two seconds.
  connect(frames, &QTimer::timeout, this, [this, frames, ticks, tick = 0]() mutable {
    if (GlobalPreviewWindow && (FrameExtra(this) != mainFrame_ || FrameExtra(GlobalPreviewWindow) != viewFrame_)) PlaceWindows();
    if (++tick >= ticks) frames->deleteLater();
  });
  frames->start();
}

void MainWindow::closeEvent(QCloseEvent* e) {
  // Closing the main window ends the program.
  if (GlobalPreviewWindow) GlobalPreviewWindow->hide();
  e->accept();
  // Queued, so that this event is finished before the program's loop is told to end.
  QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

namespace {
bool IsValueControl(const QWidget* w) { return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w); }
}  // namespace

// A drop-down list or spin box of the editor that is not being worked with
// leaves the wheel to the editor, so that a value never changes unseen.
bool MainWindow::ScrollsEditor(QWidget* w) const {
  // A control that has the focus keeps the wheel, and controls outside the editor's scroll area
  // are not affected.
  return IsValueControl(w) && editorScroll_ && editorScroll_->isAncestorOf(w) && !w->hasFocus();
}

// A wheel turn must not hand an editor's value control the focus, which it would
// do before the wheel reaches it: then the turn scrolls the editor instead.
void MainWindow::NoWheelFocus(QWidget* w) const {
  // StrongFocus still accepts Tab and clicks and drops only the wheel; controls with another
  // policy keep it.
  if (IsValueControl(w) && w->focusPolicy() == Qt::WheelFocus && editorScroll_ && editorScroll_->isAncestorOf(w))
    w->setFocusPolicy(Qt::StrongFocus);
}

// Sees the events of the whole application, so each branch tests the receiver. Frame, window state
// and polish events are only observed and go on to their receiver; true is returned only for a
// wheel turn or key that has been dealt with here.
bool MainWindow::eventFilter(QObject* o, QEvent* e) {
  // The window manager frames a window after it is shown: once a frame's
  // size is known or changes, the placement is made again with it.
  if ((e->type() == QEvent::Move || e->type() == QEvent::Resize) && shown_ && GlobalPreviewWindow &&
      (o == this || o == GlobalPreviewWindow) && (FrameExtra(this) != mainFrame_ || FrameExtra(GlobalPreviewWindow) != viewFrame_))
    QTimer::singleShot(0, this, &MainWindow::PlaceWindows);
  // Restored from maximized: back to the placed geometry, once the normal frame is known.
  if (e->type() == QEvent::WindowStateChange && shown_ && o == GlobalPreviewWindow) WatchFrames(40);
  // Controls an editor makes later are polished before they show.
  if (e->type() == QEvent::Polish && o->isWidgetType()) NoWheelFocus(static_cast<QWidget*>(o));
  if (e->type() == QEvent::Wheel && o->isWidgetType() && ScrollsEditor(static_cast<QWidget*>(o))) {
    // The viewport is no value control, so the event sent again passes this filter without being
    // redirected a second time.
    QApplication::sendEvent(editorScroll_->viewport(), e);
    return true;
  }
  if (e->type() == QEvent::KeyPress && isActiveWindow() && o->isWidgetType() &&
      static_cast<QWidget*>(o)->window() == this && !QApplication::activeModalWidget()) {
    auto* k = static_cast<QKeyEvent*>(e);
    // Ctrl+Tab switches to the preview window; without one the key goes on to the focused control.
    if (k->key() == Qt::Key_Tab && (k->modifiers() & Qt::ControlModifier) && GlobalPreviewWindow) {
      GlobalPreviewWindow->activateWindow();
      GlobalPreviewWindow->raise();
      return true;
    }
    // Escape is taken only while a saved design is edited. Dialogs keep theirs, because the
    // condition above leaves out other windows and any time a modal one is open.
    if (k->key() == Qt::Key_Escape && state_ == usEditing) {
      CancelEdit();
      return true;
    }
  }
  return QWidget::eventFilter(o, e);
}
