#include "core/results/FileSystemCalls.h"

#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace mirubena::FileSystemCalls {

// The path goes in the system's own bytes, which need no conversion that
// could fail.
std::uintmax_t linkCount(const QString &path)
{
    std::error_code error;
    const std::uintmax_t links =
        std::filesystem::hard_link_count(std::filesystem::path(QFile::encodeName(path).toStdString()), error);
    return error ? 1 : links;
}

bool syncToDisk(QFile &file)
{
    return ::fsync(file.handle()) == 0;
}

// The system's own getcwd names a path of any length; only a deleted folder
// has no name at all.
bool currentFolderGone()
{
    char *path = ::getcwd(nullptr, 0);
    if (path) {
        std::free(path);
        return false;
    }
    return errno == ENOENT;
}

} // namespace mirubena::FileSystemCalls
