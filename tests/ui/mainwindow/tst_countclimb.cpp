#include "support/MainWindowHarness.h"

#include "core/canvas/StripSurface.h"
#include "ui/widgets/MousePointer.h"
#include "ui/widgets/ProgressStrip.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <qpa/qwindowsysteminterface.h>

using namespace mirubena;

using namespace std::chrono_literals;

namespace {

// Rows of the strip, from the top, that hold the colour.
QList<int> rowsIn(const QImage &strip, QRgb colour)
{
    QList<int> rows;
    for (int y = 0; y < strip.height(); ++y)
        if ((strip.pixel(strip.width() / 2, y) & 0xffffff) == (colour & 0xffffff))
            rows.append(y);
    return rows;
}

// A click as the window system delivers it: queued, not sent at once.
void queueClick(QWidget *window, QWidget *target)
{
    const QPointF at = target->mapTo(window, target->rect().center());
    const QPointF global = window->mapToGlobal(at.toPoint());
    QWindow *handle = window->windowHandle();
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
        handle, at, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
        handle, at, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
}

} // namespace

class TestCountClimb : public QObject
{
    Q_OBJECT

private slots:
    // Half way through the climb the strip shows green from its bottom up to
    // about the middle, the fields wait and the hourglass shows; a click on
    // ターボ is not taken during the climb, nor after it: the climb that
    // played was its answer.
    void climbIsWatchedAndTakesNoInput()
    {
        MainWindowHarness h;
        h.env.climb = 1000ms;
        const QRgb green = qRgb(0, 255, 0);
        QImage midway;
        QString text8Midway = QStringLiteral("unset");
        bool blossomMidway = true;
        MousePointer pointerMidway = MousePointer::Arrow;
        QTimer::singleShot(400, &h.form, [&] {
            midway = h.form.Picture3->grab().toImage();
            text8Midway = h.form.Text8->text();
            blossomMidway = h.form.Image8->isVisible();
            pointerMidway = mousePointer();
            queueClick(&h.form, h.form.Command6);
        });

        const QSignalSpy turboClicks(h.form.Command6, &QPushButton::clicked);
        QTest::mouseClick(h.form.Command1, Qt::LeftButton);
        QCOMPARE(turboClicks.size(), 0); // the click on ターボ was not taken during the climb

        QVERIFY2(!midway.isNull(), "the climb did not last until the snapshot");
        const QList<int> rows = rowsIn(midway, green);
        const int height = StripSurface::PixelSize.height();
        QVERIFY(!rows.isEmpty());
        QCOMPARE(rows.last(), height - 1);       // from the bottom row up
        QVERIFY(rows.first() > height / 10);     // not yet at the top
        QVERIFY(rows.first() < height * 9 / 10); // but well on the way
        // Lines 2 pixels wide, one every 2.67 pixels: most rows on the way up are green.
        QVERIFY(rows.size() > (height - rows.first()) / 2);
        QCOMPARE(text8Midway, QString());
        QVERIFY(!blossomMidway);
        QCOMPARE(pointerMidway, MousePointer::Hourglass);

        // The count ended as a normal count.
        QCOMPARE(h.form.Text8->text(), QStringLiteral("☆"));
        QVERIFY(h.form.Image8->isVisible());
        QVERIFY(rowsIn(h.form.Picture3->surface().image(), green).isEmpty());

        // Dropped, not held back: no turbo count follows.
        h.env.climb = 0ms;
        QTest::qWait(100);
        QCOMPARE(turboClicks.size(), 0);
        QCOMPARE(h.form.Text8->text(), QStringLiteral("☆"));
    }

    // Twenty presses of 処理開始 and ターボ during a climb, then いいえ: the
    // presses are dropped and いいえ is answered as soon as the climb ends,
    // not after twenty more counts.
    void stormOfCountPressesIsDropped()
    {
        MainWindowHarness h;
        h.env.climb = 500ms;
        QTimer::singleShot(100, &h.form, [&] {
            for (int i = 0; i < 10; ++i) {
                queueClick(&h.form, h.form.Command1);
                queueClick(&h.form, h.form.Command6);
            }
            queueClick(&h.form, h.form.Command4);
        });
        const QSignalSpy normalClicks(h.form.Command1, &QPushButton::clicked);
        const QSignalSpy turboClicks(h.form.Command6, &QPushButton::clicked);
        QElapsedTimer elapsed;
        elapsed.start();
        QTest::mouseClick(h.form.Command1, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(h.env.modalWindows.size(), 1, 3000);
        QVERIFY2(elapsed.elapsed() < 3000, qPrintable(QString::number(elapsed.elapsed())));
        QTest::qWait(100);
        QCOMPARE(normalClicks.size(), 1);
        QCOMPARE(turboClicks.size(), 0);
        QCOMPARE(h.form.Text8->text(), QStringLiteral("☆"));
    }
};

QTEST_MAIN(TestCountClimb)
#include "tst_countclimb.moc"
