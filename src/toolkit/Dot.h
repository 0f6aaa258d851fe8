#pragma once
// The dot of a dot paper: one pen whose width is the dot's diameter.
#include "toolkit/TraitSimple.h"

class TFrDot : public TFrTraitSimple {
  Q_OBJECT

 public:
  explicit TFrDot(QWidget* parent = nullptr);

  // Diameter 20 to 100 hundredths of a millimetre; after each change lineSet
  // is copied into lastUsed.
  void BindDot(TLineSet* lineSet, int level, const QString& caption, TLineSet* lastUsed = &Settings.DotLineSet);

 protected:
  void ShowScale() override;
};
