/*
 * Edits a text label's wording, font, colour and angle, with a live preview. Load copies the label
 * into the controls and into demo_, the font being previewed; the font button replaces demo_
 * through FontColorDialog. The label itself is written only by Confirm, which accept calls and
 * which also stores the chosen look in the settings. Heights are pixels in demo_ and are converted
 * with ScreenScaleY when read from or written to the label.
 */
#include "shared/TextLabelDialog.h"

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
#include "model/TextLabel.h"
#include "model/Settings.h"
#include "page/PageFrame.h"
#include "shared/EntryEdit.h"

namespace {
const char* const kTitle = "Tesselor";

// A Color holds red in its low byte, then green, then blue: 0x0000FF is pure red. FromQColor packs
// the same order and drops alpha.
QColor ToQColor(Color c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }
Color FromQColor(const QColor& c) {
  return Color(c.red()) | (Color(c.green()) << 8) | (Color(c.blue()) << 16);
}

uint8_t StyleOf(const QFont& f) {
  return uint8_t((f.bold() ? fsBold : 0) | (f.italic() ? fsItalic : 0) | (f.underline() ? fsUnderline : 0) |
                 (f.strikeOut() ? fsStrikeOut : 0));
}

// The reverse of StyleOf. Each attribute is set either way, so bits missing from style switch off
// what f had before.
void ApplyStyle(QFont& f, uint8_t style) {
  f.setBold(style & fsBold);
  f.setItalic(style & fsItalic);
  f.setUnderline(style & fsUnderline);
  f.setStrikeOut(style & fsStrikeOut);
}

QIcon Swatch(Color c) {
  QPixmap pm(24, 12);
  pm.fill(ToQColor(c));
  return QIcon(pm);
}
}  // namespace

// Finds the pixel size at which ascent plus descent comes to cellPixels. It measures the font at
// 256 pixels and scales in proportion: if the cell measures 300 there, a wanted cell of 30 gives
// 30 * 256 / 300 = 25.6, rounded to 26. Should the measure not be positive, cellPixels itself
// becomes the size, and 1 is the least, as Qt refuses a pixel size of zero.
QFont CellHeightFont(const std::string& name, int cellPixels, uint8_t style) {
  constexpr int kReference = 256;
  QFont f(QString::fromStdString(name));
  ApplyStyle(f, style);
  f.setPixelSize(kReference);
  const QFontMetricsF m(f);
  const double cell = m.ascent() + m.descent();
  f.setPixelSize(std::max(1, int(std::lround(cellPixels * kReference / (cell > 0 ? cell : kReference)))));
  return f;
}

FontColorDialog::FontColorDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Font");
  auto* v = new QVBoxLayout(this);
  FontDialog = new QFontDialog(this);
  // Turns the font dialog from a window into an ordinary child that the layout can hold. That
  // needs Qt's own dialog rather than the native one, and no buttons of its own, as OK and Cancel
  // are added below.
  FontDialog->setWindowFlags(Qt::Widget);
  FontDialog->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog | QFontDialog::ScalableFonts);
  v->addWidget(FontDialog);
  auto* row = new QHBoxLayout;
  auto* lbl = new QLabel("&Color");
  ColorButton = new QPushButton;
  ColorButton->setIconSize(QSize(24, 12));
  lbl->setBuddy(ColorButton);
  row->addWidget(lbl);
  row->addWidget(ColorButton);
  row->addStretch(1);
  v->addLayout(row);
  auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  v->addWidget(box);
  connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(ColorButton, &QPushButton::clicked, this, [this] {
    const QColor c = QColorDialog::getColor(ToQColor(color_), this, "Color");
    // A cancelled colour dialog returns an invalid colour, and the current one is kept.
    if (c.isValid()) SetColor(FromQColor(c));
  });
  // Has to come after ColorButton is created, since SetColor draws the swatch on it.
  SetColor(0);
}

void FontColorDialog::SetColor(Color c) {
  color_ = c & 0x00FFFFFF;
  ColorButton->setIcon(Swatch(color_));
}

void FontColorDialog::SetFontColor(const QFont& font, Color color) {
  FontDialog->setCurrentFont(font);
  SetColor(color);
}

QFont FontColorDialog::SelectedFont() const { return FontDialog->currentFont(); }

TextLabelDialog::TextLabelDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(kTitle);
  setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowContextHelpButtonHint);
  auto* v = new QVBoxLayout(this);

  auto* lblText = new QLabel("&Type in the text of the caption you want to add");
  TextEdit = new QLineEdit;
  lblText->setBuddy(TextEdit);
  v->addWidget(lblText);
  v->addWidget(TextEdit);

  v->addWidget(new QLabel("Preview"));
  DemoFrame = new QFrame;
  DemoFrame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // Without the automatic fill the frame would not paint the white Window colour set below.
  DemoFrame->setAutoFillBackground(true);
  QPalette white = DemoFrame->palette();
  white.setColor(QPalette::Window, Qt::white);
  DemoFrame->setPalette(white);
  DemoFrame->setMinimumSize(380, 110);
  auto* pd = new QVBoxLayout(DemoFrame);
  DemoLabel = new QLabel;
  DemoLabel->setAlignment(Qt::AlignCenter);
  // Shows markup such as <b> as typed instead of letting the label interpret it.
  DemoLabel->setTextFormat(Qt::PlainText);
  pd->addWidget(DemoLabel);
  v->addWidget(DemoFrame, 1);

  auto* row = new QHBoxLayout;
  FontButton = new QPushButton("&Font");
  // The buttons take no focus, so a click on them leaves the cursor in the edit being typed in.
  FontButton->setFocusPolicy(Qt::NoFocus);
  row->addWidget(FontButton);
  row->addStretch(1);
  auto* lblRot = new QLabel("&Rotation");
  RotationEdit = new QLineEdit;
  RotationEdit->setFixedWidth(50);
  lblRot->setBuddy(RotationEdit);
  row->addWidget(lblRot);
  row->addWidget(RotationEdit);
  row->addWidget(new QLabel("degrees"));
  v->addLayout(row);

  auto* hint = new QLabel("Captions are created in the center of the preview. Drag them with the mouse to the right spot.");
  hint->setWordWrap(true);
  v->addWidget(hint);

  auto* box = new QDialogButtonBox;
  OkButton = box->addButton(QDialogButtonBox::Ok);
  CancelButton = box->addButton(QDialogButtonBox::Cancel);
  OkButton->setFocusPolicy(Qt::NoFocus);
  CancelButton->setFocusPolicy(Qt::NoFocus);
  v->addWidget(box);
  connect(box, &QDialogButtonBox::accepted, this, &TextLabelDialog::accept);
  connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);

  connect(TextEdit, &QLineEdit::textChanged, DemoLabel, &QLabel::setText);
  connect(FontButton, &QPushButton::clicked, this, &TextLabelDialog::FontButtonClick);
}

// demo_ keeps the exact values that Confirm will store, and the preview's font is only derived
// from it; reading the font back from DemoLabel would return the scaled size.
void TextLabelDialog::SetDemoFont(const Font& f) {
  demo_ = f;
  DemoLabel->setFont(CellHeightFont(f.name, f.height, f.style));
  QPalette p = DemoLabel->palette();
  p.setColor(QPalette::WindowText, ToQColor(f.color));
  DemoLabel->setPalette(p);
}

// Keeps a pointer to label for Confirm, so the label must live until EditLabel lets go of it.
void TextLabelDialog::Load(TextLabel& label) {
  label_ = &label;
  changed_ = false;
  TextEdit->setText(QString::fromStdString(label.LabelText));
  Font f;
  f.name = label.LabelFontName;
  f.height = Nearest(label.LabelFontSize / ScreenScaleY);
  f.style = label.LabelStyle;
  f.color = label.LabelColor;
  SetDemoFont(f);
  RotationEdit->setText(QString::number(label.LabelAngle));
  // textChanged is emitted only when the text differs from what the edit held, so the preview is
  // set here in any case.
  DemoLabel->setText(TextEdit->text());
  TextEdit->selectAll();
  TextEdit->setFocus(Qt::OtherFocusReason);
}

void TextLabelDialog::FontButtonClick() {
  FontColorDialog dlg(this);
  // The dialog's size is the one whose character height equals the cell height.
  const double dpi = DemoLabel->logicalDpiY() > 0 ? DemoLabel->logicalDpiY() : 96.0;
  QFont start(QString::fromStdString(demo_.name));
  ApplyStyle(start, demo_.style);
  // Pixels to points: a height of 16 at 96 dpi gives 16 * 72 / 96 = 12 points. TakeDialogFont does
  // the reverse, so an unchanged choice comes back with the same height.
  start.setPointSizeF(std::max(1.0, demo_.height * 72.0 / dpi));
  dlg.SetFontColor(start, demo_.color);
  if (dlg.exec() == QDialog::Accepted) TakeDialogFont(dlg.SelectedFont(), dlg.ChosenColor());
  TextEdit->setFocus(Qt::OtherFocusReason);
}

void TextLabelDialog::TakeDialogFont(const QFont& font, Color color) {
  const double dpi = DemoLabel->logicalDpiY() > 0 ? DemoLabel->logicalDpiY() : 96.0;
  // A font sized in points reports a pixel size of -1, and the height is then worked out from the
  // points: 12 at 96 dpi gives 16.
  const int charPixels =
      font.pixelSize() > 0 ? font.pixelSize() : int(std::lround(font.pointSizeF() * dpi / 72.0));
  Font f;
  f.name = font.family().toStdString();
  f.height = std::max(1, charPixels);
  f.style = StyleOf(font);
  f.color = color;
  SetDemoFont(f);
}

// Returns false only when the rotation is refused, which keeps the dialog open. An empty text
// returns true with changed_ still false, which accept tells apart from a stored label.
bool TextLabelDialog::Confirm() {
  changed_ = false;
  if (!label_) return true;
  const std::string text = TrimText(TextEdit->text().toStdString());
  if (text.empty()) return true;
  long long angle = 0;
  // Checked before the first write, so a refused angle leaves both the label and the settings as
  // they were.
  if (!CheckIntegerEdit(RotationEdit, -360, 360, angle)) return false;
  TextLabel& e = *label_;
  e.LabelFontName = demo_.name;
  e.LabelColor = demo_.color;
  e.LabelFontSize = FitLabelFontSize(demo_.height * ScreenScaleY);
  e.LabelStyle = demo_.style;
  e.LabelAngle = static_cast<int32_t>(angle);
  e.LabelText = text;
  // The settings take the name through FitFileString, whereas the label gets demo_.name as it is.
  GlobalSettings.LabelFontName = FitFileString(demo_.name, 50);
  GlobalSettings.LabelColor = e.LabelColor;
  GlobalSettings.LabelFontSize = e.LabelFontSize;
  GlobalSettings.LabelStyle = e.LabelStyle;
  GlobalSettings.LabelAngle = e.LabelAngle;
  changed_ = true;
  return true;
}

void TextLabelDialog::accept() {
  // Tested before changed_, which is also false after a refused angle and would otherwise close
  // the dialog.
  if (!Confirm()) return;
  // An empty text changes nothing: the dialog closes as if cancelled.
  if (changed_)
    QDialog::accept();
  else
    QDialog::reject();
}

bool TextLabelDialog::EditLabel(TextLabel& label) {
  Load(label);
  const bool ok = exec() == QDialog::Accepted && changed_;
  // The label belongs to the caller and may be gone later; with a null pointer Confirm stores
  // nothing.
  label_ = nullptr;
  return ok;
}

bool EditLabel(TextLabel& label, QWidget* parent) {
  TextLabelDialog dlg(parent);
  return dlg.EditLabel(label);
}
