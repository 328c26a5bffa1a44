#include "core/measurement/ProgressClimb.h"

#include <QTest>

using namespace mirubena;

class TestProgressClimb : public QObject
{
    Q_OBJECT

private slots:
    // A line shows once its level, 100 - x / d units, lies within the strip's
    // 54.15 units; the climb reaches level 54.15 × (1 - fraction).
    void linesDrawnByFraction_data()
    {
        QTest::addColumn<bool>("turbo");
        QTest::addColumn<double>("fraction");
        QTest::addColumn<int>("drawn");
        // Normal: x = 0, 2, ..., 500; levels at or above 54.15 for x up to 228.
        QTest::newRow("normal, start: everything below the strip") << false << 0.0 << 115;
        QTest::newRow("normal, half way: up to level 27.075, x 364") << false << 0.5 << 183;
        QTest::newRow("normal, end: all 251") << false << 1.0 << 251;
        QTest::newRow("normal, before the start") << false << -0.5 << 115;
        QTest::newRow("normal, past the end") << false << 2.0 << 251;
        // Turbo: x = 0, 4, ..., 600; levels at or above 54.15 for x up to 272.
        QTest::newRow("turbo, start") << true << 0.0 << 69;
        QTest::newRow("turbo, half way: up to x 436") << true << 0.5 << 110;
        QTest::newRow("turbo, end: all 151") << true << 1.0 << 151;
    }
    void linesDrawnByFraction()
    {
        QFETCH(bool, turbo);
        QFETCH(double, fraction);
        QFETCH(int, drawn);
        const CountMode &mode = turbo ? CountMode::Turbo : CountMode::Normal;
        QCOMPARE(climbColumnsDrawn(mode, fraction), drawn);
        QCOMPARE(climbColumns(mode), turbo ? 151 : 251);
    }
};

QTEST_MAIN(TestProgressClimb)
#include "tst_progressclimb.moc"
