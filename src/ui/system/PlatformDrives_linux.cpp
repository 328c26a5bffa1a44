#include "ui/system/PlatformDrives.h"

#include "core/chooser/ChooserPaths.h"

#include <QStorageInfo>

namespace mirubena {

// Linux has no drive letters: the mounted volumes stand in for them.
QList<ChooserFileSystem::Drive> platformDrives()
{
    QList<ChooserPaths::Volume> volumes;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid())
            volumes.append({volume.rootPath(), volume.name()});
    }
    return ChooserPaths::mountedDrives(volumes);
}

} // namespace mirubena
