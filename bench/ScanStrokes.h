#pragma once

// The A4 scan the accuracy program's leaves lie on, and the strokes a pupil
// makes on it: shared by the plain leaves and the bitten one.
#include "core/measurement/Tracer.h"

#include <QPointF>
#include <QSize>

#include <cmath>

namespace scan {

inline const QSize CanvasSize(455, 399);
// An A4 page (21 x 29.7 cm) stretched to the canvas.
inline constexpr double PixelsPerCmAcross = 455 / 21.0;
inline constexpr double PixelsPerCmDown = 399 / 29.7;

struct Point
{
    double x, y; // cm
};

// The mouse position over a point of the picture: the pixel under it.
inline QPointF pixelUnder(Point cm)
{
    return QPointF(std::floor(cm.x * PixelsPerCmAcross), std::floor(cm.y * PixelsPerCmDown));
}

inline QPointF pixelCentre(Point cm)
{
    return QPointF(cm.x * PixelsPerCmAcross, cm.y * PixelsPerCmDown);
}

// The reference square by four right-button drags, corner to corner, the
// pointer where mouseAt puts it.
template <typename MouseAt>
void traceSquare(mirubena::Tracer &tracer, Point corner, double side, MouseAt mouseAt)
{
    const Point corners[] = {corner,
                             {corner.x + side, corner.y},
                             {corner.x + side, corner.y + side},
                             {corner.x, corner.y + side},
                             corner};
    for (int i = 0; i < 4; ++i) {
        tracer.loadViewPressed(mouseAt(corners[i]), Qt::RightButton);
        tracer.loadViewReleased(mouseAt(corners[i + 1]), Qt::RightButton);
    }
}

} // namespace scan
