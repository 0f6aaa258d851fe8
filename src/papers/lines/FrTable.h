#pragma once
// Editor frame of the table: a columns page and a rows page (which of them
// is shown decides what the preview offers to drag and flag), and the pens.
#include "papers/lines/PapTable.h"
#include "toolkit/FrameRegistry.h"

class QLineEdit;
class QPushButton;
class QTabWidget;
class TFrTraitSimple;

class TFrTable : public TFrOf<TPapTable> {
 public:
  TFrTable(TPapTable& design, QWidget* parent = nullptr);

  QTabWidget* PageControl1;
  QLineEdit* EditNCols;
  QPushButton* BtApplyCols;
  QPushButton* BtEqualizeCols;
  QPushButton* BtSelectCols;
  QPushButton* BtUnselectCols;
  QLineEdit* EditNRows;
  QPushButton* BtApplyRows;
  QPushButton* BtEqualizeRows;
  QPushButton* BtSelectRows;
  QPushButton* BtUnselectRows;
  TFrTraitSimple* FrTraitLines;
  TFrTraitSimple* FrTraitFrame;

  void PageControl1Change();
  void ApplyCount(bool columns);
  void Equalize(bool columns);
  void SelectAll(bool columns);
  void UnselectAll();
};
