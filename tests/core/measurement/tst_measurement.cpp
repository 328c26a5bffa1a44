#include "core/canvas/PackedColor.h"
#include "core/measurement/Measurement.h"

#include <QSignalSpy>
#include <QTest>

using namespace mirubena;

namespace {

// A square outline traced with the pen, with its inside filled red by a
// Shift-click and the outside green by a Ctrl-click: every grid point on it
// is of one colour or the other but for the outline's.
void markSquare(Measurement &m)
{
    Measurement &pen = m;
    pen.loadViewPressed(QPointF(100, 100), Qt::RightButton);
    pen.loadViewReleased(QPointF(200, 100), Qt::RightButton);
    pen.loadViewPressed(QPointF(200, 100), Qt::RightButton);
    pen.loadViewReleased(QPointF(200, 200), Qt::RightButton);
    pen.loadViewPressed(QPointF(200, 200), Qt::RightButton);
    pen.loadViewReleased(QPointF(100, 200), Qt::RightButton);
    pen.loadViewPressed(QPointF(100, 200), Qt::RightButton);
    pen.loadViewReleased(QPointF(100, 100), Qt::RightButton);
    pen.loadViewPressed(QPointF(100, 100), Qt::LeftButton);
    pen.loadViewReleased(QPointF(100, 100), Qt::LeftButton);
    pen.canvasPressed(QPointF(150, 150), Qt::ShiftModifier);
    pen.canvasReleased();
}

} // namespace

// The measurement owns the canvas, its history, the pen and the last count;
// these check that they stay together through counting, undo and clearing.
class TestMeasurement : public QObject
{
    Q_OBJECT

private slots:
    void countKeepsWhatItCounted()
    {
        Measurement m(QSize(455, 399));
        markSquare(m);
        const Measurement::Count &count = m.count(CountMode::Normal);
        QCOMPARE(count.mode, &CountMode::Normal);
        // The square's inside runs from 101 to 199 on both axes: 49 even
        // coordinates each way hold red grid points (the dot at the click is
        // black and takes the centre point, 150, 150).
        QCOMPARE(count.counts.red, 49LL * 49 - 1);
        QCOMPARE(count.counts.green, 0LL);
        QVERIFY(m.lastCount());
        QCOMPARE(m.lastCount()->canvas, m.canvas().image());
        QVERIFY(!m.countIsOld());
    }

    void undoAfterACountMakesItOld()
    {
        Measurement m(QSize(455, 399));
        markSquare(m);
        m.count(CountMode::Turbo);
        const QImage counted = m.canvas().image().copy();
        QVERIFY(!m.undo().isEmpty());
        QVERIFY(m.countIsOld());
        QCOMPARE(m.lastCount()->canvas, counted); // the counted canvas is kept as it was
        QVERIFY(!m.redo().isEmpty());
        QVERIFY(!m.countIsOld());
    }

    void noCountIsNeverOld()
    {
        Measurement m(QSize(455, 399));
        markSquare(m);
        QVERIFY(!m.lastCount());
        QVERIFY(!m.countIsOld());
    }

    void clearingTakesTheHistoryWithIt_data()
    {
        QTest::addColumn<bool>("startOver");
        QTest::newRow("clear keeps the count") << false;
        QTest::newRow("start over forgets it") << true;
    }
    void clearingTakesTheHistoryWithIt()
    {
        QFETCH(bool, startOver);
        Measurement m(QSize(455, 399));
        markSquare(m);
        m.count(CountMode::Normal);
        QCOMPARE(startOver ? m.startOver() : m.clear(), QRect(0, 0, 455, 399));
        for (int y = 0; y < 399; y += 7)
            for (int x = 0; x < 455; x += 7)
                QCOMPARE(m.canvas().point(x, y), Packed::White);
        QVERIFY(m.undo().isEmpty()); // nothing of the old marking comes back
        QCOMPARE(bool(m.lastCount()), !startOver);
    }

    // Whoever shows the canvas hears of each change, with the rectangle it
    // may have touched, and of nothing else.
    void gesturesTellWhatTheyChanged()
    {
        Measurement m(QSize(60, 40));
        QSignalSpy changed(&m, &Measurement::changed);
        m.loadViewMoved(QPointF(30, 20), Qt::LeftButton); // no pen down: nothing drawn
        m.setDrawWidth(3);
        m.setDrawWidth(1);
        QCOMPARE(changed.count(), 0);

        m.loadViewPressed(QPointF(10, 20), Qt::LeftButton);
        m.loadViewMoved(QPointF(30, 20), Qt::LeftButton);
        m.loadViewReleased(QPointF(30, 20), Qt::LeftButton);
        m.canvasPressed(QPointF(12.4, 5.6), Qt::NoModifier);
        m.canvasReleased();
        QCOMPARE(changed.count(), 3);
        QCOMPARE(changed.at(0).at(0).toRect(), QRect(10, 20, 1, 1));
        QCOMPARE(changed.at(1).at(0).toRect(), QRect(10, 20, 21, 1));
        QCOMPARE(changed.at(2).at(0).toRect(), QRect(12, 6, 1, 1));
    }

    void undoAndRedoTellWhatTheyRestored()
    {
        Measurement m(QSize(60, 40));
        m.loadViewPressed(QPointF(10, 20), Qt::RightButton);
        m.loadViewReleased(QPointF(30, 20), Qt::RightButton);
        QSignalSpy changed(&m, &Measurement::changed);
        const QRect undone = m.undo();
        QCOMPARE(undone, QRect(10, 20, 21, 1));
        const QRect redone = m.redo();
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(0).at(0).toRect(), undone);
        QCOMPARE(changed.at(1).at(0).toRect(), redone);
        m.redo(); // nothing left to redo: nothing told
        QCOMPARE(changed.count(), 2);
    }

    void onlyStartingOverStartsANewMeasurement_data()
    {
        QTest::addColumn<bool>("startOver");
        QTest::newRow("clear") << false;
        QTest::newRow("start over") << true;
    }
    void onlyStartingOverStartsANewMeasurement()
    {
        QFETCH(bool, startOver);
        Measurement m(QSize(60, 40));
        QSignalSpy changed(&m, &Measurement::changed);
        QSignalSpy started(&m, &Measurement::startedOver);
        startOver ? m.startOver() : m.clear();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toRect(), QRect(0, 0, 60, 40));
        QCOMPARE(started.count(), startOver ? 1 : 0);
    }

    // A marking fill that runs to the edge is told with where it was pressed;
    // one inside a closed outline is not.
    void aFillThatReachesTheEdgeIsTold()
    {
        Measurement m(QSize(455, 399));
        markSquare(m); // its Shift-click at (150, 150) fills inside the square
        QSignalSpy leaked(&m, &Measurement::fillReachedEdge);
        m.canvasPressed(QPointF(150.3, 120.2), Qt::ShiftModifier); // inside, already red: filled again
        m.canvasReleased();
        QCOMPARE(leaked.count(), 0);
        m.canvasPressed(QPointF(20.25, 30.5), Qt::ControlModifier);
        m.canvasReleased();
        QCOMPARE(leaked.count(), 1);
        QCOMPARE(leaked.at(0).at(0).toPointF(), QPointF(20.25, 30.5));
    }
};

QTEST_GUILESS_MAIN(TestMeasurement)
#include "tst_measurement.moc"
