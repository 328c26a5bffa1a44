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
        QTest::newRow("1x") << 1.0 << 2.6;
        QTest::newRow("1.4x") << 1.4 << 1.7;
        QTest::newRow("2x") << 2.0 << 1.0;
        QTest::newRow("4x") << 4.0 << 0.46;
        QTest::newRow("8x") << 8.0 << 0.40;
        // Half-way between 2x and 4x on a log scale: half-way between the figures.
        QTest::newRow("2.83x") << 2.0 * std::sqrt(2.0) << 0.73;
        QTest::newRow("below 1x: as at 1x") << 0.5 << 2.6;
        QTest::newRow("beyond 8x: as at 8x") << 16.0 << 0.40;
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
