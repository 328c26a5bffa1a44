#pragma once

namespace mirubena {

// How much a careful pupil's tracing still moves the area with the outlines
// shared half to each side, in percent of the true area (one standard
// deviation), at a view zoom of zoom times the picture. Measured by the
// accuracy program for a real hand: the mouse lands on whole pixels of the
// view, so a larger view moves the outline by smaller parts of the figure.
// The pen's width barely changes it. Zooms between the measured ones are
// interpolated on a log scale; beyond them the nearest measured figure holds.
double tracingSpreadPercent(double zoom);

} // namespace mirubena
