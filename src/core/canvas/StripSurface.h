#pragma once

#include <QImage>
#include <QRect>

namespace mirubena {

// A progress strip: 9 x 361 pixels shown under a user scale of 135 units across
// and 54.15 units down. What is drawn stays on the strip until it is cleared.
//
// Counting draws the same level line tens of thousands of times, so a line
// that changes no pixel reports an empty rectangle and costs no repaint.
class StripSurface
{
public:
    static constexpr QSize PixelSize{9, 361};
    static constexpr double ScaleWidth = 135.0;
    static constexpr double ScaleHeight = 54.15;

    StripSurface();

    const QImage &image() const { return m_image; }

    QRect clear();

    // Horizontal line from x1 to x2 at height y, all in user units, with a
    // round pen penWidth pixels wide. A line whose height lies outside the
    // scale draws nothing. Returns the pixels changed (empty if none).
    QRect drawLevelLine(double x1, double x2, double y, int penWidth, QRgb colour);

    // Pixel row of a height in user units.
    static int rowOf(double y) { return int(y * PixelSize.height() / ScaleHeight + 0.5); }

private:
    QImage m_image;
};

} // namespace mirubena
