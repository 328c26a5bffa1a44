#pragma once

#include "core/chooser/ChooserFileSystem.h"

#include <QString>

#include <optional>

namespace mirubena {

// One directory read in one pass, as the chooser shows it: visible
// subdirectories and files (links followed, special files and broken links
// left out), in no particular order, and how many files have names the file
// system's encoding cannot spell (say CP932 bytes from an archive made on
// Windows, on a UTF-8 system: Qt could neither show nor open them by a
// decoded name, so the chooser can only say how many there are). Nothing
// when the directory cannot be read. This is the one place that reads raw
// directory entries: one file per system beside this header, chosen by the
// build (on Windows every name is Unicode, so none is unspellable).
std::optional<ChooserFileSystem::Listing> readDirectoryUnsorted(const QString &directory);

} // namespace mirubena
