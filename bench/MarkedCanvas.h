#pragma once

#include "core/canvas/RasterCanvas.h"
#include "core/measurement/CountColours.h"

#include <QSize>

#include <cmath>
#include <numbers>

namespace mirubena::bench {

// The analysis canvas's size.
inline const QSize CanvasSize(455, 399);

// A canvas as a measurement leaves it, the one the benchmarks count: a red
// square traced at the given width, a green leaf one pixel wider with a hole
// the insects ate marked as the eaten part.
inline RasterCanvas markedCanvas(int width = 1)
{
    RasterCanvas canvas(CanvasSize);
    canvas.setDrawWidth(width);
    const QPoint square[] = {{20, 20}, {120, 20}, {120, 120}, {20, 120}, {20, 20}};
    canvas.setPoint(square[0]);
    for (const QPoint &p : square)
        canvas.lineTo(p);
    canvas.floodFill(QPoint(70, 70), Packed::Red);
    canvas.setDrawWidth(width + 1);
    canvas.setPoint(QPoint(300, 100));
    for (int a = 0; a <= 360; a += 10)
        canvas.lineTo(QPoint(300 + int(100 * std::cos(a * std::numbers::pi / 180)),
                             220 + int(120 * std::sin(a * std::numbers::pi / 180))));
    canvas.floodFill(QPoint(300, 220), Packed::Green);
    canvas.setPoint(QPoint(330, 220));
    for (int a = 0; a <= 360; a += 15)
        canvas.lineTo(QPoint(300 + int(30 * std::cos(a * std::numbers::pi / 180)),
                             220 + int(30 * std::sin(a * std::numbers::pi / 180))));
    canvas.floodFill(QPoint(300, 220), CountColours::EatenPacked);
    return canvas;
}

// A point of the leaf outside its eaten hole.
inline const QPoint LeafSeed(300, 290);

} // namespace mirubena::bench
