#pragma once

#include <QString>

// File names the system keeps for itself, one file for each system:
// SystemNames_linux.cpp, SystemNames_windows.cpp.
namespace mirubena::SystemNames {

// The system opens something else than the file of this name (a device).
bool reservedBySystem(const QString &fileName);

} // namespace mirubena::SystemNames
