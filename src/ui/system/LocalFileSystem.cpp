#include "ui/system/LocalFileSystem.h"

#include "ui/system/PlatformDrives.h"

#include <QDir>
#include <QFileInfo>

QList<ChooserFileSystem::Drive> LocalFileSystem::drives() const
{
    return platformDrives();
}

QString LocalFileSystem::currentDirectory() const
{
    return QDir::currentPath();
}

std::optional<ChooserFileSystem::Listing> LocalFileSystem::list(const QString &directory) const
{
    const QFileInfo info(directory);
    if (!info.isDir() || !info.isReadable())
        return std::nullopt;
    const QDir dir(directory);
    const auto sort = QDir::Name | QDir::IgnoreCase | QDir::LocaleAware;
    Listing listing;
    listing.directories = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, sort);
    listing.files = dir.entryList(QDir::Files, sort);
    return listing;
}
