#include "ui/system/StartFolder.h"

#include <QDir>

namespace mirubena::StartFolder {

// The home folder the system names, even one that does not exist: the user
// is told so rather than left with a program that never appears.
MenuFolder menuFolder()
{
    return {qEnvironmentVariable("HOME", QDir::homePath()), false};
}

} // namespace mirubena::StartFolder
