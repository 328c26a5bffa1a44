#include "core/canvas/RasterCanvas.h"
#include "core/measurement/Tracer.h"
#include "support/CanvasArt.h"

#include <QTest>

using namespace mirubena;
using namespace CanvasArt;

namespace {

const QHash<QString, Qt::MouseButtons> buttonWords{
    {"left", Qt::LeftButton},     {"right", Qt::RightButton},
    {"middle", Qt::MiddleButton}, {"left+right", Qt::LeftButton | Qt::RightButton},
    {"none", Qt::NoButton},
};

const QHash<QString, Qt::KeyboardModifiers> modifierWords{
    {"none", Qt::NoModifier},
    {"shift", Qt::ShiftModifier},
    {"ctrl", Qt::ControlModifier},
    {"shift+ctrl", Qt::ShiftModifier | Qt::ControlModifier},
    {"shift+alt", Qt::ShiftModifier | Qt::AltModifier},
};

// One mouse event in words: "view press left 1 1", "view move left+right 4 2",
// "view release right 6 1", "canvas press shift 3 2" (a canvas press names
// its modifiers; its button does not matter), "canvas move left 4 1",
// "canvas release". Returns the rectangle the tracer reports as changed.
QRect perform(Tracer &tracer, const QString &step)
{
    const QStringList w = step.split(u' ');
    const QPointF at = w.size() >= 5 ? QPointF(w[3].toDouble(), w[4].toDouble()) : QPointF();
    const auto button = [&] { return Qt::MouseButton(buttonWords.value(w[2]).toInt()); };
    if (w[0] == u"view" && w[1] == u"press")
        return tracer.loadViewPressed(at, button());
    if (w[0] == u"view" && w[1] == u"move")
        return tracer.loadViewMoved(at, buttonWords.value(w[2]));
    if (w[0] == u"view" && w[1] == u"release")
        return tracer.loadViewReleased(at, button());
    if (w[0] == u"canvas" && w[1] == u"press")
        return tracer.canvasPressed(at, modifierWords.value(w[2]));
    if (w[0] == u"canvas" && w[1] == u"move")
        return tracer.canvasMoved(at, buttonWords.value(w[2]));
    if (w[0] == u"canvas" && w[1] == u"release") {
        tracer.canvasReleased();
        return {};
    }
    qFatal("unknown step %s", qPrintable(step));
}

// The first pixel that differs between two canvases of art and lies outside
// the rectangle, or (-1, -1) when every change lies inside it.
QPoint changeOutside(const QStringList &before, const QStringList &after, QRect rect)
{
    for (int y = 0; y < before.size(); ++y)
        for (int x = 0; x < before[y].size(); ++x)
            if (before[y][x] != after[y][x] && !rect.contains(x, y))
                return QPoint(x, y);
    return QPoint(-1, -1);
}

const QStringList blank{"........", "........", "........", "........", "........"};
const QStringList box{"..........", ".#####....", ".#...#....", ".#...#....", ".#####....", ".........."};

} // namespace

class TestTracer : public QObject
{
    Q_OBJECT

private slots:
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
        QTest::newRow("view: positions round to the nearest pixel")
            << blank << 1 << QStringList{"view press left 1.4 0.6", "view move left 2.6 1.4"}
            << QStringList{"........", ".###....", "........", "........", "........"};
        QTest::newRow("view: a right drag draws one straight edge on release")
            << blank << 1
            << QStringList{"view press right 1 1", "view move right 6 3", "view move right 2 4",
                           "view release right 6 1"}
            << QStringList{"........", ".######.", "........", "........", "........"};
        QTest::newRow("view: after a right release the pen stays down")
            << blank << 1
            << QStringList{"view press right 1 1", "view release right 3 1", "view move left 3 3"}
            << QStringList{"........", ".###....", "...#....", "...#....", "........"};
        QTest::newRow("view: a left release lifts the pen")
            << blank << 1 << QStringList{"view press left 1 1", "view release left 1 1", "view move left 5 1"}
            << QStringList{"........", ".#......", "........", "........", "........"};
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
        QTest::newRow("canvas: a right drag draws only its dot")
            << blank << 1 << QStringList{"canvas press none 1 1", "canvas move right 5 1", "canvas release"}
            << QStringList{"........", ".#......", "........", "........", "........"};
        QTest::newRow("canvas: shift inside fills red, the dot stays black")
            << box << 1 << QStringList{"canvas press shift 3 2", "canvas release"}
            << QStringList{"..........", ".#####....", ".#r#r#....",
                           ".#rrr#....", ".#####....", ".........."};
        QTest::newRow("canvas: ctrl inside fills green")
            << box << 1 << QStringList{"canvas press ctrl 3 2", "canvas release"}
            << QStringList{"..........", ".#####....", ".#g#g#....",
                           ".#ggg#....", ".#####....", ".........."};
        QTest::newRow("canvas: shift outside fills the background to the edges")
            << box << 1 << QStringList{"canvas press shift 8 4", "canvas release"}
            << QStringList{"rrrrrrrrrr", "r#####rrrr", "r#...#rrrr",
                           "r#...#rrrr", "r#####rr#r", "rrrrrrrrrr"};
        QTest::newRow("canvas: alt is ignored") << box << 1 << QStringList{"canvas press shift+alt 3 2"}
                                                << QStringList{"..........", ".#####....", ".#r#r#....",
                                                               ".#rrr#....", ".#####....", ".........."};
        QTest::newRow("canvas: shift and ctrl together only leave the dot")
            << box << 1 << QStringList{"canvas press shift+ctrl 3 2"}
            << QStringList{"..........", ".#####....", ".#.#.#....",
                           ".#...#....", ".#####....", ".........."};
        QTest::newRow("canvas: a plain press only leaves the dot")
            << box << 1 << QStringList{"canvas press none 3 2"}
            << QStringList{"..........", ".#####....", ".#.#.#....",
                           ".#...#....", ".#####....", ".........."};
        QTest::newRow("canvas: marking on the outline fills nothing")
            << box << 1 << QStringList{"canvas press shift 1 1"} << box;
        QTest::newRow("canvas: ctrl inside a red region turns it green")
            << QStringList{"#####", "#rrr#", "#rrr#", "#####"} << 1 << QStringList{"canvas press ctrl 1 1"}
            << QStringList{"#####", "##gg#", "#ggg#", "#####"};
        QTest::newRow("canvas: the fill starts at the rounded press")
            << QStringList{"..#...", "..#...", "..#..."} << 1 << QStringList{"canvas press shift 2.6 1"}
            << QStringList{"..#rrr", "..##rr", "..#rrr"};
        QTest::newRow("canvas: a marking press starts a stroke")
            << box << 1 << QStringList{"canvas press shift 2 2", "canvas move left 4 2"}
            << QStringList{"..........", ".#####....", ".#####....",
                           ".#rrr#....", ".#####....", ".........."};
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
    void gestures()
    {
        QFETCH(QStringList, before);
        QFETCH(int, drawWidth);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, after);
        RasterCanvas canvas = fromArt(before);
        canvas.setDrawWidth(drawWidth);
        Tracer tracer(canvas);
        for (const QString &step : steps) {
            const QStringList was = toArt(canvas);
            const QRect changed = perform(tracer, step);
            // The view repaints only the reported rectangle.
            QCOMPARE(changeOutside(was, toArt(canvas), changed), QPoint(-1, -1));
        }
        QCOMPARE(toArt(canvas), after);
    }

    // A gesture runs from a press on either view to the next release.
    void gestureBoundaries_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<bool>>("underway");
        QTest::newRow("left stroke on the view") << QStringList{"view move left 2 2", "view press left 1 1",
                                                                "view move left 3 1", "view release left 3 1"}
                                                 << QList<bool>{false, true, true, false};
        QTest::newRow("right edge on the view: ends though the pen stays down")
            << QStringList{"view press right 1 1", "view move right 3 3", "view release right 3 1",
                           "view move left 4 4"}
            << QList<bool>{true, true, false, false};
        QTest::newRow("marking on the canvas")
            << QStringList{"canvas press shift 3 3", "canvas move left 4 4", "canvas release"}
            << QList<bool>{true, true, false};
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
        QVERIFY(!tracer.gestureUnderway());
        for (qsizetype i = 0; i < steps.size(); ++i) {
            perform(tracer, steps[i]);
            QVERIFY2(tracer.gestureUnderway() == underway[i], qPrintable(steps[i]));
        }
    }
};

QTEST_GUILESS_MAIN(TestTracer)
#include "tst_tracer.moc"
