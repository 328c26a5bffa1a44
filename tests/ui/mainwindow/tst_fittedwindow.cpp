// The main window maximised on screens of different sizes: the offscreen
// platform is given those screens, and maximising fills one's client area.
#include "support/MainWindowHarness.h"

#include "ui/widgets/Balloon.h"
#include "ui/widgets/CanvasView.h"
#include "ui/widgets/ProgressStrip.h"
#include "ui/widgets/UiStyle.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryFile>

#include <cmath>

using namespace mirubena;

namespace {

// Client areas a maximised window gets, in Qt's device-independent pixels:
// the "scaled" screen is 1920 x 975 pixels at Windows' 150 % (144 dpi).
const char ScreensJson[] = R"({ "windowFrameMargins": false, "screens": [
  { "name": "laptop", "x": 0, "y": 0, "width": 1366, "height": 697, "logicalDpi": 96, "logicalBaseDpi": 96 },
  { "name": "scaled", "x": 1366, "y": 0, "width": 1920, "height": 975, "logicalDpi": 144, "logicalBaseDpi": 96 },
  { "name": "wide", "x": 3286, "y": 0, "width": 1920, "height": 1050, "logicalDpi": 96, "logicalBaseDpi": 96 },
  { "name": "4k", "x": 5206, "y": 0, "width": 3840, "height": 2100, "logicalDpi": 96, "logicalBaseDpi": 96 }
] })";

QScreen *screenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

int scaled(int twips, double scale)
{
    return int(std::lround(twips * scale / 15));
}

} // namespace

class TestFittedWindow : public QObject
{
    Q_OBJECT

    // Shows the window on the screen and maximises it there.
    static void maximiseOn(Form1 &form, QScreen *screen)
    {
        form.setScreen(screen);
        form.move(screen->geometry().topLeft() + QPoint(16, 35));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.setWindowState(Qt::WindowMaximized);
        QTRY_COMPARE(form.size(), screen->availableGeometry().size());
    }

private slots:
    void fitsTheScreen_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<int>("frameLine");    // Frame3's etched lines, each
        QTest::addColumn<int>("buttonBorder"); // 2 pixels as drawn
        // The layout is 1016 x 728 pixels as drawn, centred at its scale.
        QTest::newRow("1366 x 768 laptop") << "laptop" << 0.95 << QPoint(200, 2) << 1 << 2;
        QTest::newRow("1920 x 1080 at 150 %") << "scaled" << 0.89 << QPoint(188, 1) << 1 << 2;
        QTest::newRow("1920 x 1080") << "wide" << 1.44 << QPoint(228, 1) << 1 << 3;
        QTest::newRow("4K, twice at most") << "4k" << 2.0 << QPoint(904, 322) << 2 << 4;
    }
    void fitsTheScreen()
    {
        QFETCH(QString, screen);
        QFETCH(double, scale);
        QFETCH(QPoint, offset);
        QFETCH(int, frameLine);
        QFETCH(int, buttonBorder);
        ScriptedEnvironment env;
        Form1 form(env);
        QWidget results(&form, Qt::Window); // opened before, kept hidden
        UiStyle::placeWindow(&results, 4320, 2010);
        maximiseOn(form, screenNamed(screen));
        if (QTest::currentTestFailed())
            return;

        // Every control inside the client area, the hidden blossom too.
        for (const QWidget *w : form.findChildren<QWidget *>()) {
            if (w->window() != &form || qobject_cast<const Balloon *>(w))
                continue;
            const QRect inWindow(w->mapTo(&form, QPoint(0, 0)), w->size());
            QVERIFY2(form.rect().contains(inWindow), qPrintable(w->objectName()));
        }
        // Positions and sizes: twips x scale / 15, the layout centred.
        const auto expected = [&](int x, int y, int w, int h, QPoint shift) {
            return QRect(QPoint(scaled(x, scale), scaled(y, scale)) + shift,
                         QPoint(scaled(x + w, scale), scaled(y + h, scale)) + shift - QPoint(1, 1));
        };
        QCOMPARE(form.Frame4->geometry(), expected(240, 7680, 14775, 3015, offset));
        QCOMPARE(form.Picture1->geometry(), expected(8160, 1320, 6855, 6015, offset));
        QCOMPARE(form.Picture3->geometry(), expected(7200, 1920, 135, 5415, offset));
        QCOMPARE(form.Image9->geometry(), expected(7080, 7320, 1095, 375, offset));
        QCOMPARE(form.Command4->geometry(), expected(12960, 2520, 1695, 375, QPoint()));
        QCOMPARE(form.Text3->geometry(), expected(120, 240, 855, 375, QPoint()));
        // Fonts: set on a control, on the window (and so on the fields), on a balloon.
        QCOMPARE(form.Label1->font().pointSizeF(), 26.25 * scale);
        QCOMPARE(form.Command6->font().pointSizeF(), 6.75 * scale);
        QCOMPARE(form.Text2->font().pointSizeF(), 12 * scale);
        QCOMPARE(form.hintBalloon()->font().pointSizeF(), 11.25 * scale);
        // Borders drawn by the program, counted across their left edges (in
        // device pixels, which are Qt's pixels unless the screen is scaled).
        if (form.devicePixelRatioF() == 1) {
            const auto run = [](const QImage &image, int y, int from) {
                int x = from;
                while (x < image.width() && image.pixel(x, y) == image.pixel(from, y))
                    ++x;
                return x - from;
            };
            const QImage frame = form.Frame3->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const int middle = frame.height() * 3 / 4;
            QCOMPARE(QColor(frame.pixel(0, middle)), QColor(0x808080));
            QCOMPARE(run(frame, middle, 0), frameLine);
            QCOMPARE(QColor(frame.pixel(frameLine, middle)), QColor(Qt::white));
            QCOMPARE(run(frame, middle, frameLine), frameLine);
            const QImage button = form.Command4->grab().toImage().convertToFormat(QImage::Format_RGB32);
            QVERIFY(QColor(button.pixel(0, button.height() / 2)) != QColor(0xFF80FF));
            QCOMPARE(QColor(button.pixel(buttonBorder, button.height() / 2)), QColor(0xFF80FF));
            QVERIFY(QColor(button.pixel(buttonBorder - 1, button.height() / 2)) != QColor(0xFF80FF));
        }
        // The canvas keeps its pixels, only shown at another size.
        QCOMPARE(form.Picture1->canvas().size(), QSize(455, 399));
        // The windows it opens go to their places in the scaled layout.
        QCOMPARE(results.pos(), QPoint(scaled(4320, scale), scaled(2010, scale)) + offset);
        QWidget chooser(&form, Qt::Dialog);
        UiStyle::placeWindow(&chooser, 675, 2655);
        QCOMPARE(chooser.pos(), QPoint(scaled(675, scale), scaled(2655, scale)) + offset);
    }

    // Back in the normal state, everything is as drawn again.
    void restoringShowsTheLayoutAsDrawn()
    {
        ScriptedEnvironment env;
        Form1 form(env);
        QWidget results(&form, Qt::Window);
        UiStyle::placeWindow(&results, 4320, 2010);
        maximiseOn(form, screenNamed(QStringLiteral("laptop")));
        if (QTest::currentTestFailed())
            return;
        form.setWindowState(Qt::WindowNoState);
        form.resize(1016, 728);
        QTRY_COMPARE(form.size(), QSize(1016, 728));
        QCOMPARE(UiStyle::layoutScale(&form), 1.0);
        QCOMPARE(form.Frame4->geometry(), QRect(16, 512, 985, 201));
        QCOMPARE(form.Command4->geometry(), QRect(864, 168, 113, 25));
        QCOMPARE(form.findChild<QWidget *>(QStringLiteral("Line12"))->geometry(), QRect(509, 720, 500, 1));
        QCOMPARE(form.Label1->font().pointSizeF(), 26.25);
        QCOMPARE(form.Text2->font().pointSizeF(), 12.0);
        QCOMPARE(results.pos(), QPoint(288, 134));
        QWidget chooser(&form, Qt::Dialog);
        UiStyle::placeWindow(&chooser, 675, 2655);
        QCOMPARE(chooser.pos(), QPoint(45, 177));
    }
};

int main(int argc, char *argv[])
{
    // In the current folder and named relative to it: the platform's options
    // are parted at colons, such as a Windows drive's.
    QTemporaryFile screens(QStringLiteral("screens-XXXXXX.json"));
    if (!screens.open() || screens.write(ScreensJson) < 0 || !screens.flush())
        return 2;
    qputenv("QT_QPA_PLATFORM",
            "offscreen:configfile=" + QDir::current().relativeFilePath(screens.fileName()).toLocal8Bit());
    QApplication app(argc, argv);
    TestFittedWindow test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fittedwindow.moc"
