/*
 * Turns each Windows drive letter root into a chooser drive.
 */
#include "ui/system/PlatformDrives.h"

#include "core/chooser/ChooserPaths.h"

#include <QDir>
#include <QStorageInfo>

namespace mirubena {

QList<ChooserFileSystem::Drive> platformDrives()
{
    QList<ChooserPaths::Volume> roots;
    for (const QFileInfo &root : QDir::drives()) {
        const QString path = root.absoluteFilePath();
        // The drive's volume label, which may be empty, goes beside its root path.
        roots.append({path, QStorageInfo(path).name()});
    }
    return ChooserPaths::letterDrives(roots);
}

} // namespace mirubena
