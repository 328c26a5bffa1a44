/*
 * Builds a transparent overlay the size of the canvas with one marker pixel at each grid sample,
 * coloured by what the count sees there, so the sampled points can be shown over the drawing.
 */
#include "core/measurement/SampleGrid.h"

#include "core/measurement/CountColours.h"
#include "core/measurement/PointCount.h"

namespace mirubena {

QImage sampleGridLayer(const QImage &canvas, const CountMode &mode)
{
    QImage layer(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    // These are the same points countPoints reads, clamped to the canvas on both axes, and every
    // pixel off the grid stays transparent.
    for (int y = 0; y <= mode.grid.last && y < canvas.height(); y += mode.grid.step) {
        const QRgb *row = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
        QRgb *marks = reinterpret_cast<QRgb *>(layer.scanLine(y));
        for (int x = 0; x <= mode.grid.last && x < canvas.width(); x += mode.grid.step) {
            const QRgb p = row[x];
            // Each sample gets a mark, GridNeither included, so points that count for nothing show
            // as well.
            marks[x] = CountColours::isGreen(p)   ? CountColours::GridGreen
                       : CountColours::isRed(p)   ? CountColours::GridRed
                       : CountColours::isEaten(p) ? CountColours::GridEaten
                                                  : CountColours::GridNeither;
        }
    }
    return layer;
}

} // namespace mirubena
