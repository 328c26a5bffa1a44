/*
 * Tests markingOnEdgeNearest, which finds the coloured border pixel nearest a click, or nothing
 * when no colour reaches the border. Canvases are drawn as character rows through fromArt.
 */
#include "core/measurement/LeakEdge.h"
#include "support/CanvasArt.h"

#include <QTest>

using namespace mirubena;
using namespace CanvasArt;

// Registers the optional type so it can serve as a data column.
Q_DECLARE_METATYPE(std::optional<QPoint>)

// Where the leak balloon points: the colour on the canvas's border nearest
// to the click that filled it.
class TestLeakEdge : public QObject
{
    Q_OBJECT

private slots:
    void edgePoint_data()
    {
        QTest::addColumn<QStringList>("art");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<std::optional<QPoint>>("edge");
        QTest::newRow("green out through the right edge")
            << QStringList{"......", "..####", "..#ggg", "..####"} << QPoint(3, 2)
            << std::optional<QPoint>(QPoint(5, 2));
        // From (1, 2) the border pixel (0, 2) is one step away and wins.
        QTest::newRow("red over the whole border: the nearest")
            << QStringList{"rrrrrr", "r####r", "r#..#r", "r####r", "rrrrrr"} << QPoint(1, 2)
            << std::optional<QPoint>(QPoint(0, 2));
        QTest::newRow("inside an outline: nothing on the border")
            << QStringList{"......", ".####.", ".#gg#.", ".####."} << QPoint(2, 2) << std::optional<QPoint>();
        // In one row every pixel is on the border.
        QTest::newRow("a one-row canvas")
            << QStringList{"..g"} << QPoint(0, 0) << std::optional<QPoint>(QPoint(2, 0));
    }
    void edgePoint()
    {
        QFETCH(QStringList, art);
        QFETCH(QPoint, from);
        QFETCH(std::optional<QPoint>, edge);
        QCOMPARE(markingOnEdgeNearest(fromArt(art).image(), from), edge);
    }
};

QTEST_GUILESS_MAIN(TestLeakEdge)
#include "tst_leakedge.moc"
