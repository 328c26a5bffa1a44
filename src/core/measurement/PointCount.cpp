#include "core/measurement/PointCount.h"

#include <algorithm>

namespace mirubena {

const CountMode CountMode::Normal{2, 500, 2, qRgb(0, 255, 0), 5, u"☆"};
const CountMode CountMode::Turbo{4, 600, 4, qRgb(255, 0, 0), 6, u"★"};

PointCounts countPoints(const QImage &canvas, const CountMode &mode, const std::function<void(int)> &onColumn)
{
    constexpr QRgb green = 0x00ff00;
    constexpr QRgb red = 0xff0000;
    PointCounts counts;
    const int lastY = std::min(mode.last, canvas.height() - 1);
    for (int x = 0; x <= mode.last; x += mode.step) {
        if (onColumn)
            onColumn(x);
        if (x >= canvas.width())
            continue;
        for (int y = 0; y <= lastY; y += mode.step) {
            const QRgb p = reinterpret_cast<const QRgb *>(canvas.constScanLine(y))[x] & 0x00ffffff;
            counts.green += p == green;
            counts.red += p == red;
        }
    }
    return counts;
}

} // namespace mirubena
