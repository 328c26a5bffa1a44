#include "ui/system/WebEnvironment.h"

#include "ui/system/WebStorage.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QWidget>

namespace mirubena {

PrinterPort &WebEnvironment::printer()
{
    return m_printer;
}

// Qt for the browser keeps only one waiting event loop at a time: a question
// asked from inside a window that itself waited here would never return.
// So the window is shown modally and the call returns at once; in the
// browser only the results window comes this way, as its button's last step
// (pictures come from the device's picker, not the program's chooser).
void WebEnvironment::runModal(QWidget *window)
{
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    window->raise();
    window->activateWindow();
}

bool WebEnvironment::pickPicture(QWidget *, const PictureChosen &chosen)
{
    QFileDialog::getOpenFileContent(QStringLiteral("画像 (*.jpg *.jpeg *.bmp *.png *.gif)"),
                                    [chosen](const QString &fileName, const QByteArray &content) {
                                        if (!fileName.isEmpty()) // nothing chosen
                                            chosen(content, QFileInfo(fileName).fileName());
                                    });
    return true;
}

// Any file may be picked: a download of Zelk.dat can come back renamed, and
// a file that is not one is refused when it is read.
void WebEnvironment::pickDataFile(QWidget *, const FileChosen &chosen)
{
    QFileDialog::getOpenFileContent(QString(), [chosen](const QString &fileName, const QByteArray &content) {
        if (!fileName.isEmpty()) // nothing chosen
            chosen(content, QFileInfo(fileName).fileName());
    });
}

// The appended file goes to the browser's storage, and the whole of it is
// offered as a download so a teacher can collect it. A storage that refuses
// (full, or private browsing) is told; the download still holds every line.
void WebEnvironment::dataFileSaved(QWidget *parent, const QString &path)
{
    const QString refused = WebStorage::keep();
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        WebStorage::download(file.readAll(), QFileInfo(path).fileName());
    if (!refused.isEmpty())
        showMessage(parent, QStringLiteral("ブラウザの保存領域に %1 を保存できませんでした（%2）。"
                                           "ダウンロードした %1 を残して下さい")
                                .arg(QFileInfo(path).fileName(), refused));
}

} // namespace mirubena
