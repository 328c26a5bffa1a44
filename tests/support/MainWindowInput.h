#pragma once

#include "core/canvas/PackedColor.h"
#include "core/canvas/RasterCanvas.h"
#include "support/MouseInput.h"
#include "ui/mainwindow/Form1.h"
#include "ui/widgets/CanvasView.h"

#include <QTest>

// Clicks and keys on the main window as a pupil gives them, and what its
// canvas view then shows.

// A click on a canvas pixel with Shift (red) or Ctrl (green).
inline void mark(mirubena::Form1 &form, QPoint inside, Qt::KeyboardModifier modifier)
{
    QTest::mouseClick(form.Picture1, Qt::LeftButton, modifier, surfacePoint(inside.x(), inside.y()));
}

inline void key(mirubena::Form1 &form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(&form, key, modifiers);
}

// How many canvas pixels hold a colour.
inline int countOf(const mirubena::RasterCanvas &canvas, PackedColor colour)
{
    int n = 0;
    for (int y = 0; y < canvas.size().height(); ++y)
        for (int x = 0; x < canvas.size().width(); ++x)
            n += canvas.point(x, y) == colour;
    return n;
}

// What the canvas view shows at a canvas pixel.
inline QRgb shownAt(mirubena::CanvasView *view, QPoint p)
{
    return view->grab().toImage().pixel(surfacePoint(p.x(), p.y())) & RGB_MASK;
}
