/*
 * Checks ViewMapping, which places a view's screen pixels over a canvas at a zoom and origin, and
 * which moves by zoom steps, zooming at the pointer, panning and pinching while its origin stays
 * on the canvas. Every expected number follows one scale: screen pixels per canvas pixel are the
 * zoom times the view's size over the canvas's. The last test hands mapped positions to a Tracer
 * drawing on a RasterCanvas and checks which canvas pixels turn black.
 */
#include "core/canvas/RasterCanvas.h"
#include "core/canvas/ViewMapping.h"
#include "core/measurement/Tracer.h"

#include <QTest>

// Lets QTest data columns and QFETCH hold a ViewMapping by value.
Q_DECLARE_METATYPE(mirubena::ViewMapping)

using namespace mirubena;

namespace {

const QSize Canvas(457, 401);

// Builds a mapping over the shared canvas; the view defaults to the canvas size, so the zoom alone
// sets the scale.
ViewMapping at(double zoom, QPointF origin, QSize view = Canvas)
{
    return ViewMapping{Canvas, view, zoom, origin};
}

} // namespace

// Where a view's screen pixels stand over the canvas, and what the pen is
// handed there, at every zoom, origin and view size.
class TestViewMapping : public QObject
{
    Q_OBJECT

private slots:
    void screenToCanvas_data()
    {
        QTest::addColumn<ViewMapping>("mapping");
        QTest::addColumn<QPointF>("screen");
        QTest::addColumn<QPointF>("pen");
        // Every row fits pen = origin + (screen + 0.5) ÷ scale − 0.5; at 4× from (100, 50), screen
        // 13 gives 100 + 13.5 ÷ 4 − 0.5 = 102.875.
        QTest::newRow("1×, as laid out") << at(1, {}) << QPointF(10, 20) << QPointF(10, 20);
        QTest::newRow("1×, a fraction kept") << at(1, {}) << QPointF(10.25, 20.75) << QPointF(10.25, 20.75);
        QTest::newRow("4×, the corner") << at(4, {}) << QPointF(0, 0) << QPointF(-0.375, -0.375);
        QTest::newRow("4×, from (100, 50)") << at(4, {100, 50}) << QPointF(13, 7) << QPointF(102.875, 51.375);
        QTest::newRow("8×, from a fraction")
            << at(8, {200.5, 100.25}) << QPointF(3, 5) << QPointF(200.4375, 100.4375);
        QTest::newRow("1.5×") << at(1.5, {12, 30}) << QPointF(4, 1) << QPointF(14.5, 30.5);
        // The view is twice the canvas, so the scale is 2 at 1×: (21 + 0.5) ÷ 2 − 0.5 = 10.25.
        QTest::newRow("a view twice the canvas, 1×")
            << at(1, {}, QSize(914, 802)) << QPointF(21, 41) << QPointF(10.25, 20.25);
        QTest::newRow("a view twice the canvas, 3×")
            << at(3, {60, 40}, QSize(914, 802)) << QPointF(8.5, 2.5) << QPointF(61, 40);
        // The view is half its canvas here, so 2× makes a scale of 1 and the pen is the screen
        // point plus the origin.
        QTest::newRow("a view half the canvas, 2×")
            << ViewMapping{QSize(400, 300), QSize(200, 150), 2, QPointF(5, 7)} << QPointF(10, 20)
            << QPointF(15, 27);
    }
    void screenToCanvas()
    {
        QFETCH(ViewMapping, mapping);
        QFETCH(QPointF, screen);
        QFETCH(QPointF, pen);
        QCOMPARE(mapping.penPosition(screen), pen);
        // pointed is the canvas point at the screen pixel's centre, half a pixel past the pen, and
        // screenPosition must undo penPosition exactly.
        QCOMPARE(mapping.pointed(screen), pen + QPointF(0.5, 0.5));
        QCOMPARE(mapping.screenPosition(pen), screen);
    }

    void onlyTheLaidOutWholeCanvasIsIdentity()
    {
        QVERIFY(at(1, {}).isIdentity());
        QVERIFY(!at(2, {}).isIdentity());
        QVERIFY(!at(1, {}, QSize(914, 802)).isIdentity());
    }

    void zoomSteps_data()
    {
        QTest::addColumn<double>("from");
        QTest::addColumn<int>("steps");
        QTest::addColumn<double>("to");
        QTest::newRow("in from 1") << 1.0 << 1 << 1.5;
        QTest::newRow("two in from 1.5") << 1.5 << 2 << 3.0;
        // Three steps in from 6 stop at 8, and a step out from 1 stays at 1, so the zoom is held
        // between 1 and 8.
        QTest::newRow("beyond 8") << 6.0 << 3 << 8.0;
        QTest::newRow("out from 4") << 4.0 << -1 << 3.0;
        QTest::newRow("below 1") << 1.0 << -1 << 1.0;
    }
    void zoomSteps()
    {
        QFETCH(double, from);
        QFETCH(int, steps);
        QFETCH(double, to);
        QCOMPARE(ViewMapping::steppedZoom(from, steps), to);
    }

    // The canvas point under the pointer stays there (to a screen pixel's
    // rounding), unless that would show beyond the canvas.
    void zoomingKeepsThePointUnderThePointer_data()
    {
        QTest::addColumn<ViewMapping>("before");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QPointF>("screen");
        QTest::addColumn<QPointF>("origin");
        // The pointed point is (200, 100); at 4× it stays under the pointer with origin 200 − 200
        // ÷ 4 = 150 and 100 − 100 ÷ 4 = 75.
        QTest::newRow("1× to 4× at (200, 100)")
            << at(1, {}) << 4.0 << QPointF(199.5, 99.5) << QPointF(150, 75);
        QTest::newRow("4× to 8×") << at(4, {150, 75}) << 8.0 << QPointF(199.5, 99.5) << QPointF(175, 87.5);
        QTest::newRow("at the corner") << at(1, {}) << 2.0 << QPointF(-0.5, -0.5) << QPointF(0, 0);
        // Kept under the pointer, the origin would be 456.5 − 456.5 ÷ 2 = 228.25; it is held at
        // 457 − 457 ÷ 2 = 228.5, so the view ends at the canvas edge.
        QTest::newRow("near the far corner, held inside")
            << at(1, {}) << 2.0 << QPointF(456, 400) << QPointF(228.5, 200.5);
        QTest::newRow("back to 1×") << at(4, {150, 75}) << 1.0 << QPointF(100, 100) << QPointF(0, 0);
    }
    void zoomingKeepsThePointUnderThePointer()
    {
        QFETCH(ViewMapping, before);
        QFETCH(double, zoom);
        QFETCH(QPointF, screen);
        QFETCH(QPointF, origin);
        const ViewMapping after = before.zoomedAt(zoom, screen);
        QCOMPARE(after.zoom, zoom);
        QCOMPARE(after.origin, origin);
    }

    void panningStaysOnTheCanvas_data()
    {
        QTest::addColumn<QPointF>("distance");
        QTest::addColumn<QPointF>("origin");
        // The origin moves against the drag by the distance over the zoom: 100 − 40 ÷ 4 = 90.
        QTest::newRow("left by 40 screen pixels") << QPointF(40, 0) << QPointF(90, 50);
        QTest::newRow("up and right") << QPointF(-20, 8) << QPointF(105, 48);
        QTest::newRow("past the top-left corner") << QPointF(1000, 1000) << QPointF(0, 0);
        QTest::newRow("past the far corner")
            << QPointF(-5000, -5000) << QPointF(457 - 457 / 4.0, 401 - 401 / 4.0);
    }
    void panningStaysOnTheCanvas()
    {
        QFETCH(QPointF, distance);
        QFETCH(QPointF, origin);
        QCOMPARE(at(4, {100, 50}).pannedBy(distance).origin, origin);
    }

    // Two fingers: the zoom follows their spread onto a step, the canvas point
    // between them follows their midpoint.
    void pinching_data()
    {
        QTest::addColumn<ViewMapping>("before");
        QTest::addColumn<QList<QPointF>>("fingers"); // a0, b0, a1, b1
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QPointF>("origin");
        // The spread doubles from 20 to 40 around a fixed midpoint (200, 100). Keeping the canvas
        // point 200.5 there would need origin 100.25, and the expected 100.5 is that value on the
        // half-pixel grid of a 2× screen pixel.
        QTest::newRow("spread to twice at 1×")
            << at(1, {}) << QList<QPointF>{{190, 100}, {210, 100}, {180, 100}, {220, 100}} << 2.0
            << QPointF(100.5, 50.5);
        QTest::newRow("2.4 times rests on 2")
            << at(1, {}) << QList<QPointF>{{190, 100}, {210, 100}, {176, 100}, {224, 100}} << 2.0
            << QPointF(100.5, 50.5);
        QTest::newRow("pinched in from 4× to 1×")
            << at(4, {150, 75}) << QList<QPointF>{{100, 100}, {140, 100}, {115, 100}, {125, 100}} << 1.0
            << QPointF(0, 0);
        QTest::newRow("moved together: a pan")
            << at(4, {100, 50}) << QList<QPointF>{{100, 100}, {140, 100}, {60, 100}, {100, 100}} << 4.0
            << QPointF(110, 50);
        // A starting spread of zero leaves the zoom and origin as they were, even though the
        // fingers then part.
        QTest::newRow("fingers that start together")
            << at(4, {100, 50}) << QList<QPointF>{{100, 100}, {100, 100}, {80, 100}, {120, 100}} << 4.0
            << QPointF(100, 50);
        // A spread from 20 to 100 asks for 20×, which is held at 8. The canvas point under the
        // midpoint (120, 100) needs origin 115.0625, and the expected 115.125 is that value on the
        // 1/8 grid.
        QTest::newRow("five times from 4× stops at 8×")
            << at(4, {100, 50}) << QList<QPointF>{{110, 100}, {130, 100}, {70, 100}, {170, 100}} << 8.0
            << QPointF(115.125, 62.625);
    }
    void pinching()
    {
        QFETCH(ViewMapping, before);
        QFETCH(QList<QPointF>, fingers);
        QFETCH(double, zoom);
        QFETCH(QPointF, origin);
        const ViewMapping after = before.pinched(fingers[0], fingers[1], fingers[2], fingers[3]);
        QCOMPARE(after.zoom, zoom);
        QCOMPARE(after.origin, origin);
    }

    void rectanglesBothWays()
    {
        const ViewMapping m = at(4, {100, 50});
        // Canvas pixel (102, 51) is 2 and 1 pixels from the origin, each 4 screen pixels wide.
        QCOMPARE(m.screenRect(QRect(102, 51, 1, 1)), QRect(8, 4, 4, 4));
        QCOMPARE(m.canvasRect(QRect(9, 5, 2, 2)), QRect(102, 51, 1, 1));
        // Screen pixels 7 and 8 fall at canvas 101.75 and 102, so the rectangle spans canvas
        // pixels 101 and 102; rows 3 and 4 span 50 and 51 the same way.
        QCOMPARE(m.canvasRect(QRect(7, 3, 2, 2)), QRect(101, 50, 2, 2));
        QCOMPARE(m.visible(), QRectF(100, 50, 457 / 4.0, 401 / 4.0));
    }

    // Strokes at 4× from (100, 50) land on the canvas pixels under the
    // pointer: screen pixel p is over canvas pixel 100 + p ÷ 4 (whole part).
    // Handed origin + p ÷ 4 instead, the pen would round half a pixel down and
    // right: (103.25, 51.75) would draw at (103, 52).
    void strokesAtFourTimesLandUnderThePointer()
    {
        const ViewMapping m = at(4, {100, 50});
        RasterCanvas canvas(Canvas);
        Tracer pen(canvas);
        pen.canvasPressed(m.penPosition(QPointF(13, 7)), Qt::NoModifier); // over (103, 51)
        pen.canvasMoved(m.penPosition(QPointF(47, 7)), Qt::LeftButton);   // over (111, 51)
        pen.canvasMoved(m.penPosition(QPointF(47, 42)), Qt::LeftButton);  // over (111, 60)
        // The pen was handed (102.875, 51.375), (111.375, 51.375) and (111.375, 60.125), which
        // land on the pixels named beside each call.
        pen.canvasReleased();
        for (int x = 103; x <= 111; ++x)
            QCOMPARE(canvas.point(x, 51), Packed::Black);
        for (int y = 51; y <= 60; ++y)
            QCOMPARE(canvas.point(111, y), Packed::Black);
        QCOMPARE(canvas.point(103, 52), Packed::White);
        QCOMPARE(canvas.point(112, 55), Packed::White);
        QCOMPARE(canvas.point(111, 61), Packed::White);

        // A right-drag edge on the load view, from a fraction to a fraction.
        pen.loadViewPressed(m.penPosition(QPointF(3, 80)), Qt::RightButton);  // over (100, 70)
        // The pen gets (100.375, 69.625) and (100.375, 74.375), so the edge runs from row 70 to
        // row 74.
        pen.loadViewReleased(m.penPosition(QPointF(3, 99)), Qt::RightButton); // over (100, 74)
        for (int y = 70; y <= 74; ++y)
            QCOMPARE(canvas.point(100, y), Packed::Black);
        QCOMPARE(canvas.point(100, 75), Packed::White);
        QCOMPARE(canvas.point(100, 69), Packed::White);
    }
};

QTEST_GUILESS_MAIN(TestViewMapping)
#include "tst_viewmapping.moc"
