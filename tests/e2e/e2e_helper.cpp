// Helper for the real-window test:
//   e2e_helper picture FILE  writes the test picture: on white, a 100 x 100
//                            reference square at (40, 40) and a 180 x 240
//                            leaf at (220, 100), sized for the load view
//   e2e_helper grab FILE     saves a screenshot of the whole X screen
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: e2e_helper picture|grab FILE\n");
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
