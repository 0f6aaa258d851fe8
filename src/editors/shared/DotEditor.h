#pragma once
// The dot of a dot paper: one pen whose width is the dot's diameter.
#include "shared/PenEditor.h"

class DotEditor : public PenEditor {
  Q_OBJECT

 public:
  explicit DotEditor(QWidget* parent = nullptr);

  // Diameter 20 to 100 hundredths of a millimetre; after each change lineSet
  // is copied into lastUsed.
  void BindDot(LineSet* lineSet, int level, const QString& caption, LineSet* lastUsed = &GlobalSettings.DotLineSet);

 protected:
  void ShowScale() override;
};
