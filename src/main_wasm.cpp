#include "ui/mainwindow/Form1.h"
#include "ui/system/LeavingGuard.h"
#include "ui/system/WebEnvironment.h"
#include "ui/system/WebStorage.h"
#include "ui/system/WindowPlaces.h"
#include "ui/widgets/UiStyle.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QScreen>

using namespace mirubena;

// The browser's entry: the bundled font and the stored folder are fetched
// before any window opens, then the same windows as on the desktop.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("mirubena"));

    WindowPlaces places;
    app.installEventFilter(&places);

    const bool fontCame = WebStorage::fetchFont();
    const bool stored = WebStorage::open();
    WebEnvironment environment;
    // Qt's own dialogs take the application's font: the bundled one, as the
    // browser lends none with Japanese in it.
    if (fontCame)
        QApplication::setFont(UiStyle::uiFont(UiStyle::PGothic, 9, 0));
    Form1 form(environment);
    LeavingGuard guard(form.records());
    // A page smaller than the window (a Chromebook's or an iPad's browser)
    // gets the window maximised, which fits the whole layout to the page.
    const QSize page = QGuiApplication::primaryScreen()->availableSize();
    if (page.width() < form.frameGeometry().width() || page.height() < form.frameGeometry().height())
        form.showMaximized();
    else
        form.show();
    if (!fontCame)
        environment.showMessage(&form, QStringLiteral("文字の形（フォント）を読み込めませんでした"));
    if (!stored)
        environment.showMessage(
            &form, QStringLiteral("このブラウザーにはデータを残せません。"
                                  "データ保存のたびにダウンロードされる Zelk.dat を残して下さい"));
    return app.exec();
}
