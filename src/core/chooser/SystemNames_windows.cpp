/*
 * On Windows, a name is reserved exactly when ChooserPaths takes it for a device name.
 */
#include "core/chooser/SystemNames.h"

#include "core/chooser/ChooserPaths.h"

namespace mirubena::SystemNames {

bool reservedBySystem(const QString &fileName)
{
    return ChooserPaths::isWindowsDeviceName(fileName);
}

} // namespace mirubena::SystemNames
