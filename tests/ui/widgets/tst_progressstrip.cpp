#include "ui/widgets/ProgressStrip.h"

#include <QPaintEvent>
#include <QTest>

using namespace mirubena;

namespace {

// Collects what a widget is asked to repaint.
struct PaintedRegion : QObject
{
    QRegion region;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            region += static_cast<QPaintEvent *>(event)->region();
        return false;
    }
};

} // namespace

class TestProgressStrip : public QObject
{
    Q_OBJECT

private slots:
    // A strip shown larger in a fitted window repaints where a new line shows,
    // not where it lies on the strip's own 9 x 361 pixels.
    void repaintsWhereTheLineShows_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("shown");
        // A pen of 2 from 0 to 100 of 135 units across, half-way down: the
        // strip's pixel columns 0 to 7 of rows 179 and 180.
        QTest::newRow("as laid out") << QSize(9, 361) << QRect(0, 179, 8, 2);
        QTest::newRow("twice as large") << QSize(18, 722) << QRect(0, 358, 16, 4);
        QTest::newRow("three times") << QSize(27, 1083) << QRect(0, 537, 24, 6);
    }
    void repaintsWhereTheLineShows()
    {
        QFETCH(QSize, size);
        QFETCH(QRect, shown);
        ProgressStrip strip;
        strip.resize(size);
        strip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&strip));
        QTest::qWait(20);
        PaintedRegion painted;
        strip.installEventFilter(&painted);
        strip.drawLevelLine(100, 0, 27.0, 2, qRgb(0, 255, 0));
        QTRY_VERIFY(!painted.region.isEmpty());
        QVERIFY2(QRegion(shown).subtracted(painted.region).isEmpty(),
                 "the line's place on the screen is not all repainted");
    }
};

QTEST_MAIN(TestProgressStrip)
#include "tst_progressstrip.moc"
