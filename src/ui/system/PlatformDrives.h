#pragma once

#include "core/chooser/ChooserFileSystem.h"

namespace mirubena {

// The drives the chooser's drive list offers. This is the one place that
// knows how the platform names them.
QList<ChooserFileSystem::Drive> platformDrives();

} // namespace mirubena
