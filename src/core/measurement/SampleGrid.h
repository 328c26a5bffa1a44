#pragma once

#include "core/measurement/PointCount.h"

#include <QImage>

namespace mirubena {

// The sample grid of a count as a transparent layer the canvas's size, to lay
// over the canvas: every sample inside it one marked pixel, dark green where
// it read green, dark red where it read red, grey where it counted for
// neither. The canvas itself is only read.
QImage sampleGridLayer(const QImage &canvas, const CountMode &mode);

// The colours of the layer's marks.
namespace GridMark {
constexpr QRgb Green = qRgb(0, 110, 0);
constexpr QRgb Red = qRgb(140, 0, 0);
constexpr QRgb Neither = qRgb(150, 150, 150);
} // namespace GridMark

} // namespace mirubena
