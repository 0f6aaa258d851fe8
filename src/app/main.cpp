// Tesselor: designing and printing graph paper.
#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include "model/ListPap.h"
#include "model/Pap.h"
#include "model/Settings.h"
#include "output/PageFrame.h"
#include "platform/QtCanvas.h"
#include "platform/QtPrinter.h"

namespace {
// Shows the current design on the usable sheet, drawn through the screen canvas.
class TSheetView : public QWidget {
 public:
  explicit TSheetView(TPap& d) : design_(d) {
    setWindowTitle("Tesselor");
    setMinimumSize(300, 400);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), QColor(0x80, 0x80, 0x80));
    // The sheet scaled to the window, keeping its proportions.
    const double cmPerPx = std::max(static_cast<double>(PrintableWidth) / (width() - 20),
                                    static_cast<double>(PrintableHeight) / (height() - 20));
    PreviewCmPerPixel = cmPerPx;
    const int sw = static_cast<int>(PrintableWidth / cmPerPx), sh = static_cast<int>(PrintableHeight / cmPerPx);
    const int ox = (width() - sw) / 2, oy = (height() - sh) / 2;
    p.fillRect(ox, oy, sw, sh, Qt::white);
    p.translate(ox, oy);
    TQtCanvas c(p, 1 / static_cast<double>(ScreenScaleX), 1 / static_cast<double>(ScreenScaleY));
    PreviewPage(c, design_, PreviewAreaRect(design_));
  }

 private:
  TPap& design_;
};
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Tesselor");
  ReadSettings();
  TQtPrinterService printer;
  SetPrinterService(&printer);
  const TSheet s = QuerySheet(0);
  PrintableWidth = s.width;
  PrintableHeight = s.height;
  LoadSavedDesigns();
  if (QScreen* scr = QGuiApplication::primaryScreen()) {
    const QSizeF mm = scr->physicalSize();
    const QSize px = scr->size();
    if (mm.width() > 0 && mm.height() > 0 && px.width() > 0 && px.height() > 0) {
      ScreenScaleX = mm.width() * 100 / px.width();
      ScreenScaleY = mm.height() * 100 / px.height();
    }
  }
  std::unique_ptr<TPap> design = CreateDesign(0);
  design->UpdateAreaSize();
  TSheetView view(*design);
  view.resize(600, 820);
  view.show();
  const int rc = app.exec();
  WriteSavedDesigns();
  WriteSettings();
  return rc;
}
