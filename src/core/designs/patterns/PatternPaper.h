#pragma once
// The designs of the tiling patterns, Lego and the stripboard: their own
// fields in a field list, and the start and end every Create of theirs shares.
#include "kinds/KindTable.h"
#include "model/FieldList.h"

template <class D>
class PatternPaper : public DesignWithFields<D> {
 protected:
  // What every Create starts with.
  void StartCreate(const char* name) {
    Design::Create();
    this->TakeRow(KindNumberOf<D>());
    this->DesignName = name;
  }
  // What most end with: the settings' single line set, the full usable sheet.
  void PlaceOnSheet() {
    this->LineStyles = GlobalSettings.SingleLineSet;
    this->TakeSheet();
    this->PlaceAreaFull(this->SheetWidth, this->SheetHeight);
  }
};
