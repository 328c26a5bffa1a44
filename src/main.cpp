#include "ui/mainwindow/Form1.h"
#include "ui/system/DesktopEnvironment.h"
#include "ui/system/StartFolder.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

using namespace mirubena;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("mirubena"));
    // No display name: Qt would append it to every window's title but the
    // main one, and each window's caption is shown exactly as given. The
    // desktop entry names the program in menus and docks.
    QApplication::setDesktopFileName(QStringLiteral("mirubena"));

    // The whole interface is Japanese, so Qt's own buttons ("OK", "Cancel"
    // in the message and input dialogs) are too, whatever the system locale.
    QTranslator qtTexts;
    if (qtTexts.load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    DesktopEnvironment environment;
    // Started from the system's menu: Zelk.dat goes to the user's own folder.
    if (QApplication::arguments().contains(QLatin1String(StartFolder::MenuOption))) {
        const Outcome<> entered = StartFolder::enter(StartFolder::menuFolder());
        if (!entered)
            environment.showMessage(nullptr, entered.message());
    }
    Form1 form(environment);
    form.show();
    return app.exec();
}
