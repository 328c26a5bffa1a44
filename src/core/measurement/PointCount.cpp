/*
 * Defines the normal and turbo count modes and counts green, red and eaten samples on a grid,
 * column by column. It reads the image's memory by byte offsets rather than by asking for each
 * row, and calls onColumn before each column so the progress line can be drawn as the count goes.
 */
#include "core/measurement/PointCount.h"

#include "core/measurement/CountColours.h"
#include "core/measurement/MeasurementRecord.h"

#include <algorithm>

namespace mirubena {

// Normal samples x = 0, 2, ..., 500 (251 columns) and Turbo x = 0, 4, ..., 600 (151 columns).
const CountMode CountMode::Normal{.grid = {.step = 2, .last = 500},
                                  .strip = {.pen = 2, .colour = CountColours::NormalStrip, .divisor = 5},
                                  .mark = NormalCountMark,
                                  .turbo = false};
const CountMode CountMode::Turbo{.grid = {.step = 4, .last = 600},
                                 .strip = {.pen = 4, .colour = CountColours::TurboStrip, .divisor = 6},
                                 .mark = TurboCountMark,
                                 .turbo = true};

PointCounts countPoints(const QImage &canvas, const CountMode &mode, const std::function<void(int)> &onColumn)
{
    PointCounts counts;
    const int width = canvas.width();
    // Rows past the image are never read: with a height of 300, last 500 and step 2, y stops at
    // 298.
    const int lastY = std::min(mode.grid.last, canvas.height() - 1);
    const int step = mode.grid.step;
    // Walk the rows by pointer: asking the image for each row is an
    // out-of-line call per sample and costs more than the sample itself.
    const uchar *const bits = canvas.constBits();
    const qsizetype rowStep = canvas.bytesPerLine() * step;
    for (int x = 0; x <= mode.grid.last; x += step) {
        if (onColumn)
            onColumn(x);
        // The callback has already run, so columns beyond the image still move the progress line
        // but add no samples.
        if (x >= width)
            continue;
        qsizetype offset = qsizetype(x) * qsizetype(sizeof(QRgb));
        int greens = 0;
        int reds = 0;
        int eaten = 0;
        // The offset starts at column x of row 0 and jumps step rows at a time, which needs 4-byte
        // pixels.
        for (int y = 0; y <= lastY; y += step, offset += rowStep) {
            const QRgb p = *reinterpret_cast<const QRgb *>(bits + offset);
            greens += CountColours::isGreen(p);
            reds += CountColours::isRed(p);
            eaten += CountColours::isEaten(p);
        }
        counts.green += greens;
        counts.red += reds;
        counts.eaten += eaten;
    }
    return counts;
}

} // namespace mirubena
