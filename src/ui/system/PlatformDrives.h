#pragma once

#include "core/chooser/ChooserFileSystem.h"

namespace mirubena {

// The drives the chooser's drive list offers. This is the one place that
// knows how the platform names them: one file per system beside this header
// (PlatformDrives_linux.cpp, PlatformDrives_windows.cpp), chosen by the build.
QList<ChooserFileSystem::Drive> platformDrives();

} // namespace mirubena
