#include "core/measurement/PixelCount.h"

#include "core/measurement/CountColours.h"

namespace mirubena {

PointCounts countPixels(const QImage &canvas)
{
    PointCounts counts;
    // The sizes are read once: QImage::width() is a call the compiler cannot
    // see through, and one per pixel kept the loop from being vectorised.
    // Row sums in int keep the inner loop free of 64-bit adds it need not make.
    const int width = canvas.width();
    const int height = canvas.height();
    for (int y = 0; y < height; ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
        int g = 0, r = 0, e = 0;
        for (int x = 0; x < width; ++x) {
            g += CountColours::isGreen(row[x]);
            r += CountColours::isRed(row[x]);
            e += CountColours::isEaten(row[x]);
        }
        counts.green += g;
        counts.red += r;
        counts.eaten += e;
    }
    return counts;
}

} // namespace mirubena
