#pragma once

#include "core/Outcome.h"

#include <QString>

// Where Zelk.dat goes when the program is started from the Windows start
// menu: a folder of its own in the user's documents, never the folder the
// program is installed in (Program Files cannot be written to by pupils).
namespace mirubena::StartFolder {

// The start-menu shortcut passes this.
inline constexpr const char *DocumentsOption = "--documents";

inline constexpr const char16_t *FolderName = u"ミルベナ";

// The user's documents folder.
QString documents();

// Makes the program's folder inside `documents` if it is missing and makes it
// the current folder. When it fails the current folder stays as it was.
Outcome<> enter(const QString &documents);

} // namespace mirubena::StartFolder
