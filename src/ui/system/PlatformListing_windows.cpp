#include "ui/system/PlatformListing.h"

#include <QDir>

namespace mirubena {

// Names are Unicode on Windows: every one can be spelled.
std::optional<ChooserFileSystem::Listing> readDirectoryUnsorted(const QString &directory)
{
    const QDir dir(directory);
    if (!dir.isReadable())
        return std::nullopt;
    ChooserFileSystem::Listing listing;
    listing.directories = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    listing.files = dir.entryList(QDir::Files, QDir::Unsorted);
    return listing;
}

} // namespace mirubena
