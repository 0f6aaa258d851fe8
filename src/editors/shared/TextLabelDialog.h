#pragma once
// The label dialog: the text, font, colour, style and rotation of one caption.
#include <QDialog>

#include "canvas/Canvas.h"

class QColorDialog;
class QFontDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class TextLabel;

// The font dialog of the captions: scalable fonts with underline and
// strike-out, and a colour beside them.
class FontColorDialog : public QDialog {
 public:
  explicit FontColorDialog(QWidget* parent = nullptr);
  void SetFontColor(const QFont& font, Color color);
  QFont SelectedFont() const;
  Color ChosenColor() const { return color_; }
  void SetColor(Color c);

  QFontDialog* FontDialog = nullptr;
  QPushButton* ColorButton = nullptr;

 private:
  Color color_ = 0;
};

class TextLabelDialog : public QDialog {
 public:
  explicit TextLabelDialog(QWidget* parent = nullptr);

  // Shows the label modally; true when OK changed it.
  bool EditLabel(TextLabel& label);

  // The dialog's state from the label, as on showing.
  void Load(TextLabel& label);
  // The OK rules: false while the dialog must stay open (a refused rotation).
  // Writes the label and the label defaults when the text is not empty.
  bool Confirm();
  bool Changed() const { return changed_; }

  // DemoLabel's font; its height is the cell height in screen pixels.
  const Font& DemoFont() const { return demo_; }
  void SetDemoFont(const Font& f);
  // "&Font": the font dialog from DemoLabel's font; on OK DemoLabel takes its font.
  void FontButtonClick();
  // What the font dialog chose, its character height in pixels becoming the cell height.
  void TakeDialogFont(const QFont& font, Color color);

  QLineEdit* TextEdit = nullptr;
  QFrame* DemoFrame = nullptr;
  QLabel* DemoLabel = nullptr;
  QPushButton* FontButton = nullptr;
  QLineEdit* RotationEdit = nullptr;
  QPushButton* OkButton = nullptr;
  QPushButton* CancelButton = nullptr;

 protected:
  void accept() override;

 private:
  TextLabel* label_ = nullptr;
  bool changed_ = false;
  Font demo_;
};

// A Qt font whose cell (ascent + descent) is cellPixels high, with the style bits.
QFont CellHeightFont(const std::string& name, int cellPixels, uint8_t style);

// Shows the label dialog; true when OK changed the label.
bool EditLabel(TextLabel& label, QWidget* parent = nullptr);
