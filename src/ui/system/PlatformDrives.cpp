/*
 * Lists the chooser's drives, chosen at compile time: drive letters on Windows, mounted volumes
 * elsewhere.
 */
#include "ui/system/PlatformDrives.h"

#include "core/chooser/ChooserPaths.h"

#include <QDir>
#include <QStorageInfo>

namespace mirubena {

#ifdef Q_OS_WIN

QList<ChooserFileSystem::Drive> platformDrives()
{
    QList<ChooserPaths::Volume> roots;
    for (const QFileInfo &root : QDir::drives()) {
        const QString path = root.absoluteFilePath();
        // name() is the volume label, which may be empty.
        roots.append({path, QStorageInfo(path).name()});
    }
    return ChooserPaths::letterDrives(roots);
}

#else

QList<ChooserFileSystem::Drive> platformDrives()
{
    QList<ChooserPaths::Volume> volumes;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        // Invalid volumes are skipped, so they never reach mountedDrives.
        if (volume.isValid())
            volumes.append({volume.rootPath(), volume.name()});
    }
    return ChooserPaths::mountedDrives(volumes);
}

#endif

} // namespace mirubena
