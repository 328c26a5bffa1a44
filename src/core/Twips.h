#pragma once

#include <QLine>
#include <QRect>

#include <algorithm>
#include <cmath>

// Window layouts are drawn in twips for 96-dpi screens, where 15 twips make one
// pixel. A twips value is converted here, once; positions Qt reports are
// already pixels and never pass through this.
//
// A layout may be shown at a scale (a maximised window fitted to its screen):
// pixels are then twips × scale ÷ 15. Edges are converted rather than sizes,
// so controls that touch at one scale touch at every scale. At scale 1 every
// value, a multiple of 15, converts exactly.
namespace mirubena::Twips {
inline constexpr int PerPixel = 15;

constexpr int toPixels(int twips)
{
    return (twips + PerPixel / 2) / PerPixel;
}

inline int toPixels(int twips, double scale)
{
    return int(std::lround(twips * scale / PerPixel));
}

inline QPoint point(int x, int y, double scale = 1.0)
{
    return QPoint(toPixels(x, scale), toPixels(y, scale));
}

inline QRect rect(int left, int top, int width, int height, double scale = 1.0)
{
    const QPoint topLeft = point(left, top, scale);
    return QRect(topLeft, point(left + width, top + height, scale) - QPoint(1, 1));
}

inline QRect rect(QRect twips, double scale)
{
    return rect(twips.x(), twips.y(), twips.width(), twips.height(), scale);
}

// A horizontal or vertical line from its start up to, not including, its end,
// where the next line of an outline starts: lines drawn end to start close a
// rectangle without gaps. One pixel thick at scale 1, thicker with the scale:
// the extra rows lie below or right of the line, and a line running left or up
// reaches as far past its start, into the corner the line before it left open.
inline QRect line(QLine twips, double scale)
{
    const QPoint start = point(twips.x1(), twips.y1(), scale);
    const QPoint end = point(twips.x2(), twips.y2(), scale);
    const QPoint step((end.x() > start.x()) - (end.x() < start.x()),
                      (end.y() > start.y()) - (end.y() < start.y()));
    const QPoint last = end - step;
    const int thickness = std::max(1, int(std::lround(scale)));
    QRect r(QPoint(std::min(start.x(), last.x()), std::min(start.y(), last.y())),
            QPoint(std::max(start.x(), last.x()), std::max(start.y(), last.y())));
    if (step.y() == 0)
        r.setHeight(thickness);
    if (step.x() == 0)
        r.setWidth(thickness);
    if (step.x() < 0)
        r.setRight(r.right() + thickness - 1);
    if (step.y() < 0)
        r.setBottom(r.bottom() + thickness - 1);
    return r;
}
} // namespace mirubena::Twips
