/*
 * Turns a fraction of the strip's climb into how many level lines to show, by walking the columns
 * until one lies below the height reached.
 */
#include "core/measurement/ProgressClimb.h"

#include "core/canvas/StripSurface.h"

#include <algorithm>

namespace mirubena {

int climbColumns(const CountMode &mode)
{
    return mode.grid.last / mode.grid.step + 1;
}

int climbColumnsDrawn(const CountMode &mode, double fraction)
{
    const double reached = StripSurface::ScaleHeight * (1.0 - std::clamp(fraction, 0.0, 1.0));
    int drawn = 0;
    // Levels fall as x grows, so the first unreached line ends the count.
    while (drawn < climbColumns(mode) && progressLevel(mode, drawn * mode.grid.step) >= reached)
        ++drawn;
    return drawn;
}

} // namespace mirubena
