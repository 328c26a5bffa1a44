#pragma once

#include <QImage>

#include <optional>

namespace mirubena {

// Red, green and eaten (yellow) areas of the canvas in pixels, with the black
// outlines shared out: each black pixel belongs to the region of its nearest
// non-black pixel (red, green, eaten, or neither: white, any other colour, or beyond the canvas
// edge), by straight-line distance between pixel centres; when regions tie,
// the pixel is split evenly among them. A pen traced on the edge of a figure
// thus gives the figure the inner half of its line, whatever its width, and
// a dot left inside a region by a marking click is the region's again.
struct CorrectedAreas
{
    double green = 0;
    double red = 0;
    double eaten = 0;
};

// One pass over the canvas counts the regions and, near each outline, looks
// for its nearest colours within a few pixels; only outlines far wider than a
// pen is ever set (more than about 16 pixels across) fall back to a distance
// transform of the whole canvas.
CorrectedAreas correctedPixelAreas(const QImage &canvas);

// The specimen's area in cm² from the corrected areas: green / red * value.
// None without red or without green, or when the result is not a finite number.
std::optional<double> correctedSpecimenArea(const CorrectedAreas &areas, double referenceValue);

} // namespace mirubena
