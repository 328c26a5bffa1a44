#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

namespace mirubena {

// Fills, with fillColour, every pixel 4-connected to seed that is not of the
// border colour, whatever colour it had before. Works on the rows of an RGB32
// image directly and needs every pixel opaque, as RGB32 guarantees: while it
// runs, a cleared alpha byte marks a pixel already visited. Returns the
// bounding rectangle of what it painted, empty when the seed is outside or on
// the border.
QRect boundedFloodFill(QImage &image, QPoint seed, QRgb fillColour, QRgb borderColour);

} // namespace mirubena
