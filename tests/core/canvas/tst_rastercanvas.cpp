/*
 * Checks RasterCanvas on its own: reads outside the canvas, clearing, the packed colour form,
 * flood fill and the rectangle it returns, width-1 lines that leave no gaps, and the round wide
 * pen. Fill cases are written as character art through CanvasArt, and boundedFloodFill is compared
 * with a plain breadth-first fill over random images. chainWithoutGaps collects every black pixel
 * and checks that they form one 8-connected chain joining both ends.
 */
#include "core/canvas/FloodFill.h"
#include "core/canvas/RasterCanvas.h"
#include "support/CanvasArt.h"

#include <QRandomGenerator>

#include <QTest>

using namespace mirubena;
using namespace CanvasArt;

namespace {

// Every pixel of a width-1 line touches the next at an edge or a corner.
bool chainWithoutGaps(const RasterCanvas &canvas, QPoint from, QPoint to)
{
    // Only black pixels count; the canvas starts white, so these are the line's pixels.
    QList<QPoint> inked;
    for (int y = 0; y < canvas.size().height(); ++y)
        for (int x = 0; x < canvas.size().width(); ++x)
            if (canvas.point(x, y) == Packed::Black)
                inked.append(QPoint(x, y));
    // A line that misses either end fails at once.
    if (!inked.contains(from) || !inked.contains(to))
        return false;
    // Walk the 8-connected component from 'from'; it must reach 'to' and hold every pixel.
    QList<QPoint> reached{from};
    // reached grows while it is walked, which makes this a breadth-first search; it is quadratic,
    // and the 40 by 40 canvases keep that small.
    for (qsizetype i = 0; i < reached.size(); ++i) {
        for (const QPoint &p : inked) {
            const QPoint d = p - reached[i];
            if (qAbs(d.x()) <= 1 && qAbs(d.y()) <= 1 && !reached.contains(p))
                reached.append(p);
        }
    }
    // Equal sizes mean no black pixel was left unreached, so there is neither a gap nor a stray
    // pixel.
    return reached.size() == inked.size();
}

} // namespace

class TestRasterCanvas : public QObject
{
    Q_OBJECT

private slots:
    void readsOutsideGiveMinusOne_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::newRow("left of the canvas") << QPoint(-1, 0);
        QTest::newRow("below the canvas") << QPoint(0, 500);
        // The canvas is 455 wide and 399 high, so x = 455 and y = 399 are the first column and row
        // outside it.
        QTest::newRow("right edge + 1") << QPoint(455, 10);
        QTest::newRow("bottom edge + 1") << QPoint(10, 399);
    }
    void readsOutsideGiveMinusOne()
    {
        QFETCH(QPoint, point);
        const RasterCanvas canvas(QSize(455, 399));
        QCOMPARE(canvas.point(point.x(), point.y()), -1);
    }

    void clearedCanvasIsWhiteEverywhere()
    {
        RasterCanvas canvas(QSize(455, 399));
        canvas.setPoint(QPoint(10, 10));
        canvas.clear();
        // clear also moves the current point back to the origin.
        QCOMPARE(canvas.currentPoint(), QPoint(0, 0));
        for (int y = 0; y < 399; ++y)
            for (int x = 0; x < 455; ++x)
                QCOMPARE(canvas.point(x, y), Packed::White);
    }

    void packedColourConversions_data()
    {
        QTest::addColumn<QRgb>("rgb");
        QTest::addColumn<int>("packed");
        // Red goes in the low byte, green times 256 and blue times 65536: the mixed row is 1 + 512
        // + 196608 = 197121.
        QTest::newRow("black") << qRgb(0, 0, 0) << 0;
        QTest::newRow("red") << qRgb(255, 0, 0) << 255;
        QTest::newRow("green") << qRgb(0, 255, 0) << 65280;
        QTest::newRow("white") << qRgb(255, 255, 255) << 16777215;
        QTest::newRow("blue") << qRgb(0, 0, 255) << 16711680;
        QTest::newRow("mixed") << qRgb(1, 2, 3) << 1 + 2 * 256 + 3 * 65536;
    }
    void packedColourConversions()
    {
        QFETCH(QRgb, rgb);
        QFETCH(int, packed);
        QCOMPARE(Packed::fromRgb(rgb), packed);
        // The conversion goes both ways, giving an opaque qRgb back.
        QCOMPARE(Packed::toRgb(packed), rgb);
    }

    void fill_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QPoint>("seed");
        QTest::addColumn<int>("colour");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QRect>("changed"); // the region's bounding box, as the view repaints it

        const QStringList box{"........", ".#####..", ".#...#..", ".#...#..", ".#####..", "........"};
        // A seed on black or outside the canvas changes nothing and returns an empty rectangle.
        QTest::newRow("seeded on black changes nothing")
            << box << QPoint(1, 1) << int(Packed::Red) << box << QRect();
        QTest::newRow("seeded outside the canvas")
            << box << QPoint(-1, 3) << int(Packed::Red) << box << QRect();
        // Past the right or bottom edge: a wrong bound would wrap into the
        // next row, or on the last row write past the image.
        QTest::newRow("seeded one past the right edge")
            << box << QPoint(8, 2) << int(Packed::Red) << box << QRect();
        QTest::newRow("seeded one past the bottom edge")
            << box << QPoint(3, 6) << int(Packed::Red) << box << QRect();
        QTest::newRow("seeded one past the bottom right corner")
            << box << QPoint(8, 5) << int(Packed::Red) << box << QRect();
        // The inside is columns 2 to 4 and rows 2 to 3, so the rectangle is 3 by 2 at (2, 2).
        QTest::newRow("inside paints exactly the inside")
            << box << QPoint(3, 2) << int(Packed::Red)
            << QStringList{"........", ".#####..", ".#rrr#..", ".#rrr#..", ".#####..", "........"}
            << QRect(2, 2, 3, 2);
        // Seeded at the bottom right corner, the fill flows round the box, and its rectangle is
        // the whole 8 by 6 canvas.
        QTest::newRow("outside paints the background up to the edges")
            << box << QPoint(7, 5) << int(Packed::Green)
            << QStringList{"gggggggg", "g#####gg", "g#...#gg", "g#...#gg", "g#####gg", "gggggggg"}
            << QRect(0, 0, 8, 6);
        // Every colour but black is part of the region, so red and white alike turn green.
        QTest::newRow("green over red turns the whole region green")
            << QStringList{"#####", "#rr.#", "#r.r#", "#####"} << QPoint(1, 1) << int(Packed::Green)
            << QStringList{"#####", "#ggg#", "#ggg#", "#####"} << QRect(1, 1, 3, 2);
        // The seed is already red, yet the fill still runs and reaches the white (2, 1).
        QTest::newRow("refilling with the same colour walks through it")
            << QStringList{"#####", "#r.r#", "#rrr#", "#####"} << QPoint(1, 1) << int(Packed::Red)
            << QStringList{"#####", "#rrr#", "#rrr#", "#####"} << QRect(1, 1, 3, 2);
        // The fill spreads only across edges, so black pixels touching at corners close the
        // diamond; the rectangle is the inside's 5 by 5.
        QTest::newRow("diagonal-only outline holds")
            << QStringList{"...#...", "..#.#..", ".#...#.", "#.....#", ".#...#.", "..#.#..", "...#..."}
            << QPoint(3, 3) << int(Packed::Red)
            << QStringList{"...#...", "..#r#..", ".#rrr#.", "#rrrrr#", ".#rrr#.", "..#r#..", "...#..."}
            << QRect(1, 1, 5, 5);
        QTest::newRow("one-pixel region")
            << QStringList{"###", "#.#", "###"} << QPoint(1, 1) << int(Packed::Green)
            << QStringList{"###", "#g#", "###"} << QRect(1, 1, 1, 1);
        // From (3, 3) the corridor winds out to row 1, down column 1 and along row 7 to the open
        // right edge, so the rectangle is 8 by 7 from (1, 1).
        QTest::newRow("spiral reaches round every turn")
            << QStringList{"#########", "#.......#", "#.#####.#", "#.#...#.#", "#.#.#.#.#",
                           "#.#.#...#", "#.#.#####", "#.#......", "#########"}
            << QPoint(3, 3) << int(Packed::Red)
            << QStringList{"#########", "#rrrrrrr#", "#r#####r#", "#r#rrr#r#", "#r#r#r#r#",
                           "#r#r#rrr#", "#r#r#####", "#r#rrrrrr", "#########"}
            << QRect(1, 1, 8, 7);
    }
    void fill()
    {
        QFETCH(QStringList, before);
        QFETCH(QPoint, seed);
        QFETCH(int, colour);
        QFETCH(QStringList, after);
        QFETCH(QRect, changed);
        RasterCanvas canvas = fromArt(before);
        QCOMPARE(canvas.floodFill(seed, colour), changed);
        QCOMPARE(toArt(canvas), after);
    }

    void diamondOfDiagonalLinesHoldsTheFill()
    {
        RasterCanvas canvas(QSize(455, 399));
        canvas.setPoint(QPoint(100, 50));
        // lineTo draws from the current point, which setPoint and each lineTo leave at their end.
        canvas.lineTo(QPoint(150, 100));
        canvas.lineTo(QPoint(100, 150));
        canvas.lineTo(QPoint(50, 100));
        canvas.lineTo(QPoint(100, 50));
        canvas.floodFill(QPoint(100, 100), Packed::Red);
        for (int y = 0; y < 399; ++y) {
            for (int x = 0; x < 455; ++x) {
                const int d = qAbs(x - 100) + qAbs(y - 100);
                // Pixels on the outline, where the taxicab distance is exactly 50, are skipped;
                // outside stays white and inside is red.
                if (d > 50)
                    QCOMPARE(canvas.point(x, y), Packed::White);
                else if (d < 50)
                    QCOMPARE(canvas.point(x, y), Packed::Red);
            }
        }
    }

    void widthOneLinesAreGaplessChains_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::newRow("steep") << QPoint(2, 1) << QPoint(5, 30);
        QTest::newRow("shallow") << QPoint(30, 2) << QPoint(1, 9);
        QTest::newRow("diagonal") << QPoint(0, 0) << QPoint(20, 20);
        // A line to its own start is a single pixel.
        QTest::newRow("one pixel") << QPoint(7, 7) << QPoint(7, 7);
        // The start lies outside the 40 by 40 canvas, so the line is clipped.
        QTest::newRow("from outside") << QPoint(-10, 5) << QPoint(12, 12);
    }
    void widthOneLinesAreGaplessChains()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        RasterCanvas canvas(QSize(40, 40));
        canvas.line(from, to, Packed::Black);
        // The current point moves to the end even when the start was clipped.
        QCOMPARE(canvas.currentPoint(), to);
        if (QRect(0, 0, 40, 40).contains(from))
            QVERIFY(chainWithoutGaps(canvas, from, to));
        else // clipped at the edge: what shows still ends at 'to'
            QCOMPARE(canvas.point(to.x(), to.y()), Packed::Black);
    }

    void widePenDrawsARoundDotAndNoOtherColour()
    {
        RasterCanvas canvas(QSize(40, 40));
        // At width 9 the dot reaches 4 pixels from its centre: (24, 20) is inked, while (24, 24)
        // lies about 5.7 away and (26, 20) 6 away, so both stay white.
        canvas.setDrawWidth(9);
        canvas.setPoint(QPoint(20, 20));
        QCOMPARE(canvas.point(20, 20), Packed::Black);
        QCOMPARE(canvas.point(24, 20), Packed::Black);
        QCOMPARE(canvas.point(20, 16), Packed::Black);
        QCOMPARE(canvas.point(24, 24), Packed::White); // round, not square
        QCOMPARE(canvas.point(26, 20), Packed::White);
        canvas.line(QPoint(0, 0), QPoint(39, 30), Packed::Red);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                QVERIFY(QList<int>({Packed::Black, Packed::White, Packed::Red}).contains(canvas.point(x, y)));
    }

    // The segment fill against a plain breadth-first fill on random mazes.
    void fillMatchesAPlainReferenceFill_data()
    {
        QTest::addColumn<int>("seed");
        QTest::addColumn<int>("blackPercent");
        // Eighteen rows: six seeds, each at three black densities.
        for (int seed = 1; seed <= 6; ++seed)
            for (int percent : {20, 40, 55})
                QTest::addRow("seed %d, %d%% black", seed, percent) << seed << percent;
    }
    void fillMatchesAPlainReferenceFill()
    {
        QFETCH(int, seed);
        QFETCH(int, blackPercent);
        // Seeded, so each row draws the same image on every run.
        QRandomGenerator random{quint32(seed)};
        const QSize size(61, 47);
        QImage image(size, QImage::Format_RGB32);
        const QRgb palette[] = {qRgb(255, 255, 255), qRgb(255, 0, 0), qRgb(0, 255, 0)};
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                image.setPixel(x, y,
                               int(random.bounded(100)) < blackPercent ? qRgb(0, 0, 0)
                                                                       : palette[random.bounded(3)]);
        // The start may land on black, and then the expected image is the unchanged one.
        const QPoint start(int(random.bounded(size.width())), int(random.bounded(size.height())));

        QImage expected = image;
        if (expected.pixel(start) != qRgb(0, 0, 0)) {
            QList<QPoint> queue{start};
            QList<bool> seen(size.width() * size.height(), false);
            // A pixel is marked seen when queued, so each is painted once.
            seen[start.y() * size.width() + start.x()] = true;
            for (qsizetype i = 0; i < queue.size(); ++i) {
                const QPoint p = queue[i];
                expected.setPixel(p, qRgb(255, 0, 0));
                // Only the four edge neighbours count, so pixels touching only at corners are not
                // joined.
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint n = p + d;
                    if (!image.rect().contains(n) || seen[n.y() * size.width() + n.x()] ||
                        image.pixel(n) == qRgb(0, 0, 0))
                        continue;
                    seen[n.y() * size.width() + n.x()] = true;
                    queue.append(n);
                }
            }
        }
        // Fills red from start with black as the boundary; every other colour is part of the
        // region.
        boundedFloodFill(image, start, qRgb(255, 0, 0), qRgb(0, 0, 0));
        QCOMPARE(image, expected);
    }

    void drawWidthNeverBelowOne()
    {
        RasterCanvas canvas(QSize(10, 10));
        // A width of 0 is raised to 1.
        canvas.setDrawWidth(0);
        QCOMPARE(canvas.drawWidth(), 1);
    }
};

QTEST_GUILESS_MAIN(TestRasterCanvas)
#include "tst_rastercanvas.moc"
