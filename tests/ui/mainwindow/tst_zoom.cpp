#include "support/BalloonPlacement.h"
#include "support/MainWindowHarness.h"
#include "support/MainWindowInput.h"

#include "ui/widgets/Balloon.h"
#include "ui/widgets/CanvasView.h"
#include "ui/widgets/LoadView.h"

#include <QLineEdit>
#include <QPushButton>
#include <QWheelEvent>

using namespace mirubena;

namespace {

// Wheel notches (positive: in) over a surface pixel of a view.
void wheel(QWidget *view, QPoint surface, int notches)
{
    const QPointF at(surfacePoint(surface.x(), surface.y()));
    QWheelEvent event(at, view->mapToGlobal(at), QPoint(),
                      QPoint(0, notches * QWheelEvent::DefaultDeltasPerStep), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &event);
}

// Four notches at surface pixel (199, 99) zoom from 1× to 4×: the origin
// is 0.75 × (199.5, 99.5) = (149.625, 74.625), put on whole screen pixels
// (quarters of a canvas pixel).
constexpr QPointF FourTimesOrigin(149.75, 74.75);

} // namespace

// Both views zoom and pan together; at any zoom the pen draws under the
// pointer, and a new measurement starts at 1×.
class TestZoom : public QObject
{
    Q_OBJECT

private slots:
    void wheelZoomsBothViewsAtThePointer_data()
    {
        QTest::addColumn<bool>("onLoadView");
        QTest::newRow("over the load view") << true;
        QTest::newRow("over the canvas") << false;
    }
    void wheelZoomsBothViewsAtThePointer()
    {
        QFETCH(bool, onLoadView);
        MainWindowHarness h;
        SurfaceView *view = onLoadView ? static_cast<SurfaceView *>(h.form.Image1) : h.form.Picture1;
        wheel(view, QPoint(199, 99), 1);
        QCOMPARE(h.form.Picture1->mapping().zoom, 1.5);
        wheel(view, QPoint(199, 99), 3);
        for (SurfaceView *shown :
             {static_cast<SurfaceView *>(h.form.Image1), static_cast<SurfaceView *>(h.form.Picture1)}) {
            QCOMPARE(shown->mapping().zoom, 4.0);
            // Canvas pixel (199, 99) is still under the pointer.
            QCOMPARE(shown->mapping().penPosition(QPointF(199, 99)).toPoint(), QPoint(199, 99));
        }
        wheel(view, QPoint(199, 99), -9);
        QCOMPARE(h.form.Picture1->mapping().zoom, 1.0);
        QCOMPARE(h.form.Image1->mapping().origin, QPointF(0, 0));
    }

    void keysZoomAroundTheCentreAndPan()
    {
        ActiveMainWindow h;
        key(h.form, Qt::Key_Plus);
        QCOMPARE(h.form.Picture1->mapping().zoom, 1.5);
        key(h.form, Qt::Key_Plus, Qt::KeypadModifier);
        QCOMPARE(h.form.Picture1->mapping().zoom, 2.0);
        // The canvas is 455 × 399: canvas point (228, 200) stays at the centre.
        QCOMPARE(h.form.Picture1->mapping().origin, QPointF(114, 100));
        key(h.form, Qt::Key_Right); // a quarter of 455 screen pixels: 56.875, on half pixels 57
        QCOMPARE(h.form.Image1->mapping().origin, QPointF(171, 100));
        key(h.form, Qt::Key_Up); // a quarter of 399: 49.875, on half pixels 50
        QCOMPARE(h.form.Image1->mapping().origin, QPointF(171, 50));
        key(h.form, Qt::Key_Up); // held at the top
        QCOMPARE(h.form.Image1->mapping().origin, QPointF(171, 0));
        key(h.form, Qt::Key_Minus, Qt::KeypadModifier);
        QCOMPARE(h.form.Picture1->mapping().zoom, 1.5);
        key(h.form, Qt::Key_0);
        QCOMPARE(h.form.Picture1->mapping().zoom, 1.0);
        QCOMPARE(h.form.Picture1->mapping().origin, QPointF(0, 0));
    }

    // Typing into a field is typing, not zooming.
    void aFieldKeepsItsKeys()
    {
        ActiveMainWindow h;
        h.form.Text5->setFocus();
        h.form.Text5->clear();
        QTest::keyClicks(h.form.Text5, QStringLiteral("+10"));
        QCOMPARE(h.form.Text5->text(), QStringLiteral("+10"));
        QCOMPARE(h.form.Picture1->mapping().zoom, 1.0);
    }

    void middleDragPansWithoutDrawing()
    {
        MainWindowHarness h;
        // 2× at the corner: canvas point 0.5 stays under it, from an origin
        // of 0.25 put on half pixels, 0.5.
        wheel(h.form.Picture1, QPoint(0, 0), 2);
        QTest::mousePress(h.form.Picture1, Qt::MiddleButton, {}, surfacePoint(100, 100));
        mouseMoveHolding(h.form.Picture1, surfacePoint(60, 90), Qt::MiddleButton);
        QTest::mouseRelease(h.form.Picture1, Qt::MiddleButton, {}, surfacePoint(60, 90));
        QCOMPARE(h.form.Image1->mapping().origin, QPointF(20.5, 5.5));
        QCOMPARE(countOf(h.form.Picture1->canvas(), Packed::White), 455 * 399);
    }

    // A square traced at 4× is a quarter of its screen size on the canvas,
    // under the pointer, and shown there as crisp 4 × 4 squares; a fill
    // inside marks exactly its inside.
    void aSquareAtFourTimes()
    {
        MainWindowHarness h;
        wheel(h.form.Picture1, QPoint(199, 99), 4);
        QCOMPARE(h.form.Picture1->mapping().origin, FourTimesOrigin);
        // Screen (20, 20) is over canvas (154.875, 79.875): pen (154.375, 79.375).
        traceSquare(h.form.Picture1, QRect(QPoint(20, 20), QPoint(180, 140)));
        const RasterCanvas &canvas = h.form.Picture1->canvas();
        QCOMPARE(canvas.point(154, 79), Packed::Black);
        QCOMPARE(canvas.point(194, 109), Packed::Black);
        QCOMPARE(canvas.point(153, 79), Packed::White);
        QCOMPARE(canvas.point(195, 109), Packed::White);
        QCOMPARE(countOf(canvas, Packed::Black), 2 * 41 + 2 * 29);

        // Canvas pixel 154 covers screen pixels 17 to 20 (4.25 × 4 = 17).
        const QImage shown = h.form.Picture1->grab().toImage();
        for (int x = 17; x <= 20; ++x)
            QCOMPARE(shown.pixel(surfacePoint(x, 50)) & RGB_MASK, qRgb(0, 0, 0) & RGB_MASK);
        QCOMPARE(shown.pixel(surfacePoint(16, 50)) & RGB_MASK, qRgb(255, 255, 255) & RGB_MASK);
        QCOMPARE(shown.pixel(surfacePoint(21, 50)) & RGB_MASK, qRgb(255, 255, 255) & RGB_MASK);

        mark(h.form, QPoint(100, 80), Qt::ShiftModifier);
        QCOMPARE(countOf(canvas, Packed::Red), 39 * 29 - 1); // less the click's own dot
    }

    // Tracing with the pointer resting near the right edge pans the views,
    // and the stroke follows to what comes under the pointer.
    void aStrokeNearTheEdgePans()
    {
        MainWindowHarness h;
        wheel(h.form.Picture1, QPoint(199, 99), 4);
        const double right = h.form.Picture1->mapping().visible().right();
        QTest::mousePress(h.form.Picture1, Qt::LeftButton, {}, surfacePoint(400, 200));
        mouseMoveHolding(h.form.Picture1, surfacePoint(450, 200), Qt::LeftButton);
        QTRY_VERIFY(h.form.Picture1->mapping().visible().right() > right + 10);
        QTest::mouseRelease(h.form.Picture1, Qt::LeftButton, {}, surfacePoint(450, 200));
        const ViewMapping now = h.form.Image1->mapping();
        QVERIFY(now.origin.x() > FourTimesOrigin.x());
        QCOMPARE(now.origin.y(), FourTimesOrigin.y());
        const QPoint end = now.penPosition(QPointF(450, 200)).toPoint();
        QVERIFY(end.x() > int(right));
        QCOMPARE(h.form.Picture1->canvas().point(end.x(), end.y()), Packed::Black);
        QCOMPARE(h.form.Picture1->canvas().point(int(right), end.y()), Packed::Black);
    }

    // A layout may show the views larger: the whole canvas still fills each at
    // 1×, a canvas pixel two screen pixels square at twice the size.
    void aViewLaidOutTwiceAsLarge()
    {
        MainWindowHarness h;
        for (SurfaceView *view :
             {static_cast<SurfaceView *>(h.form.Image1), static_cast<SurfaceView *>(h.form.Picture1)})
            view->resize(2 * 455 + 2, 2 * 399 + 2);
        QTest::mouseClick(h.form.Picture1, Qt::LeftButton, {},
                          surfacePoint(201, 101)); // over (100.75, 50.75)
        QCOMPARE(h.form.Picture1->canvas().point(100, 50), Packed::Black);
        QCOMPARE(countOf(h.form.Picture1->canvas(), Packed::Black), 1);
        const QImage shown = h.form.Picture1->grab().toImage();
        for (const QPoint p : {QPoint(200, 100), QPoint(201, 101)})
            QCOMPARE(shown.pixel(surfacePoint(p.x(), p.y())) & RGB_MASK, qRgb(0, 0, 0) & RGB_MASK);
        QCOMPARE(shown.pixel(surfacePoint(202, 100)) & RGB_MASK, qRgb(255, 255, 255) & RGB_MASK);
        QCOMPARE(shown.pixel(surfacePoint(909, 797)) & RGB_MASK, qRgb(255, 255, 255) & RGB_MASK);

        wheel(h.form.Image1, QPoint(400, 200), 2); // 2×, a canvas pixel 4 screen pixels square
        QCOMPARE(h.form.Picture1->mapping().factor(), 4.0);
        QCOMPARE(h.form.Image1->mapping().visible().size(), QSizeF(455 / 2.0, 399 / 2.0));
    }

    // Zoomed, the load view draws the picture from its own finer pixels: a
    // line half a canvas pixel wide, grey at 1×, shows dark at 4×.
    void theLoadViewShowsThePicturesOwnDetail()
    {
        MainWindowHarness h;
        QImage picture(2 * 455, 2 * 399, QImage::Format_RGB32);
        picture.fill(Qt::white);
        for (int y = 0; y < picture.height(); ++y)
            picture.setPixel(401, y, qRgb(0, 0, 0)); // canvas x 200.5 to 201
        h.form.setPicture(picture, QStringLiteral("line.bmp"));
        wheel(h.form.Image1, QPoint(199, 99), 4);
        QCOMPARE(h.form.Image1->mapping().origin, FourTimesOrigin);
        // Canvas x 200.5 to 201 is screen 203 to 205 from 149.75 at 4×.
        const QImage shown = h.form.Image1->grab().toImage();
        QVERIFY(qRed(shown.pixel(surfacePoint(204, 50))) < 100);
        QVERIFY(qRed(shown.pixel(surfacePoint(198, 50))) > 200);
        QVERIFY(qRed(shown.pixel(surfacePoint(210, 50))) > 200);
    }

    // At any zoom the leak's hint lies off the canvas, where the gap may be,
    // close to the view and whole inside the window.
    void theLeakHintStaysOffTheCanvasAtFourTimes()
    {
        ActiveMainWindow h;
        wheel(h.form.Picture1, QPoint(199, 99), 4);
        mark(h.form, QPoint(300, 300), Qt::ShiftModifier); // nothing traced: fills to the edge
        Balloon *balloon = h.form.hintBalloon();
        QTRY_VERIFY(balloon->isVisible());
        const QRect view = BalloonPlacement::inWindow(h.form.Picture1);
        QVERIFY(!balloon->geometry().intersects(view));
        QVERIFY(h.form.rect().contains(balloon->geometry()));
        QVERIFY2(BalloonPlacement::gapBetween(balloon->geometry(), view) < 80,
                 qPrintable(QString::number(BalloonPlacement::gapBetween(balloon->geometry(), view))));
    }

    void aNewMeasurementStartsAtOneTimes_data()
    {
        QTest::addColumn<bool>("next");
        QTest::newRow("やり直し (Command3)") << false;
        QTest::newRow("next specimen (Command2)") << true;
    }
    void aNewMeasurementStartsAtOneTimes()
    {
        QFETCH(bool, next);
        MainWindowHarness h;
        wheel(h.form.Image1, QPoint(300, 300), 3);
        QCOMPARE(h.form.Image1->mapping().zoom, 3.0);
        QTest::mouseClick(next ? h.form.Command2 : h.form.Command3, Qt::LeftButton);
        QCOMPARE(h.form.Image1->mapping().zoom, 1.0);
        QCOMPARE(h.form.Picture1->mapping().origin, QPointF(0, 0));
    }
};

QTEST_MAIN(TestZoom)
#include "tst_zoom.moc"
