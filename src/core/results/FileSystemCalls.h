#pragma once

#include <QString>

#include <cstdint>

class QFile;

// What the data file needs from the system that Qt does not give, one file
// for each system: FileSystemCalls_linux.cpp, FileSystemCalls_windows.cpp.
namespace mirubena::FileSystemCalls {

// How many names the file has; 1 when the system cannot say.
std::uintmax_t linkCount(const QString &path);

// Forces the open file's written bytes to the disk, as QSaveFile does before
// its rename; otherwise the system writes them back in its own time.
bool syncToDisk(QFile &file);

// The current folder was deleted (its USB stick pulled out, say) while the
// program had it. Qt names no current folder then, nor one whose path is
// longer than the system takes, which still works by relative paths.
bool currentFolderGone();

} // namespace mirubena::FileSystemCalls
