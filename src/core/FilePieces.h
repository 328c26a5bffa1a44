#pragma once

#include <QtGlobal>

namespace mirubena {

// Files too long to read at once are read in pieces of this size: large
// enough that the system calls cost nothing beside the work on the bytes,
// small enough to sit on the stack.
inline constexpr qint64 FilePieceBytes = 64 * 1024;

} // namespace mirubena
