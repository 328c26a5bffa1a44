// Writes the main window as it first shows, and the font each control's text
// is drawn in, so a start-up change can be checked to show nothing different:
//
//   QT_QPA_PLATFORM=offscreen mirubena_window_snapshot before.png > before.txt
#include "ui/mainwindow/Form1.h"
#include "ui/system/DesktopEnvironment.h"

#include <QApplication>
#include <QFontInfo>
#include <QTextStream>

using namespace mirubena;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: " << argv[0] << " PICTURE.png\n";
        return 2;
    }
    DesktopEnvironment environment;
    Form1 form(environment);
    form.resize(1024, 760); // the whole layout, canvas and panel included
    form.show();
    QApplication::processEvents();
    QTextStream out(stdout);
    for (const QWidget *w : form.findChildren<QWidget *>()) {
        const QFontInfo info(w->font());
        out << w->objectName() << ' ' << info.family() << ' ' << info.styleName() << ' ' << info.pixelSize()
            << '\n';
    }
    return form.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
