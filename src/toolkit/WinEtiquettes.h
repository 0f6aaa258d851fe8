#pragma once
// The label dialog: the text, font, colour, style and rotation of one caption.
#include <QDialog>

#include "platform/Canvas.h"

class QColorDialog;
class QFontDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class TEtiquette;

// The font dialog of the captions: scalable fonts with underline and
// strike-out, and a colour beside them.
class TWinFontColour : public QDialog {
 public:
  explicit TWinFontColour(QWidget* parent = nullptr);
  void SetFontColour(const QFont& font, TColour colour);
  QFont SelectedFont() const;
  TColour Colour() const { return colour_; }
  void SetColour(TColour c);

  QFontDialog* FontDialog = nullptr;
  QPushButton* BtColour = nullptr;

 private:
  TColour colour_ = 0;
};

class TWinEtiquettes : public QDialog {
 public:
  explicit TWinEtiquettes(QWidget* parent = nullptr);

  // Shows the label modally; true when OK changed it.
  bool EditLabel(TEtiquette& label);

  // The dialog's state from the label, as on showing.
  void Load(TEtiquette& label);
  // The OK rules: false while the dialog must stay open (a refused rotation).
  // Writes the label and the label defaults when the text is not empty.
  bool Confirm();
  bool Changed() const { return changed_; }

  // LblDemo's font; its height is the cell height in screen pixels.
  const TFont& DemoFont() const { return demo_; }
  void SetDemoFont(const TFont& f);
  // "&Font": the font dialog from LblDemo's font; on OK LblDemo takes its font.
  void BtFontClick();
  // What the font dialog chose, its character height in pixels becoming the cell height.
  void TakeDialogFont(const QFont& font, TColour colour);

  QLineEdit* EditText = nullptr;
  QFrame* PanelDemo = nullptr;
  QLabel* LblDemo = nullptr;
  QPushButton* BtFont = nullptr;
  QLineEdit* EditRot = nullptr;
  QPushButton* BtOk = nullptr;
  QPushButton* BtCancel = nullptr;

 protected:
  void accept() override;

 private:
  TEtiquette* label_ = nullptr;
  bool changed_ = false;
  TFont demo_;
};

// A Qt font whose cell (ascent + descent) is cellPixels high, with the style bits.
QFont CellHeightFont(const std::string& name, int cellPixels, uint8_t style);

// Shows the label dialog; true when OK changed the label.
bool EditLabel(TEtiquette& label, QWidget* parent = nullptr);
