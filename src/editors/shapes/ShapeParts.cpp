/*
 * Builds the small controls the shape editors share and places a design's area again when its
 * ratio changes. The widgets get a Qt parent that owns them, so callers may hold plain pointers.
 * Loading values and connecting change handlers is mostly left to the caller.
 */
#include "shapes/ShapeParts.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

#include "model/Design.h"
#include "model/Settings.h"
#include "shared/EntryEdit.h"
#include "shared/DesignEditor.h"
#include "shared/PenEditor.h"

void ShowCount(QLineEdit* edit, int32_t value) { edit->setText(QString::number(value)); }

// Keeps the pointer, not the number: Escape shows what *value holds at that moment, the last
// applied count. *value must therefore outlive the edit.
void BindCountEdit(QLineEdit* edit, QPushButton* apply, const int32_t* value) {
  ShowCount(edit, *value);
  BindEntryKeys(edit, apply, [edit, value] {
    ShowCount(edit, *value);
    edit->selectAll();
  });
}

QPushButton* MakeApplyButton(QWidget* parent) {
  auto* b = new QPushButton("Apply", parent);
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

QSpinBox* ArrowSpin(QWidget* parent, int min, int max) {
  auto* s = new QSpinBox(parent);
  s->setRange(min, max);
  if (auto* e = s->findChild<QLineEdit*>()) e->setReadOnly(true);
  return s;
}

// Fills column by column with the rows rounded up: 4 items in 2 columns give (4 + 2 - 1) / 2 = 2
// rows, so item 2 heads the second column. columns must be at least 1.
QButtonGroup* RadioItems(QGroupBox* box, const QStringList& items, int columns) {
  auto* group = new QButtonGroup(box);
  auto* grid = new QGridLayout(box);
  const int rows = (int(items.size()) + columns - 1) / columns;
  for (int i = 0; i < items.size(); ++i) {
    auto* rb = new QRadioButton(items[i], box);
    group->addButton(rb, i);
    grid->addWidget(rb, i % rows, i / rows);
  }
  return group;
}

// An index without a button leaves the selection alone.
void CheckItem(QButtonGroup* group, int index) {
  if (QAbstractButton* b = group->button(index)) b->setChecked(true);
}

QSlider* TrackBar(QWidget* parent, int min, int max) {
  auto* t = new QSlider(Qt::Horizontal, parent);
  t->setRange(min, max);
  t->setSingleStep(1);
  t->setPageStep(1);
  t->setTickPosition(QSlider::TicksBelow);
  return t;
}

PenEditor* MakePenEditor(QWidget* parent, LineSet& lineSet, int level, const QString& caption) {
  auto* t = new PenEditor(parent);
  t->BindPen(&lineSet, level, caption);
  return t;
}

// The ratio is stored first so that the placing steps run with the new value in d.
void ReplaceArea(QWidget* from, Design& d, Extended ratio) {
  d.Ratio = ratio;
  d.PlaceAreaFull(PrintableWidth, PrintableHeight);
  d.FitAreaToSheet(PrintableWidth, PrintableHeight);
  d.UpdateAreaSize();
  DesignAreaChanged(from);
  DesignChanged(from);
}
