/*
 * Sends real mouse events to the load view Image1 and the canvas view Picture1, and checks that
 * what they draw lands on Picture1's canvas. The tests cover strokes with the left button,
 * straight edges with the right button, fills with Shift or Ctrl clicks, and the trace width set
 * through UpDown1 and Text1. Every test starts from a fresh MainWindowHarness, so each one begins
 * on a white canvas.
 */
#include "support/MainWindowHarness.h"
#include "support/MainWindowInput.h"

#include "ui/widgets/CanvasView.h"
#include "ui/widgets/LoadView.h"
#include "ui/widgets/UpDownControl.h"

#include <QLineEdit>
#include <QToolButton>

using namespace mirubena;

class TestTracing : public QObject
{
    Q_OBJECT

private slots:
    // The rules themselves are tested on the tracer alone; these rows prove
    // that each view hands it the positions, buttons and modifiers of real
    // mouse events, and that the view shows what was drawn.

    void leftStrokeOnTheLoadViewDrawsOnTheCanvas()
    {
        MainWindowHarness h;
        QTest::mousePress(h.form.Image1, Qt::LeftButton, {}, surfacePoint(100, 200));
        mouseMoveHolding(h.form.Image1, surfacePoint(101, 202), Qt::LeftButton);
        const RasterCanvas &canvas = h.form.Picture1->canvas();
        QCOMPARE(canvas.point(100, 200), Packed::Black);
        QCOMPARE(canvas.point(101, 202), Packed::Black);
        // Three black pixels: the two ends, which are one column and two rows apart, and one pixel
        // joining them.
        QCOMPARE(countOf(canvas, Packed::Black), 3);
        QTest::mouseRelease(h.form.Image1, Qt::LeftButton, {}, surfacePoint(101, 202));
        // A move after the release draws nothing more, even though the left button is reported
        // held.
        mouseMoveHolding(h.form.Image1, surfacePoint(150, 202), Qt::LeftButton); // the pen is up
        QCOMPARE(countOf(canvas, Packed::Black), 3);
    }

    void rightDragOnTheLoadViewDrawsOneStraightEdge()
    {
        MainWindowHarness h;
        QTest::mousePress(h.form.Image1, Qt::RightButton, {}, surfacePoint(100, 100));
        // The moves during the right-drag are ignored; only the press and release points set the
        // edge.
        mouseMoveHolding(h.form.Image1, surfacePoint(150, 300), Qt::RightButton);
        mouseMoveHolding(h.form.Image1, surfacePoint(300, 20), Qt::RightButton);
        QTest::mouseRelease(h.form.Image1, Qt::RightButton, {}, surfacePoint(200, 150));
        const RasterCanvas &canvas = h.form.Picture1->canvas();
        QCOMPARE(canvas.point(100, 100), Packed::Black);
        // (150, 125) is halfway along the edge from (100, 100) to (200, 150).
        QCOMPARE(canvas.point(150, 125), Packed::Black); // on the straight line
        QCOMPARE(canvas.point(200, 150), Packed::Black);
        QCOMPARE(canvas.point(150, 300), Packed::White); // the pointer's path left nothing
        QCOMPARE(canvas.point(300, 20), Packed::White);
        // The edge spans 101 columns, 100 to 200, and rises only 50 rows, so it takes one pixel
        // per column: 101 pixels.
        QCOMPARE(countOf(canvas, Packed::Black), 101);
    }

    void movesWithBothButtonsDrawNothing()
    {
        MainWindowHarness h;
        QTest::mousePress(h.form.Image1, Qt::LeftButton, {}, surfacePoint(10, 10));
        mouseMoveHolding(h.form.Image1, surfacePoint(60, 60), Qt::LeftButton | Qt::RightButton);
        mouseMoveHolding(h.form.Picture1, surfacePoint(90, 10), Qt::LeftButton | Qt::RightButton);
        // Only the press's dot at (10, 10) is black; moves with both buttons held draw on neither
        // view.
        QCOMPARE(countOf(h.form.Picture1->canvas(), Packed::Black), 1);
    }

    void strokesOnTheCanvasItself()
    {
        MainWindowHarness h;
        QTest::mousePress(h.form.Picture1, Qt::LeftButton, {}, surfacePoint(5, 5));
        mouseMoveHolding(h.form.Picture1, surfacePoint(25, 5), Qt::LeftButton);
        QTest::mouseRelease(h.form.Picture1, Qt::LeftButton, {}, surfacePoint(25, 5));
        mouseMoveHolding(h.form.Picture1, surfacePoint(25, 50), Qt::LeftButton); // the pen is up
        // The stroke from x 5 to x 25 on row 5 is 21 pixels; the later move with the pen up adds
        // none.
        QCOMPARE(countOf(h.form.Picture1->canvas(), Packed::Black), 21);
    }

    // Marking clicks on a canvas holding one square traced on the load view.
    void marking_data()
    {
        // Modifiers are stored as int and cast back to Qt::KeyboardModifiers for the click; the
        // colours are Packed values stored as int.
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QPoint>("click");
        QTest::addColumn<int>("insideColour");
        QTest::addColumn<int>("outsideColour");
        const int shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier;
        QTest::newRow("shift inside: red")
            << shift << QPoint(50, 50) << int(Packed::Red) << int(Packed::White);
        QTest::newRow("ctrl inside: green")
            << ctrl << QPoint(50, 50) << int(Packed::Green) << int(Packed::White);
        // A Shift click outside fills the background out to the edges and leaves the square's
        // inside white.
        QTest::newRow("shift outside: background red to the edges")
            << shift << QPoint(300, 300) << int(Packed::White) << int(Packed::Red);
        QTest::newRow("plain click: no marking")
            << 0 << QPoint(50, 50) << int(Packed::White) << int(Packed::White);
    }
    void marking()
    {
        QFETCH(int, modifiers);
        QFETCH(QPoint, click);
        QFETCH(int, insideColour);
        QFETCH(int, outsideColour);
        MainWindowHarness h;
        // The square from (20, 20) to (80, 80) splits the canvas: (30, 70) lies inside it, and the
        // corners (0, 0) and (454, 398) lie outside.
        traceSquare(h.form.Image1, QRect(QPoint(20, 20), QPoint(80, 80)));
        QTest::mouseClick(h.form.Picture1, Qt::LeftButton, Qt::KeyboardModifiers(modifiers),
                          surfacePoint(click.x(), click.y()));
        const RasterCanvas &canvas = h.form.Picture1->canvas();
        QCOMPARE(canvas.point(click.x(), click.y()), Packed::Black); // the dot after every press
        QCOMPARE(canvas.point(30, 70), insideColour);
        QCOMPARE(canvas.point(0, 0), outsideColour);
        QCOMPARE(canvas.point(454, 398), outsideColour);
        // (20, 60) is on the traced edge, which no fill changes.
        QCOMPARE(canvas.point(20, 60), Packed::Black);
    }

    // Up and down clicks on the real control, starting from a typed Text1.
    void traceWidthClicks_data()
    {
        // Each row gives the text typed into Text1, the button to click, the text expected
        // afterwards and the width the canvas should then have.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("text1");
        QTest::addColumn<int>("width");
        QTest::newRow("1 down") << "1" << false << "1" << 1;
        QTest::newRow("1 up") << "1" << true << "2" << 2;
        // 2.5 goes up by one to 3.5, and the canvas width becomes 4.
        QTest::newRow("2.5 up") << "2.5" << true << "3.5" << 4;
        // In the rows marked unchanged, Text1 keeps the typed text and the width stays at 1.
        QTest::newRow("not a number, down: unchanged") << "abc" << false << "abc" << 1;
        QTest::newRow("1.4 down: unchanged") << "1.4" << false << "1.4" << 1;
        QTest::newRow("-1 up: unchanged") << "-1" << true << "-1" << 1;
        QTest::newRow("32767 up: unchanged") << "32767" << true << "32767" << 1;
    }
    void traceWidthClicks()
    {
        QFETCH(QString, typed);
        QFETCH(bool, up);
        QFETCH(QString, text1);
        QFETCH(int, width);
        MainWindowHarness h;
        h.form.Text1->setText(typed);
        QTest::mouseClick(up ? h.form.UpDown1->upButton() : h.form.UpDown1->downButton(), Qt::LeftButton);
        QCOMPARE(h.form.Text1->text(), text1);
        QCOMPARE(h.form.Picture1->canvas().drawWidth(), width);
    }

    void widthAppliesToStrokesFromTheLoadView()
    {
        MainWindowHarness h;
        // Four clicks up from the starting "1" give "5".
        for (int i = 0; i < 4; ++i)
            QTest::mouseClick(h.form.UpDown1->upButton(), Qt::LeftButton);
        QCOMPARE(h.form.Text1->text(), QStringLiteral("5"));
        QTest::mouseClick(h.form.Image1, Qt::LeftButton, {}, surfacePoint(100, 100));
        // A width of 5 reaches (102, 100) and (100, 98), two pixels from the click at (100, 100).
        QCOMPARE(h.form.Picture1->canvas().point(102, 100), Packed::Black);
        QCOMPARE(h.form.Picture1->canvas().point(100, 98), Packed::Black);
    }
};

QTEST_MAIN(TestTracing)
#include "tst_tracing.moc"
