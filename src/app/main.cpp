/*
 * Starts the Qt application under its program and display names, shows the main form over a
 * desktop environment, then runs the event loop.
 */
#include "DesktopEnvironment.h"
#include "Form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("mirubena"));
    QApplication::setApplicationDisplayName(QStringLiteral("ミルベナ"));

    DesktopEnvironment environment;
    Form1 form(environment);
    form.show();
    return app.exec();
}
