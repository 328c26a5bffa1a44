#include "core/canvas/RasterCanvas.h"
#include "core/measurement/OutlineCorrection.h"
#include "core/measurement/PixelCount.h"
#include "support/CanvasArt.h"

#include <QPainter>
#include <QPolygon>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace mirubena;
using namespace CanvasArt;

namespace {

// Traces a closed polygon through its vertices with the canvas's own pen.
void trace(RasterCanvas &canvas, const QPolygon &outline, int width)
{
    canvas.setDrawWidth(width);
    canvas.setPoint(outline.first());
    for (const QPoint &p : outline)
        canvas.lineTo(p);
    canvas.lineTo(outline.first());
}

// The area inside the path the pen's middle followed (shoelace formula).
double enclosedArea(const QPolygon &outline)
{
    double twice = 0;
    for (qsizetype i = 0; i < outline.size(); ++i) {
        const QPoint a = outline[i];
        const QPoint b = outline[(i + 1) % outline.size()];
        twice += double(a.x()) * b.y() - double(b.x()) * a.y();
    }
    return std::abs(twice) / 2;
}

double perimeter(const QPolygon &outline)
{
    double length = 0;
    for (qsizetype i = 0; i < outline.size(); ++i) {
        const QPoint d = outline[(i + 1) % outline.size()] - outline[i];
        length += std::hypot(d.x(), d.y());
    }
    return length;
}

// Corner pixels width and height apart.
QPolygon rectangle(QPoint topLeft, int width, int height)
{
    const QPoint across(width, 0), down(0, height);
    return QPolygon({topLeft, topLeft + across, topLeft + across + down, topLeft + down});
}

// A disc's outline through whole pixels: the vertices are where a pupil's
// mouse would report the edge.
QPolygon disc(QPoint centre, double radius, int vertices = 72)
{
    QPolygon outline;
    for (int i = 0; i < vertices; ++i) {
        const double t = 2 * M_PI * i / vertices;
        outline << QPoint(centre.x() + int(std::lround(radius * std::cos(t))),
                          centre.y() + int(std::lround(radius * std::sin(t))));
    }
    return outline;
}

} // namespace

class TestOutlineCorrection : public QObject
{
    Q_OBJECT

private slots:
    // Small canvases where every black pixel's share can be worked out by hand.
    void sharesByHand_data()
    {
        QTest::addColumn<QStringList>("art");
        QTest::addColumn<double>("red");
        QTest::addColumn<double>("green");

        // The edge pixels have red at one side and white or the canvas edge at
        // the other: half each. Corners touch red only across a corner, which
        // is farther than the white beside them: none.
        QTest::newRow("box on the canvas edge") << QStringList{"#####.", //
                                                               "#rrr#.", //
                                                               "#rrr#.", //
                                                               "#####."}
                                                << 11.0 << 0.0;
        QTest::newRow("two boxes sharing a wall") << QStringList{"#######", //
                                                                 "#rr#gg#", //
                                                                 "#rr#gg#", //
                                                                 "#######"}
                                                  << 8.0 << 8.0;
        // Red above and left, green right, white below: a third each.
        QTest::newRow("three regions tie") << QStringList{"rrr", //
                                                          "r#g", //
                                                          "..."}
                                           << 4.0 + 1.0 / 3 << 1.0 + 1.0 / 3;
        QTest::newRow("marking dot inside red") << QStringList{"rrrrr", //
                                                               "rr#rr", //
                                                               "rrrrr"}
                                                << 15.0 << 0.0;
        // The middle row finds no colour one pixel away, nor across a corner;
        // two pixels away red and green tie, and at the ends of the row the
        // canvas edge ties with them.
        QTest::newRow("wall three pixels thick") << QStringList{"rrrrr", //
                                                                "rrrrr", //
                                                                "#####", //
                                                                "#####", //
                                                                "#####", //
                                                                "ggggg", //
                                                                "ggggg"}
                                                 << 15.0 + 1.0 / 6 << 15.0 + 1.0 / 6;
        // Rows of 32 pixels, four at a time to the canvas edge: the pixel
        // beyond the last is neither region, not the first of the next row.
        QTest::newRow("black at the end of a row of whole groups")
            << QStringList{QString(32, '.'), QString(31, '.') + '#', 'r' + QString(31, '.')} << 1.0 << 0.0;
        QTest::newRow("all black") << QStringList{"###", "###"} << 0.0 << 0.0;
        QTest::newRow("no outline") << QStringList{"rg.", "gg."} << 1.0 << 3.0;
    }
    void sharesByHand()
    {
        QFETCH(QStringList, art);
        QFETCH(double, red);
        QFETCH(double, green);
        const CorrectedAreas areas = correctedPixelAreas(fromArt(art).image());
        QCOMPARE(areas.red, red);
        QCOMPARE(areas.green, green);
    }

    // A blot far wider than any pen: the quick search around each black pixel
    // cannot reach a colour, so the whole canvas is measured. A 40 x 40 blot in
    // a 10-pixel ring, green on the left half and red on the right: the ring
    // is always nearer than the canvas edge, and the two halves mirror each
    // other.
    void wideBlot()
    {
        QImage image = RasterCanvas(QSize(60, 60)).image();
        image.fill(Packed::toRgb(Packed::Green));
        for (int y = 0; y < 60; ++y)
            for (int x = 30; x < 60; ++x)
                image.setPixel(x, y, Packed::toRgb(Packed::Red));
        for (int y = 10; y < 50; ++y)
            for (int x = 10; x < 50; ++x)
                image.setPixel(x, y, Packed::toRgb(Packed::Black));
        const CorrectedAreas areas = correctedPixelAreas(image);
        QCOMPARE(areas.red, 1800.0);
        QCOMPARE(areas.green, 1800.0);
    }

    // Figures traced on their edge with the canvas's own pen, the reference
    // filled red and the leaf green: each corrected area is the area inside
    // the path the pen's middle followed, to within a twentieth of a pixel
    // along the outline and, at each square corner, the half of the pen's
    // radius squared that a round pen takes off it. Counting only the
    // coloured pixels misses half the line along the whole outline.
    void tracedOnTheEdge_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QPolygon>("reference"); // may be empty
        QTest::addColumn<QPolygon>("leaf");
        QTest::addColumn<QPolygon>("hole"); // traced inside the leaf and left white; may be empty
        QTest::addColumn<QPoint>("leafSeed");
        QTest::addColumn<int>("corners");

        const QPolygon none;
        for (int width = 1; width <= 5; ++width) {
            QTest::addRow("rectangle, width %d", width)
                << width << none << rectangle(QPoint(20, 15), 40, 30) << none << QPoint(40, 30) << 4;
            QTest::addRow("disc, width %d", width)
                << width << none << disc(QPoint(50, 40), 25) << none << QPoint(50, 40) << 0;
        }
        // Beyond the edge is neither region, so the edge row is shared as a
        // white one would be.
        QTest::newRow("rectangle on the canvas corner")
            << 1 << none << rectangle(QPoint(0, 0), 40, 30) << none << QPoint(20, 15) << 4;
        for (int width : {1, 2, 3, 5}) {
            QTest::addRow("reference and leaf sharing a side, width %d", width)
                << width << rectangle(QPoint(10, 10), 30, 30) << rectangle(QPoint(40, 10), 40, 40) << none
                << QPoint(60, 30) << 8;
        }
        for (int width : {1, 3, 5}) {
            QTest::addRow("leaf with a hole, width %d", width)
                << width << none << disc(QPoint(50, 40), 30) << disc(QPoint(50, 40), 10) << QPoint(50, 20)
                << 0;
        }
    }
    void tracedOnTheEdge()
    {
        QFETCH(int, width);
        QFETCH(QPolygon, reference);
        QFETCH(QPolygon, leaf);
        QFETCH(QPolygon, hole);
        QFETCH(QPoint, leafSeed);
        QFETCH(int, corners);
        RasterCanvas canvas(QSize(100, 80));
        for (const QPolygon &outline : {reference, leaf, hole})
            if (!outline.isEmpty())
                trace(canvas, outline, width);
        if (!reference.isEmpty())
            canvas.floodFill(reference.boundingRect().center(), Packed::Red);
        canvas.floodFill(leafSeed, Packed::Green);

        const double trueRed = reference.isEmpty() ? 0 : enclosedArea(reference);
        const double trueGreen = enclosedArea(leaf) - (hole.isEmpty() ? 0 : enclosedArea(hole));
        double outlineLength = 0;
        for (const QPolygon &outline : {reference, leaf, hole})
            if (!outline.isEmpty())
                outlineLength += perimeter(outline);
        const double tolerance = outlineLength / 20 + corners * width * width / 8.0;

        const CorrectedAreas corrected = correctedPixelAreas(canvas.image());
        const PointCounts coloured = countPixels(canvas.image());
        QVERIFY2(std::abs(corrected.green - trueGreen) <= tolerance,
                 qPrintable(QStringLiteral("green %1 against %2").arg(corrected.green).arg(trueGreen)));
        QVERIFY2(std::abs(corrected.red - trueRed) <= tolerance,
                 qPrintable(QStringLiteral("red %1 against %2").arg(corrected.red).arg(trueRed)));
        // The fixture shows the fault the correction mends.
        QVERIFY(trueGreen - double(coloured.green) > tolerance);
    }

    // Random canvases of colour patches under black strokes and blots of every
    // width, some wider than the quick search reaches, against the rule
    // itself worked out the slow way: every non-black pixel and the ring
    // beyond the edge compared with every black pixel. The widths decide
    // which pixels the search takes four at a time and which one at a time
    // (the last pixels of a row beyond whole blocks of 32, and those near the
    // canvas edge).
    void agreesWithEveryPixelCompared_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("rounds");
        QTest::addColumn<int>("narrowest");
        QTest::addColumn<int>("widths"); // how many widths from the narrowest
        QTest::addColumn<int>("lowest");
        QTest::addColumn<int>("heights");
        QTest::newRow("one block and a few pixels") << 2126u << 40 << 36 << 12 << 30 << 12;
        QTest::newRow("two whole blocks, four pixels reaching the right edge")
            << 2127u << 12 << 64 << 1 << 24 << 10;
        QTest::newRow("three blocks and one to four pixels") << 2128u << 12 << 97 << 4 << 24 << 10;
    }
    void agreesWithEveryPixelCompared()
    {
        QFETCH(quint32, seed);
        QFETCH(int, rounds);
        QFETCH(int, narrowest);
        QFETCH(int, widths);
        QFETCH(int, lowest);
        QFETCH(int, heights);
        QRandomGenerator random(seed);
        const QRgb colours[] = {Packed::toRgb(Packed::Red), Packed::toRgb(Packed::Green),
                                Packed::toRgb(Packed::White), qRgb(10, 20, 30)};
        for (int round = 0; round < rounds; ++round) {
            // Patches of any colour, then the pen's black strokes over them.
            RasterCanvas canvas(QSize(narrowest + random.bounded(widths), lowest + random.bounded(heights)));
            QImage image = canvas.image().copy();
            for (int patch = 0; patch < 6; ++patch) {
                const QRect r(random.bounded(image.width()), random.bounded(image.height()),
                              4 + random.bounded(20), 4 + random.bounded(20));
                const QRgb colour = colours[random.bounded(4)];
                for (int y = r.top(); y <= std::min(r.bottom(), image.height() - 1); ++y)
                    for (int x = r.left(); x <= std::min(r.right(), image.width() - 1); ++x)
                        image.setPixel(x, y, colour);
            }
            for (int stroke = 0; stroke < 4; ++stroke) {
                canvas.setDrawWidth(1 + random.bounded(round % 4 == 0 ? 30 : 6));
                canvas.line(QPoint(random.bounded(image.width()), random.bounded(image.height())),
                            QPoint(random.bounded(image.width()), random.bounded(image.height())),
                            Packed::Black);
            }
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (canvas.point(x, y) == Packed::Black)
                        image.setPixel(x, y, Packed::toRgb(Packed::Black));

            // Shares in sixths, the slow way.
            long long red = 0, green = 0;
            const int w = image.width(), h = image.height();
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    const QRgb p = image.pixel(x, y) & RGB_MASK;
                    if (p != 0) {
                        red += p == (Packed::toRgb(Packed::Red) & RGB_MASK) ? 6 : 0;
                        green += p == (Packed::toRgb(Packed::Green) & RGB_MASK) ? 6 : 0;
                        continue;
                    }
                    const int edge = std::min({x + 1, y + 1, w - x, h - y});
                    int nearest = edge * edge;
                    bool toRed = false, toGreen = false, toNeither = true;
                    for (int v = 0; v < h; ++v) {
                        for (int u = 0; u < w; ++u) {
                            const QRgb q = image.pixel(u, v) & RGB_MASK;
                            if (q == 0)
                                continue;
                            const int d = (u - x) * (u - x) + (v - y) * (v - y);
                            if (d > nearest)
                                continue;
                            if (d < nearest) {
                                nearest = d;
                                toRed = toGreen = toNeither = false;
                            }
                            const bool isRed = q == (Packed::toRgb(Packed::Red) & RGB_MASK);
                            const bool isGreen = q == (Packed::toRgb(Packed::Green) & RGB_MASK);
                            toRed |= isRed;
                            toGreen |= isGreen;
                            toNeither |= !isRed && !isGreen;
                        }
                    }
                    const int tied = int(toRed) + int(toGreen) + int(toNeither);
                    red += toRed ? 6 / tied : 0;
                    green += toGreen ? 6 / tied : 0;
                }
            }
            const CorrectedAreas areas = correctedPixelAreas(image);
            QCOMPARE(areas.red, double(red) / 6);
            QCOMPARE(areas.green, double(green) / 6);
        }
    }

    // The eaten parts are a region of their own: a wall between the green
    // and the eaten goes half to each, as between any two regions.
    void eatenSharesWalls_data()
    {
        QTest::addColumn<QStringList>("art");
        QTest::addColumn<double>("red");
        QTest::addColumn<double>("green");
        QTest::addColumn<double>("eaten");
        QTest::newRow("green and eaten sharing a wall") << QStringList{"#######", //
                                                                       "#gg#yy#", //
                                                                       "#gg#yy#", //
                                                                       "#######"}
                                                        << 0.0 << 8.0 << 8.0;
        QTest::newRow("three regions sharing walls") << QStringList{"##########", //
                                                                    "#rr#gg#yy#", //
                                                                    "#rr#gg#yy#", //
                                                                    "##########"}
                                                     << 8.0 << 8.0 << 8.0;
        // Four regions around one black pixel: a quarter each.
        QTest::newRow("four regions tie") << QStringList{"ryy", //
                                                         "r#g", //
                                                         "..g"}
                                          << 2.25 << 2.25 << 2.25;
        QTest::newRow("eaten and white tie") << QStringList{"yyy", //
                                                            "y#.", //
                                                            "..."}
                                             << 0.0 << 0.0 << 4.5;
    }
    void eatenSharesWalls()
    {
        QFETCH(QStringList, art);
        QFETCH(double, red);
        QFETCH(double, green);
        QFETCH(double, eaten);
        const CorrectedAreas areas = correctedPixelAreas(fromArt(art).image());
        QCOMPARE(areas.red, red);
        QCOMPARE(areas.green, green);
        QCOMPARE(areas.eaten, eaten);
    }

    // Random patches of all three markings under black strokes and blots,
    // against the rule worked out the slow way, in twelfths.
    void eatenAgreesWithEveryPixelCompared()
    {
        QRandomGenerator random(3030);
        const QRgb colours[] = {Packed::toRgb(Packed::Red), Packed::toRgb(Packed::Green),
                                Packed::toRgb(Packed::Red | Packed::Green), Packed::toRgb(Packed::White)};
        const QRgb eatenRgb = Packed::toRgb(Packed::Red | Packed::Green) & RGB_MASK;
        for (int round = 0; round < 24; ++round) {
            QImage image(QSize(36 + random.bounded(70), 24 + random.bounded(16)), QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            for (int patch = 0; patch < 8; ++patch)
                painter.fillRect(QRect(random.bounded(image.width()), random.bounded(image.height()),
                                       4 + random.bounded(20), 4 + random.bounded(20)),
                                 QColor(colours[random.bounded(4)]));
            for (int stroke = 0; stroke < 4; ++stroke) {
                painter.setPen(QPen(Qt::black, 1 + random.bounded(round % 4 == 0 ? 30 : 6)));
                painter.drawLine(QPoint(random.bounded(image.width()), random.bounded(image.height())),
                                 QPoint(random.bounded(image.width()), random.bounded(image.height())));
            }
            painter.end();

            long long red = 0, green = 0, eaten = 0;
            const int w = image.width(), h = image.height();
            const auto regionOf = [&](QRgb q) {
                return q == (Packed::toRgb(Packed::Red) & RGB_MASK)     ? 1
                       : q == (Packed::toRgb(Packed::Green) & RGB_MASK) ? 2
                       : q == eatenRgb                                  ? 3
                                                                        : 0;
            };
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    const QRgb p = image.pixel(x, y) & RGB_MASK;
                    if (p != 0) {
                        const int r = regionOf(p);
                        red += r == 1 ? 12 : 0;
                        green += r == 2 ? 12 : 0;
                        eaten += r == 3 ? 12 : 0;
                        continue;
                    }
                    const int edge = std::min({x + 1, y + 1, w - x, h - y});
                    int nearest = edge * edge;
                    bool found[4] = {true, false, false, false};
                    for (int v = 0; v < h; ++v) {
                        for (int u = 0; u < w; ++u) {
                            const QRgb q = image.pixel(u, v) & RGB_MASK;
                            const int d = (u - x) * (u - x) + (v - y) * (v - y);
                            if (q == 0 || d > nearest)
                                continue;
                            if (d < nearest) {
                                nearest = d;
                                std::fill(std::begin(found), std::end(found), false);
                            }
                            found[regionOf(q)] = true;
                        }
                    }
                    const int tied = int(found[0]) + int(found[1]) + int(found[2]) + int(found[3]);
                    red += found[1] ? 12 / tied : 0;
                    green += found[2] ? 12 / tied : 0;
                    eaten += found[3] ? 12 / tied : 0;
                }
            }
            const CorrectedAreas areas = correctedPixelAreas(image);
            QCOMPARE(areas.red, double(red) / 12);
            QCOMPARE(areas.green, double(green) / 12);
            QCOMPARE(areas.eaten, double(eaten) / 12);
        }
    }

    void specimenArea_data()
    {
        QTest::addColumn<double>("green");
        QTest::addColumn<double>("red");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("area"); // negative: none
        QTest::newRow("half the reference") << 500.5 << 1001.0 << 10.0 << 5.0;
        QTest::newRow("no red") << 500.0 << 0.0 << 10.0 << -1.0;
        QTest::newRow("no green") << 0.0 << 1000.0 << 10.0 << -1.0;
        QTest::newRow("value too large to multiply") << 1e6 << 1.0 << 1e308 << -1.0;
    }
    void specimenArea()
    {
        QFETCH(double, green);
        QFETCH(double, red);
        QFETCH(double, value);
        QFETCH(double, area);
        const std::optional<double> result = correctedSpecimenArea(CorrectedAreas{green, red}, value);
        QCOMPARE(result.has_value(), area >= 0);
        if (result)
            QCOMPARE(*result, area);
    }
};

QTEST_GUILESS_MAIN(TestOutlineCorrection)
#include "tst_outlinecorrection.moc"
