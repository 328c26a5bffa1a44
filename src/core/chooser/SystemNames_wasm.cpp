#include "core/chooser/SystemNames.h"

namespace mirubena::SystemNames {

// The browser's file system keeps no device names.
bool reservedBySystem(const QString &)
{
    return false;
}

} // namespace mirubena::SystemNames
