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
#include "model/Current.h"
#include "model/Pap.h"
#include "model/Settings.h"
#include "output/PageFrame.h"
#include "preview/View.h"

class TFrameFixture {
 protected:
  TModalWatch watch_;
  std::unique_ptr<TPap> design_;
  std::unique_ptr<QWidget> frame_;
  std::unique_ptr<TPreviewProbe> preview_;

  template <class D>
  D& Use(int kind) {
    design_ = CreateDesign(kind);
    design_->UpdateAreaSize();  // as the main window does with a new design
    CurrentDesign = design_.get();
    if (preview_) preview_->view.UpdateAreaRect();
    return *dynamic_cast<D*>(design_.get());
  }
  // D: the class the frame is made for, when it is not the one its Design() returns.
  template <class F, class D = std::remove_reference_t<decltype(std::declval<F>().Design())>>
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
  TPreviewProbe& Preview() { return *preview_; }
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
    Settings.UnitSystem = 0;
    ApplyUnitFactor();
    UnitName = "cm";
    preview_ = std::make_unique<TPreviewProbe>();
  }
  void EndCase() {
    frame_.reset();
    preview_.reset();
    CurrentDesign = nullptr;
    design_.reset();
  }
};
