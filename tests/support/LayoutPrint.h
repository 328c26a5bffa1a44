#pragma once

#include "ui/widgets/SurfaceView.h"

#include <QPoint>
#include <QWidget>

#include <cstdio>

// Where the real-window scripts click: printed as shell assignments
// ("Command1_x=… Command1_y=…"), in the window's own coordinates.
namespace LayoutPrint {

inline void printCentre(const char *name, const QWidget *widget)
{
    const QPoint c = widget->mapTo(widget->window(), widget->rect().center());
    std::printf("%s_x=%d %s_y=%d\n", name, c.x(), name, c.y());
}

// The top-left pixel of a view's drawing surface, inside its border.
inline void printSurfaceOrigin(const char *name, const mirubena::SurfaceView *view)
{
    const QPoint o = view->mapTo(view->window(), view->surfaceRect().topLeft());
    std::printf("%s_x=%d %s_y=%d\n", name, o.x(), name, o.y());
}

} // namespace LayoutPrint
