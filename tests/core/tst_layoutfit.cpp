/*
 * Checks LayoutFit::fit, which scales the main window's fixed 1016 × 728 layout into a client area
 * and places it. For maximised or full-screen windows, the rows expect the smaller of the width
 * and height ratios, cut down to two decimals and kept between 0.75 and 2.0. The offset is half
 * the pixels left over, rounded down. A window in the normal state keeps scale 1 and no offset.
 */
#include "core/LayoutFit.h"

#include <QTest>

using namespace mirubena;

class TestLayoutFit : public QObject
{
    Q_OBJECT

private slots:
    // The main window's layout, 1016 x 728 pixels at scale 1, in the client
    // areas screens leave a maximised window.
    void fitsTheClientArea_data()
    {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<int>("state");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QPoint>("offset");
        // Window states pass through the data table as int and are turned back into
        // Qt::WindowStates in fitsTheClientArea.
        const int maximised = Qt::WindowMaximized, fullScreen = Qt::WindowFullScreen;
        // 965 x 692 shown: 1366 wide leaves 401 pixels, 697 high leaves 5.
        QTest::newRow("1366 x 768 laptop") << QSize(1366, 697) << maximised << 0.95 << QPoint(200, 2);
        // 768/728 ≈ 1.055 gives 1.05, so 1067 × 764 is shown, leaving (1366 − 1067)/2 = 149 and
        // (768 − 764)/2 = 2.
        QTest::newRow("1366 x 768 full screen") << QSize(1366, 768) << fullScreen << 1.05 << QPoint(149, 2);
        // Windows at 150 % on 1920 x 1080: a 1280 x 720 screen of Qt's pixels.
        QTest::newRow("1920 x 1080 at 150 %") << QSize(1280, 650) << maximised << 0.89 << QPoint(188, 1);
        QTest::newRow("1920 x 1080") << QSize(1920, 1050) << maximised << 1.44 << QPoint(228, 1);
        // 2100/728 ≈ 2.88 is capped at 2.0, giving 2032 × 1456, so the offsets are (3840 − 2032)/2
        // = 904 and (2100 − 1456)/2 = 322.
        QTest::newRow("3840 x 2160 at most twice")
            << QSize(3840, 2100) << maximised << 2.0 << QPoint(904, 322);
        QTest::newRow("exactly the layout") << QSize(1016, 728) << maximised << 1.0 << QPoint(0, 0);
        // 640/1016 ≈ 0.63 is below the 0.75 floor, so the 762 × 546 layout overflows the area and
        // the offset stays 0 instead of going negative.
        QTest::newRow("too small: the top left part") << QSize(640, 480) << maximised << 0.75 << QPoint(0, 0);
        QTest::newRow("normal state, small") << QSize(541, 518) << 0 << 1.0 << QPoint(0, 0);
        // Even with room to spare, a window in the normal state is not enlarged.
        QTest::newRow("normal state, enlarged") << QSize(1366, 697) << 0 << 1.0 << QPoint(0, 0);
        // Minimised on top of maximised gives the same fit as maximised alone.
        QTest::newRow("minimised from maximised: kept")
            << QSize(1366, 697) << int(Qt::WindowMaximized | Qt::WindowMinimized) << 0.95 << QPoint(200, 2);
    }
    void fitsTheClientArea()
    {
        QFETCH(QSize, area);
        QFETCH(int, state);
        QFETCH(double, scale);
        QFETCH(QPoint, offset);
        const LayoutFit::Fit fit = LayoutFit::fit(QSize(1016, 728), area, Qt::WindowStates(state));
        // QCOMPARE on doubles compares fuzzily, so a computed 0.95 matches the literal.
        QCOMPARE(fit.scale, scale);
        QCOMPARE(fit.offset, offset);
    }
};

QTEST_GUILESS_MAIN(TestLayoutFit)
#include "tst_layoutfit.moc"
