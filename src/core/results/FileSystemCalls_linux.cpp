#include "core/results/FileSystemCalls.h"

#include <QFile>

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

} // namespace mirubena::FileSystemCalls
