#include "core/measurement/PointCount.h"

#include "core/canvas/PackedColor.h"
#include "core/measurement/MeasurementRecord.h"

#include <algorithm>

namespace mirubena {

const CountMode CountMode::Normal{.grid = {.step = 2, .last = 500},
                                  .strip = {.pen = 2, .colour = Packed::toRgb(Packed::Green), .divisor = 5},
                                  .mark = NormalCountMark,
                                  .turbo = false};
const CountMode CountMode::Turbo{.grid = {.step = 4, .last = 600},
                                 .strip = {.pen = 4, .colour = Packed::toRgb(Packed::Red), .divisor = 6},
                                 .mark = TurboCountMark,
                                 .turbo = true};

PointCounts countPoints(const QImage &canvas, const CountMode &mode, const std::function<void(int)> &onColumn)
{
    // Compared without the alpha byte, as the canvas holds them.
    constexpr QRgb green = Packed::toRgb(Packed::Green) & RGB_MASK;
    constexpr QRgb red = Packed::toRgb(Packed::Red) & RGB_MASK;
    PointCounts counts;
    const int width = canvas.width();
    const int lastY = std::min(mode.grid.last, canvas.height() - 1);
    const int step = mode.grid.step;
    // Walk the rows by pointer: asking the image for each row is an
    // out-of-line call per sample and costs more than the sample itself.
    const uchar *const bits = canvas.constBits();
    const qsizetype rowStep = canvas.bytesPerLine() * step;
    for (int x = 0; x <= mode.grid.last; x += step) {
        if (onColumn)
            onColumn(x);
        if (x >= width)
            continue;
        qsizetype offset = qsizetype(x) * qsizetype(sizeof(QRgb));
        int greens = 0;
        int reds = 0;
        for (int y = 0; y <= lastY; y += step, offset += rowStep) {
            const QRgb p = *reinterpret_cast<const QRgb *>(bits + offset) & RGB_MASK;
            greens += p == green;
            reds += p == red;
        }
        counts.green += greens;
        counts.red += reds;
    }
    return counts;
}

} // namespace mirubena
