#pragma once
// A titled group of radio buttons chosen by index.
#include <QGroupBox>
#include <QStringList>

class QButtonGroup;

class RadioGroupEditor : public QGroupBox {
 public:
  // columns: buttons side by side in that many columns.
  RadioGroupEditor(const QString& title, const QStringList& items, int columns, QWidget* parent);

  int ItemIndex() const;
  // Shows the choice without telling anyone.
  void SetItemIndex(int index);

  // idClicked(index) after a click.
  QButtonGroup* Group;
};
