/*
 * Builds the column of shared editors inside a design's frame, carries their change notices to
 * that frame, and creates frames by class name. An editor is bound by pointer to the design's own
 * fields, writes there directly, then calls a notice function, which climbs the parents to the
 * frame and emits its signal. The design must therefore outlive the frame. A class name has to be
 * registered before a frame can be created for it.
 */
#include "shared/DesignEditor.h"

#include <QVBoxLayout>
#include <map>

#include "model/Codepage.h"
#include "shared/GraduationColorEditor.h"
#include "shared/SubdivisionEditor.h"
#include "shared/LineSetEditor.h"
#include "shared/PenEditor.h"

namespace {
// A local static is built on the first call, so a registration that runs during static
// initialisation already finds the map.
std::map<std::string, EditorFactory>& Registry() {
  static std::map<std::string, EditorFactory> r;
  return r;
}
}  // namespace

DesignEditor::DesignEditor(QWidget* parent) : QWidget(parent), column_(new QVBoxLayout(this)) { column_->addStretch(1); }

// The climb goes on across window borders, so a dialog whose parent lies in a frame finds that
// frame too.
DesignEditor* DesignEditor::Of(QWidget* w) {
  for (; w; w = w->parentWidget())
    if (auto* f = qobject_cast<DesignEditor*>(w)) return f;
  return nullptr;
}

// The last item is the constructor's stretch; inserting at count - 1 keeps it last and the editors
// at the top.
void DesignEditor::AddToColumn(QWidget* w) { column_->insertWidget(column_->count() - 1, w); }

SubdivisionEditor* DesignEditor::AddSubdivisions(bool& with, Extended& t10, Extended& t5, Extended& t2) {
  auto* f = new SubdivisionEditor(this);
  AddToColumn(f);
  f->BindSubdiv(&with, &t10, &t5, &t2);
  return f;
}

GraduationColorEditor* DesignEditor::AddColorOfGraduations(bool& blackGraduations) {
  auto* f = new GraduationColorEditor(this);
  AddToColumn(f);
  f->BindBlackGraduations(&blackGraduations);
  return f;
}

LineSetEditor* DesignEditor::AddLineSet(LineSet& lineSet) {
  auto* f = new LineSetEditor(this);
  AddToColumn(f);
  f->BindLineSet(&lineSet);
  return f;
}

PenEditor* DesignEditor::AddPen(LineSet& lineSet, int level, const QString& caption) {
  auto* f = new PenEditor(this);
  f->BindPen(&lineSet, level, caption);
  AddToColumn(f);
  return f;
}

void DesignChanged(QWidget* from) {
  if (DesignEditor* f = DesignEditor::Of(from)) emit f->Changed();
}

void DesignAreaChanged(QWidget* from) {
  if (DesignEditor* f = DesignEditor::Of(from)) emit f->AreaChanged();
}

void DesignColorsChanged(QWidget* from) {
  if (DesignEditor* f = DesignEditor::Of(from)) emit f->ColorsChanged();
}

bool RegisterEditor(const std::string& className, EditorFactory factory) {
  // Registering a name again, in any letter case, replaces the earlier factory.
  Registry()[AsciiLower(className)] = factory;
  return true;
}

DesignEditor* CreateEditor(const std::string& className, Design& design, QWidget* parent) {
  const auto it = Registry().find(AsciiLower(className));
  return it == Registry().end() ? nullptr : it->second(design, parent);
}
