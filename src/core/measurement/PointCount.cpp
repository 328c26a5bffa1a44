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
    const int width = canvas.width();
    const int lastY = std::min(mode.last, canvas.height() - 1);
    const int step = mode.step;
    // Walk the rows by pointer: asking the image for each row is an
    // out-of-line call per sample and costs more than the sample itself.
    const uchar *const bits = canvas.constBits();
    const qsizetype rowStep = canvas.bytesPerLine() * step;
    for (int x = 0; x <= mode.last; x += step) {
        if (onColumn)
            onColumn(x);
        if (x >= width)
            continue;
        qsizetype offset = qsizetype(x) * qsizetype(sizeof(QRgb));
        int greens = 0;
        int reds = 0;
        for (int y = 0; y <= lastY; y += step, offset += rowStep) {
            const QRgb p = *reinterpret_cast<const QRgb *>(bits + offset) & 0x00ffffff;
            greens += p == green;
            reds += p == red;
        }
        counts.green += greens;
        counts.red += reds;
    }
    return counts;
}

} // namespace mirubena
