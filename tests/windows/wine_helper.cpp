// Helper for the real-window run under Wine, built for Windows:
//   wine_helper pictures FOLDER  writes leaf.bmp and leaf.jpg there: on white,
//                                a 100 x 100 reference square at (40, 40) and
//                                a 180 x 240 leaf at (220, 100), the JPEG
//                                through the JPEG plugin the package ships
//   wine_helper layout FOLDER    prints, as shell assignments, where the test
//                                clicks, in client pixels of each window,
//                                taken from the windows themselves; the
//                                chooser's file rows as it lists FOLDER
#include "core/results/TableSheet.h"
#include "support/LayoutPrint.h"
#include "support/TestPictures.h"
#include "ui/chooser/Form2.h"
#include "ui/mainwindow/Form1.h"
#include "ui/results/Form3.h"
#include "ui/system/DesktopEnvironment.h"
#include "ui/widgets/CanvasView.h"
#include "ui/widgets/LoadView.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QPushButton>

#include <cstdio>

using namespace mirubena;

namespace {

int printLayout(const QString &folder)
{
    DesktopEnvironment env;
    LayoutPrint::printWindows(env);
    // The chooser opens in the current folder.
    if (!QDir::setCurrent(folder))
        return 1;
    Form2 chooser(env, [](const auto &...) {});
    chooser.show();
    QApplication::processEvents();
    for (int row = 0; row < chooser.File1->count(); ++row) {
        const QRect item = chooser.File1->visualItemRect(chooser.File1->item(row));
        const QPoint c = chooser.File1->viewport()->mapTo(&chooser, item.center());
        std::printf("File1_%d_x=%d File1_%d_y=%d\n", row + 1, c.x(), row + 1, c.y());
    }
    return 0;
}

int writePictures(const QString &folder)
{
    const QImage picture = TestPictures::squareAndLeaf();
    const QDir dir(folder);
    return picture.save(dir.filePath(QStringLiteral("leaf.bmp")), "BMP") &&
                   picture.save(dir.filePath(QStringLiteral("leaf.jpg")), "JPEG", 95)
               ? 0
               : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() == 3 && arguments[1] == u"layout")
        return printLayout(arguments[2]);
    if (arguments.size() == 3 && arguments[1] == u"pictures")
        return writePictures(arguments[2]);
    std::fprintf(stderr, "usage: wine_helper pictures|layout FOLDER\n");
    return 2;
}
