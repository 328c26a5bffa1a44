#include "ui/system/LocalFileSystem.h"

#include "core/chooser/ChooserPaths.h"
#include "ui/system/PlatformDrives.h"
#include "ui/system/PlatformListing.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>

namespace mirubena {

QList<ChooserFileSystem::Drive> LocalFileSystem::drives() const
{
    return platformDrives();
}

QString LocalFileSystem::currentDirectory() const
{
    const QString current = QDir::currentPath();
    if (!current.isEmpty())
        return current;
    // The working directory was deleted under us and the system no longer
    // names it; the shell that started us still does, so the chooser can
    // say which folder is gone.
    const QString shell = qEnvironmentVariable("PWD");
    return QDir::isAbsolutePath(shell) ? QDir::cleanPath(shell) : QString();
}

std::optional<ChooserFileSystem::Listing> LocalFileSystem::list(const QString &directory) const
{
    const QFileInfo info(directory);
    if (!info.isDir() || !info.isReadable())
        return std::nullopt;
    std::optional<Listing> listing = readDirectoryUnsorted(directory);
    if (!listing)
        return std::nullopt;
    const QCollator collator;
    ChooserPaths::sortNames(listing->directories, collator);
    ChooserPaths::sortNames(listing->files, collator);
    return listing;
}

} // namespace mirubena
