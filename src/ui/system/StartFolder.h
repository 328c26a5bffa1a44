#pragma once

#include "core/Outcome.h"

#include <QString>

// Where Zelk.dat goes when the program is started from the system's menu,
// decided here for every system: on Linux the user's home folder, as a
// program started from a terminal keeps it in the folder it was started in;
// on Windows a folder of its own in the user's documents, never the folder
// the program is installed in (Program Files cannot be written to by pupils).
namespace mirubena::StartFolder {

// The desktop entry and the start-menu shortcut pass this.
inline constexpr const char *MenuOption = "--menu";

inline constexpr const char16_t *FolderName = u"ミルベナ";

struct MenuFolder
{
    QString path;
    bool makeWhenMissing = false; // a folder of the program's own, not the user's
};

// The folder for this system (StartFolder_linux.cpp, StartFolder_windows.cpp).
MenuFolder menuFolder();

// Makes the folder when it is missing and may be made, and makes it the
// current folder. When it fails the user is told, naming the folder, and the
// current folder stays as it was.
Outcome<> enter(const MenuFolder &folder);

} // namespace mirubena::StartFolder
