#include "core/results/FileSystemCalls.h"

#include <QFile>

namespace mirubena::FileSystemCalls {

// The browser's file system lives in memory: a file has one name, its bytes
// reach the browser's storage when the web environment keeps them after a
// save, and the current folder is the program's own storage folder.
std::uintmax_t linkCount(const QString &)
{
    return 1;
}

bool syncToDisk(QFile &file)
{
    return file.flush();
}

bool currentFolderGone()
{
    return false;
}

} // namespace mirubena::FileSystemCalls
