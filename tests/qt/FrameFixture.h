#pragma once
// What the editor frame tests share: a design made from the kind table as the
// current design, its frame following the live preview, and the boxes shown.
#include <QAbstractButton>
#include <QLineEdit>
#include <QLocale>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "ModalWatch.h"
#include "PreviewProbe.h"
#include "model/Current.h"
#include "model/Pap.h"
#include "model/Settings.h"
#include "preview/View.h"

class TFrameFixture : public QObject {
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
  // A frame of class F for the design d, or for the current design.
  template <class F, class D>
  F& Frame(D& d) {
    frame_.reset();
    auto* f = new F(d, nullptr);
    FollowEditor(*f);
    frame_.reset(f);
    return *f;
  }
  template <class F>
  F& Frame() {
    return Frame<F>(dynamic_cast<std::remove_reference_t<decltype(std::declval<F>().Design())>&>(*design_));
  }
  TPreviewProbe& Preview() { return *preview_; }
  bool Repaints(const std::function<void()>& action) { return preview_->Repaints(action); }

  // Types text, applies it, and reports whether the preview repainted.
  bool Apply(QLineEdit* edit, QAbstractButton* button, const QString& text) {
    edit->setText(text);
    return Repaints([&] { button->click(); });
  }
  QString LastBox() const { return watch_.boxes.empty() ? QString() : watch_.boxes.back().text; }

  // For the test slots initTestCase, init and cleanup.
  static void StartCase() { QLocale::setDefault(QLocale::c()); }
  void StartTest() {
    watch_.Clear();
    ResetSettings();
    SetPrinterService(nullptr);
    Settings.UnitSystem = 0;
    ApplyUnitFactor();
    UnitName = "cm";
    preview_ = std::make_unique<TPreviewProbe>();
  }
  void EndTest() {
    frame_.reset();
    preview_.reset();
    CurrentDesign = nullptr;
    design_.reset();
  }
};
