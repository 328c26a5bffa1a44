// Helper for the real-window test:
//   e2e_helper picture FILE  writes the test picture: on white, a 100 x 100
//                            reference square at (40, 40) and a 180 x 240
//                            leaf at (220, 100), sized for the load view
//   e2e_helper grab FILE     saves a screenshot of the whole X screen
//   e2e_helper layout        prints, as shell assignments, where the test
//                            clicks: button centres and the two surfaces'
//                            first pixel, in client pixels of their window,
//                            taken from the windows themselves
#include "core/results/TableSheet.h"
#include "ui/mainwindow/Form1.h"
#include "ui/results/Form3.h"
#include "ui/system/DesktopEnvironment.h"
#include "ui/widgets/CanvasView.h"
#include "ui/widgets/SurfaceView.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include <cstdio>

namespace {

void printCentre(const char *name, const QWidget *widget)
{
    const QPoint c = widget->mapTo(widget->window(), widget->rect().center());
    std::printf("%s_x=%d %s_y=%d\n", name, c.x(), name, c.y());
}

void printSurfaceOrigin(const char *name, const SurfaceView *view)
{
    const QPoint o = view->mapTo(view->window(), view->surfaceRect().topLeft());
    std::printf("%s_x=%d %s_y=%d\n", name, o.x(), name, o.y());
}

int printLayout(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    DesktopEnvironment env;
    Form1 main(env);
    printSurfaceOrigin("Image1", main.Image1);
    printSurfaceOrigin("Picture1", main.Picture1);
    printCentre("Command7", main.Command7);
    printCentre("Command1", main.Command1);
    printCentre("Command8", main.Command8);
    printCentre("Command4", main.Command4);
    mirubena::TableSheet sheet;
    Form3 results(
        env, sheet, [] { return mirubena::SheetRow{}; }, nullptr);
    printCentre("Form3_Command3", results.Command3);
    printCentre("Form3_Command2", results.Command2);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 2 && QByteArray(argv[1]) == "layout")
        return printLayout(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: e2e_helper picture|grab FILE, or e2e_helper layout\n");
        return 2;
    }
    const QByteArray mode = argv[1];
    const QString file = QString::fromLocal8Bit(argv[2]);
    if (mode == "picture") {
        QImage picture(455, 399, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.fillRect(QRect(40, 40, 100, 100), QColor(200, 60, 60));
        painter.fillRect(QRect(220, 100, 180, 240), QColor(60, 160, 60));
        painter.end();
        return picture.save(file, "BMP") ? 0 : 1;
    }
    QGuiApplication app(argc, argv);
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen && screen->grabWindow(0).save(file, "PNG") ? 0 : 1;
}
