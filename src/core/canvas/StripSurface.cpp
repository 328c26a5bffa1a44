/*
 * Keeps a small white RGB32 strip whose level lines are painted straight into its rows.
 * drawLevelLine turns user units into a band of pixel rows and columns, clipped to the image. It
 * writes only pixels that differ from the opaque colour, so a line that was already drawn reports
 * an empty rectangle.
 */
#include "core/canvas/StripSurface.h"

#include <algorithm>
#include <cmath>

namespace mirubena {

StripSurface::StripSurface()
    : m_image(PixelSize, QImage::Format_RGB32)
{
    clear();
}

QRect StripSurface::clear()
{
    m_image.fill(Qt::white);
    return m_image.rect();
}

QRect StripSurface::drawLevelLine(double x1, double x2, double y, int penWidth, QRgb colour)
{
    // The negated test also rejects NaN. For example, y = 54.15 gives rowOf 361, which lies past
    // the last row (360).
    if (!(y >= 0.0 && y <= ScaleHeight))
        return {};
    const double pxPerUnit = PixelSize.width() / ScaleWidth;
    const double half = std::max(1, penWidth) / 2.0;
    const double left = std::min(x1, x2) * pxPerUnit - half;
    const double right = std::max(x1, x2) * pxPerUnit + half;
    // For penWidth 3, half is 1.5, so the band starts one row above rowOf(y) and is three rows
    // tall. Clipping keeps row 360 only when y = 54.15.
    const int top = rowOf(y) - int(std::floor(half));
    const QRect band = QRect(QPoint(int(std::floor(left)), top),
                             QPoint(int(std::ceil(right)) - 1, top + std::max(1, penWidth) - 1))
                           .intersected(m_image.rect());
    if (band.isEmpty())
        return {};

    const QRgb opaque = colour | 0xff000000;
    bool changed = false;
    for (int row = band.top(); row <= band.bottom(); ++row) {
        QRgb *line = reinterpret_cast<QRgb *>(m_image.scanLine(row));
        for (int x = band.left(); x <= band.right(); ++x) {
            // Writing only pixels that differ lets an unchanged band return empty.
            if (line[x] != opaque) {
                line[x] = opaque;
                changed = true;
            }
        }
    }
    return changed ? band : QRect();
}

} // namespace mirubena
