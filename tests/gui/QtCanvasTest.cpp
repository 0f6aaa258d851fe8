#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <regex>
#include <sstream>

#include "QtTestApp.h"
#include "QtCanvas.h"
#include "QtExport.h"
#include "canvas/RecordingCanvas.h"

namespace {
constexpr QRgb kWhite = 0xFFFFFF, kGreen = 0x00FF00, kRed = 0xFF0000;
// Window origin of the page: logical (-31050, 31050) is the frame's top-left.
constexpr int32_t kLeft = -31050, kTop = 31050;

using DrawFunction = std::function<void(Canvas&)>;

QRgb Rgb(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }

QImage Render(int w, int h, double k, const DrawFunction& draw, QRgb background = kWhite) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(background | 0xFF000000);
  QPainter p(&img);
  {
    QtCanvas c(p, k, k);
    draw(c);
  }
  p.end();
  return img;
}

void PageMapping(Canvas& c) {
  c.SetMapMode(MapMode::mmHiMetric);
  c.SetWindowOrg(kLeft, kTop);
}

// Bounding box of the pixels that differ from the background.
QRect Ink(const QImage& img, QRgb background = kWhite) {
  QRect box;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (Rgb(img, x, y) != background) box |= QRect(x, y, 1, 1);
  return box;
}

std::vector<int> InkInRow(const QImage& img, int y) {
  std::vector<int> xs;
  for (int x = 0; x < img.width(); ++x)
    if (Rgb(img, x, y) != kWhite) xs.push_back(x);
  return xs;
}

std::vector<int> InkInColumn(const QImage& img, int x) {
  std::vector<int> ys;
  for (int y = 0; y < img.height(); ++y)
    if (Rgb(img, x, y) != kWhite) ys.push_back(y);
  return ys;
}

Metafile Page(int32_t w, int32_t h, const DrawFunction& draw) {
  Metafile mf;
  mf.FrameWidth = w;
  mf.FrameHeight = h;
  FixedTextMeasurer m;
  RecordingCanvas rc(mf, m);
  PageMapping(rc);
  draw(rc);
  return mf;
}

class QtCanvasTest : public ::testing::Test {
 protected:
  void SetUp() override { EnsureQtApp(); }
};

// ---- mapping -------------------------------------------------------------

struct MappingCase {
  const char* name;
  MapMode mode;
  Point win, vp;
  double k;
  Point logical;  // a vertical and a horizontal line cross here
  int column, row;
};

void PrintTo(const MappingCase& t, std::ostream* os) { *os << t.name; }

class MappingTest : public QtCanvasTest, public ::testing::WithParamInterface<MappingCase> {};

TEST_P(MappingTest, LinesLandOnExpectedPixels) {
  const MappingCase& t = GetParam();
  const QImage img = Render(200, 200, t.k, [&](Canvas& c) {
    c.SetMapMode(t.mode);
    c.SetWindowOrg(t.win.x, t.win.y);
    c.SetViewportOrg(t.vp.x, t.vp.y);
    c.SetPen({0, 0});
    c.MoveTo(t.logical.x, t.logical.y - 100000);
    c.LineTo(t.logical.x, t.logical.y + 100000);
    c.MoveTo(t.logical.x - 100000, t.logical.y);
    c.LineTo(t.logical.x + 100000, t.logical.y);
  });
  const int otherRow = t.row < 100 ? 150 : 30, otherColumn = t.column < 100 ? 150 : 30;
  EXPECT_EQ(InkInRow(img, otherRow), std::vector<int>{t.column});
  EXPECT_EQ(InkInColumn(img, otherColumn), std::vector<int>{t.row});
}

// On pixels a line of an odd number of pixels lights the pixels that contain
// it, an even one the pixels nearest its middle; the edges of fills and
// points go to the pixel boundaries nearest them. At 254 dpi, where logical
// 57 is 5.7 pixels.
struct PixelCase {
  const char* name;
  int32_t width;  // pen width, 0.01 mm
  bool fill;      // a rectangle from 5.7 to 8.2 pixels instead of a line at 5.7
  std::vector<int> columns, rows;
};

void PrintTo(const PixelCase& t, std::ostream* os) { *os << t.name; }

class PixelTest : public QtCanvasTest, public ::testing::WithParamInterface<PixelCase> {};

TEST_P(PixelTest, ShapesLightThePixelsTheyCover) {
  const PixelCase& t = GetParam();
  const QImage img = Render(40, 40, 0.1, [&](Canvas& c) {
    c.SetMapMode(MapMode::mmHiMetric);
    if (t.fill) {
      c.SetPen({0, 0, PenStyle::psClear});
      c.SetBrush({0});
      c.Polygon({{57, -57}, {82, -57}, {82, -82}, {57, -82}});
      return;
    }
    c.SetPen({0, t.width});
    c.MoveTo(57, -200);
    c.LineTo(57, -300);
    c.MoveTo(200, -57);
    c.LineTo(300, -57);
  });
  EXPECT_EQ(InkInRow(img, t.fill ? 7 : 25), t.columns);
  EXPECT_EQ(InkInColumn(img, t.fill ? 7 : 25), t.rows);
}

INSTANTIATE_TEST_SUITE_P(QtCanvasCases, PixelTest,
                         ::testing::Values(PixelCase{"Hairline", 0, false, {5}, {5}},
                                           PixelCase{"OnePixel", 10, false, {5}, {5}},
                                           PixelCase{"TwoPixels", 20, false, {5, 6}, {5, 6}},
                                           PixelCase{"ThreePixels", 30, false, {4, 5, 6}, {4, 5, 6}},
                                           PixelCase{"Fill", 0, true, {6, 7}, {6, 7}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QtCanvasTest, PointsAndOutlinesLightThePixelsThatContainThem) {
  const QImage img = Render(40, 40, 0.1, [](Canvas& c) {
    c.SetMapMode(MapMode::mmHiMetric);
    c.SetPixel(57, -57, 0);
    c.SetPen({0, 0});
    c.SetBrush({0, BrushStyle::bsClear});
    c.Rectangle(157, -157, 257, -257);
  });
  EXPECT_EQ(InkInRow(img, 5), std::vector<int>{5});
  EXPECT_EQ(InkInColumn(img, 5), std::vector<int>{5});
  EXPECT_EQ(InkInRow(img, 20), (std::vector<int>{15, 25}));
  EXPECT_EQ(InkInColumn(img, 20), (std::vector<int>{15, 25}));
}

INSTANTIATE_TEST_SUITE_P(
    QtCanvasCases, MappingTest,
    ::testing::Values(
        MappingCase{"HiMetric2540dpi", MapMode::mmHiMetric, {kLeft, kTop}, {0, 0}, 1.0, {-31000, 31000}, 50, 50},
        MappingCase{"HiMetricYUp", MapMode::mmHiMetric, {kLeft, kTop}, {0, 0}, 1.0, {-30990, 30930}, 60, 120},
        MappingCase{"HiMetricScaled", MapMode::mmHiMetric, {kLeft, kTop}, {0, 0}, 2.0, {-31000, 31020}, 100, 60},
        MappingCase{"HiMetricViewport", MapMode::mmHiMetric, {kLeft, kTop}, {7, 11}, 1.0, {-31000, 31000}, 57, 61},
        MappingCase{"HiMetricFraction", MapMode::mmHiMetric, {0, 0}, {0, 0}, 0.1, {500, -800}, 50, 80},
        MappingCase{"Pixel", MapMode::mmPixel, {2, 3}, {0, 0}, 5.0, {12, 13}, 10, 10},
        MappingCase{"PixelYDown", MapMode::mmPixel, {0, 0}, {0, 0}, 1.0, {40, 170}, 40, 170},
        MappingCase{"PixelViewport", MapMode::mmPixel, {10, 10}, {-5, 20}, 1.0, {50, 50}, 35, 60}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QtCanvasTest, SetPixelPaintsExactlyOneDevicePixel) {
  for (double k : {1.0, 2.0, 0.5}) {
    const QImage img = Render(120, 120, k, [](Canvas& c) {
      PageMapping(c);
      c.SetPixel(-31000, 31000, 0x000000FF);
    });
    const int at = int(std::lround(50 * k));
    EXPECT_EQ(Ink(img), QRect(at, at, 1, 1)) << "k=" << k;
    EXPECT_EQ(Rgb(img, at, at), kRed) << "k=" << k;
  }
}

// Logical widths, rounded to whole pixels on raster devices so that every
// line of a grid has the same thickness wherever it falls.
TEST_F(QtCanvasTest, PenWidthIsLogicalAndSteadyOnRaster) {
  const struct {
    MapMode mode;
    double k;
    int32_t width;
    size_t pixels;
  } cases[] = {
      {MapMode::mmHiMetric, 1.0, 40, 40}, {MapMode::mmHiMetric, 0.6, 4, 2}, {MapMode::mmHiMetric, 0.3, 10, 3},
      {MapMode::mmHiMetric, 0.32, 10, 3}, {MapMode::mmHiMetric, 0.1, 4, 1}, {MapMode::mmHiMetric, 0.5, 0, 1},
      {MapMode::mmPixel, 0.5, 6, 6},
  };
  for (const auto& t : cases) {
    const QImage img = Render(400, 40, t.k, [&](Canvas& c) {
      c.SetMapMode(t.mode);
      c.SetPen({0, t.width});
      for (int i = 0; i < 5; ++i) {
        const int32_t x = t.mode == MapMode::mmPixel ? 50 + 70 * i : int32_t((50 + 70 * i) / t.k + 0.37 * i);
        c.MoveTo(x, 0);
        c.LineTo(x, t.mode == MapMode::mmPixel ? 40 : -int32_t(40 / t.k));
      }
    });
    const std::vector<int> row = InkInRow(img, 20);
    for (int i = 0; i < 5; ++i) {
      const auto n = std::count_if(row.begin(), row.end(), [&](int x) { return std::abs(x - (50 + 70 * i)) < 30; });
      EXPECT_EQ(size_t(n), t.pixels) << "k=" << t.k << " width " << t.width << " line " << i;
    }
  }
}

// ---- colours, pens, raster operations -------------------------------------

TEST_F(QtCanvasTest, ColorsAreRedInTheLowByte) {
  const struct {
    Color color;
    QRgb rgb;
  } cases[] = {{0x000000FF, 0xFF0000}, {0x0000FF00, 0x00FF00}, {0x00FF0000, 0x0000FF}, {0x00123456, 0x563412}};
  for (const auto& t : cases) {
    const QImage img = Render(40, 20, 1.0, [&](Canvas& c) {
      c.SetBrush({t.color, BrushStyle::bsSolid});
      c.FillRect({0, 0, 20, 20});
      c.SetPen({t.color, 0});
      c.MoveTo(30, 0);
      c.LineTo(30, 20);
    });
    EXPECT_EQ(Rgb(img, 10, 10), t.rgb) << std::hex << t.color << " brush";
    EXPECT_EQ(Rgb(img, 30, 10), t.rgb) << std::hex << t.color << " pen";
  }
}

TEST_F(QtCanvasTest, DottedPenLeavesGapsUnpainted) {
  for (int32_t width : {0, 3}) {
    const QImage img = Render(
        300, 20, 1.0,
        [&](Canvas& c) {
          c.SetBkTransparent(true);
          c.SetPen({0x000000FF, width, PenStyle::psDot});
          c.MoveTo(0, 10);
          c.LineTo(300, 10);
        },
        kGreen);
    int dots = 0, gaps = 0;
    for (int x = 0; x < 300; ++x) {
      const QRgb px = Rgb(img, x, 10);
      ASSERT_TRUE(px == kRed || px == kGreen) << "width " << width << " x " << x << std::hex << " " << px;
      (px == kRed ? dots : gaps)++;
    }
    EXPECT_GT(dots, 40) << "width " << width;
    EXPECT_GT(gaps, 80) << "width " << width;
  }
}

TEST_F(QtCanvasTest, ClearPenDrawsNoOutlineAndClearBrushNoFill) {
  const QImage filledOnly = Render(60, 60, 1.0, [](Canvas& c) {
    c.SetPen({0x000000FF, 3, PenStyle::psClear});
    c.SetBrush({0x00FF0000, BrushStyle::bsSolid});
    c.Rectangle(10, 10, 50, 50);
  });
  EXPECT_EQ(Ink(filledOnly), QRect(10, 10, 40, 40));
  EXPECT_EQ(Rgb(filledOnly, 10, 30), 0x0000FFu);
  const QImage outlineOnly = Render(60, 60, 1.0, [](Canvas& c) {
    c.SetPen({0x000000FF, 0});
    c.SetBrush({0x00FF0000, BrushStyle::bsClear});
    c.Rectangle(10, 10, 50, 50);
  });
  EXPECT_EQ(Rgb(outlineOnly, 10, 30), kRed);
  EXPECT_EQ(Rgb(outlineOnly, 30, 30), kWhite);
}

// A dot in one colour on pixels covers its box and no more, and is round at
// any size: no outline pixel around it, no square or lopsided small dots.
TEST_F(QtCanvasTest, OneColorDiscOnPixelsIsRoundWithinItsBox) {
  for (int n : {4, 5, 9, 10, 24, 39, 60, 95}) {
    const QImage img = Render(140, 140, 1.0, [n](Canvas& c) {
      c.SetPen({0x00000000, 0});
      c.SetBrush({0x00000000, BrushStyle::bsSolid});
      c.Ellipse(20, 30, 20 + n, 30 + n);
    });
    EXPECT_EQ(Ink(img), QRect(20, 30, n, n)) << n;
    int pixels = 0;
    for (int y = 30; y < 30 + n; ++y)
      for (int x = 20; x < 20 + n; ++x) {
        const bool ink = Rgb(img, x, y) != kWhite;
        pixels += ink;
        // The same seen from each side.
        EXPECT_EQ(ink, Rgb(img, 2 * 20 + n - 1 - x, y) != kWhite) << n << " at " << x << "," << y;
        EXPECT_EQ(ink, Rgb(img, x, 2 * 30 + n - 1 - y) != kWhite) << n << " at " << x << "," << y;
      }
    EXPECT_EQ(Rgb(img, 20, 30), kWhite) << n;  // the corner of the box stays clear
    const double disc = std::numbers::pi / 4 * n * n;
    EXPECT_NEAR(pixels, disc, 0.1 * disc + 1) << n;
  }
  // On a painter moved up the page, as a scrolled view draws, the disc moves with it.
  QImage img(100, 100, QImage::Format_RGB32);
  img.fill(kWhite | 0xFF000000);
  {
    QPainter p(&img);
    p.translate(0, -150);
    QtCanvas c(p, 1.0, 1.0);
    c.SetPen({0x00000000, 0});
    c.SetBrush({0x00000000, BrushStyle::bsSolid});
    c.Ellipse(20, 180, 30, 190);
  }
  EXPECT_EQ(Ink(img), QRect(20, 30, 10, 10));
}

TEST_F(QtCanvasTest, HatchedEllipseRisesEveryEightPixelsOnOnePageGrid) {
  const auto disc = [](Canvas& c, int32_t r) {
    c.SetPen({0, 0, PenStyle::psClear});
    c.SetBrush({0x000000FF, BrushStyle::bsBDiagonal});
    c.Ellipse(50 - r, 50 - r, 50 + r, 50 + r);
  };
  const QImage one = Render(100, 100, 1.0, [&](Canvas& c) { disc(c, 40); });
  // Rows through the middle: lines every 8 pixels, the background between them untouched.
  for (int y : {40, 50, 60}) {
    const std::vector<int> xs = InkInRow(one, y);
    ASSERT_GE(xs.size(), 8u) << y;
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_EQ(xs[i] - xs[i - 1], 8) << y;
    for (int x : xs) EXPECT_EQ(Rgb(one, x, y), kRed);
  }
  // Rising from left to right: one row lower, the line stands one pixel to the left.
  const std::vector<int> row = InkInRow(one, 50);
  const int x0 = *std::find_if(row.begin(), row.end(), [](int x) { return x >= 45; });
  EXPECT_EQ(Rgb(one, x0 - 1, 51), kRed);
  EXPECT_EQ(Rgb(one, x0 + 1, 51), kWhite);
  // Nothing outside the ellipse: the corner of its box stays white.
  for (int y = 10; y < 20; ++y)
    for (int x = 10; x < 20 - (y - 10); ++x) EXPECT_EQ(Rgb(one, x, y), kWhite) << x << "," << y;
  // A smaller disc laid over it falls on the same lines.
  const QImage two = Render(100, 100, 1.0, [&](Canvas& c) {
    disc(c, 40);
    disc(c, 17);
  });
  EXPECT_EQ(one, two);
}

TEST_F(QtCanvasTest, RasterPenModesCombineWithTheImage) {
  const struct {
    PenMode mode;
    QRgb background, once, twice;
  } cases[] = {
      {PenMode::pmXor, kWhite, 0x00FFFF, kWhite},
      {PenMode::pmXor, 0x123456, 0x123456 ^ kRed, 0x123456},
      {PenMode::pmMask, 0x80FF0F, 0x800000, 0x800000},
      {PenMode::pmCopy, 0x80FF0F, kRed, kRed},
  };
  for (const auto& t : cases) {
    for (int times : {1, 2}) {
      const QImage img = Render(
          20, 20, 1.0,
          [&](Canvas& c) {
            c.SetPen({0x000000FF, 0, PenStyle::psSolid, t.mode});
            for (int i = 0; i < times; ++i) {
              c.MoveTo(10, 0);
              c.LineTo(10, 20);
            }
          },
          t.background);
      EXPECT_EQ(Rgb(img, 10, 5), times == 1 ? t.once : t.twice)
          << "mode " << int(t.mode) << " background " << std::hex << t.background << " times " << times;
      EXPECT_EQ(Rgb(img, 5, 5), t.background);
    }
  }
}

// ---- shapes ---------------------------------------------------------------

TEST_F(QtCanvasTest, BoxCornersMayComeInAnyOrder) {
  using Shape = void (Canvas::*)(int32_t, int32_t, int32_t, int32_t);
  for (Shape shape : {static_cast<Shape>(&Canvas::Rectangle), static_cast<Shape>(&Canvas::Ellipse)}) {
    const auto draw = [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
      return Render(100, 100, 1.0, [&](Canvas& c) {
        PageMapping(c);
        c.SetPen({0x000000FF, 3});
        c.SetBrush({0x00FF0000, BrushStyle::bsSolid});
        (c.*shape)(x1, y1, x2, y2);
      });
    };
    const QImage ref = draw(-31040, 31040, -30980, 31000);
    const QRect ink = Ink(ref);
    EXPECT_NEAR(ink.left() + ink.right(), 80, 1);
    EXPECT_NEAR(ink.top() + ink.bottom(), 60, 1);
    EXPECT_EQ(draw(-30980, 31000, -31040, 31040), ref);
    EXPECT_EQ(draw(-31040, 31000, -30980, 31040), ref);
    EXPECT_EQ(draw(-30980, 31040, -31040, 31000), ref);
  }
  // FillRect in the page's y-up mapping: top above bottom.
  const QImage filled = Render(100, 100, 1.0, [](Canvas& c) {
    PageMapping(c);
    c.SetBrush({0x0000FF00, BrushStyle::bsSolid});
    c.FillRect({-31040, 31040, -30980, 31000});
  });
  EXPECT_EQ(Ink(filled), QRect(10, 10, 60, 40));
}

TEST_F(QtCanvasTest, FillsUseTheWindingRule) {
  // Two squares overlapping in the same direction, and a pentagram: even-odd
  // filling would leave the shared area and the star's centre empty.
  const QImage squares = Render(100, 100, 1.0, [](Canvas& c) {
    c.SetPen({0, 0, PenStyle::psClear});
    c.SetBrush({0, BrushStyle::bsSolid});
    c.PolyPolygon({{10, 10}, {60, 10}, {60, 60}, {10, 60}, {40, 40}, {90, 40}, {90, 90}, {40, 90}}, {4, 4});
  });
  EXPECT_EQ(Rgb(squares, 50, 50), 0u);
  EXPECT_EQ(Rgb(squares, 20, 20), 0u);
  EXPECT_EQ(Rgb(squares, 80, 80), 0u);
  EXPECT_EQ(Rgb(squares, 80, 20), kWhite);

  std::vector<Point> star;
  for (int i = 0; i < 5; ++i) {
    const double a = std::numbers::pi / 2 + i * 4 * std::numbers::pi / 5;
    star.push_back({int32_t(std::lround(50 + 45 * std::cos(a))), int32_t(std::lround(50 - 45 * std::sin(a)))});
  }
  const QImage pentagram = Render(100, 100, 1.0, [&](Canvas& c) {
    c.SetPen({0, 0, PenStyle::psClear});
    c.SetBrush({0, BrushStyle::bsSolid});
    c.Polygon(star);
  });
  EXPECT_EQ(Rgb(pentagram, 50, 52), 0u);
}

TEST_F(QtCanvasTest, PolyBezierFollowsItsSegments) {
  // Two segments with control points on the chord: straight lines through
  // (20, 80), (50, 20) and (80, 80).
  const QImage img = Render(100, 100, 1.0, [](Canvas& c) {
    c.SetPen({0, 0});
    c.PolyBezier({{20, 80}, {30, 60}, {40, 40}, {50, 20}, {60, 40}, {70, 60}, {80, 80}});
  });
  const QRect ink = Ink(img);
  EXPECT_NEAR(ink.left(), 20, 1);
  EXPECT_NEAR(ink.right(), 80, 1);
  EXPECT_NEAR(ink.top(), 20, 1);
  EXPECT_NEAR(ink.bottom(), 80, 1);
  EXPECT_EQ(InkInRow(img, 50).size(), 2u);
}

// ---- arcs -----------------------------------------------------------------

struct ArcCase {
  const char* name;
  MapMode mode;
  double fromDeg, toDeg;  // directions on the page, counter-clockwise from east
  double halfWidth, halfHeight;
};

void PrintTo(const ArcCase& t, std::ostream* os) { *os << t.name; }

class ArcTest : public QtCanvasTest, public ::testing::WithParamInterface<ArcCase> {};

// Every painted pixel lies between the two rays, going counter-clockwise as
// seen on the page, and the arc reaches both rays.
TEST_P(ArcTest, RunsCounterClockwiseBetweenTheRays) {
  const ArcCase& t = GetParam();
  const int cx = 100, cy = 100;
  const bool hi = t.mode == MapMode::mmHiMetric;
  // Device pixel to logical, and page directions to logical offsets.
  const auto lx = [&](double x) { return int32_t(std::lround(hi ? kLeft + x : x)); };
  const auto ly = [&](double y) { return int32_t(std::lround(hi ? kTop - y : y)); };
  const auto ray = [&](double deg) {
    const double r = deg * std::numbers::pi / 180;
    return Point{lx(cx + 1000 * std::cos(r)), ly(cy - 1000 * std::sin(r))};
  };
  const QImage img = Render(200, 200, 1.0, [&](Canvas& c) {
    if (hi) PageMapping(c);
    c.SetPen({0, 0});
    const Point s = ray(t.fromDeg), e = ray(t.toDeg);
    c.Arc(lx(cx - t.halfWidth), ly(cy - t.halfHeight), lx(cx + t.halfWidth), ly(cy + t.halfHeight), s.x, s.y, e.x, e.y);
  });
  double sweep = t.toDeg - t.fromDeg;
  while (sweep <= 0) sweep += 360;
  double minOffset = 360, maxOffset = 0;
  int painted = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 200; ++x) {
      if (Rgb(img, x, y) == kWhite) continue;
      ++painted;
      double a = std::atan2(cy - (y + 0.5), (x + 0.5) - cx) * 180 / std::numbers::pi - t.fromDeg;
      while (a < -10) a += 360;
      while (a >= 350) a -= 360;
      minOffset = std::min(minOffset, a);
      maxOffset = std::max(maxOffset, a);
    }
  ASSERT_GT(painted, 20);
  EXPECT_NEAR(minOffset, 0, 3);
  EXPECT_NEAR(maxOffset, sweep, 3);
}

INSTANTIATE_TEST_SUITE_P(QtCanvasCases, ArcTest,
                         ::testing::Values(ArcCase{"PixelQuarter", MapMode::mmPixel, 0, 90, 60, 60},
                                           ArcCase{"HiMetricQuarter", MapMode::mmHiMetric, 0, 90, 60, 60},
                                           ArcCase{"PixelThreeQuarters", MapMode::mmPixel, 90, 0, 60, 60},
                                           ArcCase{"HiMetricThreeQuarters", MapMode::mmHiMetric, 90, 0, 60, 60},
                                           ArcCase{"HiMetricAcrossEast", MapMode::mmHiMetric, 300, 30, 60, 60},
                                           ArcCase{"WideEllipseRays", MapMode::mmHiMetric, 45, 90, 90, 45},
                                           ArcCase{"TallEllipseRays", MapMode::mmPixel, 200, 250, 40, 90}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- text -----------------------------------------------------------------

TEST_F(QtCanvasTest, TextExtentScalesLinearlyWithHeight) {
  QtTextMeasurer m;
  const std::string text = "Graph paper 0123456789";
  for (uint8_t style : {uint8_t(0), uint8_t(fsBold | fsItalic)}) {
    const Size base = m.Extent({"Arial", -1000, style}, text);
    ASSERT_GT(base.cx, 5000);
    ASSERT_GT(base.cy, 1000);  // the cell is taller than the em
    for (int32_t f : {2, 3, 7}) {
      const Size big = m.Extent({"Arial", -1000 * f, style}, text);
      EXPECT_NEAR(big.cx, base.cx * f, f) << "x" << f;
      EXPECT_NEAR(big.cy, base.cy * f, f) << "x" << f;
    }
    // A positive height is the cell height: the same font, scaled.
    const Size cell = m.Extent({"Arial", base.cy * 2, style}, text);
    EXPECT_EQ(cell.cy, base.cy * 2);
    EXPECT_NEAR(cell.cx, base.cx * 2, base.cx * 0.001);
  }
  EXPECT_GT(m.Extent({"Arial", -1000, fsBold}, text).cx, m.Extent({"Arial", -1000, 0}, text).cx);
  EXPECT_EQ(m.Extent({"Arial", -1000, 0}, ""), (Size{0, m.Extent({"Arial", -1000, 0}, "x").cy}));
}

TEST_F(QtCanvasTest, CanvasExtentAgreesWithMeasurerOnVectorAndRasterDevices) {
  QtTextMeasurer m;
  const Font font{"Arial", -350, fsItalic};
  const Size expected = m.Extent(font, "Millimetre 5 mm");
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter pdf(&buffer);
  pdf.setResolution(2540);
  QImage img(10, 10, QImage::Format_RGB32);
  for (QPaintDevice* device : {static_cast<QPaintDevice*>(&pdf), static_cast<QPaintDevice*>(&img)}) {
    QPainter p(device);
    QtCanvas c(p, 1.0, 1.0);
    PageMapping(c);
    c.SetFont(font);
    EXPECT_EQ(c.TextExtent("Millimetre 5 mm"), expected);
  }
}

// The drawn text is as wide as measured: capital H has small side bearings.
TEST_F(QtCanvasTest, DrawnTextMatchesItsExtent) {
  const struct {
    MapMode mode;
    double k;
    int32_t height;
  } cases[] = {{MapMode::mmPixel, 1.0, -60}, {MapMode::mmHiMetric, 0.5, -120}, {MapMode::mmHiMetric, 2.0, 40}};
  for (const auto& t : cases) {
    Size extent;
    const QImage img = Render(800, 200, t.k, [&](Canvas& c) {
      c.SetMapMode(t.mode);
      c.SetFont({"Arial", t.height});
      if (t.mode == MapMode::mmHiMetric) c.SetWindowOrg(0, 0);
      c.SetViewportOrg(20, 20);
      c.TextOut(0, 0, "HHHHHHHHHH");
      extent = c.TextExtent("HHHHHHHHHH");
    });
    const double devWidth = extent.cx * (t.mode == MapMode::mmHiMetric ? t.k : 1.0);
    const QRect ink = Ink(img);
    EXPECT_LE(ink.width(), devWidth + 1) << "k=" << t.k;
    EXPECT_GE(ink.width(), devWidth * 0.95) << "k=" << t.k;
    EXPECT_GE(ink.left(), 20) << "k=" << t.k;
    EXPECT_LE(ink.left(), 20 + devWidth * 0.03) << "k=" << t.k;
  }
}

struct AlignCase {
  int32_t flags;
  int left, right, top, bottom;  // expected ink edge relative to the reference point: -1 before, +1 after
};

TEST_F(QtCanvasTest, TextAlignmentPlacesTheReferencePoint) {
  const AlignCase cases[] = {
      {taLeft | taTop, +1, +1, +1, +1},       {taRight | taTop, -1, -1, +1, +1},
      {taCenter | taTop, -1, +1, +1, +1},     {taLeft | taBottom, +1, +1, -1, -1},
      {taRight | taBaseline, -1, -1, -1, -1}, {taCenter | taBaseline, -1, +1, -1, -1},
  };
  const QPoint ref(200, 100);
  for (const auto& t : cases) {
    const QImage img = Render(400, 200, 1.0, [&](Canvas& c) {
      c.SetFont({"Arial", -40});
      c.SetTextAlign(t.flags);
      c.TextOut(ref.x(), ref.y(), "HHHH");
    });
    const QRect ink = Ink(img);
    const auto side = [](int edge, int at) { return edge < at ? -1 : +1; };
    EXPECT_EQ(side(ink.left(), ref.x()), t.left) << "flags " << t.flags;
    EXPECT_EQ(side(ink.right(), ref.x()), t.right) << "flags " << t.flags;
    EXPECT_EQ(side(ink.top(), ref.y()), t.top) << "flags " << t.flags;
    EXPECT_EQ(side(ink.bottom(), ref.y()), t.bottom) << "flags " << t.flags;
    if ((t.flags & taCenter) == taCenter) {
      EXPECT_NEAR(ink.center().x(), ref.x(), 2);
    }
    if ((t.flags & taBaseline) == taBaseline) {
      EXPECT_NEAR(ink.bottom(), ref.y(), 1);
    }
  }
}

TEST_F(QtCanvasTest, EscapementTurnsTextCounterClockwiseOnThePage) {
  const struct {
    MapMode mode;
    int32_t escapement;
    QPoint direction;  // where the text runs from the reference point, on screen
  } cases[] = {
      {MapMode::mmPixel, 0, {1, 0}},       {MapMode::mmPixel, 900, {0, -1}},    {MapMode::mmPixel, 1800, {-1, 0}},
      {MapMode::mmPixel, 2700, {0, 1}},    {MapMode::mmHiMetric, 900, {0, -1}}, {MapMode::mmHiMetric, -900, {0, 1}},
      {MapMode::mmHiMetric, 450, {1, -1}},
  };
  const QPoint ref(150, 150);
  for (const auto& t : cases) {
    const QImage img = Render(300, 300, 1.0, [&](Canvas& c) {
      c.SetMapMode(t.mode);
      if (t.mode == MapMode::mmHiMetric) c.SetWindowOrg(0, 0);
      c.SetViewportOrg(ref.x(), ref.y());
      c.SetFont({"Arial", -20, 0, 0, t.escapement});
      c.SetTextAlign(taLeft | taBaseline);
      c.TextOut(0, 0, "HHHHHHHHHH");
    });
    const QPoint run = Ink(img).center() - ref;
    const double len = std::hypot(run.x(), run.y());
    ASSERT_GT(len, 40) << "escapement " << t.escapement;
    const double dlen = std::hypot(t.direction.x(), t.direction.y());
    const double cosine = (run.x() * t.direction.x() + run.y() * t.direction.y()) / (len * dlen);
    EXPECT_GT(cosine, 0.95) << "escapement " << t.escapement << " run " << run.x() << "," << run.y();
  }
}

TEST_F(QtCanvasTest, TextRectCentredCentresTheLineInTheRect) {
  for (bool hi : {false, true}) {
    const QImage img = Render(400, 200, 1.0, [&](Canvas& c) {
      if (hi) PageMapping(c);
      c.SetFont({"Arial", -30, 0, 0x000000FF});
      c.SetTextAlign(taRight | taBottom);  // ignored here
      if (hi)
        c.TextRectCentred({kLeft + 100, kTop - 20, kLeft + 300, kTop - 180}, "HHH");
      else
        c.TextRectCentred({100, 20, 300, 180}, "HHH");
    });
    const QRect ink = Ink(img);
    EXPECT_NEAR(ink.center().x(), 200, 2) << hi;
    EXPECT_NEAR(ink.center().y(), 100, 2) << hi;
    EXPECT_GT(ink.width(), 40) << hi;
    // Text takes the font's colour, not the pen's.
    bool red = false;
    for (int x = ink.left(); x <= ink.right(); ++x) red |= Rgb(img, x, ink.center().y()) == kRed;
    EXPECT_TRUE(red) << hi;
  }
}

// Labels on pixels are kept and put down again: a label drawn again, or moved
// by whole pixels, comes out as first drawn, and a label that differs in any
// one setting is not taken for another.
TEST_F(QtCanvasTest, RedrawnLabelsMatchTheirFirstDrawing) {
  struct LabelCase {
    Font font;
    int32_t align;
    std::string text;
  };
  const LabelCase base{{"Arial", -14, 0, 0x00000000, 0}, taLeft | taTop, "0.25"};
  const struct {
    const char* name;
    LabelCase label;
  } variants[] = {
      {"text", {base.font, base.align, "0.26"}},
      {"colour", {{"Arial", -14, 0, 0x000000FF, 0}, base.align, base.text}},
      {"height", {{"Arial", -15, 0, 0, 0}, base.align, base.text}},
      {"style", {{"Arial", -14, fsBold, 0, 0}, base.align, base.text}},
      {"underline", {{"Arial", -14, fsUnderline, 0, 0}, base.align, base.text}},
      {"family", {{"Courier", -14, 0, 0, 0}, base.align, base.text}},
      {"turned", {{"Arial", -14, 0, 0, 1}, base.align, base.text}},
      {"turned more", {{"Arial", -14, 0, 0, 450}, base.align, base.text}},
      {"aligned", {base.font, taRight | taBaseline, base.text}},
  };
  const auto draw = [](const LabelCase& l, QPoint at, QPoint shift = {}) {
    QImage img(300, 200, QImage::Format_RGB32);
    img.fill(0xFFFFFFFF);
    QPainter p(&img);
    p.translate(shift);
    {
      QtCanvas c(p, 1, 1);
      c.SetFont(l.font);
      c.SetTextAlign(l.align);
      c.TextOut(at.x(), at.y(), l.text);
    }
    return img;
  };
  const QPoint at(100, 80);
  for (const auto& v : variants) {
    const QImage first = draw(v.label, at);
    EXPECT_NE(draw(base, at), first) << v.name;
    EXPECT_EQ(draw(v.label, at), first) << v.name;
    // Moved on the page and by the painter: the same pixels, moved.
    const QImage moved = draw(v.label, at + QPoint(-37, 21), QPoint(5, -2));
    EXPECT_EQ(moved.copy(QRect(at + QPoint(-32, 19), QSize(150, 100))), first.copy(QRect(at, QSize(150, 100))))
        << v.name;
  }
}

// A kept label is exactly what the painter draws directly (as it does under a
// view transform), overhanging glyphs and decorations included.
TEST_F(QtCanvasTest, KeptLabelsAreDrawnAsThePainterDrawsThem) {
  const struct {
    Font font;
    std::string text;
  } labels[] = {
      {{"Arial", -16, 0, 0, 0}, "0.25"},
      {{"Arial", -30, fsItalic | fsBold, 0x000000FF, 0}, "fjW"},
      {{"Arial", -60, fsItalic, 0, 0}, "ff"},  // the italic f overhangs its cell
      {{"Arial", -40, 0, 0, 300}, "\xC3\x85\xC3\x89\xC3\xA7"},  // marks above and below
      {{"Arial", -20, fsUnderline | fsStrikeOut, 0, 450}, "jQ_g"},
      {{"Arial", -12, 0, 0x00FF0000, -1650}, "180"},
      {{"Courier", -300, 0, 0, 0}, "Wide"},  // too large to keep
  };
  for (const auto& l : labels) {
    const auto draw = [&](int viewShift) {
      QImage img(600, 400, QImage::Format_RGB32);
      img.fill(0xFFFFFFFF);
      QPainter p(&img);
      p.setViewport(viewShift, viewShift, img.width(), img.height());
      p.setWindow(0, 0, img.width(), img.height());
      {
        QtCanvas c(p, 1, 1);
        c.SetPen({0x00808080, 0});
        c.MoveTo(0, 100);
        c.LineTo(400, 100);  // text over ink
        c.SetFont(l.font);
        c.SetTextAlign(taCenter | taBaseline);
        c.TextOut(200, 100, l.text);
      }
      return img;
    };
    const QImage kept = draw(0), direct = draw(10);
    EXPECT_EQ(kept.copy(0, 0, 590, 390), direct.copy(10, 10, 590, 390)) << l.text;
    EXPECT_GT(Ink(kept).width(), 20) << l.text;
  }
}

// ---- export ---------------------------------------------------------------

std::vector<double> MediaBox(const QByteArray& pdf) {
  const std::string s = pdf.toStdString();
  std::smatch m;
  const std::regex box(R"(/MediaBox \[\s*([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s*\])");
  if (!std::regex_search(s, m, box)) return {};
  return {std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])};
}

// The page's content streams, inflated, one after the other.
QByteArray PdfContent(const QByteArray& pdf) {
  QByteArray content;
  for (qsizetype at = pdf.indexOf("stream\n"); at >= 0; at = pdf.indexOf("stream\n", at + 1)) {
    const qsizetype end = pdf.indexOf("endstream", at);
    if (end < 0 || pdf.at(at + 7) != '\x78') continue;  // not zlib data
    // qUncompress wants the expected size (a hint) in front of the zlib data.
    content += qUncompress(QByteArray("\x00\x10\x00\x00", 4) + pdf.mid(at + 7, end - at - 7));
  }
  return content;
}

TEST_F(QtCanvasTest, PdfPageIsExactlyTheFrame) {
  const struct { int32_t w, h; } frames[] = {{21000, 29700}, {29700, 21000}, {10001, 7777}, {62100, 62100}};
  for (const auto& f : frames) {
    const QByteArray pdf = PdfBytes(Page(f.w, f.h, [](Canvas& c) {
      c.SetPen({0, 10});
      c.MoveTo(kLeft, kTop);
      c.LineTo(kLeft + 1000, kTop - 1000);
    }));
    ASSERT_TRUE(pdf.startsWith("%PDF-")) << f.w << "x" << f.h;
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    EXPECT_EQ(pdf.count("/MediaBox"), 1);
    const std::vector<double> box = MediaBox(pdf);
    ASSERT_EQ(box.size(), 4u) << f.w << "x" << f.h;
    EXPECT_EQ(box[0], 0.0);
    EXPECT_NEAR(box[2] - box[0], f.w * 72.0 / 2540, 0.002) << f.w << "x" << f.h;
    EXPECT_NEAR(box[3] - box[1], f.h * 72.0 / 2540, 0.002) << f.w << "x" << f.h;
    // The drawing's origin is the page's top edge, flipped and scaled to 0.01 mm.
    const QByteArray flip = "0.028346456 0 0 -0.028346456 0 " + QByteArray::number(f.h * 72.0 / 2540, 'f', 3) + " cm";
    EXPECT_TRUE(PdfContent(pdf).contains(flip)) << flip.constData();
  }
  EXPECT_TRUE(PdfBytes(Metafile{}).isEmpty());
}

// In a PDF an arc is written in whole units of 0.01 mm, and its curve keeps to
// the ellipse within one unit all along, the ends on the rays.
TEST_F(QtCanvasTest, PdfArcsInWholeUnitsOnTheirEllipse) {
  const struct {
    double fromDeg, toDeg;
  } arcs[] = {{0, 90}, {90, 0}, {300, 30}, {180.2, 180.2}};
  const double cx = 3000, cy = 2000, a = 2000, b = 1000;  // device units, y down
  for (const auto& t : arcs) {
    const auto ray = [&](double deg) {
      const double r = deg * std::numbers::pi / 180;
      return Point{int32_t(std::lround(kLeft + cx + 4000 * std::cos(r))), int32_t(std::lround(kTop - cy + 4000 * std::sin(r)))};
    };
    const QByteArray content = PdfContent(PdfBytes(Page(6000, 4000, [&](Canvas& c) {
      c.SetPen({0, 0});
      const Point s = ray(t.fromDeg), e = ray(t.toDeg);
      c.Arc(kLeft + 1000, kTop - 1000, kLeft + 5000, kTop - 3000, s.x, s.y, e.x, e.y);
    })));
    // The numbers of the path: its move-to and the cubic pieces.
    const std::string text = content.toStdString();
    const std::regex op(R"(([-\d. ]+) (m|c)\n)");
    std::vector<QPointF> pts;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), op); it != std::sregex_iterator(); ++it) {
      std::istringstream in((*it)[1].str());
      std::string n;
      std::vector<double> v;
      while (in >> n) {
        EXPECT_EQ(n.find('.'), std::string::npos) << n;
        v.push_back(std::stod(n));
      }
      for (size_t i = 0; i + 1 < v.size(); i += 2) pts.push_back({v[i], v[i + 1]});
    }
    SCOPED_TRACE(t.fromDeg);
    ASSERT_GE(pts.size(), 4u);
    ASSERT_EQ((pts.size() - 1) % 3, 0u);
    // Off the ellipse, in device units along its normal (near enough for a small error).
    const auto off = [&](QPointF p) {
      const double dx = (p.x() - cx) / a, dy = (p.y() - cy) / b;
      return std::fabs(std::hypot(dx, dy) - 1) * std::min(a, b);
    };
    for (size_t i = 0; i + 3 < pts.size(); i += 3)
      for (double u = 0; u <= 1; u += 0.125) {
        const double v = 1 - u;
        const QPointF q = v * v * v * pts[i] + 3 * v * v * u * pts[i + 1] + 3 * v * u * u * pts[i + 2] + u * u * u * pts[i + 3];
        EXPECT_LE(off(q), 1.0) << i << " at " << u;
      }
    const auto dir = [&](QPointF p) { return std::atan2(cy - p.y(), p.x() - cx) * 180 / std::numbers::pi; };
    const auto turn = [](double d) { return std::fmod(d + 720, 360); };
    EXPECT_NEAR(std::min(turn(dir(pts.front()) - t.fromDeg), 360 - turn(dir(pts.front()) - t.fromDeg)), 0, 0.2);
    EXPECT_NEAR(std::min(turn(dir(pts.back()) - t.toDeg), 360 - turn(dir(pts.back()) - t.toDeg)), 0, 0.2);
  }
}

// What a PDF page strokes, read back from its content: the points of each
// path operator where they land on the page (in 0.01 mm, y down, after the
// painter's moves), with the stroke colour and width then in force.
struct Stroked {
  char op;  // 'm', 'l' or 'c'
  double x, y;
  std::string color;
  double width;
};

std::vector<Stroked> StrokedPoints(const QByteArray& content) {
  struct StateCase {
    double tx = 0, ty = 0, width = 1;
    std::string color;
  };
  std::vector<StateCase> stack(1);
  std::vector<Stroked> out;
  size_t start = 0;  // where the current subpath starts in out
  std::vector<std::string> args;
  std::istringstream in(content.toStdString());
  for (std::string tok; in >> tok;) {
    const bool number = tok.find_first_not_of("-.0123456789") == std::string::npos;
    if (number) {
      args.push_back(tok);
      continue;
    }
    StateCase& st = stack.back();
    const auto arg = [&](size_t i) { return std::stod(args[i]); };
    if (tok == "q") {
      stack.push_back(st);
    } else if (tok == "Q") {
      if (stack.size() > 1) stack.pop_back();
    } else if (tok == "cm" && args.size() == 6 && arg(0) == 1 && arg(3) == 1 && arg(1) == 0 && arg(2) == 0) {
      st.tx += arg(4), st.ty += arg(5);  // a move; the page's own flip and scale come first and are left out
    } else if (tok == "RG" && args.size() == 3) {
      st.color = args[0] + " " + args[1] + " " + args[2];
    } else if (tok == "w" && args.size() == 1) {
      st.width = arg(0);
    } else if (tok == "h" && !out.empty() && start < out.size() &&
               (out.back().x != out[start].x || out.back().y != out[start].y)) {
      // Closing a subpath strokes back to its start.
      Stroked back = out[start];
      back.op = 'l';
      out.push_back(back);
    } else if ((tok == "m" || tok == "l" || tok == "c") && args.size() % 2 == 0) {
      if (tok == "m") start = out.size();
      for (size_t i = 0; i + 1 < args.size(); i += 2)
        out.push_back({tok[0], st.tx + arg(i), st.ty + arg(i + 1), st.color, st.width});
    }
    args.clear();
  }
  return out;
}

// Discs in PDF are round-capped points that share one pen; a line drawn among
// them with the same canvas pen is the thin line again, not a thick round one.
TEST_F(QtCanvasTest, PdfDiscsShareTheirPenAndGiveItBack) {
  const QByteArray content = PdfContent(PdfBytes(Page(4000, 3000, [](Canvas& c) {
    c.SetPen({0x00000000, 0});
    c.SetBrush({0x00000000, BrushStyle::bsSolid});
    for (int k = 0; k < 3; ++k) c.Ellipse(kLeft + 500 + 300 * k, kTop - 500, kLeft + 600 + 300 * k, kTop - 600);
    c.MoveTo(kLeft + 500, kTop - 1500);
    c.LineTo(kLeft + 3500, kTop - 1500);
    for (int k = 0; k < 3; ++k) c.Ellipse(kLeft + 500 + 300 * k, kTop - 2000, kLeft + 600 + 300 * k, kTop - 2100);
  })));
  ASSERT_FALSE(content.isEmpty());
  EXPECT_EQ(content.count("\n1 J\n"), 2) << content.constData();  // a round-capped pen for each run of discs
  // Each disc a point: a move and a line to the same place, all of a run stroked at once.
  const std::vector<Stroked> got = StrokedPoints(content);
  ASSERT_EQ(got.size(), 14u) << content.constData();
  for (size_t i : {0, 2, 4, 8, 10, 12}) {
    EXPECT_EQ(got[i].op, 'm');
    EXPECT_EQ(got[i + 1].op, 'l');
    EXPECT_EQ(got[i].x, got[i + 1].x);
    EXPECT_EQ(got[i].y, got[i + 1].y);
    EXPECT_EQ(got[i].width, 100) << i;
  }
  EXPECT_EQ(content.count("\nS\n"), 3) << content.constData();
  // The line between the runs is stroked by the thin, flat-capped pen.
  const qsizetype line = content.indexOf("3500 1500 l");
  ASSERT_GE(line, 0) << content.constData();
  EXPECT_EQ(got[6].width, 0);
  EXPECT_EQ(content.lastIndexOf("0 J\n", line) > content.lastIndexOf("1 J\n", line), true) << content.constData();
}

// Shapes land where they were drawn whatever numbers Qt is given for them, on
// the frame alone and on a paper, with hairlines and wide pens, drawn once and
// again elsewhere; what follows a shape lands in its own place too.
TEST_F(QtCanvasTest, PdfShapesLandWhereTheyAreDrawn) {
  const Point a{kLeft + 1000, kTop - 500}, b{kLeft + 1600, kTop - 900}, c3{kLeft + 1300, kTop - 1500},
      d{kLeft + 700, kTop - 1200};
  const Point e{kLeft + 2100, kTop - 2100}, f{kLeft + 2500, kTop - 2100}, g{kLeft + 2300, kTop - 2400};
  // Long enough that a repeat may be written relative to its start.
  std::vector<Point> zig;
  for (int32_t i = 0; i < 10; ++i) zig.push_back({kLeft + 500 + 300 * i, kTop - 800 - 400 * (i % 2) - 7 * i});
  const struct {
    const char* name;
    std::function<void(Canvas&)> draw;
    std::vector<Point> expected;  // logical on-curve points of the shape's path in order
  } shapes[] = {
      {"short polyline", [&](Canvas& c) { c.Polyline({a, b, c3, d}); }, {a, b, c3, d}},
      {"polyline", [&](Canvas& c) { c.Polyline(zig); }, zig},
      {"polygon", [&](Canvas& c) { c.Polygon(zig); }, [&] { auto z = zig; z.push_back(zig[0]); return z; }()},
      {"polypolygon", [&](Canvas& c) { c.PolyPolygon({a, b, c3, e, f, g}, {3, 3}); }, {a, b, c3, a, e, f, g, e}},
      {"polybezier", [&](Canvas& c) { c.PolyBezier(zig); }, {zig[0], zig[3], zig[6], zig[9]}},
      // Clockwise on the page from the right, as Qt's own ellipse.
      {"ellipse",
       [](Canvas& c) { c.Ellipse(kLeft + 1000, kTop - 1000, kLeft + 3000, kTop - 2000); },
       {{kLeft + 3000, kTop - 1500}, {kLeft + 2000, kTop - 2000}, {kLeft + 1000, kTop - 1500}, {kLeft + 2000, kTop - 1000},
        {kLeft + 3000, kTop - 1500}}},
  };
  const struct {
    int32_t width;
    PaperPage page;
  } setups[] = {{0, {6000, 4000, 0, 0}}, {20, {6000, 4000, 0, 0}}, {0, {9000, 7000, 1234, 567}}, {20, {9000, 7000, 1234, 567}}};
  for (const auto& s : shapes)
    for (const auto& u : setups) {
      SCOPED_TRACE(std::string(s.name) + " pen " + std::to_string(u.width) + " at " + std::to_string(u.page.left));
      Metafile mf = Page(6000, 4000, [&](Canvas& c) {
        c.SetPen({0x0000FF, u.width});
        s.draw(c);
        c.SetWindowOrg(kLeft - 200, kTop + 100);  // the same shape 200 right and 100 down
        s.draw(c);
        c.SetWindowOrg(kLeft, kTop);
        c.MoveTo(kLeft + 5000, kTop - 100);
        c.LineTo(kLeft + 5900, kTop - 3900);
      });
      const std::vector<Stroked> got = StrokedPoints(PdfContent(PdfBytes(mf, u.page)));
      // On-curve points: every point of a line path, every third of a curve's.
      std::vector<QPointF> on;
      int curve = 0;
      for (const Stroked& p : got)
        if (p.op != 'c' || ++curve % 3 == 0) on.push_back({p.x, p.y});
      std::vector<QPointF> want;
      for (int copy = 0; copy < 2; ++copy)
        for (const Point& p : s.expected)
          want.push_back({double(p.x - kLeft + u.page.left + 200 * copy), double(kTop - p.y + u.page.top + 100 * copy)});
      want.push_back({5000.0 + u.page.left, 100.0 + u.page.top});
      want.push_back({5900.0 + u.page.left, 3900.0 + u.page.top});
      ASSERT_EQ(on.size(), want.size());
      for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(on[i].x(), want[i].x(), 0.5) << i;
        EXPECT_NEAR(on[i].y(), want[i].y(), 0.5) << i;
      }
      for (const Stroked& p : got) EXPECT_EQ(p.color, "1 0 0") << "red pen";
    }
}

// Lines held back for one painter call come out in the order drawn among the
// discs, each with the pen it was drawn with, and none of a run of equal discs is lost.
TEST_F(QtCanvasTest, PdfHeldLinesAndDiscsKeepTheirOrderAndPens) {
  enum StepKind { kLine, kDisc };
  const struct {
    StepKind what;
    Color color;
    int32_t size;  // pen width of a line, diameter of a disc
    int32_t x, y;  // frame units: where a line starts (it runs 300 right), a disc's centre
  } steps[] = {
      {kLine, 0x0000FF, 0, 100, 100},  {kLine, 0x0000FF, 0, 100, 200},  {kLine, 0x00FF00, 0, 100, 300},
      {kLine, 0x0000FF, 0, 100, 400},  {kDisc, 0x0000FF, 40, 600, 100}, {kDisc, 0x0000FF, 40, 700, 100},
      {kDisc, 0x0000FF, 40, 800, 100}, {kDisc, 0x0000FF, 60, 900, 100}, {kDisc, 0x00FF00, 60, 1000, 100},
      {kLine, 0x00FF00, 8, 100, 500},  {kDisc, 0x00FF00, 60, 1100, 100}, {kLine, 0x00FF00, 8, 100, 600},
  };
  const QByteArray pdf = PdfBytes(Page(2000, 1000, [&](Canvas& c) {
    for (const auto& s : steps) {
      if (s.what == kLine) {
        c.SetPen({s.color, s.size});
        c.MoveTo(kLeft + s.x, kTop - s.y);
        c.LineTo(kLeft + s.x + 300, kTop - s.y);
      } else {
        c.SetPen({s.color, 0});
        c.SetBrush({s.color, BrushStyle::bsSolid});
        c.Ellipse(kLeft + s.x - s.size / 2, kTop - s.y + s.size / 2, kLeft + s.x + s.size / 2, kTop - s.y - s.size / 2);
      }
    }
  }));
  const std::vector<Stroked> got = StrokedPoints(PdfContent(pdf));
  size_t at = 0;
  for (size_t i = 0; i < std::size(steps); ++i) {
    const auto& s = steps[i];
    SCOPED_TRACE(i);
    // A line is its two ends, a disc a line of no length.
    ASSERT_LT(at + 1, got.size());
    const Stroked& from = got[at++];
    EXPECT_EQ(from.op, 'm');
    EXPECT_EQ(from.color, s.color == 0x0000FF ? "1 0 0" : "0 1 0");
    EXPECT_NEAR(from.x, s.x, 0.5);
    EXPECT_NEAR(from.y, s.y, 0.5);
    EXPECT_EQ(from.width, s.size) << "hairlines are 0 w, discs as wide as they are";
    const Stroked& to = got[at++];
    EXPECT_EQ(to.op, 'l');
    EXPECT_EQ(to.color, from.color);
    EXPECT_NEAR(to.x, s.x + (s.what == kLine ? 300 : 0), 0.5);
    EXPECT_NEAR(to.y, s.y, 0.5);
  }
  EXPECT_EQ(at, got.size());
}

using StreamWriter = std::function<bool(const Metafile&, const std::string&)>;

struct WriterCase {
  const char* name;
  StreamWriter write;
  QByteArray magic;
};

const WriterCase kWriters[] = {
    {"pdf", [](const Metafile& mf, const std::string& p) { return WritePdf(mf, p); }, "%PDF-"},
    {"svg", [](const Metafile& mf, const std::string& p) { return WriteSvg(mf, p); }, "<?xml"},
    {"png", [](const Metafile& mf, const std::string& p) { return WritePng(mf, p, 96); }, "\x89PNG"},
};

Metafile SmallPage() {
  return Page(4000, 3000, [](Canvas& c) {
    c.SetPen({0x000000FF, 20});
    c.Rectangle(kLeft + 500, kTop - 500, kLeft + 3500, kTop - 2500);
    c.SetFont({"Arial", -300});
    c.TextOut(kLeft + 600, kTop - 600, "5 mm");
  });
}

TEST_F(QtCanvasTest, WritersReplaceTheTargetAndLeaveNothingElse) {
  for (const auto& w : kWriters) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("page.") + w.name);
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("stale");
    old.close();
    ASSERT_TRUE(w.write(SmallPage(), path.toStdString())) << w.name;
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith(w.magic)) << w.name;
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{QStringLiteral("page.") + w.name});
  }
}

TEST_F(QtCanvasTest, WritersFailWithoutLeavingAFile) {
  for (const auto& w : kWriters) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile plain(dir.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    const QStringList before = QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    const QString bad[] = {dir.filePath("missing/page"), dir.filePath("plain/page"), dir.filePath("sub")};
    for (const QString& path : bad) {
      EXPECT_FALSE(w.write(SmallPage(), path.toStdString())) << w.name << " " << path.toStdString();
      EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), before) << w.name;
      EXPECT_TRUE(QDir(dir.filePath("sub")).isEmpty()) << w.name;
    }
    // A page with no frame is refused before anything is written.
    EXPECT_FALSE(w.write(Metafile{}, dir.filePath("empty").toStdString())) << w.name;
    EXPECT_FALSE(QFile::exists(dir.filePath("empty"))) << w.name;
  }
}

TEST_F(QtCanvasTest, SvgIsSizedInMillimetresWithAHundredthViewBox) {
  QTemporaryDir dir;
  const QString path = dir.filePath("page.svg");
  ASSERT_TRUE(WriteSvg(Page(21050, 29700,
                            [](Canvas& c) {
                              c.SetPen({0, 10});
                              c.MoveTo(-31000, kTop);
                              c.LineTo(-31000, kTop - 2000);
                            }),
                       path.toStdString()));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray svg = f.readAll();
  EXPECT_TRUE(svg.contains(R"(width="210.5mm" height="297mm")")) << svg.left(400).constData();
  EXPECT_TRUE(svg.contains(R"(viewBox="0 0 21050 29700")"));
  EXPECT_TRUE(svg.contains("50,0 50,2000")) << svg.constData();
}

TEST_F(QtCanvasTest, PngHasTheFrameAtTheGivenResolution) {
  const struct {
    int dpi;
    QSize size;
    int column;  // of a line 0.5 mm from the left edge: the pixel that contains it
  } cases[] = {{254, {2100, 2970}, 5}, {300, {2480, 3508}, 5}, {508, {4200, 5940}, 10}};
  const Metafile mf = Page(21000, 29700, [](Canvas& c) {
    c.SetPen({0, 0});
    c.MoveTo(-31000, kTop);
    c.LineTo(-31000, kTop - 29700);
  });
  for (const auto& t : cases) {
    QTemporaryDir dir;
    const QString path = dir.filePath("page.png");
    ASSERT_TRUE(WritePng(mf, path.toStdString(), t.dpi));
    const QImage img(path);
    ASSERT_EQ(img.size(), t.size) << t.dpi;
    EXPECT_EQ(std::lround(img.dotsPerMeterX() * 0.0254), t.dpi);
    EXPECT_EQ(InkInRow(img, t.size.height() / 2), std::vector<int>{t.column}) << t.dpi;
    EXPECT_EQ(Rgb(img, t.size.width() - 1, t.size.height() - 1), kWhite);
  }
  EXPECT_FALSE(WritePng(mf, "/tmp/never-written.png", 0));
}

bool HasProgram(const char* name) { return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0; }

// The darkness-weighted middle of the line expected near at (pixels), over
// a band of rows (vertical lines) or columns across the middle of the image.
double LineMiddle(const QImage& img, double at, bool vertical) {
  const QImage grey = img.convertToFormat(QImage::Format_Grayscale8);
  const int across = vertical ? grey.height() : grey.width();
  double sum = 0, weighted = 0;
  for (int i = int(std::floor(at)) - 3; i <= int(std::floor(at)) + 3; ++i)
    for (int j = across / 2 - 20; j < across / 2 + 20; ++j) {
      const int x = vertical ? i : j, y = vertical ? j : i;
      if (!grey.rect().contains(x, y)) continue;
      const double dark = 255 - grey.constScanLine(y)[x];
      sum += dark;
      weighted += dark * (i + 0.5);
    }
  return sum > 0 ? weighted / sum : -1;
}

// Our PNG and MuPDF's rendering of our PDF put the same hairlines in the same
// place: on average within a tenth of a pixel, each within the half pixel
// that aliasing allows.
TEST_F(QtCanvasTest, PngLinesLieWhereMuPdfDrawsThem) {
  if (!HasProgram("mutool")) GTEST_SKIP() << "needs mutool (mupdf-tools)";
  // 1.37 mm apart: every fraction of a pixel at both resolutions.
  std::vector<int32_t> at;
  for (int32_t v = 150; v < 3800; v += 137) at.push_back(v);
  const Metafile mf = Page(4000, 4000, [&](Canvas& c) {
    c.SetPen({0, 0});
    for (int32_t v : at) {
      c.MoveTo(kLeft + v, kTop - 50);
      c.LineTo(kLeft + v, kTop - 3950);
      c.MoveTo(kLeft + 50, kTop - v);
      c.LineTo(kLeft + 3950, kTop - v);
    }
  });
  QTemporaryDir dir;
  const std::string pdf = dir.filePath("page.pdf").toStdString();
  ASSERT_TRUE(WritePdf(mf, pdf));
  for (int dpi : {150, 600}) {
    SCOPED_TRACE(dpi);
    const std::string ours = dir.filePath("ours.png").toStdString(), theirs = dir.filePath("mupdf.png").toStdString();
    ASSERT_TRUE(WritePng(mf, ours, dpi));
    ASSERT_EQ(std::system(("mutool draw -q -r " + std::to_string(dpi) + " -c gray -o '" + theirs + "' '" + pdf + "'").c_str()), 0);
    const QImage a(QString::fromStdString(ours)), b(QString::fromStdString(theirs));
    ASSERT_FALSE(a.isNull());
    ASSERT_FALSE(b.isNull());
    for (bool vertical : {true, false}) {
      double total = 0;
      for (int32_t v : at) {
        const double want = v * dpi / 2540.0, ourMiddle = LineMiddle(a, want, vertical);
        const double d = ourMiddle - LineMiddle(b, want, vertical);
        EXPECT_LE(std::fabs(d), 0.55) << (vertical ? "x " : "y ") << want;
        total += d;
      }
      EXPECT_LT(std::fabs(total / double(at.size())), 0.1) << (vertical ? "x" : "y");
    }
  }
}

// A grey image of a file as a reader draws it at dpi; null when it failed.
QImage ReadBack(const std::string& program, const std::string& file, int dpi, const QTemporaryDir& dir) {
  const std::string png = dir.filePath("read.png").toStdString(), r = std::to_string(dpi);
  std::string cmd;
  if (program == "mutool") cmd = "mutool draw -q -r " + r + " -c gray -o '" + png + "' '" + file + "'";
  if (program == "inkscape")
    cmd = "inkscape '" + file + "' --export-type=png --export-dpi=" + r + " --export-background=white --export-filename='" +
          png + "'";
  QFile::remove(QString::fromStdString(png));
  if (cmd.empty() || std::system((cmd + " >/dev/null 2>&1").c_str()) != 0) return {};
  return QImage(QString::fromStdString(png)).convertToFormat(QImage::Format_Grayscale8);
}

// The darkest pixel of a grey image within r pixels of (x, y).
int Darkest(const QImage& grey, double x, double y, int r) {
  int least = 255;
  for (int j = int(std::floor(y)) - r; j <= int(std::floor(y)) + r; ++j)
    for (int i = int(std::floor(x)) - r; i <= int(std::floor(x)) + r; ++i)
      if (grey.rect().contains(i, j)) least = std::min<int>(least, grey.constScanLine(j)[i]);
  return least;
}

// A pen of width 0 in SVG is one pixel of whatever shows it: a non-scaling
// stroke of 1, its dots one pixel long too, so that a reader that honours
// the stroke shows a dotted circle all round, not two arcs of long dashes.
TEST_F(QtCanvasTest, SvgHairlinesAreOnePixelOfTheirReader) {
  const Metafile mf = Page(3000, 3000, [](Canvas& c) {
    c.SetBrush({0, BrushStyle::bsClear});
    c.SetPen({0, 0, PenStyle::psDot});
    c.Ellipse(kLeft + 1300, kTop - 1300, kLeft + 1700, kTop - 1700);  // 2 mm across
    c.SetPen({0, 0});
    c.MoveTo(kLeft + 200, kTop - 200);
    c.LineTo(kLeft + 2800, kTop - 200);
    c.Polyline({{kLeft + 200, kTop - 2800}, {kLeft + 2800, kTop - 2800}, {kLeft + 2800, kTop - 2600}});
    c.SetPen({0, 20});
    c.MoveTo(kLeft + 200, kTop - 400);
    c.LineTo(kLeft + 2800, kTop - 400);
  });
  QTemporaryDir dir;
  const std::string path = dir.filePath("page.svg").toStdString();
  ASSERT_TRUE(WriteSvg(mf, path));
  QFile f(QString::fromStdString(path));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const std::string svg = f.readAll().toStdString();
  const auto count = [&](const std::string& what) {
    int n = 0;
    for (size_t at = svg.find(what); at != std::string::npos; at = svg.find(what, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count(R"(vector-effect="non-scaling-stroke")"), 3) << svg;
  EXPECT_EQ(count(R"(stroke-dasharray="1,2")"), 1) << svg;
  EXPECT_EQ(count(R"(stroke-width="20")"), 1) << svg;
  if (!HasProgram("inkscape")) GTEST_SKIP() << "needs inkscape";
  const QImage ink = ReadBack("inkscape", path, 96, dir);
  ASSERT_FALSE(ink.isNull());
  const double k = 96 / 2540.0, cx = 1500 * k, cy = 1500 * k, r = 200 * k;
  for (const auto& [dx, dy] : {std::pair{1, 0}, {0, 1}, {-1, 0}, {0, -1}})
    EXPECT_LT(Darkest(ink, cx + dx * r, cy + dy * r, 2), 160) << "dots at " << dx << "," << dy;
}

// Any text makes an SVG that XML readers take: what XML cannot hold is left
// out, the rest escaped; the characters around what was left out stay.
TEST_F(QtCanvasTest, SvgIsWellFormedWhateverTheText) {
  const std::string texts[] = {std::string("A\0B", 3), "\x01\x08\x1B" "C\x7F", "D\xEF\xBF\xBF\xEF\xBF\xBE" "E",
                               "<&>\"' F", "bad \xFF\xC0\x80\xED\xA0\x80 G", "tab\tline\n H"};
  const Metafile mf = Page(6000, 6000, [&](Canvas& c) {
    c.SetFont({"Liberation Sans", -300});
    int32_t y = kTop - 500;
    for (const std::string& t : texts) {
      c.TextOut(kLeft + 200, y, t);
      c.TextRectCentred({kLeft + 3000, y, kLeft + 5800, y - 400}, t);
      y -= 800;
    }
    // Font names are the labels' too, from the font dialog or a file.
    c.SetFont({std::string("Odd \"<&>\x01\0 name", 16), -300});
    c.TextOut(kLeft + 200, y, "I");
  });
  QTemporaryDir dir;
  const QString path = dir.filePath("page.svg");
  ASSERT_TRUE(WriteSvg(mf, path.toStdString()));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray svg = f.readAll();
  QXmlStreamReader xml(svg);
  QString text;
  QStringList families;
  while (!xml.atEnd()) {
    const auto token = xml.readNext();
    if (token == QXmlStreamReader::Characters) text += xml.text();
    if (token == QXmlStreamReader::StartElement && xml.attributes().hasAttribute("font-family"))
      families << xml.attributes().value("font-family").toString();
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  for (const char* kept : {"AB", "C\x7F", "DE", "<&>\"' F"}) EXPECT_TRUE(text.contains(QString::fromUtf8(kept))) << kept;
  EXPECT_TRUE(families.contains("Odd \"<&> name")) << families.join("|").toStdString();
  if (!HasProgram("xmllint")) GTEST_SKIP() << "needs xmllint (libxml2-utils)";
  EXPECT_EQ(std::system(("xmllint --noout '" + path.toStdString() + "'").c_str()), 0);
}

// A point drawn on a vector page (the preview's pixels) shows in every
// reader, as the thinnest mark there: a square of a hairline's dot, outlined
// with the thinnest line; a box of one 0.01 mm unit is left out by MuPDF.
TEST_F(QtCanvasTest, PointsShowInEveryReader) {
  std::vector<Point> at;
  for (int i = 0; i < 12; ++i) at.push_back({300 + 233 * i, 400 + 171 * i});
  const Metafile mf = Page(3200, 2600, [&](Canvas& c) {
    for (const Point& p : at) c.SetPixel(kLeft + p.x, kTop - p.y, 0);
  });
  QTemporaryDir dir;
  const std::string pdf = dir.filePath("page.pdf").toStdString(), svg = dir.filePath("page.svg").toStdString();
  ASSERT_TRUE(WritePdf(mf, pdf));
  ASSERT_TRUE(WriteSvg(mf, svg));
  int readers = 0;
  for (const auto& [program, file] : {std::pair<std::string, std::string>{"mutool", pdf}, {"inkscape", svg}}) {
    if (!HasProgram(program.c_str())) continue;
    ++readers;
    for (int dpi : {96, 300}) {
      const QImage page = ReadBack(program, file, dpi, dir);
      ASSERT_FALSE(page.isNull()) << program;
      for (const Point& p : at)
        EXPECT_LT(Darkest(page, p.x * dpi / 2540.0, p.y * dpi / 2540.0, 1), 200)
            << program << " at " << dpi << " dpi: " << p.x << "," << p.y;
    }
  }
  if (readers == 0) GTEST_SKIP() << "needs mutool or inkscape";
}

// How two images of one size differ, colour only. A pixel counts as an edge
// flip when one of its four neighbours in want already has got's colour:
// where a wide stroke's border falls on a pixel's centre, the rasteriser's
// stepping from the band's first row may decide either way.
struct Diff {
  int flips = 0, others = 0, ink = 0;
};
Diff Compare(const QImage& got, const QImage& want) {
  Diff d;
  for (int y = 0; y < want.height(); ++y)
    for (int x = 0; x < want.width(); ++x) {
      const QRgb g = Rgb(got, x, y), w = Rgb(want, x, y);
      d.ink += w != kWhite;
      if (g == w) continue;
      bool flip = false;
      for (const QPoint n : {QPoint(x - 1, y), QPoint(x + 1, y), QPoint(x, y - 1), QPoint(x, y + 1)})
        flip = flip || (want.rect().contains(n) && Rgb(want, n.x(), n.y()) == g);
      ++(flip ? d.flips : d.others);
    }
  return d;
}

// Painted band by band, the file holds the image painted whole: straight
// lines across band edges, text, fills exactly, slanted lines but for a few
// border pixels; a palette while the page has few colours, RGB past 256.
TEST_F(QtCanvasTest, PngBandsMatchTheWholeImage) {
  // The text away from the lines: its smoothed edges stay grey on white.
  const Metafile few = Page(6000, 4500, [](Canvas& c) {
    c.SetPen({0x00808080, 0});
    for (int32_t y = 0; y <= 2000; y += 230) {
      c.MoveTo(kLeft, kTop - y);
      c.LineTo(kLeft + 6000, kTop - y);
    }
    c.SetPen({0x000000FF, 0});
    c.MoveTo(kLeft + 4100, kTop - 100);
    c.LineTo(kLeft + 4100, kTop - 2000);
    c.SetBrush({0x0000FF00});
    c.Ellipse(kLeft + 300, kTop - 2300, kLeft + 2300, kTop - 4300);
    c.SetFont({"Liberation Sans", -400});
    c.TextOut(kLeft + 2600, kTop - 3000, "Tesselor 1 mm");
  });
  const Metafile slanted = Page(6000, 4500, [](Canvas& c) {
    c.SetPen({0x000000FF, 0});
    c.MoveTo(kLeft + 100, kTop - 100);
    c.LineTo(kLeft + 5900, kTop - 4400);
    c.SetPen({0x000000FF, 35});
    c.MoveTo(kLeft + 100, kTop - 4400);
    c.LineTo(kLeft + 5900, kTop - 100);
  });
  const Metafile many = Page(4000, 1000, [](Canvas& c) {
    for (int i = 0; i < 300; ++i) c.SetPixel(kLeft + 100 + 12 * i, kTop - 100 - (i % 50) * 15, Color(0x010203 * i + 7));
  });
  const struct {
    const char* name;
    const Metafile& mf;
    int dpi, bandRows;
    uint8_t colorType;  // 3 palette, 2 RGB
    bool exact;
  } cases[] = {{"few, rows one by one", few, 100, 1, 3, true}, {"few, odd bands", few, 254, 7, 3, true},
               {"few, one band", few, 300, 0, 3, true},         {"slanted, odd bands", slanted, 254, 7, 3, false},
               {"slanted, rows one by one", slanted, 100, 1, 3, false},
               {"many, odd bands", many, 254, 13, 2, true},     {"many, one band", many, 254, 0, 2, true}};
  for (const auto& t : cases) {
    SCOPED_TRACE(t.name);
    QTemporaryDir dir;
    const QString path = dir.filePath("page.png");
    ASSERT_TRUE(WritePng(t.mf, path.toStdString(), t.dpi, nullptr, t.bandRows));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    ASSERT_GT(bytes.size(), 26);
    EXPECT_EQ(uint8_t(bytes[25]), t.colorType);
    const QImage whole = MetafileImage(t.mf, t.dpi);
    QImage read;
    ASSERT_TRUE(read.loadFromData(bytes, "PNG"));
    ASSERT_EQ(read.size(), whole.size());
    const Diff d = Compare(read, whole);
    EXPECT_GT(d.ink, 250);
    EXPECT_EQ(d.others, 0);
    EXPECT_LE(d.flips, t.exact ? 0 : d.ink / 50) << d.flips << " of " << d.ink;
    EXPECT_EQ(std::lround(read.dotsPerMeterX() * 0.0254), t.dpi);
  }
}
}  // namespace
