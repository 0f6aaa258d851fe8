// Every built kind, from its row of the kind table: made, streamed, copied,
// framed, placed in the catalog, drawn and previewed.
#include <QtTest>
#include <memory>

#include "../common/Designs.h"
#include "PreviewProbe.h"
#include "model/Current.h"
#include "model/Pap.h"
#include "model/Settings.h"
#include "model/Stream.h"
#include "output/PageFrame.h"
#include "papers/Catalog.h"
#include "papers/Frames.h"
#include "platform/QtCanvas.h"
#include "platform/Recording.h"
#include "preview/View.h"
#include "toolkit/FrameRegistry.h"

class TKindsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    RegisterFrames();
    ResetSettings();
    SetPrinterService(nullptr);
  }

  void everyBuiltKind_data() {
    QTest::addColumn<int>("kind");
    int built = 0;
    for (int k = 0; k < kKindCount; ++k)
      if (KindBuilt(k)) {
        QTest::newRow(KindClasses[k].ClassName) << k;
        ++built;
      }
    QVERIFY(built > 0);
  }
  void everyBuiltKind() {
    QFETCH(int, kind);
    const TKindClass& row = KindClasses[kind];
    std::unique_ptr<TPap> d = CreateDesign(kind);
    QVERIFY(d);
    QCOMPARE(QString::fromStdString(d->FrameClassName), QString(row.FrameClassName));
    QVERIFY(d->AreaRight > d->AreaLeft && d->AreaBottom > d->AreaTop);
    d->UpdateAreaSize();
    // What a new design holds, a saved-designs file may hold.
    QVERIFY(d->ValuesInRange());

    // Stream round trip, bit for bit, and a copy that streams the same.
    const std::vector<uint8_t> bytes = DesignBytes(*d);
    TReader r(bytes);
    std::unique_ptr<TPap> back = CreateDesignFromStream(d->Kind, r);
    QCOMPARE(r.Left(), size_t{0});
    QVERIFY(DesignBytes(*back) == bytes);
    std::unique_ptr<TPap> copy = CopyDesign(*d);
    QVERIFY(DesignBytes(*copy) == bytes);

    // Its frame, bound to the design it was made for.
    std::unique_ptr<TFrEditor> fr(CreateFrame(d->FrameClassName, *d, nullptr));
    QVERIFY2(fr, row.FrameClassName);
    QCOMPARE(&fr->Design(), d.get());

    // Its catalog place holds it.
    int c = -1, e = -1;
    QVERIFY(CatalogPlace(row.ClassName, c, e));
    QCOMPARE(c, row.Category);
    QCOMPARE(e, row.Entry);
    QCOMPARE(QString(Catalog[c].Entries[e].Name), QString(row.Caption));

    // It draws something, and the preview shows it.
    TQtTextMeasurer measurer;
    TMetafile mf;
    RenderMetafile(mf, measurer, *d, true, dmOutput);
    QVERIFY(!mf.Records.empty());
    CurrentDesign = d.get();
    {
      TPreviewProbe preview;
      FollowEditor(*fr);
      QVERIFY(preview.Repaints([&] { emit fr->Changed(); }));
    }
    fr.reset();
    CurrentDesign = nullptr;
  }

  // A frame is made only for a design of its own class.
  void aFrameRefusesAnotherClass() {
    std::unique_ptr<TPap> cart = CreateDesign(0), graduated = CreateDesign(12);
    QVERIFY(!CreateFrame("TFrGradu", *cart, nullptr));
    QVERIFY(!CreateFrame("TFrCart", *graduated, nullptr));
    QVERIFY(!CreateFrame("TFrNoSuchFrame", *cart, nullptr));
  }
};

QTEST_MAIN(TKindsTest)
#include "KindsTest.moc"
