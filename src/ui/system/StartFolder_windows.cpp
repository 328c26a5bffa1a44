/*
 * Names the Windows menu folder: the program's own folder in the user's documents, made when
 * missing.
 */
#include "ui/system/StartFolder.h"

#include <QDir>
#include <QStandardPaths>

namespace mirubena::StartFolder {

MenuFolder menuFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // An empty path makes enter fail at once.
    if (documents.isEmpty())
        return {};
    return {QDir(documents).filePath(QString::fromUtf16(FolderName)), true};
}

} // namespace mirubena::StartFolder
