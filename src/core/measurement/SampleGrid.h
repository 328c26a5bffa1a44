#pragma once

#include <QImage>

namespace mirubena {

struct CountMode;

// Where a count samples the canvas: x and y = 0, step, 2 step, ... up to
// last, in canvas pixels (the grids run past the canvas's edges).
struct SampleGrid
{
    int step;
    int last;
};

// The sample grid of a count as a transparent layer the canvas's size, to lay
// over the canvas: every sample inside it one marked pixel, dark green where
// it read green, dark red where it read red, dark yellow where it read the
// eaten part, grey where it counted for none (CountColours). The canvas itself is only read.
QImage sampleGridLayer(const QImage &canvas, const CountMode &mode);

} // namespace mirubena
