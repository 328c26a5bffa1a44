#pragma once

#include "core/measurement/SampleGrid.h"

#include <QImage>
#include <QRgb>

#include <functional>

namespace mirubena {

// How a count's progress line climbs its strip: its width in strip pixels,
// its colour (CountColours), and the divisor of its height, 100 - x / divisor
// strip units.
struct StripLook
{
    int pen;
    QRgb colour;
    int divisor;
};

// One of the two counts: 処理開始 (normal) and ターボ (turbo), each with its
// grid, its strip and the mark its record carries.
struct CountMode
{
    SampleGrid grid;
    StripLook strip;
    const char16_t *mark;
    bool turbo;

    static const CountMode Normal;
    static const CountMode Turbo;
};

struct PointCounts
{
    long long green = 0;
    long long red = 0;
    long long eaten = 0; // the eaten parts of the specimen, yellow
};

// Samples the canvas image at x, y = 0, step, ..., last (x the outer loop).
// Exact green (0, 255, 0), exact red (255, 0, 0) and exact eaten yellow
// (255, 255, 0) count, each on its own (CountColours);
// anything else, and samples beyond the image, count for neither.
//
// onColumn(x) is called once for every outer coordinate, before its samples:
// the progress line depends only on x, so this is where it is drawn.
PointCounts countPoints(const QImage &canvas, const CountMode &mode,
                        const std::function<void(int x)> &onColumn = {});

// Height of the progress line for outer coordinate x, in strip units.
inline double progressLevel(const CountMode &mode, int x)
{
    return 100.0 - double(x) / mode.strip.divisor;
}

} // namespace mirubena
