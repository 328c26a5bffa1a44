// Helper for the real-window test:
//   e2e_helper picture FILE  writes the test picture: on white, a 100 x 100
//                            reference square at (40, 40) and a 180 x 240
//                            leaf at (220, 100), sized for the load view
//   e2e_helper bitten FILE   the same picture with the leaf bitten: a
//                            square hole and a bite across its right edge
//   e2e_helper grab FILE     saves a screenshot of the whole X screen
//   e2e_helper clipboard     prints the clipboard's text
//   e2e_helper layout        prints, as shell assignments, where the test
//                            clicks: button centres and the two surfaces'
//                            first pixel, in client pixels of their window,
//                            taken from the windows themselves
//   e2e_helper same A B X Y W H
//                            fails, saying how many, when screenshots A and
//                            B differ inside the rectangle
//   e2e_helper count SHOT RRGGBB X Y W H
//                            prints how many pixels of the colour lie there
//   e2e_helper balloon SHOT X Y W H
//                            finds the balloon (its own fill colour) in the
//                            main window at X Y of size W H on the screen:
//                            fails when there is none (exit 3), or when it
//                            runs past the window or covers an instruction
//                            or control of the panel; prints where it is
//   e2e_helper fitted W H    prints "name x y w h RRGGBB" for every control
//                            of the panel (the row under the views and the
//                            procedure panel with all it holds) of a main
//                            window maximised on a screen whose client area
//                            is W x H, in that area's pixels; RRGGBB is a
//                            button's fill, else "-"
#include "core/results/TableSheet.h"
#include "support/LayoutPrint.h"
#include "support/TestPictures.h"
#include "ui/mainwindow/Form1.h"
#include "ui/results/Form3.h"
#include "ui/system/DesktopEnvironment.h"
#include "ui/widgets/CanvasView.h"
#include "ui/widgets/LoadView.h"
#include "ui/widgets/ProgressStrip.h"
#include "ui/widgets/SurfaceView.h"
#include "ui/widgets/UpDownControl.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryFile>
#include <QtCore/qtestsupport_core.h>

#include <map>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace mirubena;

namespace {

int printLayout(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    DesktopEnvironment env;
    LayoutPrint::printWindows(env);
    return 0;
}

QRect rectFrom(char *argv[])
{
    return QRect(std::atoi(argv[0]), std::atoi(argv[1]), std::atoi(argv[2]), std::atoi(argv[3]));
}

QImage screenshot(const char *file)
{
    return QImage(QString::fromLocal8Bit(file)).convertToFormat(QImage::Format_RGB32);
}

int compareShots(char *argv[])
{
    const QImage a = screenshot(argv[0]), b = screenshot(argv[1]);
    const QRect r = rectFrom(argv + 2);
    int differ = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            differ += a.pixel(x, y) != b.pixel(x, y);
    std::printf("%d pixels differ\n", differ);
    return differ == 0 ? 0 : 1;
}

int countColour(char *argv[])
{
    const QImage shot = screenshot(argv[0]);
    const QRgb colour = 0xff000000 | QRgb(std::strtoul(argv[1], nullptr, 16));
    const QRect r = rectFrom(argv + 2).intersected(shot.rect());
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += shot.pixel(x, y) == colour;
    std::printf("%d\n", n);
    return 0;
}

// The balloons' fill, which nothing else on the screen has.
constexpr QRgb BalloonFill = qRgb(0xFF, 0xFA, 0xDC);

int checkBalloon(int argc, char *argv[])
{
    const QImage shot = screenshot(argv[2]);
    const QRect window = rectFrom(argv + 3);
    QRect found;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixel(x, y) == BalloonFill)
                found |= QRect(x, y, 1, 1);
    if (found.isEmpty()) {
        std::printf("no balloon on the screen\n");
        return 3;
    }
    std::printf("balloon at %d %d, %d x %d\n", found.x(), found.y(), found.width(), found.height());
    if (!window.contains(found)) {
        std::printf("it runs past the window (%d %d, %d x %d)\n", window.x(), window.y(), window.width(),
                    window.height());
        return 1;
    }
    // What it must not cover, from the main window's own layout.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    DesktopEnvironment env;
    Form1 main(env);
    QList<const QWidget *> kept;
    for (const QWidget *w : main.Frame4->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!w->isHidden())
            kept.append(w);
    kept += {main.Label3, main.Label37, main.Text6, main.Label36, main.Text1, main.Label14, main.Label20};
    for (const QWidget *w : kept) {
        const QRect onScreen(window.topLeft() + w->mapTo(&main, QPoint(0, 0)), w->size());
        if (onScreen.intersects(found)) {
            std::printf("it covers %s\n", qPrintable(w->objectName()));
            return 1;
        }
    }
    return 0;
}

// The offscreen platform given one screen the size of the client area, so
// maximising lays the window out as the window manager's maximise does.
int printFittedLayout(int argc, char *argv[])
{
    QTemporaryFile screens;
    const QByteArray json = QStringLiteral(R"({ "windowFrameMargins": false, "screens": [ { "name": "fit",
        "x": 0, "y": 0, "width": %1, "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96 } ] })")
                                .arg(std::atoi(argv[2]))
                                .arg(std::atoi(argv[3]))
                                .toUtf8();
    if (!screens.open() || screens.write(json) < 0 || !screens.flush())
        return 1;
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    QApplication app(argc, argv);
    DesktopEnvironment env;
    Form1 main(env);
    main.show();
    main.setWindowState(Qt::WindowMaximized);
    if (!QTest::qWaitFor([&] { return main.size() == QSize(std::atoi(argv[2]), std::atoi(argv[3])); }))
        return 1;
    QList<QWidget *> panel{main.Label3, main.Label37, main.Text6, main.Label36,
                           main.Text1,  main.UpDown1, main.Frame4};
    for (QWidget *w : main.Frame4->findChildren<QWidget *>())
        if (!w->objectName().isEmpty())
            panel.append(w);
    for (QWidget *w : panel) {
        const QRect r(w->mapTo(&main, QPoint(0, 0)), w->size());
        // A button's fill is the colour most of its pixels have.
        QString fill = QStringLiteral("-");
        if (qobject_cast<const QPushButton *>(w)) {
            const QImage picture = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
            std::map<QRgb, int> counts;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    ++counts[picture.pixel(x, y)];
            const auto most =
                std::max_element(counts.begin(), counts.end(),
                                 [](const auto &a, const auto &b) { return a.second < b.second; });
            fill = QColor(most->first).name().mid(1).toUpper();
        }
        std::printf("%s %d %d %d %d %s\n", qPrintable(w->objectName()), r.x(), r.y(), r.width(), r.height(),
                    qPrintable(fill));
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 2 && QByteArray(argv[1]) == "layout")
        return printLayout(argc, argv);
    if (argc == 8 && QByteArray(argv[1]) == "same")
        return compareShots(argv + 2);
    if (argc == 8 && QByteArray(argv[1]) == "count")
        return countColour(argv + 2);
    if (argc == 7 && QByteArray(argv[1]) == "balloon")
        return checkBalloon(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "fitted")
        return printFittedLayout(argc, argv);
    if (argc == 2 && QByteArray(argv[1]) == "clipboard") {
        QGuiApplication app(argc, argv);
        std::fputs(QGuiApplication::clipboard()->text().toUtf8().constData(), stdout);
        return 0;
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: e2e_helper picture|grab FILE, or e2e_helper layout\n");
        return 2;
    }
    const QByteArray mode = argv[1];
    const QString file = QString::fromLocal8Bit(argv[2]);
    if (mode == "picture") {
        return TestPictures::squareAndLeaf().save(file, "BMP") ? 0 : 1;
    }
    if (mode == "bitten")
        return TestPictures::squareAndBittenLeaf().save(file, "BMP") ? 0 : 1;
    QGuiApplication app(argc, argv);
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen && screen->grabWindow(0).save(file, "PNG") ? 0 : 1;
}
