#pragma once

#include "core/canvas/PackedColor.h"

#include <QRgb>

// Every colour a count reads or draws, in one place: the three markings it
// counts on the canvas, the line each count climbs its strip with, and the
// marks of the sample-grid layer.
namespace mirubena::CountColours {

// The markings as the canvas image holds them, without the alpha byte. Only
// the exact colours count: a pixel one step off red is not red.
inline constexpr QRgb Red = Packed::toRgb(Packed::Red) & RGB_MASK;
inline constexpr QRgb Green = Packed::toRgb(Packed::Green) & RGB_MASK;
// The eaten part of a leaf (holes and bites): yellow, none of the canvas's
// other colours, and easy to tell from red, green and black.
inline constexpr PackedColor EatenPacked = Packed::Red | Packed::Green;
inline constexpr QRgb Eaten = Packed::toRgb(EatenPacked) & RGB_MASK;

// The one test every count makes of a canvas pixel (alpha ignored).
constexpr bool isRed(QRgb pixel)
{
    return (pixel & RGB_MASK) == Red;
}
constexpr bool isGreen(QRgb pixel)
{
    return (pixel & RGB_MASK) == Green;
}
constexpr bool isEaten(QRgb pixel)
{
    return (pixel & RGB_MASK) == Eaten;
}

// The progress line: green for the normal count, red for turbo.
inline constexpr QRgb NormalStrip = Packed::toRgb(Packed::Green);
inline constexpr QRgb TurboStrip = Packed::toRgb(Packed::Red);

// The grid layer's marks: darker than the markings, since a mark in the
// canvas's own green or red would vanish on the region it marks; grey for a
// sample that counted for neither.
inline constexpr QRgb GridGreen = qRgb(0, 110, 0);
inline constexpr QRgb GridRed = qRgb(140, 0, 0);
inline constexpr QRgb GridEaten = qRgb(150, 120, 0);
inline constexpr QRgb GridNeither = qRgb(150, 150, 150);

} // namespace mirubena::CountColours
