#include "ui/system/PlatformListing.h"

#include <QDir>

namespace mirubena {

// The browser's file system holds only names the program wrote, so Qt's
// listing is the whole truth.
std::optional<ChooserFileSystem::Listing> readDirectoryUnsorted(const QString &directory)
{
    const QDir dir(directory);
    if (!dir.exists())
        return std::nullopt;
    ChooserFileSystem::Listing listing;
    listing.directories = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    listing.files = dir.entryList(QDir::Files, QDir::Unsorted);
    return listing;
}

} // namespace mirubena
