/*
 * Scans only the one-pixel border of the canvas for exact red or green pixels, keeping the one
 * with the smallest squared distance to from.
 */
#include "core/measurement/LeakEdge.h"

#include "core/canvas/PackedColor.h"

namespace mirubena {

std::optional<QPoint> markingOnEdgeNearest(const QImage &canvas, QPoint from)
{
    std::optional<QPoint> nearest;
    long long nearestDistance = 0;
    const auto consider = [&](int x, int y) {
        const PackedColor c = Packed::fromRgb(canvas.pixel(x, y));
        if (c != Packed::Red && c != Packed::Green)
            return;
        const long long dx = x - from.x(), dy = y - from.y();
        // Strict less-than keeps the first pixel found on a tie, so the top and bottom rows win
        // over the side columns.
        if (!nearest || dx * dx + dy * dy < nearestDistance) {
            nearest = QPoint(x, y);
            nearestDistance = dx * dx + dy * dy;
        }
    };
    if (canvas.isNull())
        return nearest;
    const int right = canvas.width() - 1, bottom = canvas.height() - 1;
    for (int x = 0; x <= right; ++x) {
        consider(x, 0);
        consider(x, bottom);
    }
    for (int y = 1; y < bottom; ++y) {
        consider(0, y);
        consider(right, y);
    }
    return nearest;
}

} // namespace mirubena
