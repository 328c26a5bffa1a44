#pragma once

#include <QRgb>
#include <cstdint>

// A colour as the measurement code sees it: red + 256 * green + 65536 * blue,
// with -1 standing for "no pixel" (a read outside the canvas).
using PackedColor = std::int32_t;

namespace mirubena::Packed {
inline constexpr PackedColor None = -1;
inline constexpr PackedColor Black = 0;
inline constexpr PackedColor Red = 255;
inline constexpr PackedColor Green = 65280;
inline constexpr PackedColor White = 16777215;

constexpr PackedColor fromRgb(QRgb rgb)
{
    return PackedColor(qRed(rgb)) | (PackedColor(qGreen(rgb)) << 8) | (PackedColor(qBlue(rgb)) << 16);
}

// Opaque QRgb for a packed value; only the low 24 bits are meaningful.
constexpr QRgb toRgb(PackedColor c)
{
    return qRgb(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff);
}
} // namespace mirubena::Packed
