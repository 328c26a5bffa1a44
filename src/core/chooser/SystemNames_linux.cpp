#include "core/chooser/SystemNames.h"

namespace mirubena::SystemNames {

// Every name is a file's name here.
bool reservedBySystem(const QString &)
{
    return false;
}

} // namespace mirubena::SystemNames
