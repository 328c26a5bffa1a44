#include "core/measurement/TracingSpread.h"

#include <QTest>

using namespace mirubena;

class TestTracingSpread : public QObject
{
    Q_OBJECT

private slots:
    // The accuracy program's figures at the zooms it measured, a zoom between
    // two of them, and zooms beyond both ends.
    void spread_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<double>("percent");
        QTest::newRow("1x") << 1.0 << 0.95;
        QTest::newRow("2x") << 2.0 << 0.40;
        QTest::newRow("4x") << 4.0 << 0.68;
        // Half-way between 2x and 4x on a log scale: half-way between the figures.
        QTest::newRow("2.83x") << 2.0 * std::sqrt(2.0) << 0.54;
        QTest::newRow("1.5x, a fitted window's scale between")
            << 1.5 << 0.95 - 0.55 * std::log(1.5) / std::log(2.0);
        QTest::newRow("below 1x: as at 1x") << 0.5 << 0.95;
        QTest::newRow("beyond 4x: as at 4x") << 8.0 << 0.68;
    }
    void spread()
    {
        QFETCH(double, zoom);
        QFETCH(double, percent);
        QVERIFY2(std::abs(tracingSpreadPercent(zoom) - percent) < 1e-9,
                 qPrintable(QString::number(tracingSpreadPercent(zoom))));
    }
};

QTEST_GUILESS_MAIN(TestTracingSpread)
#include "tst_tracingspread.moc"
