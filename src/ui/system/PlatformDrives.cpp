#include "ui/system/PlatformDrives.h"

#include <QDir>
#include <QStorageInfo>

#include <algorithm>

#ifdef Q_OS_WIN

// Drive letters, as "c: [LABEL]".
QList<mirubena::ChooserFileSystem::Drive> platformDrives()
{
    QList<mirubena::ChooserFileSystem::Drive> drives;
    for (const QFileInfo &root : QDir::drives()) {
        const QString path = root.absoluteFilePath();
        const QString name = QStorageInfo(path).name();
        QString label = path.left(2).toLower();
        if (!name.isEmpty())
            label += QStringLiteral(" [%1]").arg(name);
        drives.append({path, label});
    }
    return drives;
}

#else

// No drive letters here: the root, then the volumes a user mounts or plugs
// in (removable media, other disks), each shown with its name.
QList<mirubena::ChooserFileSystem::Drive> platformDrives()
{
    QList<mirubena::ChooserFileSystem::Drive> drives{{QStringLiteral("/"), QStringLiteral("/")}};
    static const QStringList userRoots{QStringLiteral("/media/"), QStringLiteral("/mnt/"),
                                       QStringLiteral("/run/media/")};
    QList<mirubena::ChooserFileSystem::Drive> volumes;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        const bool userVolume = std::any_of(userRoots.begin(), userRoots.end(),
                                            [&](const QString &prefix) { return root.startsWith(prefix); });
        if (!userVolume || !volume.isValid())
            continue;
        const QString name = volume.name().isEmpty() ? QDir(root).dirName() : volume.name();
        volumes.append({root, QStringLiteral("%1 [%2]").arg(root, name)});
    }
    std::sort(volumes.begin(), volumes.end(), [](const auto &a, const auto &b) { return a.root < b.root; });
    return drives + volumes;
}

#endif
