#pragma once
// The texts a combo box lists, in order.
#include <QComboBox>
#include <QStringList>

inline QStringList Items(const QComboBox* c) {
  QStringList items;
  for (int i = 0; i < c->count(); ++i) items << c->itemText(i);
  return items;
}
