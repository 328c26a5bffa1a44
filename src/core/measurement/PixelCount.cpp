#include "core/measurement/PixelCount.h"

#include "core/canvas/PackedColor.h"

namespace mirubena {

PointCounts countPixels(const QImage &canvas)
{
    constexpr QRgb green = Packed::toRgb(Packed::Green) & RGB_MASK;
    constexpr QRgb red = Packed::toRgb(Packed::Red) & RGB_MASK;
    PointCounts counts;
    // The sizes are read once: QImage::width() is a call the compiler cannot
    // see through, and one per pixel kept the loop from being vectorised.
    // Row sums in int keep the inner loop free of 64-bit adds it need not make.
    const int width = canvas.width();
    const int height = canvas.height();
    for (int y = 0; y < height; ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
        int g = 0, r = 0;
        for (int x = 0; x < width; ++x) {
            const QRgb p = row[x] & RGB_MASK;
            g += p == green;
            r += p == red;
        }
        counts.green += g;
        counts.red += r;
    }
    return counts;
}

} // namespace mirubena
