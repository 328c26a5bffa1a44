/*
 * Drives a Tracer over a RasterCanvas with scripted gesture steps, then checks the pixels left
 * behind and the rectangle each step reports as changed. perform takes each step string and
 * returns a rectangle. Around every step the canvas is snapshotted and compared pixel by pixel,
 * and any change outside that rectangle fails the test. gestures compares small canvases written
 * as art strings, everyChangedPixelIsReported runs long strokes on a full-size canvas, and
 * gestureBoundaries follows gestureUnderway step by step.
 */
#include "core/canvas/RasterCanvas.h"
#include "core/measurement/Tracer.h"
#include "support/CanvasArt.h"
#include "support/GestureScript.h"

#include <QTest>

#include <algorithm>
#include <cmath>

using namespace mirubena;
using namespace CanvasArt;
using GestureScript::perform;

namespace {

// The first pixel that differs between two canvases of art and lies outside
// the rectangle, or (-1, -1) when every change lies inside it.
QPoint changeOutside(const QStringList &before, const QStringList &after, QRect rect)
{
    // Both art lists must have the same rows and the same row lengths, because after[y][x] is
    // indexed from the sizes of before; the canvas must keep its size between the two snapshots.
    for (int y = 0; y < before.size(); ++y)
        for (int x = 0; x < before[y].size(); ++x)
            if (before[y][x] != after[y][x] && !rect.contains(x, y))
                return QPoint(x, y);
    // No pixel can sit at a negative position, so (-1, -1) serves as the "nothing outside" result
    // that callers compare against.
    return QPoint(-1, -1);
}

// The first pixel that differs between two images of one size and lies
// outside the rectangle, or (-1, -1) when every change lies inside it.
QPoint changeOutside(const QImage &before, const QImage &after, QRect rect)
{
    for (int y = 0; y < before.height(); ++y) {
        // Each scan line is read as packed QRgb values, so both images must share one 32-bit
        // format; a QImage::copy keeps the format of its source.
        const auto *a = reinterpret_cast<const QRgb *>(before.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(after.constScanLine(y));
        // A whole unchanged row is passed over with one comparison, and the per-pixel loop below
        // runs only on rows that differ somewhere.
        if (std::equal(a, a + before.width(), b))
            continue;
        for (int x = 0; x < before.width(); ++x)
            if (a[x] != b[x] && !rect.contains(x, y))
                return QPoint(x, y);
    }
    return QPoint(-1, -1);
}

// The steps of a stroke through points given as "x y" pairs: a press at the
// first, a move with the button to each next one, a release at the last.
QStringList stroke(const QString &view, const QString &button, const QList<QPointF> &points)
{
    // QString::arg on a double uses the shortest 'g' form, so 4.0 is written as 4 and 100.49 as
    // 100.49, the forms the hand-written steps use.
    const auto at = [](QPointF p) { return QStringLiteral("%1 %2").arg(p.x()).arg(p.y()); };
    // On the canvas the press field carries the modifiers, not a button, so a plain canvas stroke
    // starts with "none"; on the load view the press names the button.
    const QString press = view == QLatin1String("canvas") ? QStringLiteral("none") : button;
    // points must not be empty, because first() and last() are read. Example: "view", "left", {(1,
    // 1), (4, 1)} gives "view press left 1 1", "view move left 4 1", "view release left 4 1".
    QStringList steps{QStringLiteral("%1 press %2 %3").arg(view, press, at(points.first()))};
    for (qsizetype i = 1; i < points.size(); ++i)
        steps.append(QStringLiteral("%1 move %2 %3").arg(view, button, at(points[i])));
    // A canvas release carries no button or position, matching the canvas rows in gestures_data.
    steps.append(view == QLatin1String("canvas")
                     ? QStringLiteral("canvas release")
                     : QStringLiteral("%1 release %2 %3").arg(view, button, at(points.last())));
    return steps;
}

// An ellipse as a pupil traces it, one point every few degrees, in both senses.
QList<QPointF> ellipse(QPointF centre, double rx, double ry, int stepDegrees)
{
    QList<QPointF> points;
    // A negative step traces the other way. The step must not be zero or the loop never ends. With
    // 3 there are 121 points, and the last (360 degrees) equals the first. With -7 the last point
    // is at -357 degrees, so the path stops just short of closing.
    for (int a = 0; std::abs(a) <= 360; a += stepDegrees)
        points.append(centre + QPointF(rx * std::cos(a * M_PI / 180), ry * std::sin(a * M_PI / 180)));
    return points;
}

// blank is an 8 by 5 white canvas. box is 10 by 6 with an outline from (1, 1) to (5, 4), enclosing
// a 3 by 2 inside at columns 2 to 4, rows 2 and 3.
const QStringList blank{"........", "........", "........", "........", "........"};
const QStringList box{"..........", ".#####....", ".#...#....", ".#...#....", ".#####....", ".........."};

} // namespace

class TestTracer : public QObject
{
    Q_OBJECT

private slots:
    // Each row holds the starting art, the draw width, the steps in order, and the art expected
    // after the last step.
    void gestures_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("drawWidth");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("after");

        // The load view: strokes in black at the same pixel of the canvas.
        QTest::newRow("view: a left drag draws along its path")
            << blank << 1
            << QStringList{"view press left 1 1", "view move left 4 1", "view move left 4 3",
                           "view release left 4 3"}
            << QStringList{"........", ".####...", "....#...", "....#...", "........"};
        // The press (1.4, 0.6) rounds to pixel (1, 1) and the move (2.6, 1.4) rounds to (3, 1), so
        // row 1 is drawn from x 1 to 3.
        QTest::newRow("view: positions round to the nearest pixel")
            << blank << 1 << QStringList{"view press left 1.4 0.6", "view move left 2.6 1.4"}
            << QStringList{"........", ".###....", "........", "........", "........"};
        // The moves to (6, 3) and (2, 4) leave nothing. Only the press at (1, 1) and the release
        // at (6, 1) count, giving one edge along row 1 from x 1 to 6.
        QTest::newRow("view: a right drag draws one straight edge on release")
            << blank << 1
            << QStringList{"view press right 1 1", "view move right 6 3", "view move right 2 4",
                           "view release right 6 1"}
            << QStringList{"........", ".######.", "........", "........", "........"};
        // The next left move draws from (3, 1) down to (3, 3), so the release end of the edge
        // becomes the pen's position.
        QTest::newRow("view: after a right release the pen stays down")
            << blank << 1
            << QStringList{"view press right 1 1", "view release right 3 1", "view move left 3 3"}
            << QStringList{"........", ".###....", "...#....", "...#....", "........"};
        // The release draws only the press dot, and the left move after it leaves no line.
        QTest::newRow("view: a left release lifts the pen")
            << blank << 1 << QStringList{"view press left 1 1", "view release left 1 1", "view move left 5 1"}
            << QStringList{"........", ".#......", "........", "........", "........"};
        // Only the press dot at (1, 1) remains in the three rows with unusual buttons.
        QTest::newRow("view: a move with left and right draws nothing")
            << blank << 1 << QStringList{"view press left 1 1", "view move left+right 5 3"}
            << QStringList{"........", ".#......", "........", "........", "........"};
        QTest::newRow("view: a move with the middle button draws nothing")
            << blank << 1 << QStringList{"view press left 1 1", "view move middle 5 3"}
            << QStringList{"........", ".#......", "........", "........", "........"};
        QTest::newRow("view: a move with no button draws nothing")
            << blank << 1 << QStringList{"view press left 1 1", "view move none 5 3"}
            << QStringList{"........", ".#......", "........", "........", "........"};
        QTest::newRow("view: a middle press leaves no dot but puts the pen down")
            << blank << 1 << QStringList{"view press middle 3 3", "view move left 5 0"}
            << QStringList{"######..", "........", "........", "........", "........"};

        // The canvas itself: strokes, and marking with Shift or Ctrl.
        QTest::newRow("canvas: a left stroke, and the release lifts the pen")
            << blank << 1
            << QStringList{"canvas press none 1 1", "canvas move left 4 1", "canvas release",
                           "canvas move left 4 3"}
            << QStringList{"........", ".####...", "........", "........", "........"};
        // A right drag on the canvas draws no edge, unlike a right drag on the load view.
        QTest::newRow("canvas: a right drag draws only its dot")
            << blank << 1 << QStringList{"canvas press none 1 1", "canvas move right 5 1", "canvas release"}
            << QStringList{"........", ".#......", "........", "........", "........"};
        // The inside region around (3, 2) turns red while the dot's own pixel stays black, so the
        // dot lies over the fill.
        QTest::newRow("canvas: shift inside fills red, the dot stays black")
            << box << 1 << QStringList{"canvas press shift 3 2", "canvas release"}
            << QStringList{"..........", ".#####....", ".#r#r#....",
                           ".#rrr#....", ".#####....", ".........."};
        QTest::newRow("canvas: ctrl inside fills green")
            << box << 1 << QStringList{"canvas press ctrl 3 2", "canvas release"}
            << QStringList{"..........", ".#####....", ".#g#g#....",
                           ".#ggg#....", ".#####....", ".........."};
        // A press at (8, 4), outside the outline, reaches the whole background around the box; the
        // dot at (8, 4) stays black in row 4.
        QTest::newRow("canvas: shift outside fills the background to the edges")
            << box << 1 << QStringList{"canvas press shift 8 4", "canvas release"}
            << QStringList{"rrrrrrrrrr", "r#####rrrr", "r#...#rrrr",
                           "r#...#rrrr", "r#####rr#r", "rrrrrrrrrr"};
        // There is no release step, and the result is the same as a plain shift press.
        QTest::newRow("canvas: alt is ignored") << box << 1 << QStringList{"canvas press shift+alt 3 2"}
                                                << QStringList{"..........", ".#####....", ".#r#r#....",
                                                               ".#rrr#....", ".#####....", ".........."};
        // Yellow appears only when both shift and ctrl are held.
        QTest::newRow("canvas: shift and ctrl together fill the eaten parts yellow")
            << box << 1 << QStringList{"canvas press shift+ctrl 3 2", "canvas release"}
            << QStringList{"..........", ".#####....", ".#y#y#....",
                           ".#yyy#....", ".#####....", ".........."};
        // An existing green region is filled as one region; only the dot at (1, 1) stays black.
        QTest::newRow("canvas: shift and ctrl inside a green region turn it yellow")
            << QStringList{"#####", "#ggg#", "#ggg#", "#####"} << 1
            << QStringList{"canvas press shift+ctrl 1 1"} << QStringList{"#####", "##yy#", "#yyy#", "#####"};
        // Without a modifier the press leaves only its black dot at (3, 2).
        QTest::newRow("canvas: a plain press only leaves the dot")
            << box << 1 << QStringList{"canvas press none 3 2"}
            << QStringList{"..........", ".#####....", ".#.#.#....",
                           ".#...#....", ".#####....", ".........."};
        // A press on an outline pixel fills nothing, and even the black dot changes nothing there.
        QTest::newRow("canvas: marking on the outline fills nothing")
            << box << 1 << QStringList{"canvas press shift 1 1"} << box;
        QTest::newRow("canvas: ctrl inside a red region turns it green")
            << QStringList{"#####", "#rrr#", "#rrr#", "#####"} << 1 << QStringList{"canvas press ctrl 1 1"}
            << QStringList{"#####", "##gg#", "#ggg#", "#####"};
        // The x position 2.6 rounds to 3, the first column right of the wall at x 2. The fill
        // therefore starts on that side, and the dot lands at (3, 1).
        QTest::newRow("canvas: the fill starts at the rounded press")
            << QStringList{"..#...", "..#...", "..#..."} << 1 << QStringList{"canvas press shift 2.6 1"}
            << QStringList{"..#rrr", "..##rr", "..#rrr"};
        // After the red fill, the left move from (2, 2) to (4, 2) draws black over row 2 of the
        // inside.
        QTest::newRow("canvas: a marking press starts a stroke")
            << box << 1 << QStringList{"canvas press shift 2 2", "canvas move left 4 2"}
            << QStringList{"..........", ".#####....", ".#####....",
                           ".#rrr#....", ".#####....", ".........."};
        // With draw width 3, the dot centred on (3, 3) covers columns and rows 2 to 4. The rest of
        // the 5 by 5 inside turns green.
        QTest::newRow("canvas: the dot after a marking is the draw width across")
            << QStringList{"#######", "#.....#", "#.....#", "#.....#", "#.....#", "#.....#", "#######"} << 3
            << QStringList{"canvas press ctrl 3 3"}
            << QStringList{"#######", "#ggggg#", "#g###g#", "#g###g#", "#g###g#", "#ggggg#", "#######"};

        // Both views share one pen.
        QTest::newRow("shared: a canvas release lifts a pen put down on the view")
            << blank << 1
            << QStringList{"view press right 1 1", "view release right 3 1", "canvas release",
                           "view move left 3 3"}
            << QStringList{"........", ".###....", "........", "........", "........"};
    }
    // Every step's reported rectangle is checked, and then the final art is compared.
    void gestures()
    {
        QFETCH(QStringList, before);
        QFETCH(int, drawWidth);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, after);
        RasterCanvas canvas = fromArt(before);
        // The width is set before the Tracer is made, and every row starts from its own fresh
        // canvas.
        canvas.setDrawWidth(drawWidth);
        Tracer tracer(canvas);
        for (const QString &step : steps) {
            // The snapshot is taken before each step, so each rectangle is judged only against its
            // own step's changes.
            const QStringList was = toArt(canvas);
            const QRect changed = perform(tracer, step);
            // The view repaints only the reported rectangle.
            QCOMPARE(changeOutside(was, toArt(canvas), changed), QPoint(-1, -1));
        }
        QCOMPARE(toArt(canvas), after);
    }

    // The view repaints only what a gesture reports as changed, so a pixel
    // changed outside that rectangle would stay unseen on the screen: a line
    // that looks broken where it is whole.
    void everyChangedPixelIsReported_data()
    {
        QTest::addColumn<int>("drawWidth");
        QTest::addColumn<QStringList>("steps");

        // Short moves in all eight directions, steep and shallow, from the middle.
        const QPointF mid(227, 199);
        // The first twelve ends lie 13 or fewer pixels from mid, on shallow and steep slopes all
        // round. The last four are single diagonal steps.
        const QList<QPointF> ends{{240, 199}, {240, 203}, {231, 212}, {227, 212}, {223, 212}, {214, 203},
                                  {214, 199}, {214, 195}, {223, 186}, {227, 186}, {231, 186}, {240, 195},
                                  {228, 198}, {226, 200}, {226, 198}, {228, 200}};
        // Every shape is run at draw widths 1 to 5, so wide pens that spill past a line's ends are
        // covered.
        for (int width = 1; width <= 5; ++width) {
            for (const QPointF &end : ends)
                QTest::addRow("width %d: line to (%g, %g)", width, end.x(), end.y())
                    << width << stroke(QStringLiteral("view"), QStringLiteral("left"), {mid, end});
            // A traced ellipse: many one- and two-pixel steps in every direction.
            QTest::addRow("width %d: ellipse on the load view, clockwise", width)
                << width << stroke(QStringLiteral("view"), QStringLiteral("left"), ellipse(mid, 90, 120, 3));
            // A negative step traces the ellipse the other way round.
            QTest::addRow("width %d: ellipse on the load view, anticlockwise", width)
                << width << stroke(QStringLiteral("view"), QStringLiteral("left"), ellipse(mid, 60, 40, -7));
            QTest::addRow("width %d: ellipse on the canvas", width)
                << width
                << stroke(QStringLiteral("canvas"), QStringLiteral("left"), ellipse(mid, 30, 50, -11));
            // Positions from the load view are fractional: the view's pixels
            // stretched to the canvas round either way.
            QTest::addRow("width %d: fractional positions round both ways", width)
                << width
                << stroke(QStringLiteral("view"), QStringLiteral("left"),
                          {{100.49, 100.5}, {99.51, 101.49}, {98.5, 99.5}, {100.5, 98.51}, {101.49, 100.49}});
            // At the edges and past them, where the rectangle is clipped.
            QTest::addRow("width %d: along the edges, back to the corner", width)
                << width
                << stroke(QStringLiteral("view"), QStringLiteral("left"),
                          {{0, 0}, {454, 0}, {454, 398}, {0, 398}, {0, 0}});
            // Points past the edges make a wide pen draw partly off the 455 by 399 canvas.
            QTest::addRow("width %d: out past the edges and back", width)
                << width
                << stroke(QStringLiteral("view"), QStringLiteral("left"),
                          {{5, 5}, {-3, -4}, {460, 2}, {452, 405}, {-2, 396}, {3, 3}});
            // Right drags: a straight edge from the press to the release.
            QTest::addRow("width %d: right-drag edge up and left", width)
                << width
                << QStringList{"view press right 300 300", "view move right 200 200",
                               "view release right 120 250"};
            // The release is one pixel up and to the left of the press, which gives the shortest
            // edge there is.
            QTest::addRow("width %d: right-drag edge of one pixel back", width)
                << width << QStringList{"view press right 50 50", "view release right 49 49"};
            // A marking: the fill and the dot it leaves.
            QTest::addRow("width %d: fill inside an ellipse with its dot", width)
                << width
                << stroke(QStringLiteral("view"), QStringLiteral("left"), ellipse(mid, 40, 30, -5)) +
                       QStringList{"canvas press ctrl 227 199", "canvas release"};
            // The dot at (0, 398) sits in the bottom-left corner, so a wide dot is clipped on two
            // sides.
            QTest::addRow("width %d: fill of the background with its dot at the edge", width)
                << width << QStringList{"canvas press shift 0 398", "canvas release"};
        }
    }
    void everyChangedPixelIsReported()
    {
        QFETCH(int, drawWidth);
        QFETCH(QStringList, steps);
        // With this size, (454, 398) is the last pixel, which the edge strokes reach.
        RasterCanvas canvas(QSize(455, 399)); // the canvas view's surface
        canvas.setDrawWidth(drawWidth);
        Tracer tracer(canvas);
        for (const QString &step : steps) {
            // A deep copy is taken so that it holds the pixels from before the step.
            const QImage was = canvas.image().copy();
            const QRect changed = perform(tracer, step);
            const QPoint outside = changeOutside(was, canvas.image(), changed);
            QVERIFY2(outside == QPoint(-1, -1),
                     qPrintable(QStringLiteral("%1: (%2, %3) changed outside (%4, %5) %6 x %7")
                                    .arg(step)
                                    .arg(outside.x())
                                    .arg(outside.y())
                                    .arg(changed.x())
                                    .arg(changed.y())
                                    .arg(changed.width())
                                    .arg(changed.height())));
        }
    }

    // A gesture runs from a press on either view to the next release.
    void gestureBoundaries_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<bool>>("underway");
        // A move before any press is not part of a gesture.
        QTest::newRow("left stroke on the view") << QStringList{"view move left 2 2", "view press left 1 1",
                                                                "view move left 3 1", "view release left 3 1"}
                                                 << QList<bool>{false, true, true, false};
        // The right release ends the gesture though the pen stays down, so the left move after it
        // draws without starting a new one.
        QTest::newRow("right edge on the view: ends though the pen stays down")
            << QStringList{"view press right 1 1", "view move right 3 3", "view release right 3 1",
                           "view move left 4 4"}
            << QList<bool>{true, true, false, false};
        QTest::newRow("marking on the canvas")
            << QStringList{"canvas press shift 3 3", "canvas move left 4 4", "canvas release"}
            << QList<bool>{true, true, false};
        // The right press in the middle of a left stroke joins it, and the right release ends the
        // whole gesture.
        QTest::newRow("a second press belongs to the gesture under way")
            << QStringList{"view press left 1 1", "view press right 2 2", "view release right 2 2"}
            << QList<bool>{true, true, false};
    }
    void gestureBoundaries()
    {
        QFETCH(QStringList, steps);
        QFETCH(QList<bool>, underway);
        RasterCanvas canvas(QSize(8, 8));
        Tracer tracer(canvas);
        // A new Tracer has no gesture under way.
        QVERIFY(!tracer.gestureUnderway());
        for (qsizetype i = 0; i < steps.size(); ++i) {
            perform(tracer, steps[i]);
            // The failing step is printed, so a row shows where the state went wrong.
            QVERIFY2(tracer.gestureUnderway() == underway[i], qPrintable(steps[i]));
        }
    }
};

// QTEST_GUILESS_MAIN makes a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TestTracer)
#include "tst_tracer.moc"
