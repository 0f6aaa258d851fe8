#pragma once
// What the editor frame tests share: a design of a kind made current as the
// main window makes it, its frame following a live preview, the boxes seen.
#include <QAbstractButton>
#include <QLineEdit>
#include <functional>
#include <memory>
#include <type_traits>

#include "ModalWatch.h"
#include "PreviewProbe.h"
#include "model/CurrentDesign.h"
#include "model/Design.h"
#include "model/Settings.h"
#include "page/PageFrame.h"
#include "PreviewWindow.h"
#include "kinds/KindTable.h"

class EditorFixture {
 protected:
  ModalWatch watch_;
  std::unique_ptr<Design> design_;
  std::unique_ptr<QWidget> frame_;
  std::unique_ptr<PreviewProbe> preview_;

  template <class D>
  D& Use(int kind) {
    design_ = CreateDesign(kind);
    design_->UpdateAreaSize();  // as the main window does with a new design
    CurrentDesign = design_.get();
    if (preview_) preview_->view.UpdateAreaRect();
    return *dynamic_cast<D*>(design_.get());
  }
  // D: the class the frame is made for, when it is not the one its Design() returns.
  template <class F, class D = std::remove_reference_t<decltype(std::declval<F>().EditedDesign())>>
  F& Frame() {
    return Frame<F, D>(dynamic_cast<D&>(*design_));
  }
  // The frame made for d.
  template <class F, class D>
  F& Frame(D& d) {
    frame_.reset();
    auto* f = new F(d, nullptr);
    FollowEditor(*f);
    frame_.reset(f);
    return *f;
  }
  PreviewProbe& Preview() { return *preview_; }
  bool Repaints(const std::function<void()>& action) { return preview_->Repaints(action); }

  // Types text, applies it, and reports whether the preview repainted.
  bool Apply(QLineEdit* edit, QAbstractButton* button, const QString& text) {
    edit->setText(text);
    return Preview().Repaints([&] { button->click(); });
  }
  QString LastBox() const { return watch_.boxes.empty() ? QString() : watch_.boxes.back().text; }

  // Default settings in metric units, no printer, a new preview.
  void StartCase() {
    watch_.Clear();
    ResetSettings();
    SetPrinterService(nullptr);
    GlobalSettings.UnitSystem = 0;
    ApplyUnitFactor();
    UnitName = "cm";
    preview_ = std::make_unique<PreviewProbe>();
  }
  void EndCase() {
    frame_.reset();
    preview_.reset();
    CurrentDesign = nullptr;
    design_.reset();
  }
};
