#include "core/measurement/PointCount.h"

#include "core/canvas/PackedColor.h"

#include <algorithm>

namespace mirubena {

const CountMode CountMode::Normal{2, 500, 2, Packed::toRgb(Packed::Green), 5, u"☆"};
const CountMode CountMode::Turbo{4, 600, 4, Packed::toRgb(Packed::Red), 6, u"★"};

PointCounts countPoints(const QImage &canvas, const CountMode &mode, const std::function<void(int)> &onColumn)
{
    // Compared without the alpha byte, as the canvas holds them.
    constexpr QRgb green = Packed::toRgb(Packed::Green) & RGB_MASK;
    constexpr QRgb red = Packed::toRgb(Packed::Red) & RGB_MASK;
    PointCounts counts;
    const int lastY = std::min(mode.last, canvas.height() - 1);
    for (int x = 0; x <= mode.last; x += mode.step) {
        if (onColumn)
            onColumn(x);
        if (x >= canvas.width())
            continue;
        for (int y = 0; y <= lastY; y += mode.step) {
            const QRgb p = reinterpret_cast<const QRgb *>(canvas.constScanLine(y))[x] & RGB_MASK;
            counts.green += p == green;
            counts.red += p == red;
        }
    }
    return counts;
}

} // namespace mirubena
