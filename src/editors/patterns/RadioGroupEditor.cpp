/*
 * Lays radio buttons out in a grid and gives each one its item index as group id, so reading and
 * setting the choice both go through the group.
 */
#include "patterns/RadioGroupEditor.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>
#include <QSignalBlocker>

RadioGroupEditor::RadioGroupEditor(const QString& title, const QStringList& items, int columns, QWidget* parent)
    : QGroupBox(title, parent) {
  Group = new QButtonGroup(this);
  auto* g = new QGridLayout(this);
  for (int i = 0; i < items.size(); ++i) {
    auto* b = new QRadioButton(items[i], this);
    Group->addButton(b, i);
    g->addWidget(b, i / columns, i % columns);
  }
}

// Gives -1 while no button is checked.
int RadioGroupEditor::ItemIndex() const { return Group->checkedId(); }

void RadioGroupEditor::SetItemIndex(int index) {
  QSignalBlocker block(Group);
  if (auto* b = Group->button(index)) b->setChecked(true);
}
