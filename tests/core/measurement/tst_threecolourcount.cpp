/*
 * Cross-checks the optimised counters against plain per-pixel loops: countPoints for both grid
 * modes, and countPixels over the whole image. Each counter tallies exact green, red and yellow
 * (eaten) pixels. Random patchworks mix the three markings with black, white and one-step-off
 * colours, so only exact matches may count. A last test checks that the sample-grid layer gives
 * eaten samples a mark of their own.
 */
#include "core/measurement/PixelCount.h"
#include "core/measurement/PointCount.h"
#include "core/measurement/SampleGrid.h"

#include <QRandomGenerator>
#include <QTest>

using namespace mirubena;

namespace {

constexpr QRgb Red = qRgb(255, 0, 0);
constexpr QRgb Green = qRgb(0, 255, 0);
constexpr QRgb Yellow = qRgb(255, 255, 0);

// Patches of the three markings, black, white and colours one step off them,
// laid over each other at random.
QImage patchwork(QSize size, quint32 seed, int patches)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    // A fixed seed makes each patchwork the same on every run, so a failure can be reproduced.
    QRandomGenerator random(seed);
    const QRgb colours[] = {Red,
                            Green,
                            Yellow,
                            qRgb(0, 0, 0),
                            qRgb(255, 255, 1),
                            qRgb(254, 255, 0),
                            qRgb(255, 254, 0),
                            qRgb(255, 255, 255)};
    for (int i = 0; i < patches; ++i) {
        const QRect r(random.bounded(size.width()), random.bounded(size.height()), 1 + random.bounded(120),
                      1 + random.bounded(120));
        const QRgb colour = colours[random.bounded(8)];
        // Rectangles start inside the image but may run past it, so the loops clip to the last row
        // and column.
        for (int y = r.top(); y <= std::min(r.bottom(), size.height() - 1); ++y)
            for (int x = r.left(); x <= std::min(r.right(), size.width() - 1); ++x)
                image.setPixel(x, y, colour);
    }
    return image;
}

// The count the plain way: every listed point read with QImage::pixel.
PointCounts plainCount(const QImage &image, int step, int last)
{
    PointCounts counts;
    for (int x = 0; x <= last; x += step)
        for (int y = 0; y <= last; y += step) {
            // The grid can reach past the canvas, as in the 700 x 640 patchwork, and those points
            // count for nothing.
            if (x >= image.width() || y >= image.height())
                continue;
            // RGB_MASK drops the alpha byte, so a colour is judged by its red, green and blue
            // alone.
            const QRgb p = image.pixel(x, y) & RGB_MASK;
            // Each comparison yields a bool, adding 1 on a match and 0 otherwise.
            counts.green += p == (Green & RGB_MASK);
            counts.red += p == (Red & RGB_MASK);
            counts.eaten += p == (Yellow & RGB_MASK);
        }
    return counts;
}

} // namespace

class TestThreeColourCount : public QObject
{
    Q_OBJECT

private slots:
    void againstPlainLoop_data()
    {
        QTest::addColumn<QImage>("canvas");
        QImage yellow(QSize(455, 399), QImage::Format_RGB32);
        yellow.fill(Yellow);
        QTest::newRow("all yellow") << yellow;
        // Yellow with its alpha byte cleared still counts: only the colour is read.
        QImage noAlpha(QSize(40, 30), QImage::Format_ARGB32);
        // An ARGB32 image holding yellow with alpha 0 must give the same counts as opaque yellow.
        noAlpha.fill(qRgba(255, 255, 0, 0));
        QTest::newRow("yellow, alpha 0") << noAlpha;
        QTest::newRow("patchwork 455 x 399") << patchwork(QSize(455, 399), 31, 60);
        QTest::newRow("patchwork wider than the grid") << patchwork(QSize(700, 640), 32, 90);
        QTest::newRow("patchwork of odd size") << patchwork(QSize(37, 501), 33, 30);
    }
    void againstPlainLoop()
    {
        QFETCH(QImage, canvas);
        for (const CountMode *mode : {&CountMode::Normal, &CountMode::Turbo}) {
            const PointCounts expected = plainCount(canvas, mode->grid.step, mode->grid.last);
            const PointCounts counted = countPoints(canvas, *mode);
            QCOMPARE(counted.green, expected.green);
            QCOMPARE(counted.red, expected.red);
            QCOMPARE(counted.eaten, expected.eaten);
        }
        // Step 1 up to the larger side visits every pixel, and the bounds check skips points
        // beyond the shorter side.
        const PointCounts everyPixel = plainCount(canvas, 1, std::max(canvas.width(), canvas.height()));
        const PointCounts pixels = countPixels(canvas);
        QCOMPARE(pixels.green, everyPixel.green);
        QCOMPARE(pixels.red, everyPixel.red);
        QCOMPARE(pixels.eaten, everyPixel.eaten);
    }

    // The grid layer marks the eaten samples in a colour of their own, darker
    // than the yellow they mark.
    void gridMarksEatenSamples()
    {
        QImage canvas(QSize(8, 4), QImage::Format_RGB32);
        canvas.fill(Yellow);
        canvas.setPixel(2, 0, Green);
        const QImage layer = sampleGridLayer(canvas, CountMode::Normal);
        // (0, 0) is a normal-grid sample reading yellow; (2, 0) reads green, (4, 2) reads yellow
        // again, and (1, 0) lies off the grid.
        const QRgb eatenMark = layer.pixel(0, 0);
        QVERIFY(qAlpha(eatenMark) == 255);
        QVERIFY(qGray(eatenMark) < qGray(Yellow));
        QVERIFY(eatenMark != layer.pixel(2, 0));
        QCOMPARE(layer.pixel(4, 2), eatenMark);
        QCOMPARE(qAlpha(layer.pixel(1, 0)), 0);
    }
};

QTEST_GUILESS_MAIN(TestThreeColourCount)
#include "tst_threecolourcount.moc"
