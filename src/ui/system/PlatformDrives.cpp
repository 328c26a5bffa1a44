#include "ui/system/PlatformDrives.h"

#include "core/chooser/ChooserPaths.h"

#include <QDir>
#include <QStorageInfo>

#ifdef Q_OS_WIN

QList<mirubena::ChooserFileSystem::Drive> platformDrives()
{
    QList<mirubena::ChooserPaths::Volume> roots;
    for (const QFileInfo &root : QDir::drives()) {
        const QString path = root.absoluteFilePath();
        roots.append({path, QStorageInfo(path).name()});
    }
    return mirubena::ChooserPaths::letterDrives(roots);
}

#else

QList<mirubena::ChooserFileSystem::Drive> platformDrives()
{
    QList<mirubena::ChooserPaths::Volume> volumes;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid())
            volumes.append({volume.rootPath(), volume.name()});
    }
    return mirubena::ChooserPaths::mountedDrives(volumes);
}

#endif
