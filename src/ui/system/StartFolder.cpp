#include "ui/system/StartFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace mirubena::StartFolder {

QString documents()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

Outcome<> enter(const QString &documents)
{
    const QString folder = QDir(documents).filePath(QString::fromUtf16(FolderName));
    const QString shown = QDir::toNativeSeparators(folder);
    if (documents.isEmpty() || !QDir().mkpath(folder) || !QFileInfo(folder).isDir())
        return Failure{
            QStringLiteral("フォルダー「%1」を作れませんでした。測定結果は今のフォルダーに保存されます")
                .arg(shown)};
    if (!QDir::setCurrent(folder))
        return Failure{
            QStringLiteral("フォルダー「%1」に移れませんでした。測定結果は今のフォルダーに保存されます")
                .arg(shown)};
    return {};
}

} // namespace mirubena::StartFolder
