#pragma once

#include <QRect>

#include <cmath>

// Window layouts are drawn in twips for 96-dpi screens, where 15 twips make one
// pixel. A twips value is converted here, once; positions Qt reports are
// already pixels and never pass through this.
namespace mirubena::Twips {
inline constexpr int PerPixel = 15;

constexpr int toPixels(int twips)
{
    return (twips + PerPixel / 2) / PerPixel;
}

constexpr QRect rect(int left, int top, int width, int height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}
} // namespace mirubena::Twips
