#pragma once

#include <QStringList>

// The window fonts are named as Japanese Windows names them (ＭＳ ゴシック,
// ＭＳ Ｐゴシック). Where those fonts are missing, each name is registered as an
// alias of the first installed font among its substitutes, so the font
// database answers to the Windows name; on Windows the real fonts are there.
// One file per system beside this header, chosen by the build.
namespace mirubena::PlatformFonts {

void registerAliases(const QStringList &families);

} // namespace mirubena::PlatformFonts
