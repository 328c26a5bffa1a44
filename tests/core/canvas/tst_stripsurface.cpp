/*
 * Checks that StripSurface::drawLevelLine paints a level as a row across a white strip and returns
 * the rectangle it changed. The rectangle is empty when the level is off the scale or the pixels
 * already hold that colour, and clear whitens the strip again.
 */
#include "core/canvas/StripSurface.h"

#include <QTest>

using namespace mirubena;

class TestStripSurface : public QObject
{
    Q_OBJECT

private slots:
    void levelLines_data()
    {
        QTest::addColumn<double>("y");
        QTest::addColumn<int>("expectedRow"); // -1: nothing drawn
        QTest::newRow("below the scale") << 100.0 << -1;
        QTest::newRow("above the scale") << -0.5 << -1;
        QTest::newRow("half-way down") << 27.0 << 180;
        QTest::newRow("top") << 0.0 << 0;
    }
    void levelLines()
    {
        QFETCH(double, y);
        QFETCH(int, expectedRow);
        StripSurface strip;
        const QRect changed = strip.drawLevelLine(100, 0, y, 2, qRgb(0, 255, 0));
        if (expectedRow < 0) {
            QVERIFY(changed.isEmpty());
            // Row 180 is the half-way row of the drawn case, so white there shows that an
            // off-scale level drew nothing.
            QCOMPARE(strip.image().pixel(3, 180), qRgb(255, 255, 255));
            return;
        }
        QVERIFY(changed.contains(QPoint(3, expectedRow)));
        QCOMPARE(strip.image().pixel(3, expectedRow), qRgb(0, 255, 0));
        // Ten rows below the line the strip is still white, so the line is thinner than ten rows;
        // qMin caps the probed row at 360.
        QCOMPARE(strip.image().pixel(3, qMin(expectedRow + 10, 360)), qRgb(255, 255, 255));
    }

    void redrawingTheSameLineChangesNothing()
    {
        StripSurface strip;
        QVERIFY(!strip.drawLevelLine(100, 0, 40, 4, qRgb(255, 0, 0)).isEmpty());
        // Drawing in the same colour again changes no pixel, so the rectangle is empty; a new
        // colour changes the pixels once more.
        QVERIFY(strip.drawLevelLine(100, 0, 40, 4, qRgb(255, 0, 0)).isEmpty());
        QVERIFY(!strip.drawLevelLine(100, 0, 40, 4, qRgb(0, 255, 0)).isEmpty());
        strip.clear();
        QCOMPARE(strip.image().pixel(3, StripSurface::rowOf(40)), qRgb(255, 255, 255));
    }
};

QTEST_GUILESS_MAIN(TestStripSurface)
#include "tst_stripsurface.moc"
