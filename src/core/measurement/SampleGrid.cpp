#include "core/measurement/SampleGrid.h"

#include "core/canvas/PackedColor.h"

namespace mirubena {

QImage sampleGridLayer(const QImage &canvas, const CountMode &mode)
{
    constexpr QRgb green = Packed::toRgb(Packed::Green) & RGB_MASK;
    constexpr QRgb red = Packed::toRgb(Packed::Red) & RGB_MASK;
    QImage layer(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    for (int y = 0; y <= mode.grid.last && y < canvas.height(); y += mode.grid.step) {
        const QRgb *row = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
        QRgb *marks = reinterpret_cast<QRgb *>(layer.scanLine(y));
        for (int x = 0; x <= mode.grid.last && x < canvas.width(); x += mode.grid.step) {
            const QRgb p = row[x] & RGB_MASK;
            marks[x] = p == green ? GridMark::Green : p == red ? GridMark::Red : GridMark::Neither;
        }
    }
    return layer;
}

} // namespace mirubena
