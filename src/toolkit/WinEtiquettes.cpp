/*
 * Edits one caption in a modal dialog with a live preview and writes it back when OK passes the
 * checks. Load copies the caption into the two edits and into demo_, the font record behind the
 * preview; the font dialog changes demo_ alone, by way of SetDemoFont. Confirm then reads the
 * edits and demo_, writes the caption and makes its font, colour and angle the defaults in
 * Settings. changed_ carries the outcome from Confirm to accept and EditLabel. Font heights are
 * cell heights in screen pixels here, and ScreenScaleY converts them from and to the caption's own
 * size.
 */
#include "toolkit/WinEtiquettes.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFontMetricsF>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "model/Codepage.h"
#include "model/Entry.h"
#include "model/Etiquettes.h"
#include "model/Settings.h"
#include "output/PageFrame.h"
#include "toolkit/EntryEdit.h"

namespace {
const char* const kTitle = "Tesselor";

// A TColour keeps red in its lowest byte, then green, then blue: 0x00FF8000 is red 0, green 128,
// blue 255. FromQColor packs the same way, so the two must change together.
QColor ToQColor(TColour c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }
TColour FromQColor(const QColor& c) {
  return TColour(c.red()) | (TColour(c.green()) << 8) | (TColour(c.blue()) << 16);
}

uint8_t StyleOf(const QFont& f) {
  return uint8_t((f.bold() ? fsBold : 0) | (f.italic() ? fsItalic : 0) | (f.underline() ? fsUnderline : 0) |
                 (f.strikeOut() ? fsStrikeOut : 0));
}

// Sets all four traits, so a bit that is 0 also clears what the font had.
void ApplyStyle(QFont& f, uint8_t style) {
  f.setBold(style & fsBold);
  f.setItalic(style & fsItalic);
  f.setUnderline(style & fsUnderline);
  f.setStrikeOut(style & fsStrikeOut);
}

QIcon Swatch(TColour c) {
  QPixmap pm(24, 12);
  pm.fill(ToQColor(c));
  return QIcon(pm);
}
}  // namespace

QFont CellHeightFont(const std::string& name, int cellPixels, uint8_t style) {
  // Qt sizes a font by its em, not its cell, so the cell is measured at a large reference size and
  // scaled in proportion. If it is 300 high at 256 pixels, a wanted cell of 30 gives 30 x 256 /
  // 300 = 25.6, so 26 pixels.
  constexpr int kReference = 256;
  QFont f(QString::fromStdString(name));
  ApplyStyle(f, style);
  f.setPixelSize(kReference);
  const QFontMetricsF m(f);
  const double cell = m.ascent() + m.descent();
  // A font that reports no height counts as having a cell equal to its pixel size. Qt refuses a
  // pixel size of 0 or less, hence the lower bound.
  f.setPixelSize(std::max(1, int(std::lround(cellPixels * kReference / (cell > 0 ? cell : kReference)))));
  return f;
}

TWinFontColour::TWinFontColour(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Font");
  auto* v = new QVBoxLayout(this);
  FontDialog = new QFontDialog(this);
  // As a plain widget the font dialog can sit in the layout. That takes Qt's own dialog, not the
  // native one, and its buttons go because the box below has them.
  FontDialog->setWindowFlags(Qt::Widget);
  FontDialog->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog | QFontDialog::ScalableFonts);
  v->addWidget(FontDialog);
  auto* row = new QHBoxLayout;
  auto* lbl = new QLabel("&Color");
  BtColour = new QPushButton;
  BtColour->setIconSize(QSize(24, 12));
  lbl->setBuddy(BtColour);
  row->addWidget(lbl);
  row->addWidget(BtColour);
  row->addStretch(1);
  v->addLayout(row);
  auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  v->addWidget(box);
  connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(BtColour, &QPushButton::clicked, this, [this] {
    const QColor c = QColorDialog::getColor(ToQColor(colour_), this, "Color");
    if (c.isValid()) SetColour(FromQColor(c));
  });
  // Comes last because SetColour paints its swatch on BtColour, which must exist by then.
  SetColour(0);
}

void TWinFontColour::SetColour(TColour c) {
  colour_ = c & 0x00FFFFFF;
  BtColour->setIcon(Swatch(colour_));
}

void TWinFontColour::SetFontColour(const QFont& font, TColour colour) {
  FontDialog->setCurrentFont(font);
  SetColour(colour);
}

QFont TWinFontColour::SelectedFont() const { return FontDialog->currentFont(); }

TWinEtiquettes::TWinEtiquettes(QWidget* parent) : QDialog(parent) {
  setWindowTitle(kTitle);
  setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowContextHelpButtonHint);
  auto* v = new QVBoxLayout(this);

  auto* lblText = new QLabel("&Type in the text of the caption you want to add");
  EditText = new QLineEdit;
  lblText->setBuddy(EditText);
  v->addWidget(lblText);
  v->addWidget(EditText);

  v->addWidget(new QLabel("Preview"));
  PanelDemo = new QFrame;
  PanelDemo->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  PanelDemo->setAutoFillBackground(true);
  QPalette white = PanelDemo->palette();
  white.setColor(QPalette::Window, Qt::white);
  PanelDemo->setPalette(white);
  PanelDemo->setMinimumSize(380, 110);
  auto* pd = new QVBoxLayout(PanelDemo);
  LblDemo = new QLabel;
  LblDemo->setAlignment(Qt::AlignCenter);
  LblDemo->setTextFormat(Qt::PlainText);
  pd->addWidget(LblDemo);
  v->addWidget(PanelDemo, 1);

  auto* row = new QHBoxLayout;
  BtFont = new QPushButton("&Font");
  // The buttons take no focus, so a click leaves the cursor in the edit where the user was typing.
  BtFont->setFocusPolicy(Qt::NoFocus);
  row->addWidget(BtFont);
  row->addStretch(1);
  auto* lblRot = new QLabel("&Rotation");
  EditRot = new QLineEdit;
  EditRot->setFixedWidth(50);
  lblRot->setBuddy(EditRot);
  row->addWidget(lblRot);
  row->addWidget(EditRot);
  row->addWidget(new QLabel("degrees"));
  v->addLayout(row);

  auto* hint = new QLabel("Captions are created in the center of the preview. Drag them with the mouse to the right spot.");
  hint->setWordWrap(true);
  v->addWidget(hint);

  auto* box = new QDialogButtonBox;
  BtOk = box->addButton(QDialogButtonBox::Ok);
  BtCancel = box->addButton(QDialogButtonBox::Cancel);
  BtOk->setFocusPolicy(Qt::NoFocus);
  BtCancel->setFocusPolicy(Qt::NoFocus);
  v->addWidget(box);
  connect(box, &QDialogButtonBox::accepted, this, &TWinEtiquettes::accept);
  connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);

  connect(EditText, &QLineEdit::textChanged, LblDemo, &QLabel::setText);
  connect(BtFont, &QPushButton::clicked, this, &TWinEtiquettes::BtFontClick);
}

// demo_ keeps the cell height as given while the label gets the converted Qt font. BtFontClick and
// Confirm read demo_, so the rounding in CellHeightFont never feeds back into the caption.
void TWinEtiquettes::SetDemoFont(const TFont& f) {
  demo_ = f;
  LblDemo->setFont(CellHeightFont(f.name, f.height, f.style));
  QPalette p = LblDemo->palette();
  p.setColor(QPalette::WindowText, ToQColor(f.colour));
  LblDemo->setPalette(p);
}

void TWinEtiquettes::Load(TEtiquette& label) {
  label_ = &label;
  changed_ = false;
  EditText->setText(QString::fromStdString(label.LabelText));
  TFont f;
  f.name = label.LabelFontName;
  f.height = Nearest(label.LabelFontSize / ScreenScaleY);
  f.style = label.LabelStyle;
  f.colour = label.LabelColour;
  SetDemoFont(f);
  EditRot->setText(QString::number(label.LabelAngle));
  // textChanged fires only when the text differs, so an empty caption in a new dialog would leave
  // the preview unset without this.
  LblDemo->setText(EditText->text());
  EditText->selectAll();
  EditText->setFocus(Qt::OtherFocusReason);
}

void TWinEtiquettes::BtFontClick() {
  TWinFontColour dlg(this);
  // The dialog's size is the one whose character height equals the cell height.
  const double dpi = LblDemo->logicalDpiY() > 0 ? LblDemo->logicalDpiY() : 96.0;
  // Points are pixels x 72 / dpi: 16 pixels at 96 dpi make 12 points. TakeDialogFont reverses the
  // same rule, 12 x 96 / 72 = 16, so the height does not drift each time the dialog is used.
  QFont start(QString::fromStdString(demo_.name));
  ApplyStyle(start, demo_.style);
  start.setPointSizeF(std::max(1.0, demo_.height * 72.0 / dpi));
  dlg.SetFontColour(start, demo_.colour);
  if (dlg.exec() == QDialog::Accepted) TakeDialogFont(dlg.SelectedFont(), dlg.Colour());
  EditText->setFocus(Qt::OtherFocusReason);
}

void TWinEtiquettes::TakeDialogFont(const QFont& font, TColour colour) {
  const double dpi = LblDemo->logicalDpiY() > 0 ? LblDemo->logicalDpiY() : 96.0;
  // pixelSize() is -1 for a font sized in points; the point size is converted then.
  const int charPixels =
      font.pixelSize() > 0 ? font.pixelSize() : int(std::lround(font.pointSizeF() * dpi / 72.0));
  TFont f;
  f.name = font.family().toStdString();
  f.height = std::max(1, charPixels);
  f.style = StyleOf(font);
  f.colour = colour;
  SetDemoFont(f);
}

bool TWinEtiquettes::Confirm() {
  changed_ = false;
  if (!label_) return true;
  const std::string text = TrimText(EditText->text().toStdString());
  // Tested before the rotation, so with an empty text a bad angle does not hold the dialog open.
  if (text.empty()) return true;
  long long angle = 0;
  // The last check that can refuse: the caption and Settings are written only below it, so a
  // refusal leaves both as they were.
  if (!CheckIntegerEdit(EditRot, -360, 360, angle)) return false;
  TEtiquette& e = *label_;
  e.LabelFontName = demo_.name;
  e.LabelColour = demo_.colour;
  e.LabelFontSize = FitLabelFontSize(demo_.height * ScreenScaleY);
  e.LabelStyle = demo_.style;
  e.LabelAngle = static_cast<int32_t>(angle);
  e.LabelText = text;
  Settings.LabelFontName = FitFileString(demo_.name, 50);
  Settings.LabelColour = e.LabelColour;
  Settings.LabelFontSize = e.LabelFontSize;
  Settings.LabelStyle = e.LabelStyle;
  Settings.LabelAngle = e.LabelAngle;
  changed_ = true;
  return true;
}

void TWinEtiquettes::accept() {
  if (!Confirm()) return;
  // An empty text changes nothing: the dialog closes as if cancelled.
  if (changed_)
    QDialog::accept();
  else
    QDialog::reject();
}

bool TWinEtiquettes::EditLabel(TEtiquette& label) {
  Load(label);
  const bool ok = exec() == QDialog::Accepted && changed_;
  // The caption belongs to the caller, and the pointer must not outlast this call.
  label_ = nullptr;
  return ok;
}

bool EditLabel(TEtiquette& label, QWidget* parent) {
  TWinEtiquettes dlg(parent);
  return dlg.EditLabel(label);
}
