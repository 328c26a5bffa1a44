/*
 * Drives a Tracer over a RasterCanvas with GestureScript commands and checks what CanvasHistory
 * records. Canvases are written as character art, with '#' black, 'r' red and 'g' green. As the
 * states show, a left view press inks, a canvas press leaves a black dot with a red fill on shift
 * or a green one on ctrl, and a right drag draws an edge. The tests cover one step per gesture,
 * exact undo and redo with the rectangles they report, dropped redo steps, the limit, step memory,
 * reset and the fill's edge flag.
 */
#include "core/canvas/CanvasHistory.h"
#include "core/canvas/RasterCanvas.h"
#include "core/measurement/Tracer.h"
#include "support/CanvasArt.h"
#include "support/GestureScript.h"

#include <QTest>

using namespace mirubena;
using namespace CanvasArt;
using GestureScript::gesture;
using GestureScript::perform;

namespace {

// A 5 by 4 outline at columns 1 to 5 and rows 1 to 4 of a 10 by 6 canvas, with a 3 by 2 white
// inside.
const QStringList box{"..........", ".#####....", ".#...#....", ".#...#....", ".#####....", ".........."};

// A stroke of width 1 from (x, 0) to (x, 2) on a tall, narrow canvas.
QString columnStroke(int x)
{
    // Inks column x from row 0 to row 2; on a 3-row canvas that is the whole column.
    return QStringLiteral("view press left %1 0; view move left %1 2; view release left %1 2").arg(x);
}

} // namespace

class TestCanvasHistory : public QObject
{
    Q_OBJECT

private slots:
    // Each gesture is one step: undo walks back through the states after each
    // gesture to the start, redo walks forward again.
    void gesturesAreSteps_data()
    {
        QTest::addColumn<QStringList>("gestures");
        QTest::addColumn<QList<QStringList>>("states"); // the canvas after each gesture

        // The shift press fills the inside red round a black dot at (3, 2). The ctrl press at (9,
        // 0) fills the outside green, and the left move in the same gesture then inks (9, 0) and
        // (9, 1) black over it.
        QTest::newRow("stroke, fill inside, fill leaking outside")
            << QStringList{"view press left 7 1; view move left 7 4; view release left 7 4",
                           "canvas press shift 3 2; canvas release",
                           "canvas press ctrl 9 0; canvas move left 9 1; canvas release"}
            << QList<QStringList>{
                   {"..........", ".#####.#..", ".#...#.#..", ".#...#.#..", ".#####.#..", ".........."},
                   {"..........", ".#####.#..", ".#r#r#.#..", ".#rrr#.#..", ".#####.#..", ".........."},
                   {"ggggggggg#", "g#####g#g#", "g#r#r#g#gg", "g#rrr#g#gg", "g#####g#gg", "gggggggggg"}};
        // The right button draws only a straight edge from press to release: the move to (9, 2)
        // leaves no mark.
        QTest::newRow("right-drag edge: press dot and edge in one step")
            << QStringList{"view press right 6 0; view release right 9 0",
                           "view press right 6 5; view move right 9 2; view release right 9 5"}
            << QList<QStringList>{
                   {"......####", ".#####....", ".#...#....", ".#...#....", ".#####....", ".........."},
                   {"......####", ".#####....", ".#...#....", ".#...#....", ".#####....", "......####"}};
        // Lines drawn up and to the left, one-pixel steps diagonally back among
        // them: undo takes away every pixel they drew.
        QTest::newRow("strokes up and to the left")
            << QStringList{"view press left 9 5; view move left 8 4; view move left 7 3; view move left 7 0; "
                           "view release left 7 0",
                           "view press left 4 5; view move left 0 5; view move left 0 4; view release left 0 4"}
            << QList<QStringList>{
                   {".......#..", ".#####.#..", ".#...#.#..", ".#...#.#..", ".#####..#.", ".........#"},
                   {".......#..", ".#####.#..", ".#...#.#..", ".#...#.#..", "######..#.", "#####....#"}};
        // The dot at (7, 2) and the red fill round the dot at (3, 3) fall in one gesture and so in
        // one step.
        QTest::newRow("two presses in one gesture")
            << QStringList{"view press left 7 2; canvas press shift 3 3; view release left 7 2"}
            << QList<QStringList>{
                   {"..........", ".#####....", ".#rrr#.#..", ".#r#r#....", ".#####....", ".........."}};
    }
    void gesturesAreSteps()
    {
        QFETCH(QStringList, gestures);
        QFETCH(QList<QStringList>, states);
        RasterCanvas canvas = fromArt(box);
        CanvasHistory history(canvas);
        // Given the history, the tracer records each gesture into it; fillReachingTheEdge builds
        // one without.
        Tracer tracer(canvas, &history);
        for (qsizetype i = 0; i < gestures.size(); ++i) {
            gesture(tracer, gestures[i]);
            QCOMPARE(toArt(canvas), states[i]);
            // steps() grows by exactly one per gesture.
            QCOMPARE(history.steps(), int(i + 1));
        }
        for (qsizetype i = gestures.size() - 1; i >= 0; --i) {
            const QStringList was = toArt(canvas);
            // undo returns the rectangle it restored; the loop below checks it against every
            // changed pixel.
            const QRect restored = history.undo();
            const QStringList now = toArt(canvas);
            QCOMPARE(now, i > 0 ? states[i - 1] : box);
            // Every pixel the undo changed lies in the rectangle it reports.
            for (int y = 0; y < now.size(); ++y)
                for (int x = 0; x < now[y].size(); ++x)
                    QVERIFY(was[y][x] == now[y][x] || restored.contains(x, y));
        }
        QVERIFY(!history.canUndo());
        // With nothing left to undo, undo returns an empty rectangle; limit() relies on this to
        // count steps.
        QCOMPARE(history.undo(), QRect());
        for (const QStringList &state : states) {
            // Each redo returns a non-empty rectangle and brings back the states in their original
            // order.
            QVERIFY(!history.redo().isEmpty());
            QCOMPARE(toArt(canvas), state);
        }
        QVERIFY(!history.canRedo());
    }

    // A middle press draws nothing but leaves the pen down, so a later move
    // with the left button draws outside any gesture: a step of its own.
    void gestureThatDrawsNothingIsNoStep()
    {
        RasterCanvas canvas = fromArt(box);
        CanvasHistory history(canvas);
        Tracer tracer(canvas, &history);
        // The middle button draws nothing, so no step is recorded, yet the pen stays down.
        gesture(tracer, "view press middle 2 2; view move middle 4 4; view release middle 4 4");
        QCOMPARE(history.steps(), 0);
        QCOMPARE(toArt(canvas), box);
        // A left move with no press inks from the pen's last point and counts as a step.
        gesture(tracer, "view move left 9 0");
        QCOMPARE(history.steps(), 1);
        // A press with no modifier fills nothing but still inks a dot, so it is a step too.
        gesture(tracer, "canvas press none 9 5; canvas release");
        QCOMPARE(history.steps(), 2);
        history.undo();
        history.undo();
        QCOMPARE(toArt(canvas), box);
    }

    void newChangeDropsTheStepsForward()
    {
        // A blank 10 by 3 canvas, where each columnStroke inks one whole column.
        RasterCanvas canvas(QSize(10, 3));
        CanvasHistory history(canvas);
        Tracer tracer(canvas, &history);
        gesture(tracer, columnStroke(1));
        gesture(tracer, columnStroke(3));
        history.undo();
        QVERIFY(history.canRedo());
        // Drawing after an undo discards the undone stroke at column 3 from the redo side.
        gesture(tracer, columnStroke(5));
        QVERIFY(!history.canRedo());
        QCOMPARE(history.redo(), QRect());
        // Only columns 1 and 5 are inked; the stroke at column 3 stays undone.
        QCOMPARE(toArt(canvas), QStringList({".#...#....", ".#...#....", ".#...#...."}));
        history.undo();
        history.undo();
        QCOMPARE(toArt(canvas), QStringList({"..........", "..........", ".........."}));
    }

    // Ctrl+Z in the middle of a stroke: what was drawn so far is a step, and
    // what the stroke draws after the undo is the next one.
    void undoDuringAGestureClosesItFirst()
    {
        RasterCanvas canvas(QSize(6, 3));
        CanvasHistory history(canvas);
        Tracer tracer(canvas, &history);
        perform(tracer, "view press left 0 0");
        perform(tracer, "view move left 2 0");
        // The stroke so far covers (0, 0) to (2, 0), so the undo reports that 3 by 1 rectangle.
        QCOMPARE(history.undo(), QRect(0, 0, 3, 1));
        QCOMPARE(toArt(canvas), QStringList({"......", "......", "......"}));
        perform(tracer, "view move left 2 2");
        perform(tracer, "view release left 2 2");
        // The pen goes on from where it was, so the stroke's rest starts at (2, 0).
        QCOMPARE(toArt(canvas), QStringList({"..#...", "..#...", "..#..."}));
        history.undo();
        QCOMPARE(toArt(canvas), QStringList({"......", "......", "......"}));
        history.redo();
        QCOMPARE(toArt(canvas), QStringList({"..#...", "..#...", "..#..."}));
    }

    void limit_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("gestures");
        // Five strokes with room for three: the three newest undo, and columns 0 and 1 stay black.
        QTest::newRow("small limit keeps the newest") << 3 << 5;
        QTest::newRow("default keeps at least 100") << CanvasHistory::DefaultLimit << 100;
        QTest::newRow("default, one beyond")
            << CanvasHistory::DefaultLimit << CanvasHistory::DefaultLimit + 1;
    }
    void limit()
    {
        QFETCH(int, limit);
        QFETCH(int, gestures);
        // The canvas is as wide as the gesture count, so each stroke gets its own column.
        RasterCanvas canvas(QSize(gestures, 3));
        CanvasHistory history(canvas, limit);
        Tracer tracer(canvas, &history);
        for (int x = 0; x < gestures; ++x)
            gesture(tracer, columnStroke(x));
        int undone = 0;
        while (!history.undo().isEmpty())
            ++undone;
        // Undo stops when it returns an empty rectangle, so undone counts the steps kept.
        QCOMPARE(undone, std::min(limit, gestures));
        // The oldest strokes beyond the limit stay; the rest are gone.
        const int kept = gestures - undone;
        for (int x = 0; x < gestures; ++x)
            QCOMPARE(canvas.point(x, 1), x < kept ? Packed::Black : Packed::White);
    }

    // A step keeps its rectangle, run-length coded, never the canvas.
    void stepsKeepOnlyTheirRectangle()
    {
        RasterCanvas canvas(QSize(455, 399));
        CanvasHistory history(canvas);
        Tracer tracer(canvas, &history);
        const qsizetype canvasBytes = canvas.image().sizeInBytes();

        gesture(tracer, "view press left 100 100; view move left 130 100; view release left 130 100");
        // A 31-pixel stroke stores well under a kilobyte.
        const qsizetype strokeBytes = history.stepBytes();
        QVERIFY2(strokeBytes < 1024, qPrintable(QString::number(strokeBytes)));

        // On the blank canvas the shift press fills it all red and the ctrl press then fills it
        // all green: two whole-canvas steps.
        gesture(tracer, "canvas press shift 10 10; canvas release");
        gesture(tracer, "canvas press ctrl 20 20; canvas release");
        const qsizetype fillBytes = history.stepBytes() - strokeBytes;
        // Both whole-canvas fills together must take under a twentieth of the image's bytes, which
        // run-length coding of one colour allows.
        QVERIFY2(fillBytes < canvasBytes / 20, qPrintable(QString::number(fillBytes)));
        // The last step's rectangle is the whole 455 by 399 canvas.
        QCOMPARE(history.undo(), QRect(0, 0, 455, 399));
    }

    // After the canvas was cleared, the history starts from the clean canvas.
    void resetStartsAfresh()
    {
        RasterCanvas canvas(QSize(6, 3));
        CanvasHistory history(canvas);
        Tracer tracer(canvas, &history);
        gesture(tracer, columnStroke(1));
        canvas.clear();
        // reset drops every step, so the stroke at column 1 can no longer be undone.
        history.reset();
        QVERIFY(!history.canUndo());
        gesture(tracer, columnStroke(4));
        history.undo();
        QCOMPARE(toArt(canvas), QStringList({"......", "......", "......"}));
        // Only the stroke after the reset was a step, so a second undo finds nothing.
        QCOMPARE(history.undo(), QRect());
    }

    void fillReachingTheEdge_data()
    {
        QTest::addColumn<QString>("press");
        QTest::addColumn<bool>("reached");
        // On the box the inside is enclosed, so the fill stops short of the edge.
        QTest::newRow("inside a closed outline") << "canvas press shift 3 2" << false;
        // Outside the box the fill spreads to the canvas border.
        QTest::newRow("outside every outline") << "canvas press ctrl 8 3" << true;
        QTest::newRow("on the outline: no fill") << "canvas press shift 1 1" << false;
        // Without shift or ctrl there is no fill, so nothing reaches the edge.
        QTest::newRow("no marking") << "canvas press none 8 3" << false;
    }
    void fillReachingTheEdge()
    {
        QFETCH(QString, press);
        QFETCH(bool, reached);
        RasterCanvas canvas = fromArt(box);
        // No history is given, so only the fill's result is checked.
        Tracer tracer(canvas);
        perform(tracer, press);
        QCOMPARE(tracer.lastFillReachedEdge(), reached);
    }
};

QTEST_GUILESS_MAIN(TestCanvasHistory)
#include "tst_canvashistory.moc"
