#pragma once

#include "core/measurement/PointCount.h"

#include <QImage>

namespace mirubena {

// Every pixel of the canvas image, not a grid: exact green, exact red and
// exact eaten (yellow) pixels, as countPoints() tells colours apart. The areas these give are what
// the grid count estimates.
PointCounts countPixels(const QImage &canvas);

} // namespace mirubena
