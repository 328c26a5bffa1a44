#pragma once

#include <QPoint>
#include <QSize>
#include <Qt>

// The scale a window's layout is shown at. In its normal state a window keeps
// its layout as drawn, whatever its size; maximised or full screen, the whole
// layout is scaled to fit the client area the screen leaves it: smaller on a
// small screen, up to twice as large on a large one.
namespace mirubena::LayoutFit {

// Below this the smallest captions are no longer legible; a client area that
// needs less shows the layout's top left part instead.
inline constexpr double Smallest = 0.75;
// Above this the controls grow coarse without showing anything more.
inline constexpr double Largest = 2.0;

struct Fit
{
    double scale = 1.0;
    QPoint offset; // where the scaled layout's top left lies, centring it in the client area
};

// laidOut is the layout's extent at scale 1 and clientArea the window's, both
// in device-independent pixels (what Qt's widget sizes are, at any display
// scaling). The scale is a whole hundredth, rounded down, so the layout fits.
Fit fit(QSize laidOut, QSize clientArea, Qt::WindowStates state);

} // namespace mirubena::LayoutFit
