/*
 * Drives the main window with synthetic touch events from one shared test touchscreen, and checks
 * canvas pixels, the view mapping and the markings menu. fingerStroke plays a single finger (id 0)
 * down, through its moves and up. markingsMenu looks for the menu named TouchMarkings on a view
 * and counts it only while it is visible. at reads one pixel of Picture1's canvas.
 */
#include "support/MainWindowHarness.h"
#include "support/MainWindowInput.h"

#include "core/measurement/CountColours.h"
#include "ui/widgets/CanvasView.h"
#include "ui/widgets/LoadView.h"

#include <QMenu>
#include <QPointingDevice>

using namespace mirubena;

namespace {

QPointingDevice *touchScreen()
{
    // The device is created on the first call and kept in a static, so every test and every event
    // uses the same device.
    static QPointingDevice *device = QTest::createTouchDevice();
    return device;
}

// Fingers on a view, at surface pixels.
QPoint on(QPoint surface)
{
    return surfacePoint(surface.x(), surface.y());
}

void fingerStroke(QWidget *view, const QList<QPoint> &points)
{
    // points must not be empty; with a single point the finger goes down and up there with no move
    // in between.
    QTest::touchEvent(view, touchScreen()).press(0, on(points.first()));
    for (qsizetype i = 1; i < points.size(); ++i)
        QTest::touchEvent(view, touchScreen()).move(0, on(points[i]));
    QTest::touchEvent(view, touchScreen()).release(0, on(points.last()));
}

QMenu *markingsMenu(QWidget *view)
{
    auto *menu = view->findChild<QMenu *>(QStringLiteral("TouchMarkings"));
    // A menu that exists but is closed counts as absent, so a check for no menu passes in both
    // cases.
    return menu && menu->isVisible() ? menu : nullptr;
}

PackedColor at(const Form1 &form, QPoint p)
{
    return form.Picture1->canvas().point(p.x(), p.y());
}

} // namespace

// A tablet has no Shift or Ctrl key: one finger traces, a finger held on the
// canvas offers the markings, two fingers zoom and pan both views.
class TestTouch : public QObject
{
    Q_OBJECT

private slots:
    void oneFingerTraces_data()
    {
        QTest::addColumn<bool>("onCanvas");
        QTest::newRow("on the load view") << false;
        QTest::newRow("on the canvas") << true;
    }
    void oneFingerTraces()
    {
        QFETCH(bool, onCanvas);
        MainWindowHarness h;
        QWidget *view = onCanvas ? static_cast<QWidget *>(h.form.Picture1) : h.form.Image1;
        // The step from (50, 50) to (53, 51) stays within the slop. The rest draws a line right to
        // (120, 50) and then down to (120, 120), and each checked point lies on one of those legs.
        fingerStroke(view, {{50, 50}, {53, 51}, {90, 50}, {120, 50}, {120, 120}});
        // From where the finger came down, through the slop, to where it lifted.
        for (QPoint p : {QPoint(50, 50), QPoint(52, 50), QPoint(100, 50), QPoint(120, 80), QPoint(120, 120)})
            QVERIFY2(at(h.form, p) == Packed::Black,
                     qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
        // (80, 100) lies off the legs: one finger draws lines and fills nothing.
        QCOMPARE(at(h.form, QPoint(80, 100)), Packed::White);
        QCOMPARE(h.form.Picture1->mapping().zoom, 1.0);
        QVERIFY(!markingsMenu(view));
    }

    void aTapIsAClick()
    {
        MainWindowHarness h;
        QTest::touchEvent(h.form.Picture1, touchScreen()).press(0, on({70, 60}));
        // The finger moves one pixel before it lifts, yet the tap leaves exactly one black pixel,
        // at the press point.
        QTest::touchEvent(h.form.Picture1, touchScreen()).release(0, on({71, 61}));
        QCOMPARE(at(h.form, QPoint(70, 60)), Packed::Black);
        QCOMPARE(countOf(h.form.Picture1->canvas(), Packed::Black), 1);
    }

    void aHeldFingerOffersTheMarkings_data()
    {
        // Each row gives the menu entry's index, its expected text and the colour the fill should
        // leave.
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("text");
        QTest::addColumn<PackedColor>("colour");
        QTest::newRow("red") << 0 << QStringLiteral("赤でぬる") << Packed::Red;
        QTest::newRow("green") << 1 << QStringLiteral("緑でぬる") << Packed::Green;
        QTest::newRow("eaten") << 2 << QStringLiteral("黄でぬる（食べられた所）")
                               << CountColours::EatenPacked;
    }
    void aHeldFingerOffersTheMarkings()
    {
        QFETCH(int, choice);
        QFETCH(QString, text);
        QFETCH(PackedColor, colour);
        MainWindowHarness h;
        // The square from (40, 40) to (140, 140) encloses the resting point (90, 90), so a fill
        // from there reaches (60, 60) and (130, 130) but not (20, 20).
        traceSquare(h.form.Image1, QRect(QPoint(40, 40), QPoint(140, 140)));
        // A finger that wanders less than the slop is still resting.
        QTest::touchEvent(h.form.Picture1, touchScreen()).press(0, on({90, 90}));
        QTest::touchEvent(h.form.Picture1, touchScreen()).move(0, on({93, 92}));
        // QTRY_VERIFY keeps polling, because the menu appears only after the finger has rested for
        // a while.
        QTRY_VERIFY(markingsMenu(h.form.Picture1));
        QMenu *menu = markingsMenu(h.form.Picture1);
        // Lifting the finger chooses nothing: the menu is beside it.
        QTest::touchEvent(h.form.Picture1, touchScreen()).release(0, on({93, 92}));
        QVERIFY(menu->isVisible());
        // Still white: lifting the finger filled nothing.
        QCOMPARE(at(h.form, QPoint(60, 60)), Packed::White);
        QAction *action = menu->actions().at(choice);
        QCOMPARE(action->text(), text);
        // Clicks the middle of the chosen entry with the mouse.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        // Filled from where the finger rested, as the click with its keys.
        QCOMPARE(at(h.form, QPoint(60, 60)), colour);
        QCOMPARE(at(h.form, QPoint(130, 130)), colour);
        QCOMPARE(at(h.form, QPoint(20, 20)), Packed::White);
        QCOMPARE(at(h.form, QPoint(90, 90)), Packed::Black); // the press's dot
    }

    // The menu takes the rest of the touch that opened it: the canvas never
    // hears that finger lift, and the next touch still traces.
    void aTouchWhoseEndWentElsewhereLeavesNothingBehind()
    {
        MainWindowHarness h;
        QTest::touchEvent(h.form.Picture1, touchScreen()).press(0, on({90, 90}));
        QTRY_VERIFY(markingsMenu(h.form.Picture1));
        // Finger 0 is never released; the next touch uses id 1.
        markingsMenu(h.form.Picture1)->close();
        QTest::touchEvent(h.form.Picture1, touchScreen()).press(1, on({30, 200}));
        QTest::touchEvent(h.form.Picture1, touchScreen()).move(1, on({80, 200}));
        QTest::touchEvent(h.form.Picture1, touchScreen()).release(1, on({80, 200}));
        // (60, 200) lies on the stroke from (30, 200) to (80, 200), so the second touch traced.
        QCOMPARE(at(h.form, QPoint(60, 200)), Packed::Black);
    }

    void theLoadViewOffersNothing()
    {
        MainWindowHarness h;
        QTest::touchEvent(h.form.Image1, touchScreen()).press(0, on({90, 90}));
        // Waits twice SurfaceView::HoldMilliseconds with the finger still down before checking
        // that no menu opened.
        QTest::qWait(SurfaceView::HoldMilliseconds * 2);
        QVERIFY(!markingsMenu(h.form.Image1));
        QTest::touchEvent(h.form.Image1, touchScreen()).release(0, on({90, 90}));
        // The press on the load view still leaves its dot on the canvas.
        QCOMPARE(at(h.form, QPoint(90, 90)), Packed::Black);
    }

    void twoFingersPinchBothViews()
    {
        MainWindowHarness h;
        // The fingers start 20 pixels apart around x 200 and spread to 30, then to 40. That is
        // twice the first gap, so the zoom becomes 2.0.
        QTest::touchEvent(h.form.Picture1, touchScreen()).press(0, on({190, 100})).press(1, on({210, 100}));
        QTest::touchEvent(h.form.Picture1, touchScreen()).move(0, on({185, 100})).move(1, on({215, 100}));
        QTest::touchEvent(h.form.Picture1, touchScreen()).move(0, on({180, 100})).move(1, on({220, 100}));
        for (SurfaceView *view :
             {static_cast<SurfaceView *>(h.form.Image1), static_cast<SurfaceView *>(h.form.Picture1)})
            QCOMPARE(view->mapping().zoom, 2.0);
        // Canvas point (200, 100) stays between the fingers.
        QCOMPARE(h.form.Picture1->mapping().penPosition(QPointF(200, 100)).toPoint(), QPoint(200, 100));
        // Moved together, they pan; one lifted first draws nothing.
        QTest::touchEvent(h.form.Picture1, touchScreen()).move(0, on({160, 100})).move(1, on({200, 100}));
        // Both fingers moved 20 pixels left together, so canvas point 200 now lies under their
        // midpoint at 180.
        QCOMPARE(h.form.Picture1->mapping().penPosition(QPointF(180, 100)).toPoint(), QPoint(200, 100));
        // Finger 0 lifts while finger 1 stays down; finger 1 then moves alone and lifts.
        QTest::touchEvent(h.form.Picture1, touchScreen()).release(0, on({160, 100})).stationary(1);
        QTest::touchEvent(h.form.Picture1, touchScreen()).move(1, on({150, 150}));
        QTest::touchEvent(h.form.Picture1, touchScreen()).release(1, on({150, 150}));
        // 455 × 399 white pixels is the whole canvas, so neither gesture drew anything.
        QCOMPARE(countOf(h.form.Picture1->canvas(), Packed::White), 455 * 399);
        QCOMPARE(h.form.Picture1->mapping().zoom, 2.0);
    }
};

QTEST_MAIN(TestTouch)
#include "tst_touch.moc"
