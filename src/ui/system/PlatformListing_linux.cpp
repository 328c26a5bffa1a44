#include "ui/system/PlatformListing.h"

#include <QFile>

#include <dirent.h>
#include <sys/stat.h>

namespace mirubena {

namespace {

enum class Kind { Directory, File, Other };

Kind kindOf(int directoryFd, const dirent &entry)
{
    switch (entry.d_type) {
    case DT_DIR:
        return Kind::Directory;
    case DT_REG:
        return Kind::File;
    case DT_LNK:
    case DT_UNKNOWN:
        break; // follow the link, or ask a file system that does not say
    default:
        return Kind::Other;
    }
    struct stat status;
    if (fstatat(directoryFd, entry.d_name, &status, 0) != 0)
        return Kind::Other; // a broken link
    if (S_ISDIR(status.st_mode))
        return Kind::Directory;
    return S_ISREG(status.st_mode) ? Kind::File : Kind::Other;
}

} // namespace

std::optional<ChooserFileSystem::Listing> readDirectoryUnsorted(const QString &directory)
{
    DIR *dir = opendir(QFile::encodeName(directory).constData());
    if (!dir)
        return std::nullopt;
    ChooserFileSystem::Listing listing;
    while (const dirent *entry = readdir(dir)) {
        const QByteArray name = QByteArray::fromRawData(entry->d_name, qstrlen(entry->d_name));
        if (name.startsWith('.'))
            continue; // ".", ".." and hidden entries, as a file list shows them
        const Kind kind = kindOf(dirfd(dir), *entry);
        if (kind == Kind::Other)
            continue;
        const QString decoded = QFile::decodeName(name);
        // A name that does not survive decoding and encoding again is one Qt
        // cannot show or open.
        if (QFile::encodeName(decoded) != name) {
            listing.unspellableFiles += kind == Kind::File;
            continue;
        }
        (kind == Kind::Directory ? listing.directories : listing.files).append(decoded);
    }
    closedir(dir);
    return listing;
}

} // namespace mirubena
