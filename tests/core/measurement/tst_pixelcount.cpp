/*
 * Checks that countPixels counts only pixels exactly equal to the green and red markings. The g
 * and r cells of the text art give three and two, and two pixels one step off those colours add
 * nothing.
 */
#include "core/measurement/PixelCount.h"
#include "support/CanvasArt.h"

#include <QTest>

using namespace mirubena;
using namespace CanvasArt;

class TestPixelCount : public QObject
{
    Q_OBJECT

private slots:
    void countPixelsCountsExactColoursOnly()
    {
        QImage canvas = fromArt({"gg#r.", "g..r#", "....."}).image().copy();
        // Near the marking colours but not them: count for neither.
        canvas.setPixel(4, 2, qRgb(0, 254, 0));
        canvas.setPixel(3, 2, qRgb(255, 0, 1));
        const PointCounts counts = countPixels(canvas);
        QCOMPARE(counts.green, 3);
        QCOMPARE(counts.red, 2);
    }
};

QTEST_GUILESS_MAIN(TestPixelCount)
#include "tst_pixelcount.moc"
