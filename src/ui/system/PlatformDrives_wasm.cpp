#include "ui/system/PlatformDrives.h"

namespace mirubena {

// The browser has no drives: its pictures come through the device's own
// picker, and the program's folder is the only one.
QList<ChooserFileSystem::Drive> platformDrives()
{
    return {{QStringLiteral("/"), QStringLiteral("/")}};
}

} // namespace mirubena
