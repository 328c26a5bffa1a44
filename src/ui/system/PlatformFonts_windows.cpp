#include "ui/system/PlatformFonts.h"

namespace mirubena::PlatformFonts {

// Japanese Windows has the fonts themselves: nothing to stand in for them.
void registerAliases(const QStringList &) {}

} // namespace mirubena::PlatformFonts
