#pragma once

#include "core/measurement/PointCount.h"

namespace mirubena {

// The progress strip's climb, played after a count: its level lines, one per
// outer coordinate x = 0, step, ..., last, in that order, appear as the
// climb goes from the strip's bottom (fraction 0) to its top (fraction 1).
// Lines below the strip show nothing, so they come at once and the visible
// ones take the whole climb.

// Number of outer coordinates in the mode's grid.
int climbColumns(const CountMode &mode);

// How many of the first lines are drawn once the given fraction (0 to 1) of
// the climb has passed: those whose level has been reached.
int climbColumnsDrawn(const CountMode &mode, double fraction);

} // namespace mirubena
