#pragma once
// What the editor frame tests share: a design made current, its frame
// followed by a live preview, the message boxes answered and recorded.
#include <QString>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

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

  // From init(): default settings in centimetres, no printer, a new preview.
  void StartFixture() {
    watch_.Clear();
    ResetSettings();
    SetPrinterService(nullptr);
    Settings.UnitSystem = 0;
    ApplyUnitFactor();
    UnitName = "cm";
    preview_ = std::make_unique<TPreviewProbe>();
  }
  // From cleanup().
  void StopFixture() {
    frame_.reset();
    preview_.reset();
    CurrentDesign = nullptr;
    design_.reset();
  }
  // A new design of that kind as the current one, its area shown.
  template <class D>
  D& Use(int kind) {
    design_ = CreateDesign(kind);
    design_->UpdateAreaSize();
    CurrentDesign = design_.get();
    if (preview_) preview_->view.UpdateAreaRect();
    return *dynamic_cast<D*>(design_.get());
  }
  // The frame of d, its changes followed by the preview.
  template <class F, class D>
  F& Frame(D& d) {
    frame_.reset();
    auto* f = new F(d, nullptr);
    FollowEditor(*f);
    frame_.reset(f);
    return *f;
  }
  // The frame of the current design.
  template <class F>
  F& Frame() {
    using D = std::remove_reference_t<decltype(std::declval<F>().Design())>;
    return Frame<F>(dynamic_cast<D&>(*design_));
  }
  TPreviewProbe& Preview() { return *preview_; }
  bool Repaints(const std::function<void()>& action) { return preview_->Repaints(action); }
  QString LastBox() const { return watch_.boxes.empty() ? QString() : watch_.boxes.back().text; }
};
