#pragma once

#include <QImage>
#include <QRgb>

#include <functional>

namespace mirubena {

// The sample grid of one counting mode and how its progress strip is drawn.
struct CountMode
{
    int step;     // grid spacing in canvas pixels
    int last;     // last sampled coordinate on each axis (grids run past the canvas)
    int stripPen; // progress line width in strip pixels
    QRgb stripColour;
    int divisor; // progress line height is 100 - x / divisor, in strip units
    const char16_t *mark;

    static const CountMode Normal;
    static const CountMode Turbo;
};

struct PointCounts
{
    long long green = 0;
    long long red = 0;
};

// Samples the canvas image at x, y = 0, step, ..., last (x the outer loop).
// Exact green (0, 255, 0) and exact red (255, 0, 0) count; anything else,
// and samples beyond the image, count for neither.
//
// onColumn(x) is called once for every outer coordinate, before its samples:
// the progress line depends only on x, so this is where it is drawn.
PointCounts countPoints(const QImage &canvas, const CountMode &mode,
                        const std::function<void(int x)> &onColumn = {});

// Height of the progress line for outer coordinate x, in strip units.
inline double progressLevel(const CountMode &mode, int x)
{
    return 100.0 - double(x) / mode.divisor;
}

} // namespace mirubena
