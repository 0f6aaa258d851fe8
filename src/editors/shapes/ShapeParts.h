#pragma once
// Pieces the editor frames of the shapes and instruments have in common.
#include <QString>
#include <cstdint>

#include "model/Extended.h"

class QButtonGroup;
class QGroupBox;
class QLineEdit;
#include <QStringList>
class QPushButton;
class QSlider;
class QSpinBox;
class QWidget;
class PenEditor;
class Design;
struct LineSet;

// A count edit: Enter clicks apply; Escape shows *value again, selected.
void BindCountEdit(QLineEdit* edit, QPushButton* apply, const int32_t* value);
void ShowCount(QLineEdit* edit, int32_t value);
// An "Apply" button that takes no focus.
QPushButton* MakeApplyButton(QWidget* parent);
// A spin edit changed by its arrows only.
QSpinBox* ArrowSpin(QWidget* parent, int min, int max);
// A radio group: the items laid out in columns inside box, their ids the indexes.
QButtonGroup* RadioItems(QGroupBox* box, const QStringList& items, int columns = 1);
// Checks the item of that index, without a click.
void CheckItem(QButtonGroup* group, int index);
// A horizontal track bar, step 1, ticks below.
QSlider* TrackBar(QWidget* parent, int min, int max);
// A single-line editor bound to one pen of the design's line set.
PenEditor* MakePenEditor(QWidget* parent, LineSet& lineSet, int level, const QString& caption);
// The drawing area of d placed again on the sheet for a new Ratio, and the
// preview told (handles, margins, layout).
void ReplaceArea(QWidget* from, Design& d, Extended ratio);
