#pragma once
// Editor frame of the table: a columns page and a rows page (which of them
// is shown decides what the preview offers to drag and flag), and the pens.
#include "designs/miscellaneous/TablePaper.h"
#include "shared/DesignEditor.h"

class QLineEdit;
class QPushButton;
class QTabWidget;
class PenEditor;

class TableEditor : public EditorOf<TablePaper> {
 public:
  TableEditor(TablePaper& design, QWidget* parent = nullptr);

  QTabWidget* Tabs;
  QLineEdit* ColumnCountEdit;
  QPushButton* ApplyColumnsButton;
  QPushButton* EqualizeColumnsButton;
  QPushButton* SelectColumnsButton;
  QPushButton* UnselectColumnsButton;
  QLineEdit* RowCountEdit;
  QPushButton* ApplyRowsButton;
  QPushButton* EqualizeRowsButton;
  QPushButton* SelectRowsButton;
  QPushButton* UnselectRowsButton;
  PenEditor* LinesPen;
  PenEditor* FramePen;

  void TabsChange();
  void ApplyCount(bool columns);
  void Equalize(bool columns);
  void SelectAll(bool columns);
  void UnselectAll();
};
