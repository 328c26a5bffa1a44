#include "core/measurement/OutlineCorrection.h"
#include "core/measurement/PixelCount.h"
#include "core/measurement/ResultQuality.h"
#include "core/measurement/SampleGrid.h"
#include "support/CanvasArt.h"

#include <QTest>

using namespace mirubena;
using namespace CanvasArt;

class TestResultQuality : public QObject
{
    Q_OBJECT

private slots:
    void countPixelsCountsExactColoursOnly()
    {
        RasterCanvas canvas = fromArt({"gg#r.", "g..r#", "....."});
        // Near the marking colours but not them: count for neither.
        canvas.pixels().setPixel(4, 2, qRgb(0, 254, 0));
        canvas.pixels().setPixel(3, 2, qRgb(255, 0, 1));
        const PointCounts counts = countPixels(canvas.image());
        QCOMPARE(counts.green, 3);
        QCOMPARE(counts.red, 2);
    }

    // The normal grid samples every second pixel from (0, 0): on a 5 x 3
    // canvas the columns 0, 2, 4 of the rows 0 and 2.
    void sampleGridMarksEverySampleByWhatItRead()
    {
        const RasterCanvas canvas = fromArt({"g.rg#", "ggggg", "r#g.."});
        const QImage before = canvas.image().copy();
        const QImage layer = sampleGridLayer(canvas.image(), CountMode::Normal);
        const QStringList expected{"g.r.n", ".....", "r.g.n"};
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 5; ++x) {
                const QChar c = expected[y][x];
                // Dark green, dark red and grey: a mark in the canvas's own
                // green or red would vanish on the region it marks.
                const QRgb want = c == u'g'   ? qRgb(0, 110, 0)
                                  : c == u'r' ? qRgb(140, 0, 0)
                                  : c == u'n' ? qRgb(150, 150, 150)
                                              : QRgb(0);
                QCOMPARE(layer.pixel(x, y), want);
            }
        }
        QCOMPARE(canvas.image(), before);
    }
};

QTEST_GUILESS_MAIN(TestResultQuality)
#include "tst_resultquality.moc"
