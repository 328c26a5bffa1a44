/*
 * Checks countPoints, which samples a canvas on a mode's grid and counts the points that are
 * exactly green or exactly red. It is tried on uniform canvases and on single pixels placed on or
 * off the grid. A second test passes a callback and checks that it fires once per grid column,
 * with progressLevel mapping the first column to 100 and the last to 0.
 */
#include "core/measurement/PointCount.h"

#include <QTest>

using namespace mirubena;

namespace {

// Builds a uniform RGB32 canvas, so every grid point inside it reads the same colour.
QImage canvasOf(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

class TestPointCount : public QObject
{
    Q_OBJECT

private slots:
    void counts_data()
    {
        QTest::addColumn<QImage>("canvas");
        QTest::addColumn<bool>("turbo");
        QTest::addColumn<long long>("green");
        QTest::addColumn<long long>("red");

        const QSize size(455, 399);
        const QImage white = canvasOf(size, qRgb(255, 255, 255));
        QTest::newRow("white, normal") << white << false << 0LL << 0LL;
        QTest::newRow("white, turbo") << white << true << 0LL << 0LL;
        // Grid points inside the canvas: ceil(W/2) * ceil(H/2), ceil(W/4) * ceil(H/4).
        QTest::newRow("all green, normal") << canvasOf(size, qRgb(0, 255, 0)) << false << 228LL * 200 << 0LL;
        QTest::newRow("all green, turbo") << canvasOf(size, qRgb(0, 255, 0)) << true << 114LL * 100 << 0LL;
        QTest::newRow("all red, normal") << canvasOf(size, qRgb(255, 0, 0)) << false << 0LL << 228LL * 200;
        // The normal grid stops at 251 points per axis, as the progress test shows, so a 700 x 700
        // canvas gives 251 × 251 rather than 350 × 350.
        QTest::newRow("grid wider than canvas")
            << canvasOf(QSize(700, 700), qRgb(0, 255, 0)) << false << 251LL * 251 << 0LL;
        QTest::newRow("black counts for neither") << canvasOf(size, qRgb(0, 0, 0)) << false << 0LL << 0LL;
        QTest::newRow("near green counts for neither")
            << canvasOf(size, qRgb(0, 254, 0)) << false << 0LL << 0LL;
        QTest::newRow("near red counts for neither") << canvasOf(size, qRgb(255, 0, 1)) << true << 0LL << 0LL;

        // (3, 3) has odd coordinates, so it lies on neither the step-2 normal grid nor the step-4
        // turbo grid; (4, 8) lies on both.
        QImage odd = white;
        odd.setPixel(3, 3, qRgb(0, 255, 0));
        QTest::newRow("green at (3, 3), normal") << odd << false << 0LL << 0LL;
        QTest::newRow("green at (3, 3), turbo") << odd << true << 0LL << 0LL;
        QImage even = white;
        even.setPixel(4, 8, qRgb(0, 255, 0));
        QTest::newRow("green at (4, 8), normal") << even << false << 1LL << 0LL;
        QTest::newRow("green at (4, 8), turbo") << even << true << 1LL << 0LL;
    }
    void counts()
    {
        QFETCH(QImage, canvas);
        QFETCH(bool, turbo);
        QFETCH(long long, green);
        QFETCH(long long, red);
        const PointCounts counts = countPoints(canvas, turbo ? CountMode::Turbo : CountMode::Normal);
        QCOMPARE(counts.green, green);
        QCOMPARE(counts.red, red);
    }

    // The progress line falls from 100 to 0 units as x runs over its grid.
    void progressRunsOverEveryColumn_data()
    {
        QTest::addColumn<bool>("turbo");
        QTest::addColumn<int>("columns");
        QTest::newRow("normal") << false << 251;
        QTest::newRow("turbo") << true << 151;
    }
    void progressRunsOverEveryColumn()
    {
        QFETCH(bool, turbo);
        QFETCH(int, columns);
        const CountMode &mode = turbo ? CountMode::Turbo : CountMode::Normal;
        QList<int> seen;
        // The 10 x 10 canvas is far narrower than the grid, yet the callback still fires for all
        // 251 or 151 grid columns, not only those inside the image.
        countPoints(canvasOf(QSize(10, 10), qRgb(255, 255, 255)), mode, [&](int x) { seen.append(x); });
        QCOMPARE(seen.size(), columns);
        QCOMPARE(progressLevel(mode, seen.first()), 100.0);
        QCOMPARE(progressLevel(mode, seen.last()), 0.0);
    }
};

QTEST_GUILESS_MAIN(TestPointCount)
#include "tst_pointcount.moc"
