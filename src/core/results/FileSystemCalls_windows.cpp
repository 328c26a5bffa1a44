#include "core/results/FileSystemCalls.h"

#include <QFile>

#include <filesystem>
#include <system_error>

#include <io.h>
#include <windows.h>

namespace mirubena::FileSystemCalls {

// The path goes as UTF-16, the system's own form.
std::uintmax_t linkCount(const QString &path)
{
    std::error_code error;
    const std::uintmax_t links =
        std::filesystem::hard_link_count(std::filesystem::path(path.toStdWString()), error);
    return error ? 1 : links;
}

// Qt's flush() only empties its own buffer into the system's; the system's
// cache reaches the disk by FlushFileBuffers on the file's handle.
bool syncToDisk(QFile &file)
{
    if (!file.flush())
        return false;
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()));
    return handle != INVALID_HANDLE_VALUE && FlushFileBuffers(handle) != 0;
}

bool currentFolderGone()
{
    return GetFileAttributesW(L".") == INVALID_FILE_ATTRIBUTES;
}

} // namespace mirubena::FileSystemCalls
