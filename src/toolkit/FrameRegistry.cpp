/*
 * Keeps a map from lower-cased class name to frame factory, and gives frames their column of
 * shared editors. The editors hold pointers into the design, so the design must outlive its frame.
 * When one of them has written a value, the Design...Changed functions look up the enclosing frame
 * and emit its signal; outside any frame they do nothing.
 */
#include "toolkit/FrameRegistry.h"

#include <QVBoxLayout>
#include <map>

#include "model/Codepage.h"
#include "toolkit/ColorGradu.h"
#include "toolkit/Subdivision.h"
#include "toolkit/TraitMulti.h"
#include "toolkit/TraitSimple.h"

namespace {
// A local static is built at the first call, so registration works even while other static objects
// are still being initialised.
std::map<std::string, TFrameFactory>& Registry() {
  static std::map<std::string, TFrameFactory> r;
  return r;
}
}  // namespace

TFrEditor::TFrEditor(QWidget* parent) : QWidget(parent), column_(new QVBoxLayout(this)) { column_->addStretch(1); }

TFrEditor* TFrEditor::Of(QWidget* w) {
  for (; w; w = w->parentWidget())
    if (auto* f = qobject_cast<TFrEditor*>(w)) return f;
  return nullptr;
}

// The stretch stays the last item: with two editors and the stretch, count() is 3 and the new
// editor goes in at index 2.
void TFrEditor::AddToColumn(QWidget* w) { column_->insertWidget(column_->count() - 1, w); }

TFrSubdivision* TFrEditor::AddSubdivisions(bool& with, Extended& t10, Extended& t5, Extended& t2) {
  auto* f = new TFrSubdivision(this);
  AddToColumn(f);
  f->BindSubdiv(&with, &t10, &t5, &t2);
  return f;
}

TFrColorGradu* TFrEditor::AddColourOfGraduations(bool& blackGraduations) {
  auto* f = new TFrColorGradu(this);
  AddToColumn(f);
  f->BindBlackGraduations(&blackGraduations);
  return f;
}

TFrTraitMulti* TFrEditor::AddLineSet(TLineSet& lineSet) {
  auto* f = new TFrTraitMulti(this);
  AddToColumn(f);
  f->BindLineSet(&lineSet);
  return f;
}

TFrTraitSimple* TFrEditor::AddPen(TLineSet& lineSet, int level, const QString& caption) {
  auto* f = new TFrTraitSimple(this);
  f->BindPen(&lineSet, level, caption);
  AddToColumn(f);
  return f;
}

void DesignChanged(QWidget* from) {
  if (TFrEditor* f = TFrEditor::Of(from)) emit f->Changed();
}

void DesignAreaChanged(QWidget* from) {
  if (TFrEditor* f = TFrEditor::Of(from)) emit f->AreaChanged();
}

void DesignColoursChanged(QWidget* from) {
  if (TFrEditor* f = TFrEditor::Of(from)) emit f->ColoursChanged();
}

bool RegisterFrame(const std::string& className, TFrameFactory factory) {
  // A second registration under the same name replaces the first.
  Registry()[AsciiLower(className)] = factory;
  return true;
}

TFrEditor* CreateFrame(const std::string& className, TPap& design, QWidget* parent) {
  const auto it = Registry().find(AsciiLower(className));
  return it == Registry().end() ? nullptr : it->second(design, parent);
}
