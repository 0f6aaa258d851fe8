// Every built kind, from its row of the kind table: made, streamed, copied,
// framed, placed in the catalog, drawn and previewed.
#include <QtTest>
#include <memory>

#include "../common/Designs.h"
#include "PreviewProbe.h"
#include "model/CurrentDesign.h"
#include "model/Design.h"
#include "model/Settings.h"
#include "model/Stream.h"
#include "page/PageFrame.h"
#include "kinds/Catalog.h"
#include "EditorTable.h"
#include "QtCanvas.h"
#include "canvas/RecordingCanvas.h"
#include "PreviewWindow.h"
#include "shared/DesignEditor.h"
#include "kinds/KindTable.h"

class KindsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    RegisterEditors();
    ResetSettings();
    SetPrinterService(nullptr);
  }

  void everyBuiltKind_data() {
    QTest::addColumn<int>("kind");
    int built = 0;
    for (int k = 0; k < kKindCount; ++k)
      if (KindBuilt(k)) {
        QTest::newRow(KindRows[k].ClassName) << k;
        ++built;
      }
    QVERIFY(built > 0);
  }
  void everyBuiltKind() {
    QFETCH(int, kind);
    const KindRow& row = KindRows[kind];
    std::unique_ptr<Design> d = CreateDesign(kind);
    QVERIFY(d);
    QCOMPARE(QString::fromStdString(d->FrameClassName), QString(row.FrameClassName));
    QVERIFY(d->AreaRight > d->AreaLeft && d->AreaBottom > d->AreaTop);
    d->UpdateAreaSize();
    // What a new design holds, a saved-designs file may hold.
    QVERIFY(d->ValuesInRange());

    // Stream round trip, bit for bit, and a copy that streams the same.
    const std::vector<uint8_t> bytes = DesignBytes(*d);
    StreamReader r(bytes);
    std::unique_ptr<Design> back = CreateDesignFromStream(d->Kind, r);
    QCOMPARE(r.Left(), size_t{0});
    QVERIFY(DesignBytes(*back) == bytes);
    std::unique_ptr<Design> copy = CopyDesign(*d);
    QVERIFY(DesignBytes(*copy) == bytes);

    // Its frame, bound to the design it was made for.
    std::unique_ptr<DesignEditor> fr(CreateEditor(d->FrameClassName, *d, nullptr));
    QVERIFY2(fr, row.FrameClassName);
    QCOMPARE(&fr->EditedDesign(), d.get());

    // Its catalog place holds it.
    int c = -1, e = -1;
    QVERIFY(CatalogPlace(row.Kind, c, e));
    QCOMPARE(c, row.Category);
    QCOMPARE(e, row.Entry);
    QCOMPARE(QString(Catalog[c].Entries[e].Name), QString(row.Caption));

    // It draws something, and the preview shows it.
    QtTextMeasurer measurer;
    Metafile mf;
    RenderMetafile(mf, measurer, *d, true, dmOutput);
    QVERIFY(!mf.Records.empty());
    CurrentDesign = d.get();
    {
      PreviewProbe preview;
      FollowEditor(*fr);
      QVERIFY(preview.Repaints([&] { emit fr->Changed(); }));
    }
    fr.reset();
    CurrentDesign = nullptr;
  }

  // A frame is made only for a design of its own class.
  void aFrameRefusesAnotherClass() {
    std::unique_ptr<Design> cart = CreateDesign(0), graduated = CreateDesign(12);
    QVERIFY(!CreateEditor("TFrGradu", *cart, nullptr));
    QVERIFY(!CreateEditor("TFrCart", *graduated, nullptr));
    QVERIFY(!CreateEditor("TFrNoSuchFrame", *cart, nullptr));
  }
};

QTEST_MAIN(KindsTest)
#include "KindsTest.moc"
