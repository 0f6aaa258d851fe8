// Text in our EMF as Qt lays it out: each character's advance from one
// layout of the text, in time that grows with the text alone.
#include <QElapsedTimer>
#include <QtTest>
#include <numeric>

#include "canvas/EmfWriter.h"
#include "QtCanvas.h"
#include "canvas/RecordingCanvas.h"

namespace {
// The byte offsets where the characters of well-formed UTF-8 end.
std::vector<size_t> CharacterEnds(const std::string& s) {
  std::vector<size_t> ends;
  for (size_t i = 1; i <= s.size(); ++i)
    if (i == s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) ends.push_back(i);
  return ends;
}
}  // namespace

class EmfTextTest : public QObject {
  Q_OBJECT

 private slots:
  // They add up to the text's extent, and where right-to-left text meets
  // digits each digit advances about as far as a digit does alone.
  void advancesAddUpToTheExtent_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("digits");  // the characters that advance as a digit alone
    QTest::newRow("kerned") << "AVAV To" << "";
    QTest::newRow("ligatures") << "office ffi" << "";
    QTest::newRow("marks") << QString::fromUtf8("e\xcc\x81t\xc3\xa9 2024") << "xxxxx2024";
    QTest::newRow("pair and modifier") << QString::fromUtf8("thumbs \xf0\x9f\x91\x8d\xf0\x9f\x8f\xbd family") << "";
    QTest::newRow("hebrew and digits") << QString::fromUtf8("\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d 2024") << "xxxxx2024";
    QTest::newRow("mixed") << QString::fromUtf8("abc \xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d 123 def") << "xxxxxxxxx123";
    QTest::newRow("arabic") << QString::fromUtf8("\xd8\xa7\xd9\x84\xd8\xb9\xd8\xb1\xd8\xa8\xd9\x8a\xd8\xa9 12") << "xxxxxxxx12";
  }
  void advancesAddUpToTheExtent() {
    QFETCH(QString, text);
    QFETCH(QString, digits);
    QtTextMeasurer m;
    const Font font{"Liberation Sans", -2048, 0, 0, 0};
    const std::string utf8 = text.toStdString();
    const std::vector<size_t> ends = CharacterEnds(utf8);
    const std::vector<int32_t> adv = m.Advances(font, utf8, ends);
    QCOMPARE(adv.size(), ends.size());
    QCOMPARE(std::accumulate(adv.begin(), adv.end(), 0), m.Extent(font, utf8).cx);
    for (int32_t a : adv) QVERIFY(a >= 0);
    const int32_t digit = m.Extent(font, "0").cx;
    for (qsizetype i = 0; i < digits.size(); ++i)
      if (digits[i].isDigit())
        QVERIFY2(qAbs(adv[size_t(i)] - digit) <= digit / 50, qPrintable(QString::number(adv[size_t(i)])));
  }

  // 20,000 characters: as many measures of the text's beginnings take a minute.
  void longTextInLinearTime() {
    std::string text;
    while (text.size() < 20000) text += "graph paper label ";
    Metafile mf;
    mf.FrameWidth = mf.FrameHeight = 20000;
    QtTextMeasurer m;
    RecordingCanvas c(mf, m);
    c.SetMapMode(MapMode::mmHiMetric);
    c.SetFont({"Liberation Sans", -500, 0, 0, 0});
    c.TextOut(0, 0, text);
    QElapsedTimer clock;
    clock.start();
    const std::vector<uint8_t> emf = EmfBytes(mf, &m);
    qInfo("%zu characters: %lld ms", text.size(), clock.elapsed());
    QVERIFY(clock.elapsed() < 5000);
    QVERIFY(emf.size() > 6 * text.size());
  }
};

QTEST_MAIN(EmfTextTest)
#include "EmfTextTest.moc"
